/*
 * Implements a frameless window that can also run as a dialog or a pop-up. A frame holds the title
 * bar and a content column, which is filled again when the central widget changes. Changes to the
 * look mark the window as dirty, and the next show rebuilds it once. A pop-up run waits in a local
 * event loop that ends when the window is hidden or destroyed or another run begins. Since
 * callbacks can destroy the window, methods check a guarded pointer before they touch members
 * again.
 */
#include "core/HotKeys.h"
#include "core/Layouts.h"
#include "core/Saturation.h"
#include "windows/DialogEnding.h"
#include "windows/MainWindowPrivate.h"
#include "windows/WindowGeometry.h"

#include <Zintra/RUXCustomEvents.h>

#include <QKeyEvent>

namespace {

constexpr int kDefaultTitleHeight = 32;
constexpr int kRaiseAfterShowMs = 100;
constexpr int kRaiseAfterToolTipMs = 200;

/// Some platforms report a press outside a pop-up at the pop-up's origin.
bool isOutside(const QMouseEvent &press, const QRect &popup)
{
    // For a pop-up at (300, 200) on the screen, a press at local (0, 0) has a screen position
    // other than the origin and counts as outside, although the rectangle contains the point.
    return !popup.contains(press.pos()) || (press.pos().isNull() && !press.screenPos().isNull());
}

} // namespace

void RUXCustomMainWindowPrivate::createChildren()
{
    titleBar = new RUXCustomTitleBar(owner);
    titleBar->cSetTitleControls(RUXCustomTitleBar::TitleControlMin
                                | RUXCustomTitleBar::TitleControlMax
                                | RUXCustomTitleBar::TitleControlClose);
    const int titleHeight = number(QStringLiteral("TitleHeight"));
    // A height of zero or less counts as not set and gives 32 pixels.
    titleBar->setFixedHeight(titleHeight > 0 ? titleHeight : kDefaultTitleHeight);

    auto *contentWidget = new QWidget(owner);
    contentLayout = tightColumn(contentWidget);
    scrollArea = new QScrollArea(contentWidget);
    scrollArea->hide();
    scrollArea->setWidgetResizable(true);
    scrollArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    applyScrollAreaSheet();
    createButtonBar();
    // Adds the separator and the button bar to the column, so both must exist by now.
    layOutContent(nullptr);

    frame = new RUXCustomFrame(owner);
    // Lets the window see the frame's resize, tooltip and skin events in eventFilter().
    frame->installEventFilter(owner);
    QVBoxLayout *frameColumn = tightColumn(frame);
    frameColumn->addWidget(titleBar);
    frameColumn->addWidget(contentWidget);
    tightColumn(owner)->addWidget(frame);
}

// Fills the column from scratch in a fixed order, as the central widget belongs above the rest.
// Null leaves it out.
void RUXCustomMainWindowPrivate::layOutContent(QWidget *central) const
{
    clearLayout(contentLayout);
    if (central)
        contentLayout->addWidget(central);
    contentLayout->addWidget(scrollArea);
    contentLayout->addWidget(separator);
    contentLayout->addWidget(buttonBar);
}

void RUXCustomMainWindowPrivate::rebuild()
{
    // Cleared first, so that a change reported during the rebuild marks the window again for the
    // next show.
    dirty = false;
    scrollArea->setVisible(scrollEnabled);
    refreshSkin();

    const QPointer<RUXCustomMainWindow> alive(owner);
    if (!owner->testAttribute(Qt::WA_TranslucentBackground))
        owner->cSetShadowEnable(false, nullptr);
    // This object goes with the window, so its members are out of reach if the shadow call
    // destroyed it.
    if (alive)
        rebuildButtonBar();
}

void RUXCustomMainWindowPrivate::endPopupRun() const
{
    if (popupLoop)
        popupLoop->exit();
}

RUXCustomMainWindow::RUXCustomMainWindow(QWidget *parent)
    : QDialog(parent)
    , RUXCustomObject(this)
    , d(std::make_unique<RUXCustomMainWindowPrivate>(this))
{
    setWindowFlags((parent ? Qt::Dialog : Qt::Window) | Qt::FramelessWindowHint);
    cSetClassName(QLatin1String(staticMetaObject.className()));
    d->createChildren();
}

RUXCustomMainWindow::~RUXCustomMainWindow()
{
    d->endStretch();
    d->endPopupRun();
    d->leaveLevels();
}

// The scroll setting at the time of the call decides where the widget goes. Turning scrolling on
// later does not move it, so cSetEnableScrollBar() comes first. The scroll area takes ownership
// and deletes the widget it held before.
void RUXCustomMainWindow::cSetCentralWidget(QWidget *widget)
{
    if (d->scrollEnabled)
        d->scrollArea->setWidget(widget);
    else
        d->layOutContent(widget);
}

// The size applies at once, while the scroll area is shown or hidden by the rebuild at the next
// show.
void RUXCustomMainWindow::cSetEnableScrollBar(bool on, const QSize &size)
{
    d->dirty = true;
    d->scrollEnabled = on;
    d->scrollArea->setFixedSize(validWidgetSize(size));
}

void RUXCustomMainWindow::cSetTitleVisible(bool on)
{
    d->titleBar->setVisible(on);
}

RUXCustomTitleBar *RUXCustomMainWindow::cTitleBar() const
{
    return d->titleBar;
}

void RUXCustomMainWindow::cShowMaximized()
{
    d->titleBar->cShowMaximized();
}

void RUXCustomMainWindow::cShowNormal()
{
    d->titleBar->cShowNormal();
}

