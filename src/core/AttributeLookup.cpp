#include "core/AttributeNames.h"
#include "core/MixinData.h"
#include "core/Saturation.h"
#include "core/StyleDatabase.h"

#include <Zintra/RUXCustom.h>

#include <QWidget>

using namespace RUXCustom;

namespace {

/// "#Empty#" is a value, so it ends the search, but it reads as none.
QString withoutEmptyMarker(const QString &value)
{
    return value == QLatin1String("#Empty#") ? QString() : value;
}

} // namespace

void RUXCustomObjectData::markDirty()
{
    dirty = true;
    dropSizeHint();
}

void RUXCustomObjectData::rebuildValues()
{
    static const AttributeKey parameterKey(Attribute::kObjectParameter);

    dirty = false;
    resolvedValues = resolvedAttributes(className, selector, parentClassName);
    flags |= resolvedValues.value(parameterKey[Normal]).toInt();
    if (widget)
        applyFontAndSize();
}

void RUXCustomObjectData::applyFontAndSize()
{
    static const AttributeKey widthKey(Attribute::kWidgetWidth);
    static const AttributeKey heightKey(Attribute::kWidgetHeight);
    const FontKeys &fontKeys = FontKeys::plain();

    QFont font = widget->font();
    font.setFamily(hasFlag(ParamPrivateFontFamily) ? resolveAttribute(fontKeys.family, Normal)
                                                   : globalFontFamily());
    if (const int pixelSize = resolveAttribute(fontKeys.size, Normal).toInt(); pixelSize > 0)
        font.setPixelSize(pixelSize);
    widget->setFont(font);

    const int width = resolveAttribute(widthKey, Normal).toInt();
    const int height = resolveAttribute(heightKey, Normal).toInt();
    if (width > 0 && height > 0)
        widget->setFixedSize(boundedPixels(width), boundedPixels(height));
}

QString RUXCustomObjectData::storedValue(const HashedKey &key) const
{
    const auto fromCode = valuesSetFromCode.constFind(key);
    if (fromCode != valuesSetFromCode.cend() && !fromCode->isEmpty())
        return *fromCode;
    return resolvedValues.value(key);
}

QString RUXCustomObjectData::resolveAttribute(const AttributeKey &key, ItemStatus status) const
{
    const QString value = storedValue(key[status]);
    if (value.isEmpty() && status != Normal)
        return resolveAttribute(key, Normal);
    return withoutEmptyMarker(value);
}

QString RUXCustomObjectData::resolveAttribute(const QString &name, ItemStatus status,
                                              const QStringList &qualifiers) const
{
    const QString value = storedValue(HashedKey(attributeKey(name, status, qualifiers)));
    if (value.isEmpty() && status != Normal)
        return resolveAttribute(name, Normal, qualifiers);
    return withoutEmptyMarker(value);
}

void RUXCustomObjectData::storeOverride(const QString &name, const QString &value,
                                        ItemStatus status, const QStringList &qualifiers)
{
    valuesSetFromCode.insert(HashedKey(attributeKey(name, status, qualifiers)), value);
}

void RUXCustomObjectData::dropSizeHint()
{
    if (!cachedSizeHint.isValid())
        return;
    cachedSizeHint = QSize();
    sizeHintText.clear();
    widget->updateGeometry(); // a layout keeps its own copy of a size hint that it has asked for
}
