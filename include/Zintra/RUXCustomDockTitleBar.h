#pragma once

#include <Zintra/RUXCustomWidget.h>

class RUXCustomDockTitleBarPrivate;

/// A title bar for QDockWidget::setTitleBarWidget(): a title, a close and a collapse button.
///
/// Styled as "RUXCustomWidget", in the colours RUXCustom_DockTitleBar_Background and
/// RUXCustom_DockTitleBarLabel_Font. Its buttons are 16 x 16 push buttons with the selectors
/// "DockTitleBarClose", and "DockTitleCollapse" or "DockTitleExpand". It does not take over the
/// dock widget's title, and collapsing hides only its own title: the rest is up to the receiver of
/// SigExpandBtn(). For a taller bar, override minimumSizeHint().
class ZINTRA_EXPORT RUXCustomDockTitleBar : public RUXCustomWidget
{
    Q_OBJECT

public:
    enum TitleControl : int {
        DockControlClose = 0x1,
        DockControlExpand = 0x2,
        DockControlHideAll = 0x4 ///< Holds over the other two.
    };
    Q_DECLARE_FLAGS(TitleControls, TitleControl)

    explicit RUXCustomDockTitleBar(QWidget *parent = nullptr);
    ~RUXCustomDockTitleBar() override;

    void SetTitle(const QString &title);
    void SetTitleVisible(bool visible);
    /// Which buttons show; both do at first.
    void cSetTitleControls(TitleControls controls);
    /// Has no effect.
    void SetDrawHeightMinus();

    QSize minimumSizeHint() const override;
    QSize sizeHint() const override;

Q_SIGNALS:
    void SigExpandBtn(bool bExpand);

public Q_SLOTS:
    /// Has no effect.
    void updateMask();
    /// Closes the dock widget whose title bar this is.
    void OnClose();
    /// Changes between expanded, as it starts, and collapsed.
    void OnExpand();

protected:
    void changeEvent(QEvent *event) override;

private:
    ZINTRA_NO_EXPORT void InitWidget();
    ZINTRA_NO_EXPORT void RefreshWidgetInfo();
    ZINTRA_NO_EXPORT void UpdateExpandBtnImg(bool expanded);

    const std::unique_ptr<RUXCustomDockTitleBarPrivate> d;
};

Q_DECLARE_OPERATORS_FOR_FLAGS(RUXCustomDockTitleBar::TitleControls)
