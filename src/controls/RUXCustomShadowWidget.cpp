#include <Zintra/RUXCustomShadowWidget.h>

#include "core/Layouts.h"

#include <QGraphicsDropShadowEffect>
#include <QPointer>

#include <algorithm>

namespace {

constexpr int kShadowMargin = 18;
constexpr int kBlurRadius = 10;
/// Qt paints a widget and its shadow into one image, and warns when that is too large.
constexpr int kLargestOffset = 2000;

} // namespace

class RUXCustomShadowWidgetPrivate
{
public:
    void initWidget(QWidget *panel);

    // The host may delete the inner widget or give it another effect; either deletes the shadow.
    QPointer<RUXCustomWidget> inner;
    QPointer<QGraphicsDropShadowEffect> shadow;
};

void RUXCustomShadowWidgetPrivate::initWidget(QWidget *panel)
{
    panel->setAttribute(Qt::WA_TranslucentBackground);

    inner = new RUXCustomWidget(panel);
    inner->setObjectName(QStringLiteral("shadowFrame"));
    inner->setStyleSheet(QStringLiteral("QFrame#shadowFrame{border-radius:2px;border:none;}"));

    shadow = new QGraphicsDropShadowEffect(panel);
    shadow->setBlurRadius(kBlurRadius);
    shadow->setOffset(0, 0);
    inner->setGraphicsEffect(shadow);

    QHBoxLayout *row = tightRow(panel);
    row->setContentsMargins(kShadowMargin, kShadowMargin, kShadowMargin, kShadowMargin);
    row->addWidget(inner);
}

RUXCustomShadowWidget::RUXCustomShadowWidget(QWidget *parent)
    : RUXCustomWidget(parent)
    , d(std::make_unique<RUXCustomShadowWidgetPrivate>())
{
    d->initWidget(this);
}

RUXCustomShadowWidget::~RUXCustomShadowWidget() = default;

RUXCustomWidget *RUXCustomShadowWidget::cShadowWidget() const
{
    return d->inner;
}

void RUXCustomShadowWidget::cSetShadowOffset(int dx, int dy)
{
    const auto bounded = [](int offset) {
        return std::clamp(offset, -kLargestOffset, kLargestOffset);
    };
    if (d->shadow)
        d->shadow->setOffset(bounded(dx), bounded(dy));
}

// The panel shares its style class with the inner widget, and is not to show that background.
void RUXCustomShadowWidget::paintEvent(QPaintEvent * /*event*/) {}
