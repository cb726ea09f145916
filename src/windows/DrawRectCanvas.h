#pragma once

#include <Zintra/RUXCustomObject.h>

#include <QScrollArea>

/// The whole range of the rectangle-drawing dialog, zoomed. It paints the rectangle's edges.
class CDrawRectWidget : public QWidget, public RUXCustomObject
{
    Q_OBJECT

public:
    CDrawRectWidget();

    QRect drawRect() const { return m_drawRect; }
    /// Does not repaint.
    void setDrawRect(const QRect &rect) { m_drawRect = rect; }

protected:
    void customEvent(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    QRect m_drawRect;
};

/// A see-through window on the drawing widget, which the wheel does not scroll.
class CDrawRectScrollArea : public QScrollArea
{
    Q_OBJECT

public:
    explicit CDrawRectScrollArea(QWidget *drawingWidget);

    /// The part of the drawing widget that shows.
    QRect view() const;
    void scrollTo(QPoint topLeft);

protected:
    void wheelEvent(QWheelEvent *event) override;
};
