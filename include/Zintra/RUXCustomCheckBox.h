#pragma once

#include <Zintra/RUXCustomObject.h>

#include <QCheckBox>

/// A check box whose indicator is an image of the skin, and which can look like a switch.
///
/// Styled as "RUXCustomCheckBox" by FontColor, FontSize and BackgroundImage with the qualifier
/// "checked", "unchecked" or "partiallyChecked". Without an image it shows the indicator of its Qt
/// style; with a Qt style sheet of its own it is an ordinary QCheckBox. Where there is an image and
/// a text, only a click on the image toggles it.
class ZINTRA_EXPORT RUXCustomCheckBox : public QCheckBox, public RUXCustomObject
{
    Q_OBJECT

public:
    /// Each stands for the selector string of its name.
    enum StyleSelector : int { Default, GrayWhite, DarkBlack, GraySwitch, DarkSwitch };

    explicit RUXCustomCheckBox(QWidget *parent = nullptr, StyleSelector selector = GrayWhite);
    explicit RUXCustomCheckBox(const QString &text, QWidget *parent = nullptr,
                               StyleSelector selector = GrayWhite);
    ~RUXCustomCheckBox() override;

    /// The qualifier of the indicator image for that state.
    QString cSuffixString(Qt::CheckState state) const;
    void initCheckBoxOption(QStyleOptionButton *option) const;

    QSize sizeHint() const override;

Q_SIGNALS:
    /// The user changed the state with the mouse. Code and the keyboard emit only stateChanged().
    void sigStateChanged(int nState);

protected:
    bool hitButton(const QPoint &pos) const override;
    void changeEvent(QEvent *event) override;
    void customEvent(QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
};
