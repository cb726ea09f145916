/*
 * Shows the rectangle being drawn on a transparent widget inside a transparent scroll area. The
 * rectangle is held in the widget's own pixels, while the scroll bars, though hidden, hold the
 * position that view() reads and scrollTo() sets.
 */
#include "windows/DrawRectCanvas.h"

#include <QPainter>
#include <QScrollBar>
#include <QWheelEvent>

CDrawRectWidget::CDrawRectWidget()
    : RUXCustomObject(this)
{
    cSetClassName(QLatin1String(staticMetaObject.className()));
    setMouseTracking(true);
    setAttribute(Qt::WA_TranslucentBackground);
}

void CDrawRectWidget::customEvent(QEvent *event)
{
    cCustomEvent(event);
}

void CDrawRectWidget::paintEvent(QPaintEvent * /*event*/)
{
    constexpr int kPenWidth = 2;
    // The pen is centred on its line, so the lines run one pixel inside. A rectangle from 10 with
    // width 20 gets lines at 11 and 29, which cover 10 to 12 and 28 to 30.
    constexpr int kInset = kPenWidth / 2;
    const int left = m_drawRect.left() + kInset;
    const int top = m_drawRect.top() + kInset;
    const int right = m_drawRect.right() + 1 - kInset;
    const int bottom = m_drawRect.bottom() + 1 - kInset;

    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(cBorderColor().color(), kPenWidth));
    painter.drawLine(left, top, right, top);
    painter.drawLine(right, top, right, bottom);
    painter.drawLine(left, bottom, right, bottom);
    painter.drawLine(left, top, left, bottom);
}

CDrawRectScrollArea::CDrawRectScrollArea(QWidget *drawingWidget)
{
    setStyleSheet(QStringLiteral("QScrollArea {background-color:transparent; border:0px;}"));
    viewport()->setStyleSheet(QStringLiteral("background-color:transparent;border:0px;"));
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setMinimumSize(1, 1);
    // The scroll area takes ownership of the widget.
    setWidget(drawingWidget);
}

QRect CDrawRectScrollArea::view() const
{
    return {QPoint(horizontalScrollBar()->value(), verticalScrollBar()->value()), size()};
}

void CDrawRectScrollArea::scrollTo(QPoint topLeft)
{
    // A scroll bar clamps to its range, so a point too far out ends at the border.
    horizontalScrollBar()->setValue(topLeft.x());
    verticalScrollBar()->setValue(topLeft.y());
}

void CDrawRectScrollArea::wheelEvent(QWheelEvent *event)
{
    // An ignored wheel event goes on to the parent.
    event->ignore();
}
