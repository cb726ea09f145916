// How a main window passes its style on to its frame, title bar and mask.

#include "core/PathMask.h"
#include "core/Saturation.h"
#include "windows/MainWindowPrivate.h"

#include <Zintra/RUXCustom.h>
#include <Zintra/RUXCustomEvents.h>

#include <QCoreApplication>

using namespace RUXCustom;

int RUXCustomMainWindowPrivate::number(const QString &attribute) const
{
    return boundedPixels(owner->cAttributeValue(attribute).toInt());
}

BorderParameter RUXCustomMainWindowPrivate::border() const
{
    BorderParameter border;
    owner->cGetBorderParameter(border.widths.data(), border.radii.data(), nullptr);
    return border;
}

void RUXCustomMainWindowPrivate::applyScrollAreaSheet() const
{
    scrollArea->setStyleSheet(styleSheet(CustomTableView));
}

void RUXCustomMainWindowPrivate::refreshSkin()
{
    frame->cCopyAttribute(owner);
    frame->cSetParameter(ParamColorRect, !titleBar->isHidden());
    if (owner->cHasParameter(ParamBorderRadius)) {
        const BorderRadii radii = border().radii;
        for (const BorderCorner corner : {LeftTop, RightTop})
            titleBar->cSetBorderRadius(radii[corner].width(), corner);
    }
    updateFrameMargins();

    // Before the first show the resize events are still to come, and see to these.
    if (!owner->testAttribute(Qt::WA_PendingResizeEvent)) {
        updateTitleStrip();
        updateMask();
    }
    frame->update();
}

void RUXCustomMainWindowPrivate::updateFrameMargins() const
{
    if (!owner->cHasParameter(ParamBorderWidth))
        return;
    const BorderWidths widths = border().widths;
    const int rounding = owner->cHasParameter(ParamBorderRadius) ? 1 : 0;
    frame->layout()->setContentsMargins(widths[Left] + rounding, widths[Top],
                                        widths[Right] + rounding, widths[Bottom] + rounding);
}

void RUXCustomMainWindowPrivate::updateTitleStrip() const
{
    QRect strip;
    if (number(QStringLiteral("IsUseTitleBorder")) >= 1)
        strip = QRect(0, titleBar->y(), frame->width(), titleBar->height());
    frame->cSetColorRect(0, strip, titleBar->cBackgroundColor(Normal, strip));
}

void RUXCustomMainWindowPrivate::updateMask()
{
    const bool wasMasked = masked;
    masked = owner->cHasParameter(ParamBorderRadius)
             && !owner->testAttribute(Qt::WA_TranslucentBackground);
    if (masked) {
        const BorderParameter edges = border();
        const QPainterPath outline = borderClipPath(owner->rect(), edges.widths, edges.radii);
        owner->setMask(maskFromPath(owner->size(), outline, QPainter::Antialiasing));
    } else if (wasMasked) {
        owner->clearMask();
    }
}

void RUXCustomMainWindow::cSetIsFullScreen(bool /*fullScreen*/, QWidget *widget)
{
    if (const auto *window = qobject_cast<RUXCustomMainWindow *>(widget))
        window->d->updateFrameMargins();
}

void RUXCustomMainWindow::cEnableDefualtShadow() {}

void RUXCustomMainWindow::customEvent(QEvent *event)
{
    cCustomEvent(event);
    if (event->type() != RUXChangeSkinEvent::EventType)
        return;
    // The title strip needs the title bar's new colour, and widgets are told in no fixed order.
    QCoreApplication::sendEvent(d->titleBar, event);
    d->applyScrollAreaSheet();
    d->refreshSkin();
}

void RUXCustomMainWindow::resizeEvent(QResizeEvent *event)
{
    d->updateMask();
    QDialog::resizeEvent(event);
}
