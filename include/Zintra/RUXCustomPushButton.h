#pragma once

#include <Zintra/RUXCustomObject.h>

#include <QPushButton>

class RUXCustomPushButtonPrivate;

/// A push button painted from style attributes, with an optional lock against double clicks.
///
/// Styled as "RUXCustomPushButton" by the background, border and font attributes, Icon and
/// IconAlignment. With neither background nor border it gets the bevel of its Qt style; with a Qt
/// style sheet of its own it is an ordinary QPushButton. The left and right arrow keys go to the
/// parent.
class ZINTRA_EXPORT RUXCustomPushButton : public QPushButton, public RUXCustomObject
{
    Q_OBJECT

public:
    /// Each stands for the selector string of its name.
    enum StyleSelector : int { Default, GrayWhite, DarkBlack, LittleBase, MiddleBase };

    explicit RUXCustomPushButton(QWidget *parent = nullptr, StyleSelector selector = Default);
    explicit RUXCustomPushButton(const QString &text, QWidget *parent = nullptr,
                                 StyleSelector selector = Default);
    ~RUXCustomPushButton() override;

    void cSetButtonStyleSelector(StyleSelector selector);

    /// Where the background image lies; centred unless set.
    void cSetBackgroundAlign(Qt::Alignment align);
    /// An image stretched over the button. It shows with RUXCustom::ParamBaseBackgroundImage set
    /// and RUXCustom::ParamBackgroundColor clear.
    void cSetBaseBackgroundImage(const QString &path,
                                 RUXCustom::ItemStatus status = RUXCustom::Normal,
                                 const QStringList &qualifiers = {});

    void cSetIcon(const QString &path, RUXCustom::ItemStatus status = RUXCustom::Normal);
    /// The side of the text on which the icon stands; left unless set.
    void cSetIconAlign(Qt::Alignment align);

    /// While on, the button refuses the mouse for 100 ms after each release. The keyboard and
    /// click() are never refused.
    void cSetControlClickEvent(bool on);
    /// Passes presses and moves on to the parent as well; releases too while the lock is on.
    void cSetIgnoreMouseEvent(bool ignore);

    QSize sizeHint() const override;

protected:
    void changeEvent(QEvent *event) override;
    void customEvent(QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void timerEvent(QTimerEvent *event) override;

private:
    ZINTRA_NO_EXPORT void initInfo(StyleSelector selector);

    const std::unique_ptr<RUXCustomPushButtonPrivate> d;
};
