/*
 * Paints a path in black on a white one-bit bitmap and converts that to a region, in which the
 * black pixels are the ones kept.
 */
#include "core/PathMask.h"

#include <QBitmap>
#include <QPainterPath>

QRegion maskFromPath(QSize size, const QPainterPath &path, QPainter::RenderHints hints)
{
    if (size.isEmpty() || path.isEmpty())
        return {};

    QBitmap bitmap(size);
    if (!bitmap.paintEngine())
        return {}; // too large to be held in memory
    bitmap.fill(Qt::white);
    QPainter painter(&bitmap);
    painter.setRenderHints(hints);
    painter.fillPath(path, Qt::black);
    painter.end();
    return bitmap;
}
