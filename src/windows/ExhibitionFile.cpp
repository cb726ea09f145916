#include "windows/ExhibitionFile.h"

#include "core/Saturation.h"

#include <QFileInfo>
#include <QSettings>

namespace {

/// An array may leave out entries, which then read as empty. Beyond this many it is only believed
/// as far as its entries are there, so that a garbled size cannot ask for millions of widgets.
constexpr int kTrustedSize = 256;

QRect entryRect(const QSettings &settings, QSize gridSize)
{
    const auto pixels = [&](const char *key, int extent) {
        const float fraction = settings.value(QLatin1String(key)).toFloat();
        return boundedPixels(saturated<int>(fraction * float(extent)));
    };
    return {pixels("x", gridSize.width()), pixels("y", gridSize.height()),
            std::max(0, pixels("width", gridSize.width())),
            std::max(0, pixels("height", gridSize.height()))};
}

QVector<ExhibitionFile::Entry> readArray(QSettings &settings, QSize gridSize, const char *name,
                                         const char *valueKey = nullptr)
{
    int size = settings.beginReadArray(QLatin1String(name));
    if (size > kTrustedSize)
        size = std::clamp(settings.childGroups().size(), kTrustedSize, size);

    QVector<ExhibitionFile::Entry> entries;
    for (int i = 0; i < size; ++i) {
        settings.setArrayIndex(i);
        entries.append({entryRect(settings, gridSize),
                        valueKey ? settings.value(QLatin1String(valueKey)).toString() : QString()});
    }
    settings.endArray();
    return entries;
}

} // namespace

ExhibitionFile ExhibitionFile::read(const QString &path, QSize gridSize)
{
    if (!QFileInfo(path).isFile())
        return {};
    QSettings settings(path, QSettings::IniFormat);
    settings.setIniCodec("UTF-8");

    ExhibitionFile file;
    file.background = settings.value(QStringLiteral("Common/background")).toString();
    file.cells = readArray(settings, gridSize, "RenderRect");
    file.cellCount =
        std::min(settings.value(QStringLiteral("RenderRect/size"), file.cellCount).toInt(),
                 std::max(file.cellCount, file.cells.size()));
    file.texts = readArray(settings, gridSize, "Text", "text");
    file.colorRects = readArray(settings, gridSize, "ColorRect", "color");
    file.images = readArray(settings, gridSize, "Image", "file");
    return file;
}
