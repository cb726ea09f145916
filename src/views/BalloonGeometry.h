#pragma once

#include <QLine>
#include <QPainterPath>
#include <QRect>
#include <QVector>

/// The shape of the tool tip: a rounded body with an arrow on its top edge.
namespace Balloon {

/// The size that holds a label of `labelSize` whose text has that many line breaks.
QSize sizeAround(QSize labelSize, int lineBreaks);

/// The top left corner that has the arrow just below `point`, as far as `screen` allows.
QPoint position(QSize size, QPoint point, const QRect &screen);

QPainterPath outline(QSize size);
/// The straight parts of the outline.
QVector<QLine> edges(QSize size);

/// Where line `index` of `count` is drawn.
QRect lineRect(QSize size, int index, int count);

} // namespace Balloon
