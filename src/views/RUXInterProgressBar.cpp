#include "views/RUXInterProgressBar.h"

#include "core/ColorKeys.h"
#include "core/Fonts.h"
#include "core/Saturation.h"

#include <Zintra/RUXCustom.h>

#include <QPainter>
#include <QPainterPath>
#include <QStyle>

namespace {

constexpr int kFontPixels = 12;
constexpr int kTextFlags =
    Qt::AlignRight | Qt::AlignVCenter | Qt::TextExpandTabs | Qt::TextForceLeftToRight;
constexpr int kTextGap = 5;
constexpr int kTrackHeight = 8;
constexpr int kTrackDrop = 1; // below the middle
constexpr int kTrackCorner = 3;
constexpr int kValueCorner = 2;

struct BarLayout
{
    QRect track;
    QRect value;
};

BarLayout layOutBar(QSize size, int textWidth, qint64 percent)
{
    const int top = (size.height() - kTrackHeight + 2 * kTrackDrop) / 2;
    const QRect track(0, top, size.width() - textWidth - kTextGap, kTrackHeight);
    const int valueEnd = boundedPixels(saturated<int>(percent * track.width() / 100));
    return {track, QRect(QPoint(1, top), QPoint(valueEnd, track.bottom()))};
}

QPainterPath roundedPath(const QRect &rect, int corner)
{
    const int left = rect.left();
    const int top = rect.top();
    const int right = rect.right();
    const int bottom = rect.bottom();

    QPainterPath path;
    path.moveTo(right - corner, top);
    path.lineTo(left + corner, top);
    path.quadTo(left, top, left, top + corner);
    path.lineTo(left, bottom - corner);
    path.quadTo(left, bottom, left + corner, bottom);
    path.lineTo(right - corner, bottom);
    path.quadTo(right, bottom, right, bottom - corner);
    path.lineTo(right, top + corner);
    path.quadTo(right, top, right - corner, top);
    return path;
}

} // namespace

RUXInterProgressBar::RUXInterProgressBar(QWidget *parent)
    : QProgressBar(parent)
{
    setAttribute(Qt::WA_TranslucentBackground);
    // QProgressBar skips the repaint where its own bar would not move, but the number does.
    connect(this, &QProgressBar::valueChanged, this, qOverload<>(&QWidget::update));
}

qint64 RUXInterProgressBar::percent() const
{
    // A bar without a value holds one below its minimum, or the lowest int if there is none below.
    const bool hasValue = value() >= minimum() && value() != std::numeric_limits<int>::min();
    const qint64 span = qint64(maximum()) - minimum();
    if (!hasValue || span == 0)
        return 0;
    return qAbs((qint64(value()) - std::max(minimum(), 0)) * 100 / span);
}

void RUXInterProgressBar::paintEvent(QPaintEvent * /*event*/)
{
    const qint64 shown = percent();
    const QString label = QString::number(shown) + QLatin1Char('%');

    QPainter painter(this);
    painter.setPen(palette().color(QPalette::Text));
    painter.setFont(pixelFont(RUXCustom::globalFontFamily(), kFontPixels));
    style()->drawItemText(&painter, rect(), kTextFlags, QPalette(), isEnabled(), label);

    const BarLayout bar =
        layOutBar(size(), painter.fontMetrics().boundingRect(label).width(), shown);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillPath(roundedPath(bar.track, kTrackCorner),
                     RUXCustom::getDataBaseColor(ColorKey::kTableWidgetOutRectColor));
    if (shown > 0) {
        painter.fillPath(roundedPath(bar.value, kValueCorner),
                         RUXCustom::getDataBaseColor(ColorKey::kTableWidgetInterRectColor));
    }
}
