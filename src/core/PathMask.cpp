#include "core/PathMask.h"

#include <QBitmap>
#include <QPainterPath>

QRegion maskFromPath(QSize size, const QPainterPath &path, QPainter::RenderHints hints)
{
    constexpr int kLargestPaintable = 32767;
    if (size.isEmpty() || size.width() > kLargestPaintable || size.height() > kLargestPaintable
        || path.isEmpty())
        return {};

    QBitmap bitmap(size);
    bitmap.fill(Qt::white);
    QPainter painter(&bitmap);
    painter.setRenderHints(hints);
    painter.fillPath(path, Qt::black);
    painter.end();
    return bitmap;
}
