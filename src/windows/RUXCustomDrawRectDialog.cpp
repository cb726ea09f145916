// The rectangle-drawing dialog as the host sets it up: coordinates, view and colour.

#include "core/ColorKeys.h"
#include "core/Saturation.h"
#include "core/WheelTurn.h"
#include "windows/DialogEnding.h"
#include "windows/DrawRectDialogPrivate.h"

#include <Zintra/RUXCustom.h>

#include <QLayout>
#include <QPainter>
#include <QWheelEvent>

using namespace DrawRect;

namespace {

constexpr int kPollMs = 200;

// Takes the border off the dialog's extent and scales the rest: 400 pixels inside the border at
// zoom 1.5 give 600. A dialog smaller than its border gives 0 instead of a negative size.
int zoomedExtent(int dialogExtent, float zoom)
{
    // To setFixedSize(), QWIDGETSIZE_MAX itself means no size at all.
    return std::clamp(saturated<int>(float(dialogExtent - kBorder) * zoom), 0, QWIDGETSIZE_MAX - 1);
}

int scrollValue(float centre, float zoom, int widgetExtent)
{
    return saturated<int>((centre - 1 / (2 * zoom)) * float(widgetExtent));
}

bool isFraction(float value)
{
    // A NaN fails the comparison and is refused too.
    return value >= 0 && value <= 1;
}

} // namespace

RUXCustomDrawRectDialogPrivate::RUXCustomDrawRectDialogPrivate(RUXCustomDrawRectDialog *dialog)
    : q(dialog)
    , drawingWidget(new CDrawRectWidget)
    , scrollArea(new CDrawRectScrollArea(drawingWidget))
    , handleColor(RUXCustom::getDataBaseColor(ColorKey::kDrawRectColor).color())
{
    QLayout *layout = RUXCustom::createLayout(Qt::Horizontal);
    layout->setContentsMargins(kMargin, kMargin, kMargin, kMargin);
    layout->addWidget(scrollArea);
    // Setting the layout makes the dialog the parent of the scroll area.
    q->setLayout(layout);
}

void RUXCustomDrawRectDialogPrivate::placeRect()
{
    if (!hasChildren())
        return;
    drawingWidget->setDrawRect(scale().toPixels(virtualRect));
    drawingWidget->repaint();
    updateHover();
}

// The rectangle is stored in virtual coordinates, so its pixel position has to be set again after
// the drawing widget changes size.
void RUXCustomDrawRectDialogPrivate::applyZoom()
{
    if (!hasChildren())
        return;
    drawingWidget->setFixedSize(zoomedExtent(q->width(), zoomX), zoomedExtent(q->height(), zoomY));
    placeRect();
}

void RUXCustomDrawRectDialogPrivate::applyViewportPos()
{
    if (!hasChildren())
        return;
    scrollArea->scrollTo({scrollValue(viewportX, zoomX, drawingWidget->width()),
                          scrollValue(viewportY, zoomY, drawingWidget->height())});
    // Scrolling moves the content under a pointer that stays still, so the hover state is worked
    // out again.
    updateHover();
    if (!hovered)
        updateHandles();
}

RUXCustomDrawRectDialog::RUXCustomDrawRectDialog(QWidget *parent)
    : QDialog(parent)
    , d(std::make_unique<RUXCustomDrawRectDialogPrivate>(this))
{
    setMouseTracking(true);
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    setAttribute(Qt::WA_TranslucentBackground);
}

RUXCustomDrawRectDialog::~RUXCustomDrawRectDialog() = default;

void RUXCustomDrawRectDialog::cSetVirtualMaxRange(int x, int y, int width, int height)
{
    // Stores the range without placing the rectangle again, unlike cSetVirtualRect().
    d->range = {x, y, width, height};
}

void RUXCustomDrawRectDialog::cGetVirtualMaxRange(int &x, int &y, int &width, int &height) const
{
    std::tie(x, y, width, height) = d->range.numbers();
}

void RUXCustomDrawRectDialog::cSetVirtualMinRange(int width, int height)
{
    d->minimumSize = {width, height};
}

