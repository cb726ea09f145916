#pragma once

#include <QIcon>
#include <QPixmap>

class QPainter;

/// The icon of the image at `path`; a null icon where that is no regular file, like one that is
/// missing.
QIcon skinIcon(const QString &path);

/// An image that a style value names, measured in device-independent pixels.
///
/// On a high-density screen "name@2x.png" stands in for "name.png" where the skin has one, whether
/// or not the host asks Qt for high-density pixmaps. An image that cannot be loaded has the size
/// (0, 0) and draws nothing.
class SkinImage
{
public:
    explicit SkinImage(const QString &path);

    /// Makes sure that an image replaced behind its path is loaded anew.
    static void forgetAll();

    bool isNull() const { return m_pixmap.isNull(); }
    QSize size() const { return m_pixmap.size() / m_pixmap.devicePixelRatio(); }
    const QPixmap &pixmap() const { return m_pixmap; }

    /// Stretches the image over `target`.
    void draw(QPainter *painter, const QRect &target) const;
    /// Draws it at its own size, and returns where.
    QRect drawAligned(QPainter *painter, const QRect &area, Qt::Alignment alignment,
                      Qt::LayoutDirection direction = Qt::LeftToRight) const;

private:
    QPixmap m_pixmap;
};
