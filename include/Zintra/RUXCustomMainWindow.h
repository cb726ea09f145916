#pragma once

#include <Zintra/RUXCustomObject.h>

#include <QDialog>

class RUXCustomMainWindowPrivate;
class RUXCustomPushButton;
class RUXCustomTitleBar;
class RUXCustomWidget;

/// A frameless window with a title bar, a central widget and an optional bar of buttons. It serves
/// as a plain window (show()), a modal dialog (exec()) or a pop-up (cPopup()).
///
/// Styled as "RUXCustomMainWindow", also when derived from, by the background and border
/// attributes, TitleHeight and IsUseTitleBorder (the title bar's background reaches over the
/// border). The button bar takes ButtonBarTopMargin, ButtonBarBottomMargin, ButtonBarSplitLine,
/// ButtonBarBackgroundColor, ButtonMinWidth, ButtonMinHieght, ButtonMainSelector and
/// ButtonSubSelector, and the colour keys RUXCustom_BarLine_Background and, without a sub selector,
/// RUXCustom_CancelBtn_Background with its _Hover, _Pressed and _Dis. The title height and the look
/// of OK and Cancel are read at construction. The scroll area takes the sheet CustomTableView.
///
/// Changes to attributes, the button bar and the scroll area take effect at the next show(), which
/// may be called on a visible window. Escape and Return do not close the window. While it is modal
/// the hot keys are suspended.
class ZINTRA_EXPORT RUXCustomMainWindow : public QDialog, public RUXCustomObject
{
    Q_OBJECT

public:
    enum Button : int { ButtonOK = 0x1, ButtonCancel = 0x2, ButtonCustom = 0x4 };
    Q_DECLARE_FLAGS(Buttons, Button)

    enum StrechEdge : int {
        StrechLeft = 0x1,
        StrechRight = 0x2,
        StrechTop = 0x4,
        StrechBottom = 0x8,
        StrechTopLeft = 0x10,
        StrechTopRight = 0x20,
        StrechBottomLeft = 0x40,
        StrechBottomRight = 0x80
    };
    Q_DECLARE_FLAGS(StrechEdges, StrechEdge)

    enum WindowLever : int { TopLever = 1, BottomLever = 2 };

    explicit RUXCustomMainWindow(QWidget *parent = nullptr);
    ~RUXCustomMainWindow() override;

    /// \name Content and title
    ///@{
    /// The window takes the widget. A former one is deleted if it was in the scroll area; otherwise
    /// it stays a child, outside the layout.
    void cSetCentralWidget(QWidget *widget);
    /// Puts the central widget that is set next into a scroll area of that fixed size.
    void cSetEnableScrollBar(bool on, const QSize &size);
    void cSetTitleVisible(bool on);
    RUXCustomTitleBar *cTitleBar() const;
    void cShowMaximized();
    void cShowNormal();
    ///@}

    /// \name Running
    /// The window may be deleted while one of these blocks.
    ///@{
    /// 1 after accept(), 0 after reject() or closing, and -1 if the run ended in any other way.
    int exec() override;
    void accept() override;
    void reject() override;
    /// Shows the window where it is, as a pop-up, and returns when it has hidden, as it does at a
    /// click outside. Afterwards it is of the type Qt::Dialog.
    void cPopup();
    void setVisible(bool visible) override;
    ///@}

    /// \name Button bar
    /// The custom buttons are numbered from 0; OK and then Cancel follow them, from the next show.
    ///@{
    /// Also switches the bar on.
    void cSetButtons(Buttons buttons);
    /// A bar without buttons gets OK and Cancel.
    void cSetEnableButtonBar(bool on);
    /// Qt::AlignLeft or Qt::AlignCenter; any other value stands for the right. Set it together with
    /// the buttons: by itself it does not make the next show rebuild the bar.
    void cSetButtonsAlign(Qt::AlignmentFlag align);
    /// The custom button that looks like OK; the first unless set.
    void cSetMainButton(int index);
    /// Replaces the custom buttons, and switches them and the bar on.
    void cAddCustomButtons(const QStringList &texts);
    /// Renames the first custom buttons, unless there are more names than those. Without
    /// ButtonCustom it renames OK and Cancel, until the next language change.
    void cResetCustomButtonNames(const QStringList &names);
    /// Null if there is no such button.
    RUXCustomPushButton *cButton(int index) const;
    int cButtonCount() const;
    ///@}

    /// \name Resizing with the mouse
    ///@{
    /// The edges and corners that can be dragged; none at first.
    void cSetStrechEdges(StrechEdges edges);
    /// Becomes the window's minimum size when a drag first changes the window.
    void cSetMinStrechSize(const QSize &size);
    /// No drag starts over this widget.
    void cAddStrechIgnoreWidget(QWidget *widget);
    ///@}

    /// A BottomLever window raises the TopLever windows that overlap it shortly after it is shown
    /// and after a tool-tip event. A window keeps a level for life.
    void cSetWindowLever(WindowLever level);
    /// Hands the window's key presses to the widget as well.
    void cInstallKeyPressEvent(RUXCustomWidget *widget);
    /// If `widget` is a main window, fits its content to its border. The flag is not used.
    static void cSetIsFullScreen(bool fullScreen, QWidget *widget);
    /// Does nothing: the window has no shadow.
    void cEnableDefualtShadow();

Q_SIGNALS:
    /// A bar button was clicked. For OK and Cancel this comes before their hook.
    void cSigButtonClick(int nIndex);

protected:
    /// Calls accept().
    virtual void cOnOKClicked();
    /// Calls reject().
    virtual void cOnCancelCliked();
    /// Changes the window's type to Qt::Popup or to Qt::Dialog, which hides it.
    void cSetPopup(bool on);

    void cNotifyUpdateValue(const QString &name, const QString &value,
                            RUXCustom::ItemStatus status) override;

    void changeEvent(QEvent *event) override;
    void customEvent(QEvent *event) override;
    void enterEvent(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void timerEvent(QTimerEvent *event) override;

private Q_SLOTS:
    ZINTRA_NO_EXPORT void cOnButtonClicked();

private:
    friend class RUXCustomMainWindowPrivate;

    const std::unique_ptr<RUXCustomMainWindowPrivate> d;
};

Q_DECLARE_OPERATORS_FOR_FLAGS(RUXCustomMainWindow::Buttons)
Q_DECLARE_OPERATORS_FOR_FLAGS(RUXCustomMainWindow::StrechEdges)
