#include <Zintra/RUXCustomDotSelector.h>

#include "core/Saturation.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPointer>

#include <algorithm>

namespace {

const QString kLintColor = QStringLiteral("LintColor");
const QString kLineThickness = QStringLiteral("LineThickness");
const QString kNormalDotColor = QStringLiteral("NormalDotColor");
const QString kSelectDotColor = QStringLiteral("SelectDotColor");
const QString kNormalDotRadius = QStringLiteral("NormalDotRadius");
const QString kSelectDotRadius = QStringLiteral("SelectDotRadius");

constexpr int kSideMargin = 2;
constexpr int kSmallestGap = 2;
constexpr int kRingWidth = 2;

struct DotMetrics
{
    int normalRadius;
    int selectRadius;
    int barThickness;
};

/// Each bar follows the dot of the same index.
struct DotRow
{
    QVector<QRect> dots;
    QVector<QRect> bars;
};

DotMetrics metricsOf(const RUXCustomObject &style)
{
    const auto length = [&](const QString &name) {
        return boundedLength(style.cAttributeValue(name).toInt());
    };
    return {length(kNormalDotRadius), length(kSelectDotRadius), length(kLineThickness)};
}

int gapBetweenDots(int width, int count, const DotMetrics &metrics)
{
    if (count < 2)
        return 0;
    const qint64 gaps = count - 1;
    const qint64 taken = 2 * (kSideMargin + gaps * metrics.normalRadius + metrics.selectRadius);
    return int(std::max<qint64>((width - taken) / gaps, kSmallestGap));
}

/// Leaves out the dots that lie beyond the right edge, however many there are.
DotRow layOutDots(QSize size, int count, int current, const DotMetrics &metrics)
{
    const int middle = size.height() / 2;
    const int gap = gapBetweenDots(size.width(), count, metrics);

    DotRow row;
    for (int i = 0, x = kSideMargin; i < count && x <= size.width(); ++i) {
        const int radius = i == current ? metrics.selectRadius : metrics.normalRadius;
        row.dots.append({x, middle - radius, 2 * radius, 2 * radius});
        x += 2 * radius;
        if (i < count - 1)
            row.bars.append({x, middle - metrics.barThickness / 2, gap, metrics.barThickness});
        x += gap;
    }
    return row;
}

QSize rowSizeHint(int count, const DotMetrics &metrics)
{
    if (count <= 0)
        return {0, 0};
    const int normal = 2 * metrics.normalRadius;
    const int select = 2 * metrics.selectRadius;
    const int largest = std::max(normal, select);
    const qint64 pitch = largest + 2 * normal;
    const qint64 width = select + 2 * kSideMargin + pitch * (count - 1);
    return {boundedPixels(saturated<int>(width)), boundedPixels(largest + kRingWidth)};
}

} // namespace

class RUXCustomDotSelectorPrivate
{
public:
    int count = 0;
    int current = 0;
    /// As last painted, which is what the user aims at.
    QVector<QRect> dots;
};

RUXCustomDotSelector::RUXCustomDotSelector(QWidget *parent)
    : RUXCustomWidget(parent)
    , d(std::make_unique<RUXCustomDotSelectorPrivate>())
{
    cSetClassName(QLatin1String(staticMetaObject.className()));
}

RUXCustomDotSelector::~RUXCustomDotSelector() = default;

void RUXCustomDotSelector::cSetDotNumber(int count)
{
    d->count = count;
    updateGeometry();
    update();
}

void RUXCustomDotSelector::cSetCurrentDot(int index)
{
    d->current = index;
    update();
}

int RUXCustomDotSelector::cCurrentDot() const
{
    return d->current;
}

void RUXCustomDotSelector::cSetLintColor(const QString &color)
{
    cSetAttributeValue(kLintColor, color);
}

void RUXCustomDotSelector::cSetLineThickness(int thickness)
{
    cSetAttributeValue(kLineThickness, QString::number(thickness));
}

void RUXCustomDotSelector::cSetDotColor(const QString &normal, const QString &select)
{
    const QPointer<QWidget> alive(this); // a derived class's cNotifyUpdateValue() may delete it
    cSetAttributeValue(kNormalDotColor, normal);
    if (alive)
        cSetAttributeValue(kSelectDotColor, select);
}

void RUXCustomDotSelector::cSetDotRadius(int normal, int select)
{
    const QPointer<QWidget> alive(this);
    cSetAttributeValue(kNormalDotRadius, QString::number(normal));
    if (alive)
        cSetAttributeValue(kSelectDotRadius, QString::number(select));
    if (alive)
        updateGeometry();
}

QSize RUXCustomDotSelector::sizeHint() const
{
    return rowSizeHint(d->count, metricsOf(*this));
}

void RUXCustomDotSelector::cNotifyUpdateValue(const QString & /*name*/, const QString & /*value*/,
                                              RUXCustom::ItemStatus /*status*/)
{
    update();
}

void RUXCustomDotSelector::mouseReleaseEvent(QMouseEvent *event)
{
    RUXCustomWidget::mouseReleaseEvent(event);

    const auto hit = std::find_if(d->dots.cbegin(), d->dots.cend(),
                                  [&](const QRect &dot) { return dot.contains(event->pos()); });
    if (const int index = int(hit - d->dots.cbegin()); hit != d->dots.cend() && index != d->current)
        cSetCurrentDot(index);
}

void RUXCustomDotSelector::paintEvent(QPaintEvent *event)
{
    RUXCustomWidget::paintEvent(event);

    const DotRow row = layOutDots(size(), d->count, d->current, metricsOf(*this));
    d->dots = row.dots;

    const QPen ring(QColor(cAttributeValue(kSelectDotColor)), kRingWidth);
    const QBrush fill(QColor(cAttributeValue(kNormalDotColor)));
    const QColor barColor(cAttributeValue(kLintColor));

    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    for (int i = 0; i < row.dots.size(); ++i) {
        painter.setPen(i == d->current ? ring : QPen(Qt::NoPen));
        painter.setBrush(i == d->current ? QBrush() : fill);
        painter.drawEllipse(row.dots[i]);
        if (i < row.bars.size())
            painter.fillRect(row.bars[i], barColor);
    }
}
