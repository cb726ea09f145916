// Opening and closing the combo box: Qt's pop-up with the list, or the host's widget in a window.

#include "core/PathMask.h"
#include "views/ComboBoxPrivate.h"

#include <QAbstractItemView>
#include <QMouseEvent>
#include <QPainterPath>
#include <QStyleOption>

#include <algorithm>

namespace {

constexpr QPoint kListOffset(0, 6);
constexpr QPoint kCustomPopupOffset(0, 4);
constexpr qreal kListRadius = 2;

RUXCustomMainWindow *makePopupWindow(QWidget *parent)
{
    auto *window = new RUXCustomMainWindow(parent);
    window->cSetTitleVisible(false);
    window->cSetBorderWidth(0);
    window->cSetBorderRadius(0);
    return window;
}

/// A skin change marks the window as rounded again, though its radii stay 0. The margins of a
/// rounded window would then make the widget smaller at every run.
void keepSquare(RUXCustomMainWindow *window)
{
    using namespace RUXCustom;
    for (const BorderCorner corner : {LeftTop, RightTop, LeftBottom, RightBottom}) {
        if (window->cBorderRadius(corner) != 0)
            return;
    }
    window->cSetBorderRadius(0);
}

} // namespace

void RUXCustomComboBox::cSetCustomPopupWidget(QWidget *widget)
{
    d->customPopupWidget = widget;
    if (!widget)
        return;
    if (!d->popupWindow)
        d->popupWindow = makePopupWindow(this);

    // The window keeps a central widget that is replaced, and it would show behind the new one.
    if (d->popupContent != widget && d->popupWindow->isAncestorOf(d->popupContent))
        d->popupContent->hide();
    d->popupContent = widget;
    d->popupWindow->cSetCentralWidget(widget);
    widget->show();
}

RUXCustomMainWindow *RUXCustomComboBox::cGetCustomPopupWindows() const
{
    return d->popupWindow;
}

void RUXCustomComboBox::showPopup()
{
    if (d->hasCustomPopup()) {
        showCustomPopup();
        return;
    }
    const QPointer<QWidget> container = viewParent();
    QComboBox::showPopup(); // may emit highlighted()
    if (container) {
        container->setFixedWidth(std::max(width(), sizeHint().width()));
        container->move(container->pos() + kListOffset);
    }
}

void RUXCustomComboBox::showCustomPopup()
{
    const QPointer<RUXCustomComboBox> alive(this);
    d->popupWindow->hide();
    if (!alive || !d->hasCustomPopup())
        return;

    keepSquare(d->popupWindow);
    d->popupWindow->setFixedSize(d->customPopupWidget->size());
    d->popupWindow->move(mapToGlobal(rect().bottomLeft()) + kCustomPopupOffset);
    d->popupWindow->cPopup();

    // The pop-up has had the mouse, so Qt's idea of the box's state is stale; this resets it. A box
    // that the host has disabled meanwhile must stay so.
    if (alive && isEnabled()) {
        setEnabled(false);
        if (alive)
            setEnabled(true);
    }
}

void RUXCustomComboBox::hidePopup()
{
    const QPointer<RUXCustomComboBox> alive(this);
    if (d->popupWindow)
        d->popupWindow->hide();
    if (alive)
        QComboBox::hidePopup();
}

void RUXCustomComboBox::mousePressEvent(QMouseEvent *event)
{
    QStyleOptionComboBox option;
    initStyleOption(&option);
    const bool onArrow =
        style()->hitTestComplexControl(QStyle::CC_ComboBox, &option, event->pos(), this)
        == QStyle::SC_ComboBoxArrow;
    const bool opens = event->button() == Qt::LeftButton && (onArrow || !isEditable());
    if (!opens || !d->hasCustomPopup()) {
        QComboBox::mousePressEvent(event);
        return;
    }

    // Qt's handler goes on using the box after showPopup(), during which it may be deleted.
    const QPointer<RUXCustomComboBox> alive(this);
    d->arrowDown = onArrow;
    update();
    showPopup();
    if (alive) {
        d->arrowDown = false;
        update();
    }
}

QWidget *RUXCustomComboBox::viewParent() const
{
    return view() ? view()->parentWidget() : nullptr;
}

bool RUXCustomComboBox::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::Resize || watched != viewParent())
        return QComboBox::eventFilter(watched, event);

    // Consumed, because the container's own handler would replace the mask.
    QWidget *container = viewParent();
    QPainterPath outline;
    outline.addRoundedRect(container->rect(), kListRadius, kListRadius);
    container->setMask(maskFromPath(container->size(), outline));
    return true;
}
