/*
 * Provides a title bar whose buttons minimise, maximise, close or pin the window set with
 * cSetTopWidget. The private object holds the child widgets and the state, and filters the
 * window's events so that the maximise button follows changes made elsewhere. Changes to text,
 * controls or attributes only mark the bar as dirty; the refresh happens when it is made visible
 * or asked for its size hint. Skin and language changes schedule an update instead.
 */
#include "core/AttributeNames.h"
#include "platform/WindowStacking.h"
#include "windows/TitleBarPrivate.h"

#include <Zintra/RUXCustomEvents.h>

#include <QPainter>

namespace {

const QString kMaxNormal = QStringLiteral("MaxNormal");
const QString kMaxRecovery = QStringLiteral("MaxRecovery");
const QString kStayOnTop = QStringLiteral("StayOnTop");
const QString kNotStayOnTop = QStringLiteral("NotStayOnTop");

QString styleClassName()
{
    return QLatin1String(RUXCustomTitleBar::staticMetaObject.className());
}

} // namespace

RUXCustomTitleBarPrivate::RUXCustomTitleBarPrivate(RUXCustomTitleBar *titleBar)
    : owner(titleBar)
{
}

// A row that is in no other layout at the moment has no parent to delete it, so that is done here.
// Rows with a parent are left to it; it still exists, because this object goes before the title
// bar's QWidget base.
RUXCustomTitleBarPrivate::~RUXCustomTitleBarPrivate()
{
    for (const QLayout *row : {menuRow, customArea, toolRow1, toolRow2}) {
        if (row && !row->parent())
            delete row;
    }
}

void RUXCustomTitleBarPrivate::createChildren()
{
    maxButton = createWindowButton(QStringLiteral("MaxBtn"), kMaxNormal);
    closeButton = createWindowButton(QStringLiteral("CloseBtn"), QStringLiteral("Close"));
    minButton = createWindowButton(QStringLiteral("MinBtn"), QStringLiteral("Min"));
    stayOnTopButton = createWindowButton(QStringLiteral("StayOnTopBtn"), kNotStayOnTop);
    customTitleWidget = new QWidget(owner);
    iconLabel = new RUXCustomLabel(owner);
    iconLabel->cSetBackgroundImage(owner->cAttributeValue(Attribute::kIcon));
    titleLabel = new RUXCustomLabel(owner);
    createLayouts();
}

RUXCustomPushButton *RUXCustomTitleBarPrivate::createWindowButton(const QString &objectName,
                                                                  const QString &selector)
{
    auto *button = new RUXCustomPushButton(owner);
    // Other code finds the buttons by these names, as the message box does with CloseBtn.
    button->setObjectName(objectName);
    button->cSetControlClickEvent(true);
    button->cSetParentClassName(styleClassName());
    button->cSetStyleSelector(selector);
    return button;
}

bool RUXCustomTitleBarPrivate::eventFilter(QObject * /*watched*/, QEvent *event)
{
    // Qt sends this event once the state has changed, so cIsMaximized already gives the new value.
    if (event->type() == QEvent::WindowStateChange)
        updateMaxButton();
    // The window must still get its own event.
    return false;
}

void RUXCustomTitleBarPrivate::updateMaxButton()
{
    // A maximised window gets the "MaxRecovery" look, since the next click restores it.
    maxButton->cSetStyleSelector(owner->cIsMaximized() ? kMaxRecovery : kMaxNormal);
    maxButton->update();
}

RUXCustomTitleBar::RUXCustomTitleBar(QWidget *parent)
    : QWidget(parent)
    , RUXCustomObject(this)
    , d(std::make_unique<RUXCustomTitleBarPrivate>(this))
{
    cSetClassName(styleClassName());
    // The calls below already use the buttons and labels, so these have to exist first.
    d->createChildren();
    // Without a parent this does nothing, and the bar controls no window until the host sets one.
    cSetTopWidget(parent);
    cSetTitleControls(TitleControlMin | TitleControlMax | TitleControlClose | TitleControlIcon);

    connect(d->maxButton, &QAbstractButton::clicked, this, &RUXCustomTitleBar::cOnMaximum);
    connect(d->closeButton, &QAbstractButton::clicked, this, &RUXCustomTitleBar::cOnClose);
    connect(d->minButton, &QAbstractButton::clicked, this, &RUXCustomTitleBar::cOnMinimum);
    connect(d->stayOnTopButton, &QAbstractButton::clicked, this, &RUXCustomTitleBar::cOnStayOnStop);
}

RUXCustomTitleBar::~RUXCustomTitleBar() = default;

void RUXCustomTitleBar::cSetTitleText(const QString &text)
{
    d->titleText = text;
    d->titleLabel->setToolTip(text);
    d->titleLabel->setText(text);
    // With a custom title only the label gets the text; its size and the window title stay as they
    // are.
    if (d->customTitle)
        return;

    d->dirty = true;
    // Measured after the label has its new text.
    d->titleLabel->setFixedSize(d->naturalTitleSize());
    if (d->topWidget)
        d->topWidget->setWindowTitle(text);
}

void RUXCustomTitleBar::cSetTitleIcon(const QString &path)
{
    d->iconLabel->cSetBackgroundImage(path);
    // Setting an icon also makes it visible, while the other controls keep their state.
    cSetTitleControls(d->controls | TitleControlIcon);
}

