/*
 * Builds the title bar of a dock widget: a label, a close button and an expand button in one row.
 * Closing acts on the parent dock directly, while expanding changes only the bar itself and emits
 * SigExpandBtn, leaving the dock's content to the receiver. The stored expanded state also lets a
 * language change renew the tooltips without altering the bar.
 */
#include <Zintra/RUXCustomDockTitleBar.h>

#include "core/ColorKeys.h"
#include "core/Layouts.h"

#include <Zintra/RUXCustomLabel.h>
#include <Zintra/RUXCustomPushButton.h>

#include <QDockWidget>
#include <QEvent>

namespace {

constexpr QSize kBarSize(200, 17);
constexpr QSize kButtonSize(16, 16);
constexpr int kTitlePixelSize = 14;
constexpr int kLeadingMargin = 14;
constexpr int kTrailingMargin = 10;

} // namespace

class RUXCustomDockTitleBarPrivate
{
public:
    // The bar becomes the parent of the three children and deletes them, so the pointers here do
    // not own anything.
    explicit RUXCustomDockTitleBarPrivate(QWidget *bar)
        : closeButton(new RUXCustomPushButton(bar))
        , expandButton(new RUXCustomPushButton(bar))
        , titleLabel(new RUXCustomLabel(bar))
    {
    }

    RUXCustomPushButton *const closeButton;
    RUXCustomPushButton *const expandButton;
    RUXCustomLabel *const titleLabel;
    bool expanded = true;
};

RUXCustomDockTitleBar::RUXCustomDockTitleBar(QWidget *parent)
    : RUXCustomWidget(parent)
    , d(std::make_unique<RUXCustomDockTitleBarPrivate>(this))
{
    InitWidget();
    cSetBackgroundColor(ColorKey::kDockTitleBarBackground);
}

RUXCustomDockTitleBar::~RUXCustomDockTitleBar() = default;

void RUXCustomDockTitleBar::InitWidget()
{
    d->titleLabel->cSetFontSize(kTitlePixelSize);
    d->titleLabel->cSetFontColor(ColorKey::kDockTitleBarLabelFont);
    d->closeButton->cSetStyleSelector(QStringLiteral("DockTitleBarClose"));
    d->closeButton->setFixedSize(kButtonSize);
    RefreshWidgetInfo();

    QHBoxLayout *row = tightRow(this);
    row->addSpacing(kLeadingMargin);
    row->addWidget(d->titleLabel);
    row->addStretch();
    row->addWidget(d->closeButton);
    row->addWidget(d->expandButton);
    row->addSpacing(kTrailingMargin);

    connect(d->closeButton, &QAbstractButton::clicked, this, &RUXCustomDockTitleBar::OnClose);
    connect(d->expandButton, &QAbstractButton::clicked, this, &RUXCustomDockTitleBar::OnExpand);
}

// Kept apart from InitWidget() so that changeEvent() can fetch the translated texts again.
void RUXCustomDockTitleBar::RefreshWidgetInfo()
{
    d->closeButton->setToolTip(tr("Close"));
    UpdateExpandBtnImg(d->expanded);
}

// The button shows what a click would do, so an expanded bar offers "Collapse". The stored state
// is left to the caller.
void RUXCustomDockTitleBar::UpdateExpandBtnImg(bool expanded)
{
    d->expandButton->setToolTip(expanded ? tr("Collapse") : tr("Expand"));
    d->expandButton->cSetStyleSelector(expanded ? QStringLiteral("DockTitleCollapse")
                                                : QStringLiteral("DockTitleExpand"));
    d->expandButton->setFixedSize(kButtonSize);
    d->expandButton->update();
}

void RUXCustomDockTitleBar::SetTitle(const QString &title)
{
    d->titleLabel->setText(title);
}

void RUXCustomDockTitleBar::SetTitleVisible(bool visible)
{
    d->titleLabel->setVisible(visible);
}

void RUXCustomDockTitleBar::cSetTitleControls(TitleControls controls)
{
    // Hiding all outranks the other flags: combined with DockControlClose it still hides both
    // buttons. Each call sets both buttons, so a flag left out hides its button.
    if (controls.testFlag(DockControlHideAll))
        controls = {};
    d->closeButton->setVisible(controls.testFlag(DockControlClose));
    d->expandButton->setVisible(controls.testFlag(DockControlExpand));
}

void RUXCustomDockTitleBar::SetDrawHeightMinus() {}

// A dock with a vertical title bar gets the size transposed, 200 x 17 becoming 17 x 200. Under a
// parent that is not a QDockWidget the horizontal size applies.
QSize RUXCustomDockTitleBar::minimumSizeHint() const
{
    const auto *dock = qobject_cast<QDockWidget *>(parentWidget());
    const bool vertical =
        dock && dock->features().testFlag(QDockWidget::DockWidgetVerticalTitleBar);
    return vertical ? kBarSize.transposed() : kBarSize;
}

QSize RUXCustomDockTitleBar::sizeHint() const
{
    return minimumSizeHint();
}

void RUXCustomDockTitleBar::updateMask() {}

void RUXCustomDockTitleBar::OnClose()
{
    // Uses close() rather than hide(), so the dock receives a close event and can refuse it.
    if (auto *dock = qobject_cast<QDockWidget *>(parentWidget()))
        dock->close();
}

// The state, the button and the title are all updated before the signal, so a receiver finds the
// bar in its new condition. Expanding shows the title even if SetTitleVisible(false) had hidden it
// before.
void RUXCustomDockTitleBar::OnExpand()
{
    const bool expanded = !d->expanded;
    d->expanded = expanded;
    UpdateExpandBtnImg(expanded);
    SetTitleVisible(expanded);
    emit SigExpandBtn(expanded);
}

void RUXCustomDockTitleBar::changeEvent(QEvent *event)
{
    RUXCustomWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        RefreshWidgetInfo();
}
