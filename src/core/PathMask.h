#pragma once

#include <QPainter>
#include <QRegion>

/// The pixels of a widget of that size which `path` covers, for QWidget::setMask(). An empty path,
/// or a size beyond what QPainter can paint, gives the empty region, which is no mask at all.
QRegion maskFromPath(QSize size, const QPainterPath &path, QPainter::RenderHints hints = {});
