#include "core/SkinImage.h"

#include <QGuiApplication>
#include <QIcon>
#include <QPainter>
#include <QPixmapCache>
#include <QStyle>

SkinImage::SkinImage(const QString &path)
{
    if (path.isEmpty())
        return;
    qreal ratio = 1;
    m_pixmap.load(qt_findAtNxFile(path, qGuiApp->devicePixelRatio(), &ratio));
    if (ratio > 1)
        m_pixmap.setDevicePixelRatio(ratio);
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
