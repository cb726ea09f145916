// The typed getters and setters of RUXCustomObject.

#include "core/AttributeNames.h"
#include "core/MixinData.h"

#include <Zintra/RUXCustom.h>
#include <Zintra/RUXCustomObject.h>

#include <QWidget>

using namespace RUXCustom;

namespace {

/// cAttributeValue(), but with the ready-made key where there are no qualifiers.
QString lookUp(RUXCustomObjectData *data, const AttributeKey &plainKey, ItemStatus status,
               const QStringList &qualifiers, bool *ok)
{
    data->refreshValues();
    const QString value = qualifiers.isEmpty()
                              ? data->resolveAttribute(plainKey, status)
                              : data->resolveAttribute(plainKey.name(), status, qualifiers);
    if (ok)
        *ok = !value.isEmpty();
    return value;
}

/// The key of an edge or corner. Any value that is neither stands for all four.
const AttributeKey &keyOf(const std::array<AttributeKey, AllEdge + 1> &keys, int edgeOrCorner)
{
    return size_t(edgeOrCorner) < keys.size() ? keys[edgeOrCorner] : keys.back();
}

} // namespace

QBrush RUXCustomObject::cBackgroundColor(ItemStatus status, QRect rect,
                                         const QStringList &qualifiers, bool *ok) const
{
    const QString value =
        lookUp(m_objectData, BoxKeys::plain().backgroundColor, status, qualifiers, ok);
    if (!rect.isValid() && m_objectData->widget)
        rect = m_objectData->widget->rect();
    return string2Brush(value, rect);
}

void RUXCustomObject::cSetBackgroundColor(const QString &color, ItemStatus status,
                                          const QStringList &qualifiers)
{
    cSetAttributeValue(Attribute::kBackgroundColor, color, status, qualifiers);
    m_objectData->setFlags(ParamBackgroundColor);
}

QString RUXCustomObject::cBackgroundImage(ItemStatus status, const QStringList &qualifiers,
                                          bool *ok) const
{
    return lookUp(m_objectData, BoxKeys::plain().backgroundImage, status, qualifiers, ok);
}

void RUXCustomObject::cSetBackgroundImage(const QString &path, ItemStatus status,
                                          const QStringList &qualifiers)
{
    cSetAttributeValue(Attribute::kBackgroundImage, path, status, qualifiers);
    m_objectData->setFlags(ParamBackgroundImage);
}

void RUXCustomObject::cSetColorRect(int index, const QRect &rect, const QBrush &brush)
{
    m_objectData->colorRects.insert(index, {rect, brush});
}

QBrush RUXCustomObject::cBorderColor(BorderEdge edge, ItemStatus status,
                                     const QStringList &qualifiers, QRect rect, bool *ok) const
{
    const AttributeKey &key = keyOf(BoxKeys::plain().borderColor, edge);
    return string2Brush(lookUp(m_objectData, key, status, qualifiers, ok), rect);
}

void RUXCustomObject::cSetBorderColor(const QString &color, BorderEdge edge, ItemStatus status,
                                      const QStringList &qualifiers)
{
    const auto &keys = BoxKeys::plain().borderColor;
    cSetAttributeValue(keyOf(keys, edge).name(), color, status, qualifiers);
    if (edge == AllEdge) {
        for (const BorderEdge each : {Left, Right, Bottom, Top})
            cSetAttributeValue(keys[each].name(), color, status, qualifiers);
    }
    m_objectData->setFlags(ParamBorderColor);
}

QString RUXCustomObject::cBorderImage(ItemStatus status, const QStringList &qualifiers,
                                      bool *ok) const
{
    return lookUp(m_objectData, BoxKeys::plain().borderImage, status, qualifiers, ok);
}

void RUXCustomObject::cSetBorderImage(const QString &path, ItemStatus status,
                                      const QStringList &qualifiers)
{
    cSetAttributeValue(Attribute::kBorderImage, path, status, qualifiers);
    m_objectData->setFlags(ParamBorderImage);
}

int RUXCustomObject::cBorderRadius(BorderCorner corner, ItemStatus status,
                                   const QStringList &qualifiers, bool *ok) const
{
    const AttributeKey &key = keyOf(BoxKeys::plain().borderRadius, corner);
    return lookUp(m_objectData, key, status, qualifiers, ok).toInt();
}