// Replaces the whole set instead of adding to it: passing only TitleControlClose hides the icon
// and the other three buttons.
void RUXCustomTitleBar::cSetTitleControls(TitleControls controls)
{
    d->controls = controls;
    d->dirty = true;
    d->iconLabel->setVisible(controls.testFlag(TitleControlIcon));
    d->stayOnTopButton->setVisible(controls.testFlag(TitleControlStayOnTop));
    d->minButton->setVisible(controls.testFlag(TitleControlMin));
    d->maxButton->setVisible(controls.testFlag(TitleControlMax));
    d->closeButton->setVisible(controls.testFlag(TitleControlClose));
}

RUXCustomTitleBar::TitleControls RUXCustomTitleBar::cTitleControls() const
{
    return d->controls;
}

void RUXCustomTitleBar::cSetButtonAttributeValue(const QString &name, const QString &value,
                                                 RUXCustom::ItemStatus status)
{
    for (auto *button : {d->stayOnTopButton, d->maxButton, d->closeButton, d->minButton})
        button->cSetAttributeValue(name, value, status);
}

void RUXCustomTitleBar::cSetTopWidget(QWidget *widget)
{
    if (!widget)
        return;
    // The old window is released first, otherwise its state changes would go on updating the
    // button.
    if (d->topWidget)
        d->topWidget->removeEventFilter(d.get());
    d->topWidget = widget;
    widget->installEventFilter(d.get());
    d->updateMaxButton();
}

void RUXCustomTitleBar::cSetStayOnTop(bool on, bool inPlace)
{
    // Guarded, because changing the window flag below may run code that deletes the window.
    const QPointer<QWidget> window = d->topWidget;
    if (!window || on == d->stayOnTop)
        return;
    d->stayOnTop = on;
    d->stayOnTopButton->cSetStyleSelector(on ? kStayOnTop : kNotStayOnTop);
    d->stayOnTopButton->update();

    if (inPlace) {
        // The platform call changes the stacking without hiding the window, so it need not be
        // shown again.
        setWindowStaysOnTop(window, on);
        return;
    }
    // Qt hides a window when its flags change, hence the call to showNormal, which also ends a
    // maximised state.
    window->setWindowFlag(Qt::WindowStaysOnTopHint, on);
    if (window)
        window->showNormal();
}

bool RUXCustomTitleBar::cIsStayOnTop() const
{
    return d->stayOnTop;
}

bool RUXCustomTitleBar::cIsMaximized() const
{
    return d->topWidget && d->topWidget->isMaximized();
}

void RUXCustomTitleBar::cShowMaximized()
{
    // cOnMaximum toggles, so it may be called only if the window is not maximised yet; cShowNormal
    // has the opposite check.
    if (!cIsMaximized())
        cOnMaximum();
}

void RUXCustomTitleBar::cShowNormal()
{
    if (cIsMaximized())
        cOnMaximum();
}

void RUXCustomTitleBar::cOnMaximum()
{
    // While the window still has a configuration change pending, a further toggle is ignored.
    if (!d->topWidget || d->topWidget->testAttribute(Qt::WA_WState_ConfigPending))
        return;
    if (cIsMaximized())
        d->topWidget->showNormal();
    else
        d->topWidget->showMaximized();
}

void RUXCustomTitleBar::cOnMinimum()
{
    if (d->topWidget)
        d->topWidget->showMinimized();
}

void RUXCustomTitleBar::cOnClose()
{
    // Ends a drag in progress before the window goes away.
    d->drag.reset();
    if (d->topWidget)
        d->topWidget->close();
}

void RUXCustomTitleBar::cOnStayOnStop()
{
    // The button changes the stacking in place, so the window does not vanish and reappear on a
    // click.
    cSetStayOnTop(!d->stayOnTop, true);
}

void RUXCustomTitleBar::setVisible(bool visible)
{
    // Done before the base class shows the bar, so that it first appears with its current layout.
    if (visible)
        d->refreshIfDirty();
    QWidget::setVisible(visible);
}

QSize RUXCustomTitleBar::sizeHint() const
{
    // The base class takes the hint from the layout, so pending changes have to be applied first.
    d->refreshIfDirty();
    return QWidget::sizeHint();
}

void RUXCustomTitleBar::cNotifyUpdateValue(const QString & /*name*/, const QString & /*value*/,
                                           RUXCustom::ItemStatus /*status*/)
{
    // Only marks the bar, whichever attribute changed, so several changes in a row cost one
    // refresh.
    d->dirty = true;
}

void RUXCustomTitleBar::customEvent(QEvent *event)
{
    cCustomEvent(event);
    if (event->type() == RUXChangeSkinEvent::EventType)
        d->refreshSoon(); // the title has its colour from code, and would keep the old one
}

void RUXCustomTitleBar::changeEvent(QEvent *event)
{
    // The title bar keeps its font, which may be the host's; only the title is fitted again.
    if (event->type() == QEvent::LanguageChange)
        d->fitTitleSoon();
    QWidget::changeEvent(event);
}

void RUXCustomTitleBar::paintEvent(QPaintEvent * /*event*/)
{
    QPainter painter(this);
    // Draws just the bar's own background and border; the buttons and labels are widgets and paint
    // themselves.
    cDrawBackground(&painter, rect());
    cDrawBorder(&painter, rect());
}
