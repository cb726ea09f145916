#pragma once

#include <Zintra/RUXCustomObject.h>

#include <QRadioButton>

/// A radio button whose indicator is an image of the skin. A click anywhere in it selects it.
///
/// Styled as "RUXCustomRadioButton" by FontColor, FontSize and BackgroundImage with the qualifier
/// "checked" or "unchecked". Without an image it shows the indicator of its Qt style; with a Qt
/// style sheet of its own Qt paints and measures it.
class ZINTRA_EXPORT RUXCustomRadioButton : public QRadioButton, public RUXCustomObject
{
    Q_OBJECT

public:
    explicit RUXCustomRadioButton(QWidget *parent = nullptr);
    explicit RUXCustomRadioButton(const QString &text, QWidget *parent = nullptr);
    ~RUXCustomRadioButton() override;

    /// The qualifier of the indicator image for that state.
    QString cSuffixString(bool checked) const;
    void initRadioButtonOption(QStyleOptionButton *option) const;

    QSize sizeHint() const override;

protected:
    bool hitButton(const QPoint &pos) const override;
    void changeEvent(QEvent *event) override;
    void customEvent(QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
};
