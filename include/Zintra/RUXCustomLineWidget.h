#pragma once

#include <Zintra/RUXCustomObject.h>

#include <QWidget>

/// A separator line, solid or dotted, as thick as the widget: give it a fixed width or height.
///
/// Styled as "RUXCustomLineWidget" by BackgroundColor (the line's colour), LineType and
/// IsDottedLine. It is vertical and solid unless told otherwise.
class ZINTRA_EXPORT RUXCustomLineWidget : public QWidget, public RUXCustomObject
{
public:
    enum LineType : int { VerticalLine, HorizontalLine };

    explicit RUXCustomLineWidget(QWidget *parent = nullptr);
    ~RUXCustomLineWidget() override;

    void cSetLineType(LineType type);
    void cSetIsDottedLine(bool dotted);

protected:
    void customEvent(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
};