// Widgets get their key presses in the order of installation, and one installed twice is called
// twice.
void RUXCustomMainWindow::cInstallKeyPressEvent(RUXCustomWidget *widget)
{
    d->keyPressWidgets.append(widget);
}

int RUXCustomMainWindow::exec()
{
    // Holding a share of the result lets it be read after the window was destroyed during the run.
    // A window that is merely hidden ends the run with kNoResult.
    const std::shared_ptr<int> outcome = d->result;
    *outcome = RUXCustomMainWindowPrivate::kNoResult;
    QDialog::exec();
    return *outcome;
}

// The result is stored before the base call, because the window may not survive that.
void RUXCustomMainWindow::accept()
{
    *d->result = Accepted;
    QDialog::accept();
}

void RUXCustomMainWindow::reject()
{
    *d->result = Rejected;
    QDialog::reject();
}

void RUXCustomMainWindow::done(int result)
{
    endDialog(this, result);
}

void RUXCustomMainWindow::cPopup()
{
    const QPointer<RUXCustomMainWindow> alive(this);
    d->endPopupRun(); // a run that this one interrupts returns after it
    cSetPopup(true);
    if (!alive)
        return;

    QEventLoop loop;
    d->popupLoop = &loop;
    show();
    // If the window is already hidden or gone after show(), the event that would end the loop has
    // passed, and the loop would not return.
    if (alive && isVisible())
        loop.exec();
    if (alive)
        cSetPopup(false);
}

// Qt hides a window when its flags are set, so the caller has to show it again. Both window types
// contain the Qt::Window bit, which the mask clears and the new type restores.
void RUXCustomMainWindow::cSetPopup(bool on)
{
    // In one step: as a child widget in between, the window would lose its position.
    const Qt::WindowType from = on ? Qt::Dialog : Qt::Popup;
    const Qt::WindowType to = on ? Qt::Popup : Qt::Dialog;
    setWindowFlags((windowFlags() & ~from) | to);
}

void RUXCustomMainWindow::setVisible(bool visible)
{
    const QPointer<RUXCustomMainWindow> alive(this);
    const bool wasVisible = isVisible();
    if (visible && d->dirty)
        d->rebuild();
    if (alive)
        QDialog::setVisible(visible);
    // Showing can run code that hides or destroys the window, and then it must not be registered
    // or raised.
    if (!alive || !visible || !isVisible())
        return;

    if (isModal())
        RUXCustom::addPopupDialog(this);
    // Raising and nudging belong to the step from hidden to visible; a repeated show skips them.
    if (!wasVisible) {
        d->scheduleRaise(kRaiseAfterShowMs);
        nudge(this);
    }
}

void RUXCustomMainWindow::cNotifyUpdateValue(const QString & /*name*/, const QString & /*value*/,
                                             RUXCustom::ItemStatus /*status*/)
{
    d->dirty = true;
}

void RUXCustomMainWindow::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        d->translateButtons();
    QDialog::changeEvent(event);
}

bool RUXCustomMainWindow::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == d->frame) {
        // The frame's look is a copy of the window's, which it would drop for that of its class.
        if (event->type() == RUXChangeSkinEvent::EventType)
            return true;
        if (event->type() == QEvent::Resize) {
            d->updateTitleStrip();
            // The resize ends here and does not reach the frame's own handler, whereas a tooltip
            // event goes on after the raise is scheduled.
            return true;
        }
        if (event->type() == QEvent::ToolTip)
            d->scheduleRaise(kRaiseAfterToolTipMs);
    }
    return QDialog::eventFilter(watched, event);
}

void RUXCustomMainWindow::hideEvent(QHideEvent *event)
{
    d->endStretch();
    d->stopWatchingEdges();
    d->endPopupRun();
    RUXCustom::removePopupDialog(this);
    QDialog::hideEvent(event);
}

// Hot keys come first, then the installed widgets, then QDialog. The loop runs over a copy of the
// list, which stays valid if a widget installs another one or destroys the window.
void RUXCustomMainWindow::keyPressEvent(QKeyEvent *event)
{
    cRespondHotKey(event);

    const QPointer<RUXCustomMainWindow> alive(this);
    const QList<QPointer<RUXCustomWidget>> widgets = d->keyPressWidgets;
    for (const QPointer<RUXCustomWidget> &widget : widgets) {
        if (widget)
            widget->cExecKeyPressEvent(event);
        if (!alive) {
            event->accept();
            return;
        }
    }

    const int key = event->key();
    // QDialog would reject the dialog on Escape and press the default button on Return or Enter,
    // so these keys do not reach it.
    if (key == Qt::Key_Escape || key == Qt::Key_Return || key == Qt::Key_Enter)
        event->ignore();
    else
        QDialog::keyPressEvent(event);
}

void RUXCustomMainWindow::mousePressEvent(QMouseEvent *event)
{
    const QPointer<RUXCustomMainWindow> alive(this);
    // A pop-up closes on a press outside it, with whichever button; otherwise only the left button
    // can begin a stretch.
    if (windowFlags().testFlag(Qt::Popup) && isOutside(*event, rect()))
        hide();
    else if (event->button() == Qt::LeftButton)
        d->beginStretch(event->globalPos());
    if (alive)
        QDialog::mousePressEvent(event);
}

// Both timers report here and are told apart by their id; other timers belong to the base class.
void RUXCustomMainWindow::timerEvent(QTimerEvent *event)
{
    if (event->timerId() == d->raiseTimer.timerId())
        d->raiseTopLeverWindows();
    else if (event->timerId() == d->cursorTimer.timerId())
        d->pollCursor();
    else
        QDialog::timerEvent(event);
}
