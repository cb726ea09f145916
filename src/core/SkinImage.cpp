#include "core/SkinImage.h"

#include "core/FileContent.h"

#include <QGuiApplication>
#include <QIcon>
#include <QPainter>
#include <QPixmapCache>
#include <QStyle>
#include <QtMath>

namespace {

QPixmap load(const QString &path, qreal screenRatio)
{
    qreal imageRatio = 1;
    const QString file = qt_findAtNxFile(path, screenRatio, &imageRatio);
    if (!isRegularFile(file))
        return {};
    QPixmap pixmap(file);
    if (imageRatio > 1)
        pixmap.setDevicePixelRatio(imageRatio);
    return pixmap;
}

/// QPixmap asks the file system about a file each time, to notice changes. A resource changes only
/// with the skin, and asking costs more than painting it.
QPixmap loadResource(const QString &path, qreal screenRatio)
{
    const QString key = QLatin1String("Zintra") + QString::number(qCeil(screenRatio)) + path;
    QPixmap pixmap;
    if (!QPixmapCache::find(key, &pixmap)) {
        pixmap = load(path, screenRatio);
        if (!pixmap.isNull())
            QPixmapCache::insert(key, pixmap);
    }
    return pixmap;
}

} // namespace

QIcon skinIcon(const QString &path)
{
    // QIcon also reads the "@2x" file on a dense screen, where the host has Qt use high-density
    // pixmaps.
    const QString sharper = qt_findAtNxFile(path, qGuiApp->devicePixelRatio());
    return isRegularFile(path) && isRegularFile(sharper) ? QIcon(path) : QIcon();
}

SkinImage::SkinImage(const QString &path)
{
    if (path.startsWith(QLatin1Char(':')))
        m_pixmap = loadResource(path, qGuiApp->devicePixelRatio());
    else if (!path.isEmpty())
        m_pixmap = load(path, qGuiApp->devicePixelRatio());
}

void SkinImage::forgetAll()
{
    // QPixmap tells files apart by path, size and the second of their last change, which two
    // skins' images can well have in common.
    if (qobject_cast<QGuiApplication *>(QCoreApplication::instance()))
        QPixmapCache::clear();
}

void SkinImage::draw(QPainter *painter, const QRect &target) const
{
    if (!isNull())
        painter->drawPixmap(target, m_pixmap);
}

QRect SkinImage::drawAligned(QPainter *painter, const QRect &area, Qt::Alignment alignment,
                             Qt::LayoutDirection direction) const
{
    const QRect target = QStyle::alignedRect(direction, alignment, size(), area);
    draw(painter, target);
    return target;
}
