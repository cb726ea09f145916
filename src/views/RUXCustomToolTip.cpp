#include "views/RUXCustomToolTip.h"

#include "views/RUXTipLabel.h"

namespace {

constexpr int kDefaultDisplayTime = -1;

} // namespace

void RUXCustomToolTip::showText(const QPoint &pos, const QString &text, QWidget *widget,
                                const QRect &rect, int msecDisplayTime, bool forceNew)
{
    RUXTipLabel *balloon = RUXTipLabel::instance;
    const bool reuse = !forceNew && balloon && balloon->isVisible();
    if (text.isEmpty()) {
        if (reuse)
            balloon->hideLater();
        return;
    }

    if (reuse) {
        if (!balloon->balloonDiffers(widget ? widget->mapFromGlobal(pos) : pos, text, widget))
            return;
        balloon->setBalloonText(text, msecDisplayTime);
    } else {
        balloon = new RUXTipLabel(text, widget, msecDisplayTime);
        balloon->setObjectName(QStringLiteral("RUXCustomToolTip_label"));
    }
    balloon->setTipRect(widget, rect);
    balloon->placeBalloon(pos, widget);
    if (!reuse)
        balloon->showNormal();
}

void RUXCustomToolTip::showText(const QPoint &pos, const QString &text, QWidget *widget,
                                const QRect &rect, bool forceNew)
{
    showText(pos, text, widget, rect, kDefaultDisplayTime, forceNew);
}

void RUXCustomToolTip::showText(const QPoint &pos, const QString &text, QWidget *widget,
                                bool forceNew)
{
    showText(pos, text, widget, QRect(), forceNew);
}
