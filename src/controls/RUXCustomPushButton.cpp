/*
 * A push button drawn from skin attributes, with an optional lock against quick repeated clicks.
 * With the lock on, a release sets the locked flag, runs the click's receivers and then starts a
 * timer; until the timer fires, presses and releases are refused. ignoreMouse is separate: the
 * button still works, but its mouse events are also left for the parent. A button with its own
 * style sheet is sized and painted by Qt instead of by the skin.
 */
#include <Zintra/RUXCustomPushButton.h>

#include "core/AttributeNames.h"
#include "core/SelectorNames.h"
#include "core/SkinImage.h"

#include <QBasicTimer>
#include <QKeyEvent>
#include <QPainter>
#include <QPointer>
#include <QStyleOption>

namespace {

constexpr int kClickLockMs = 100;
constexpr int kNoClickId = -1;

/// The click ids of the buttons whose lock is on.
QList<int> g_ClickIds;
// Raised before each use: the first id is 1, which keeps ids apart from kNoClickId, and a new lock
// gets a new id.
int g_ClickIdCounter = 0;

} // namespace

class RUXCustomPushButtonPrivate
{
public:
    bool lockIsOn() const { return clickId != kNoClickId; }
    bool refusesMouse() const { return lockIsOn() && locked; }

    // May also be called with the lock off. The id must leave the list together with the member,
    // or the list would keep an id that no button has.
    void switchLockOff()
    {
        if (lockIsOn())
            g_ClickIds.removeOne(clickId);
        clickId = kNoClickId;
    }

    /// Set by every release, but it refuses nothing while the lock is off.
    bool locked = false;
    bool ignoreMouse = false;
    int clickId = kNoClickId;
    QBasicTimer timer;
};

RUXCustomPushButton::RUXCustomPushButton(QWidget *parent, StyleSelector selector)
    : RUXCustomPushButton(QString(), parent, selector)
{
}

RUXCustomPushButton::RUXCustomPushButton(const QString &text, QWidget *parent,
                                         StyleSelector selector)
    : QPushButton(text, parent)
    , RUXCustomObject(this)
    , d(std::make_unique<RUXCustomPushButtonPrivate>())
{
    initInfo(selector);
}

RUXCustomPushButton::~RUXCustomPushButton()
{
    // The list outlives the buttons, so a dying one takes its id out.
    d->switchLockOff();
}

void RUXCustomPushButton::initInfo(StyleSelector selector)
{
    static const QString className = QLatin1String(staticMetaObject.className());
    cSetClassName(className);
    cSetButtonStyleSelector(selector);
    // In a QDialog push buttons are auto-default otherwise, and Enter could click this one.
    setAutoDefault(false);
    setDefault(false);
    setAttribute(Qt::WA_Hover); // not every Qt style asks for it
}

void RUXCustomPushButton::cSetButtonStyleSelector(StyleSelector selector)
{
    RUXCustomObject::cSetStyleSelector(
        Selector::nameOf(selector, {Selector::kDefault, Selector::kGrayWhite, Selector::kDarkBlack,
                                    QStringLiteral("LittleBase"), QStringLiteral("MiddleBase")}));
}

void RUXCustomPushButton::cSetBackgroundAlign(Qt::Alignment align)
{
    cSetAttributeValue(Attribute::kAlignment, QString::number(int(align)));
}

void RUXCustomPushButton::cSetBaseBackgroundImage(const QString &path, RUXCustom::ItemStatus status,
                                                  const QStringList &qualifiers)
{
    cSetAttributeValue(Attribute::kBaseBackgroundImage, path, status, qualifiers);
}

void RUXCustomPushButton::cSetIcon(const QString &path, RUXCustom::ItemStatus status)
{
    // QPushButton's own icon follows the Normal path alone; the path for each status is also
    // stored as an attribute.
    if (status == RUXCustom::Normal)
        setIcon(skinIcon(path));
    cSetAttributeValue(Attribute::kIcon, path, status);
}

void RUXCustomPushButton::cSetIconAlign(Qt::Alignment align)
{
    cSetAttributeValue(Attribute::kIconAlignment, QString::number(int(align)));
}

