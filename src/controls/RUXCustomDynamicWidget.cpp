/*
 * Plays a list of pixmaps as a frame animation inside a widget. setAnimation() takes the frames
 * from a strip or a stored list, shows the first and fits the widget to it; a timer then calls
 * updateClockwise(), which swaps the shown frame for paintEvent() to draw. The type and the list
 * are read only inside setAnimation(), so they must be set before it, and startClockwise() does
 * nothing until an animation has been accepted.
 */
#include <Zintra/RUXCustomDynamicWidget.h>

#include <QPainter>
#include <QTimer>

#include <algorithm>

namespace {

// Integer division drops leftover pixels: a strip 100 wide cut into 3 gives frames 33 wide at 0,
// 33 and 66, and the last column is unused. The count must not be 0; setAnimation() sees to that.
QList<QPixmap> cutStrip(const QPixmap &strip, int count, Qt::Orientation orientation)
{
    const bool horizontal = orientation == Qt::Horizontal;
    const QSize size = horizontal ? QSize(strip.width() / count, strip.height())
                                  : QSize(strip.width(), strip.height() / count);
    const QPoint step = horizontal ? QPoint(size.width(), 0) : QPoint(0, size.height());

    QList<QPixmap> frames;
    for (int i = 0; i < count; ++i) {
        // QPixmap::copy() takes an empty rectangle for the whole strip.
        frames.append(size.isEmpty() ? QPixmap() : strip.copy({step * i, size}));
    }
    return frames;
}

} // namespace

class RUXCustomDynamicWidgetPrivate
{
public:
    /// Up to `count` frames from where the type says they are.
    QList<QPixmap> framesFor(const QPixmap &strip, int count) const
    {
        switch (type) {
        case RUXCustomDynamicWidget::PixmapHorizontal:
            return cutStrip(strip, count, Qt::Horizontal);
        case RUXCustomDynamicWidget::PixmapVertical:
            return cutStrip(strip, count, Qt::Vertical);
        case RUXCustomDynamicWidget::PixmapList:
            return pixmapList.mid(0, count);
        }
        return {};
    }

    RUXCustomDynamicWidget::PixmapType type = RUXCustomDynamicWidget::PixmapHorizontal;
    QList<QPixmap> pixmapList;
    bool loop = false;

    QList<QPixmap> frames;
    QPixmap shownFrame;
    int nextIndex = 0;
    QTimer *timer = nullptr;
};

RUXCustomDynamicWidget::RUXCustomDynamicWidget(QWidget *parent)
    : QWidget(parent)
    , d(std::make_unique<RUXCustomDynamicWidgetPrivate>())
{
}

RUXCustomDynamicWidget::~RUXCustomDynamicWidget() = default;

void RUXCustomDynamicWidget::setPixmapType(PixmapType type)
{
    d->type = type;
}

void RUXCustomDynamicWidget::setPixmapList(const QList<QPixmap> &pixmaps)
{
    d->pixmapList = pixmaps;
}

void RUXCustomDynamicWidget::setLoop(bool loop)
{
    d->loop = loop;
}

void RUXCustomDynamicWidget::setAnimation(const QPixmap &strip, short count, int msec)
{
    if (count < 1)
        return;
    const QList<QPixmap> frames = d->framesFor(strip, count);
    // A stored list may be shorter than the count. Returning here leaves the animation already set
    // untouched.
    if (frames.size() < count)
        return;

    if (!d->timer) {
        d->timer = new QTimer(this);
        d->timer->setInterval(std::max(msec, 0));
        connect(d->timer, &QTimer::timeout, this, &RUXCustomDynamicWidget::updateClockwise);
    }
    d->frames = frames;
    d->nextIndex = 0;
    d->shownFrame = frames.first();
    update();
    // Pixmap sizes are in device pixels and geometry is not: 200 pixels at a ratio of 2 give 100
    // units.
    setGeometry({{0, 0}, d->shownFrame.size() / d->shownFrame.devicePixelRatio()});
}

void RUXCustomDynamicWidget::startClockwise()
{
    if (d->timer)
        d->timer->start();
}

void RUXCustomDynamicWidget::stop()
{
    if (d->timer)
        d->timer->stop();
}

void RUXCustomDynamicWidget::updateClockwise()
{
    // With 3 frames the ticks show 0, 1 and 2; the third brings the index to 3, so it wraps to 0
    // and, without looping, the timer stops with frame 2 still shown.
    d->shownFrame = d->frames.value(d->nextIndex);
    update();
    if (++d->nextIndex < d->frames.size())
        return;

    d->nextIndex = 0;
    if (!d->loop) {
        // Stopping comes before the signal, so that a receiver may start the animation again.
        stop();
        emit clockwiseFinished();
    }
}

void RUXCustomDynamicWidget::paintEvent(QPaintEvent * /*event*/)
{
    QPainter painter(this);
    painter.drawPixmap(rect(), d->shownFrame);
}