void RUXCustomDrawRectDialog::cSetVirtualRect(int x, int y, int width, int height)
{
    d->virtualRect = {x, y, width, height};
    d->placeRect();
}

void RUXCustomDrawRectDialog::cGetVirtualRect(int &x, int &y, int &width, int &height) const
{
    std::tie(x, y, width, height) = d->virtualRect.numbers();
}

void RUXCustomDrawRectDialog::cSetShowArea(const QRect &area)
{
    // The window extends beyond the area by the same margin that the layout keeps free, so the
    // scroll area covers the requested area.
    setGeometry(QRect(bounded(area.topLeft()), bounded(area.bottomRight()))
                    .adjusted(-kMargin, -kMargin, kMargin, kMargin));
    // The drawing widget's size derives from the dialog's, so this has to follow setGeometry().
    d->applyZoom();
}

// Ratios below 1 become 1, and so does a NaN, since it fails the comparison. A ratio set here
// therefore cannot make scrollValue() divide by zero.
void RUXCustomDrawRectDialog::cSetZoomInRatio(float x, float y)
{
    d->zoomX = x > 1 ? x : 1;
    d->zoomY = y > 1 ? y : 1;
    d->applyZoom();
}

void RUXCustomDrawRectDialog::cSetViewportPos(float x, float y)
{
    // One bad coordinate rejects the pair, so the old position stays complete.
    if (!isFraction(x) || !isFraction(y))
        return;
    d->viewportX = x;
    d->viewportY = y;
    // Remembered so that showEvent() applies the position once more.
    d->viewportSetWhileHidden = !isVisible();
    d->applyViewportPos();
}

void RUXCustomDrawRectDialog::cGetViewportPos(float &x, float &y) const
{
    x = d->viewportX;
    y = d->viewportY;
}

void RUXCustomDrawRectDialog::cSetDrawRectColor(const QColor &color)
{
    // The dialog paints the handles in this colour itself, whereas the drawing widget receives it
    // as a string for its border.
    d->handleColor = color;
    if (d->drawingWidget)
        d->drawingWidget->cSetBorderColor(RUXCustom::color2String(color));
    update();
}

void RUXCustomDrawRectDialog::cSetDrawingMode(const bool &on)
{
    d->drawingMode = on;
}

bool RUXCustomDrawRectDialog::cDrawingMode() const
{
    return d->drawingMode;
}

void RUXCustomDrawRectDialog::done(int result)
{
    endDialog(this, result);
}

void RUXCustomDrawRectDialog::contextMenuEvent(QContextMenuEvent *event)
{
    event->ignore();
}

void RUXCustomDrawRectDialog::hideEvent(QHideEvent *event)
{
    d->pollTimer.stop();
    d->endPress(); // a hidden window gets no release
    QDialog::hideEvent(event);
}

void RUXCustomDrawRectDialog::paintEvent(QPaintEvent * /*event*/)
{
    // Handles appear only while the dialog is hovered and not in drawing mode; those with an
    // invalid rectangle are left out below.
    if (d->drawingMode || !d->hovered)
        return;
    constexpr int kPenWidth = 2;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(d->handleColor, kPenWidth));
    for (const QRect &handle : d->handles) {
        if (handle.isValid())
            painter.drawRect(handle);
    }
}

void RUXCustomDrawRectDialog::showEvent(QShowEvent *event)
{
    d->pollTimer.start(kPollMs, this);
    QDialog::showEvent(event);
    // The scroll bars of a hidden window have no range yet, and have cut the position short.
    if (std::exchange(d->viewportSetWhileHidden, false))
        d->applyViewportPos();
}

void RUXCustomDrawRectDialog::wheelEvent(QWheelEvent *event)
{
    const QPointer<RUXCustomDrawRectDialog> alive(this);
    emit cSigWheelEvent(event->globalPosition().toPoint(), wheelTurn(*event));
    // While the dialog lives, the event counts as ignored. If a receiver of the signal destroyed
    // the dialog, accepting keeps Qt from passing the event on through it.
    event->setAccepted(!alive);
}
