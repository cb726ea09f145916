#include <Zintra/RUXCustomDrawSlider.h>

#include "controls/RUXCustomDrawSliderPrivate.h"

#include <QEvent>

namespace {

QStringList standardTexts()
{
    return {RUXCustomDrawSlider::tr("Low"), RUXCustomDrawSlider::tr("Middle"),
            RUXCustomDrawSlider::tr("High")};
}

} // namespace

RUXCustomDotSlider::RUXCustomDotSlider(QWidget *parent)
    : RUXCustomDrawSlider(parent)
{
    d->option.widgetType = RUXCustom::DotSliderWidget;
    cSetShowTextTip(true, standardTexts(), TextBelow);
}

RUXCustomDotSlider::~RUXCustomDotSlider() = default;

void RUXCustomDotSlider::cSetDotCount(int count)
{
    d->option.dotCount = count;
    update();
}

void RUXCustomDotSlider::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        d->option.textTips = standardTexts();
        update();
    }
    RUXCustomDrawSlider::changeEvent(event);
}