void RUXCustomObject::cSetBorderRadius(int radius, BorderCorner corner, ItemStatus status,
                                       const QStringList &qualifiers)
{
    const auto &keys = BoxKeys::plain().borderRadius;
    const QString value = QString::number(radius);
    cSetAttributeValue(keyOf(keys, corner).name(), value, status, qualifiers);
    if (corner == AllCorner) {
        for (const BorderCorner each : {LeftTop, LeftBottom, RightTop, RightBottom})
            cSetAttributeValue(keys[each].name(), value, status, qualifiers);
    }
    m_objectData->setFlags(ParamBorderRadius, corner != AllCorner || radius != 0);
}

int RUXCustomObject::cBorderWidth(BorderEdge edge, ItemStatus status, const QStringList &qualifiers,
                                  bool *ok) const
{
    const AttributeKey &key = keyOf(BoxKeys::plain().borderWidth, edge);
    return lookUp(m_objectData, key, status, qualifiers, ok).toInt();
}

void RUXCustomObject::cSetBorderWidth(int width, BorderEdge edge, ItemStatus status,
                                      const QStringList &qualifiers)
{
    const auto &keys = BoxKeys::plain().borderWidth;
    const QString value = QString::number(width);
    cSetAttributeValue(keyOf(keys, edge).name(), value, status, qualifiers);
    if (edge == AllEdge) {
        for (const BorderEdge each : {Left, Right, Top, Bottom})
            cSetAttributeValue(keys[each].name(), value, status, qualifiers);
    }
    m_objectData->setFlags(ParamBorderWidth);
}

QColor RUXCustomObject::cFontColor(ItemStatus status, const QStringList &qualifiers, bool *ok) const
{
    return string2Color(lookUp(m_objectData, FontKeys::plain().color, status, qualifiers, ok));
}

void RUXCustomObject::cSetFontColor(const QString &color, ItemStatus status,
                                    const QStringList &qualifiers)
{
    cSetAttributeValue(Attribute::kFontColor, color, status, qualifiers);
}

QString RUXCustomObject::cFontFamily(ItemStatus status, const QStringList &qualifiers,
                                     bool *ok) const
{
    const QString family = lookUp(m_objectData, FontKeys::plain().family, status, qualifiers, ok);
    const QWidget *widget = m_objectData->widget;
    return family.isEmpty() && widget ? widget->font().family() : family;
}

void RUXCustomObject::cSetFontFamily(const QString &family, ItemStatus status,
                                     const QStringList &qualifiers)
{
    cSetAttributeValue(Attribute::kFontFamily, family, status, qualifiers);
    if (QWidget *widget = m_objectData->widget) {
        QFont font = widget->font();
        font.setFamily(family);
        widget->setFont(font);
    }
}

int RUXCustomObject::cFontSize(ItemStatus status, const QStringList &qualifiers, bool *ok) const
{
    const int size = lookUp(m_objectData, FontKeys::plain().size, status, qualifiers, ok).toInt();
    const QWidget *widget = m_objectData->widget;
    return size <= 0 && widget ? widget->font().pixelSize() : size;
}

void RUXCustomObject::cSetFontSize(int size, ItemStatus status, const QStringList &qualifiers)
{
    cSetAttributeValue(Attribute::kFontSize, QString::number(size), status, qualifiers);
    if (QWidget *widget = m_objectData->widget; widget && size > 0) {
        QFont font = widget->font();
        font.setPixelSize(size);
        widget->setFont(font);
    }
}

QFont RUXCustomObject::cFont(ItemStatus /*status*/, const QStringList & /*qualifiers*/) const
{
    m_objectData->refreshValues();
    return m_objectData->widget ? m_objectData->widget->font() : QFont();
}

void RUXCustomObject::cSetFont(const QFont &font, ItemStatus status, const QStringList &qualifiers)
{
    if (!m_objectData->widget)
        return;
    const QFont wanted = font; // `font` may be the widget's own, which the setters change
    cSetFontFamily(wanted.family(), status, qualifiers);
    cSetAttributeValue(Attribute::kFontSize, QString::number(wanted.pixelSize()), status,
                       qualifiers);
    m_objectData->widget->setFont(wanted);
}

void RUXCustomObject::cSetPrivateFontFamily(const QString &family)
{
    RUXCustomQssHelper::cSetPrivateFontFamily(family);
    cSetFontFamily(family);
}
