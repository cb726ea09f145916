#pragma once

#include <Zintra/RUXCustomObject.h>

#include <QTextEdit>

/// A text edit whose Qt style sheet is made from style attributes.
///
/// Styled as "RUXCustomTextEdit" by the Normal values of FontColor, FontSize, FontFamily,
/// BackgroundColor, BorderWidth:AllEdge and BorderColor:AllEdge, and by the sheet CustomScrollBar.
/// Every value set from code shows at once, and replaces a style sheet set by the host.
///
/// It keeps its values over a skin change: only the scroll bars and the colours given as colour
/// keys follow. It also keeps the font family it was made with; cSetFontFamily() changes that.
class ZINTRA_EXPORT RUXCustomTextEdit : public QTextEdit, public RUXCustomObject
{
    Q_OBJECT

public:
    explicit RUXCustomTextEdit(QWidget *parent = nullptr);
    explicit RUXCustomTextEdit(const QString &text, QWidget *parent = nullptr);
    ~RUXCustomTextEdit() override;

protected:
    void cNotifyUpdateValue(const QString &name, const QString &value,
                            RUXCustom::ItemStatus status) override;

    void changeEvent(QEvent *event) override;
    void customEvent(QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    ZINTRA_NO_EXPORT void refreshStyleSheet();
};