void RUXCustomPushButton::cSetControlClickEvent(bool on)
{
    d->locked = false;
    // An earlier id goes first: if the lock is switched on twice, id 1 is dropped and the button
    // is listed with id 2 alone.
    d->switchLockOff();
    if (on) {
        d->clickId = ++g_ClickIdCounter;
        g_ClickIds.append(d->clickId);
    }
}

void RUXCustomPushButton::cSetIgnoreMouseEvent(bool ignore)
{
    d->ignoreMouse = ignore;
}

QSize RUXCustomPushButton::sizeHint() const
{
    if (!styleSheet().isEmpty())
        return QPushButton::sizeHint();
    QStyleOptionButton option;
    initStyleOption(&option);
    const QSize hint = cSizeHint(&option);
    // Qt's hint steps in when the skin gives no valid size.
    return hint.isValid() ? hint : QPushButton::sizeHint();
}

void RUXCustomPushButton::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        cLanguageChange();
    QPushButton::changeEvent(event);
}

void RUXCustomPushButton::customEvent(QEvent *event)
{
    cCustomEvent(event);
}

void RUXCustomPushButton::keyPressEvent(QKeyEvent *event)
{
    // Qt would move the focus with these keys; ignored, they reach the parent.
    if (event->key() == Qt::Key_Left || event->key() == Qt::Key_Right)
        event->ignore();
    else
        QPushButton::keyPressEvent(event);
}

void RUXCustomPushButton::mouseMoveEvent(QMouseEvent *event)
{
    const QPointer<RUXCustomPushButton> alive(this);
    QPushButton::mouseMoveEvent(event); // may emit pressed() or released()
    if (alive && d->ignoreMouse)
        event->ignore();
}

void RUXCustomPushButton::mousePressEvent(QMouseEvent *event)
{
    if (d->refusesMouse()) {
        event->ignore();
        return;
    }
    const QPointer<RUXCustomPushButton> alive(this);
    QPushButton::mousePressEvent(event); // emits pressed(), whose receiver may delete the button
    // Comes after the base call, which accepts the event itself and would undo an earlier
    // ignore().
    if (alive && d->ignoreMouse)
        event->ignore();
}

void RUXCustomPushButton::mouseReleaseEvent(QMouseEvent *event)
{
    if (d->refusesMouse()) {
        event->ignore();
        return;
    }
    // Locked before the base call, since a receiver of clicked() may run an event loop, as a modal
    // dialog does, and further clicks must be refused meanwhile.
    d->locked = true;
    const QPointer<RUXCustomPushButton> alive(this);
    QPushButton::mouseReleaseEvent(event); // emits clicked(), whose receiver may delete the button
    // The id is read afresh: with no lock, or after a receiver has switched it off, it is
    // kNoClickId, which is not in the list, and no timer starts.
    if (!alive || !g_ClickIds.contains(d->clickId))
        return;

    if (d->ignoreMouse)
        event->ignore();
    // The 100 ms count from the return of the receivers, not from the release.
    d->timer.start(kClickLockMs, this);
    update();
}

void RUXCustomPushButton::paintEvent(QPaintEvent *event)
{
    if (!styleSheet().isEmpty()) {
        QPushButton::paintEvent(event);
        return;
    }
    QStyleOptionButton option;
    initStyleOption(&option);

    // No leave event comes when a click opens a modal dialog, so ask where the cursor really is.
    const bool looksTouched = option.state.testFlag(QStyle::State_MouseOver)
                              || (option.state.testFlag(QStyle::State_Sunken) && !d->locked);
    if (looksTouched && !rect().contains(mapFromGlobal(QCursor::pos())))
        option.state &= ~(QStyle::State_MouseOver | QStyle::State_Sunken);

    QPainter painter(this);
    cDrawWidget(RUXCustom::PushButtonWidget, &painter, rect(), &option);
}

void RUXCustomPushButton::resizeEvent(QResizeEvent *event)
{
    cResizeEvent();
    QPushButton::resizeEvent(event);
}

void RUXCustomPushButton::timerEvent(QTimerEvent *event)
{
    // Other timers belong to the base class, such as that of animateClick().
    if (event->timerId() != d->timer.timerId()) {
        QPushButton::timerEvent(event);
        return;
    }
    // A basic timer repeats until it is stopped.
    d->timer.stop();
    d->locked = false;
    update();
}
