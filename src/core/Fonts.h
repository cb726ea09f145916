#pragma once

#include <QFont>

/// A font of that family and pixel size. A size of 0 or less, which is what a missing attribute
/// reads as, leaves the default size.
inline QFont pixelFont(const QString &family, int pixelSize)
{
    QFont font;
    font.setFamily(family);
    if (pixelSize > 0)
        font.setPixelSize(pixelSize);
    return font;
}
