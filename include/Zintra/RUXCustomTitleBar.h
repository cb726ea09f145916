#pragma once

#include <Zintra/RUXCustomObject.h>

#include <QWidget>

class RUXCustomMenu;
class RUXCustomPushButton;
class RUXCustomTitleBarPrivate;

/// The top row of a frameless window: icon, title, menus, tools and the window buttons.
///
/// It drives one window, its top widget. Dragging the bar moves that window; a double click
/// maximises or restores it, or closes it if it is on the icon. Mouse events go on to the parent.
/// A language change leaves the bar's font alone; its title takes the new family as a label does.
///
/// Styled as "RUXCustomTitleBar" by the background, border and font attributes, Icon (read once, at
/// construction), LeftIconMargin, RightIconMargin and ButtonSpacing. Its buttons are styled by a
/// "RUXCustomPushButton" class nested in that one, with the selectors Min, MaxNormal, MaxRecovery,
/// Close, StayOnTop, NotStayOnTop and Menu. Its lines take the colour keys
/// RUXCustom_TitleBarLine_Background_H and _V, and its tool separators
/// RUXCustom_TitleBar_Background or, in the custom layout, RUXCustom_TitleBar_Background_Custom.
///
/// The normal layout has the tools in a second line, for which the bar has to be made higher. The
/// custom layout has everything in one line. Fill the bar before it is shown: a row that is new,
/// and a change of layout, show only after the title, the controls or an attribute has changed;
/// until then a new menu stands beside the window buttons.
class ZINTRA_EXPORT RUXCustomTitleBar : public QWidget, public RUXCustomObject
{
    Q_OBJECT

public:
    enum TitleControl : int {
        TitleControlMin = 0x1,
        TitleControlMax = 0x2, ///< Also lets a double click act.
        TitleControlClose = 0x4,
        TitleControlIcon = 0x8,
        TitleControlStayOnTop = 0x10
    };
    Q_DECLARE_FLAGS(TitleControls, TitleControl)

    /// `parent` is the top widget, too.
    explicit RUXCustomTitleBar(QWidget *parent = nullptr);
    ~RUXCustomTitleBar() override;

    /// \name Title
    ///@{
    /// In the normal layout this is the top widget's window title as well.
    void cSetTitleText(const QString &text);
    /// Also switches TitleControlIcon on.
    void cSetTitleIcon(const QString &path);
    ///@}

    /// \name Custom layout
    ///@{
    void cSetTitleIsCustom(bool on);
    /// The room for the title, which has none until this is called.
    void cSetCustomTextSize(QSize size);
    /// An empty widget at the left end, for the caller to fill.
    QWidget *cAddCustomWidget();
    /// Shows icon, title and tools and hides `other`, or the other way round.
    void cSetCustomTitleWidgetVisible(QWidget *other, bool on);
    ///@}

    /// \name Menus and tools
    /// The first tool row stands at the left and the second at the right. `spacing` follows the
    /// new item.
    ///@{
    /// Without a menu the button is a blank one, with the selector LittleBase.
    RUXCustomPushButton *cAddMenu(const QString &text, RUXCustomMenu *menu);
    /// Puts the bar's spare room here, and not after the last menu.
    void cAddMenuLayoutStretch();
    /// Only asks for a new layout; the alignment is not used.
    void cSetMenuPosition(Qt::AlignmentFlag align);
    /// Styled as a top-level push button, with the selector MiddleBase.
    RUXCustomPushButton *cAddToolButton(bool firstRow = true, int spacing = 0);
    /// An empty widget for the caller to fill. The normal layout has tool rows only if there is a
    /// tool button too.
    QWidget *cAddToolWidget(bool firstRow = true, int spacing = 0);
    QWidget *cAddToolSeparatorLine();
    ///@}

    /// \name Window buttons
    ///@{
    /// All but TitleControlStayOnTop are on at first.
    void cSetTitleControls(TitleControls controls);
    TitleControls cTitleControls() const;
    /// Sets an attribute on all four buttons.
    void cSetButtonAttributeValue(const QString &name, const QString &value,
                                  RUXCustom::ItemStatus status = RUXCustom::Normal);
    ///@}

    /// \name The window
    ///@{
    /// Null is ignored.
    void cSetTopWidget(QWidget *widget);
    /// Without `inPlace` the window is hidden and shown again, which ends a running exec().
    void cSetStayOnTop(bool on, bool inPlace = true);
    bool cIsStayOnTop() const;
    void cSetEnableMove(bool enable);
    bool cEnableMove() const;
    bool cIsMaximized() const;
    void cShowMaximized();
    void cShowNormal();
    ///@}

    void setVisible(bool visible) override;
    QSize sizeHint() const override;

protected Q_SLOTS:
    /// Maximises the window, or restores it.
    void cOnMaximum();
    void cOnMinimum();
    void cOnClose();
    void cOnStayOnStop();

protected:
    void cNotifyUpdateValue(const QString &name, const QString &value,
                            RUXCustom::ItemStatus status) override;

    void changeEvent(QEvent *event) override;
    void customEvent(QEvent *event) override;
    bool event(QEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    const std::unique_ptr<RUXCustomTitleBarPrivate> d;
};

Q_DECLARE_OPERATORS_FOR_FLAGS(RUXCustomTitleBar::TitleControls)
