/*
 * Draws a picture that can be zoomed and keeps a separate dialog window aligned with it. Zoom and
 * corner are the shared state: zoomAt() changes them, paintEvent() draws the part they select, and
 * alignDialog() hands the same values to the dialog. The dialog must be realigned whenever the
 * picture's place on the screen, its size or its zoom changes.
 */
#include "pages/CropView.h"

#include <QMouseEvent>
#include <QPainter>

#include <cmath>

CropView::CropView(const QString &picture)
    : m_picture(picture)
    , m_dialog(new RUXCustomDrawRectDialog(this))
{
    // The dialog's range is the picture's size, so its rectangle counts in picture pixels,
    // whatever the zoom.
    const QSize size = QPixmap(m_picture).size();
    m_dialog->cSetVirtualMaxRange(0, 0, size.width(), size.height());
    m_dialog->cSetVirtualMinRange(40, 40);
    m_dialog->cSetVirtualRect(540, 320, 340, 240);
    connect(m_dialog, &RUXCustomDrawRectDialog::cSigWheelEvent, this, &CropView::zoomAt);
    connect(m_dialog, &QDialog::finished, this, &QWidget::unsetCursor);
}

void CropView::adjust()
{
    if (!m_dialog)
        return;
    // The view's place on the screen also changes when a parent moves, so the parents are watched
    // up to the window. Repeated calls do no harm, as Qt keeps a filter once per object.
    for (QWidget *widget = this; widget; widget = widget->parentWidget())
        widget->installEventFilter(this);
    m_dialog->cSetDrawingMode(false);
    alignDialog();
    m_dialog->show();
}

void CropView::draw()
{
    // Aligns and shows the dialog first; adjust() turns drawing off, so it must be turned on
    // afterwards.
    adjust();
    if (m_dialog)
        m_dialog->cSetDrawingMode(true);
}

void CropView::finish()
{
    if (m_dialog)
        m_dialog->accept();
}

QRect CropView::frame() const
{
    return {QPoint(), QPixmap(m_picture).size().scaled(size(), Qt::KeepAspectRatio)};
}

void CropView::zoomAt(QPoint globalPos, int delta)
{
    if (frame().isEmpty())
        return;
    // The point under the pointer stays where it is.
    const QPointF pointer = mapFromGlobal(globalPos);
    // The check above keeps this from dividing by zero.
    const QPointF inFrame(pointer.x() / frame().width(), pointer.y() / frame().height());
    const QPointF inPicture = m_corner + inFrame / m_zoom;
    // One wheel notch is a delta of 120 and zooms by 1.25. From zoom 1 with the pointer in the
    // middle, the corner becomes 0.5 - 0.5 / 1.25 = 0.1.
    m_zoom = qBound(1.0, m_zoom * std::pow(1.25, delta / 120.0), 8.0);
    const QPointF corner = inPicture - inFrame / m_zoom;
    // Keeps the visible part inside the picture: at zoom 2 it is half as wide, so its corner may
    // go up to 0.5, and at zoom 1 it stays at 0.
    const qreal limit = 1 - 1 / m_zoom;
    m_corner = {qBound(0.0, corner.x(), limit), qBound(0.0, corner.y(), limit)};
    alignDialog();
    update();
}

void CropView::alignDialog()
{
    if (!m_dialog)
        return;
    m_dialog->cSetShowArea({mapToGlobal({}), frame().size()});
    m_dialog->cSetZoomInRatio(m_zoom, m_zoom);
    // The dialog wants the centre of the visible part, half its extent from the corner: 0.1 + 0.5
    // / 1.25 = 0.5.
    m_dialog->cSetViewportPos(m_corner.x() + 0.5 / m_zoom, m_corner.y() + 0.5 / m_zoom);
}

bool CropView::eventFilter(QObject *, QEvent *event)
{
    if (event->type() == QEvent::Move || event->type() == QEvent::Resize)
        alignDialog();
    // The events are only observed and still reach their widgets.
    return false;
}

void CropView::hideEvent(QHideEvent *)
{
    finish();
}

// On Windows, the mouse falls through the clear parts of a window, and so arrives here.

void CropView::mousePressEvent(QMouseEvent *event)
{
    if (m_dialog && m_dialog->isVisible() && event->button() == Qt::LeftButton)
        m_dialog->cDoMousePress(event->globalPos());
}

void CropView::mouseReleaseEvent(QMouseEvent *event)
{
    if (m_dialog && event->button() == Qt::LeftButton)
        m_dialog->cDoMouseRelease();
}

void CropView::wheelEvent(QWheelEvent *event)
{
    zoomAt(event->globalPosition().toPoint(), event->angleDelta().y());
}

void CropView::paintEvent(QPaintEvent *)
{
    const QPixmap picture(m_picture);
    const QRectF source({m_corner.x() * picture.width(), m_corner.y() * picture.height()},
                        QSizeF(picture.size()) / m_zoom);
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawPixmap(frame(), picture, source);
}
