// The typed getters and setters of RUXCustomObject.

#include "core/AttributeNames.h"
#include "core/MixinData.h"

#include <Zintra/RUXCustom.h>
#include <Zintra/RUXCustomObject.h>

#include <QPointer>
#include <QWidget>

using namespace RUXCustom;

namespace {

/// cAttributeValue(), but with the ready-made key where there are no qualifiers.
QString lookUp(RUXCustomObjectData *data, const AttributeKey &plainKey, ItemStatus status,
               const QStringList &qualifiers, bool *ok)
{
    // Must precede the lookup, which would otherwise read outdated values. It also means that a
    // const getter can trigger a rebuild of the shared data.
    data->refreshValues();
    // The plain key has no qualifiers in it, so with qualifiers a new key is made from its name.
    const QString value = qualifiers.isEmpty()
                              ? data->resolveAttribute(plainKey, status)
                              : data->resolveAttribute(plainKey.name(), status, qualifiers);
    // Reports whether a value was found, before the callers convert it or fall back to the widget.
    // A stored "0" counts as found.
    if (ok)
        *ok = !value.isEmpty();
    return value;
}

/// The keys of four edges or corners, and last the one for all four.
using BorderKeys = std::array<AttributeKey, AllEdge + 1>;

/// The key of an edge or corner. Any value that is neither stands for all four.
const AttributeKey &keyOf(const BorderKeys &keys, int edgeOrCorner)
{
    // The cast turns a negative number into a huge one, so a single comparison covers both ends:
    // -1 and 9 both yield the last key.
    return size_t(edgeOrCorner) < keys.size() ? keys[edgeOrCorner] : keys.back();
}

/// The attribute of an edge or corner; that for all four is followed by each of them in `order`.
QStringList namesToSet(const BorderKeys &keys, int edgeOrCorner, std::initializer_list<int> order)
{
    QStringList names{keyOf(keys, edgeOrCorner).name()};
    // Left gives one name, while AllEdge gives five, the common one first. The single ones have to
    // be set as well, because cResizeEvent() prefers a corner's own radius, and an older one would
    // stay in force.
    if (size_t(edgeOrCorner) == keys.size() - 1) {
        for (const int each : order)
            names.append(keys[each].name());
    }
    return names;
}

} // namespace

QBrush RUXCustomObject::cBackgroundColor(ItemStatus status, QRect rect,
                                         const QStringList &qualifiers, bool *ok) const
{
    const QString value =
        lookUp(m_objectData, BoxKeys::plain().backgroundColor, status, qualifiers, ok);
    // An invalid rect stands for the whole widget. cBorderColor() has no such fall-back and passes
    // its rect on as it is.
    if (!rect.isValid() && m_objectData->widget)
        rect = m_objectData->widget->rect();
    return string2Brush(value, rect);
}

void RUXCustomObject::cSetBackgroundColor(const QString &color, ItemStatus status,
                                          const QStringList &qualifiers)
{
    // The flag goes up only if cStoreValue() returns true. Other code tests these flags before it
    // looks at values, as cResizeEvent() does with the radius. Storing an empty colour does not
    // take the flag down again.
    if (cStoreValue({Attribute::kBackgroundColor}, color, status, qualifiers))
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
    if (cStoreValue({Attribute::kBackgroundImage}, path, status, qualifiers))
        m_objectData->setFlags(ParamBackgroundImage);
}

void RUXCustomObject::cSetColorRect(int index, const QRect &rect, const QBrush &brush)
{
    // A second call with the same index replaces the earlier rectangle. Nothing here asks for a
    // repaint.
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
    const QStringList names =
        namesToSet(BoxKeys::plain().borderColor, edge, {Left, Right, Bottom, Top});
    if (cStoreValue(names, color, status, qualifiers))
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
    if (cStoreValue({Attribute::kBorderImage}, path, status, qualifiers))
        m_objectData->setFlags(ParamBorderImage);
}

int RUXCustomObject::cBorderRadius(BorderCorner corner, ItemStatus status,
                                   const QStringList &qualifiers, bool *ok) const
{
    const AttributeKey &key = keyOf(BoxKeys::plain().borderRadius, corner);
    // Missing or non-numeric text converts to 0, so "8" gives 8 but "8px" gives 0. Only `ok` tells
    // a missing value from a stored 0.
    return lookUp(m_objectData, key, status, qualifiers, ok).toInt();
}

void RUXCustomObject::cSetBorderRadius(int radius, BorderCorner corner, ItemStatus status,
                                       const QStringList &qualifiers)
{
    const QStringList names = namesToSet(BoxKeys::plain().borderRadius, corner,
                                         {LeftTop, LeftBottom, RightTop, RightBottom});
    // Radius 0 for all corners clears the flag, whatever the status. Radius 0 for a single corner
    // keeps it up, since the other corners may still be round.
    if (cStoreValue(names, QString::number(radius), status, qualifiers))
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
    const QStringList names =
        namesToSet(BoxKeys::plain().borderWidth, edge, {Left, Right, Top, Bottom});
    // Unlike the radius, a width of 0 raises the flag too.
    if (cStoreValue(names, QString::number(width), status, qualifiers))
        m_objectData->setFlags(ParamBorderWidth);
}

QColor RUXCustomObject::cFontColor(ItemStatus status, const QStringList &qualifiers, bool *ok) const
{
    return string2Color(lookUp(m_objectData, FontKeys::plain().color, status, qualifiers, ok));
}

void RUXCustomObject::cSetFontColor(const QString &color, ItemStatus status,
                                    const QStringList &qualifiers)
{
    // Takes the general route for attributes; no parameter flag is set here, in contrast to the
    // box setters.
    cSetAttributeValue(Attribute::kFontColor, color, status, qualifiers);
}

QString RUXCustomObject::cFontFamily(ItemStatus status, const QStringList &qualifiers,
                                     bool *ok) const
{
    const QString family = lookUp(m_objectData, FontKeys::plain().family, status, qualifiers, ok);
    const QWidget *widget = m_objectData->widget;
    // The fall-back leaves `ok` false, so a caller can tell the widget's own family from a stored
    // one. Without a widget the result is empty.
    return family.isEmpty() && widget ? widget->font().family() : family;
}

void RUXCustomObject::cSetFontFamily(const QString &family, ItemStatus status,
                                     const QStringList &qualifiers)
{
    if (!cStoreValue({Attribute::kFontFamily}, family, status, qualifiers))
        return;
    // Changes a copy of the present font, so that size and weight survive. The widget has one
    // font, which takes the new family whatever status the value was stored for.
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
    // The widget's pixel size is -1 if its font was set in points, so the result can be negative.
    return size <= 0 && widget ? widget->font().pixelSize() : size;
}

void RUXCustomObject::cSetFontSize(int size, ItemStatus status, const QStringList &qualifiers)
{
    if (!cStoreValue({Attribute::kFontSize}, QString::number(size), status, qualifiers))
        return;
    // QFont accepts only pixel sizes above 0. A smaller one is stored but does not reach the
    // widget.
    if (QWidget *widget = m_objectData->widget; widget && size > 0) {
        QFont font = widget->font();
        font.setPixelSize(size);
        widget->setFont(font);
    }
}

// Status and qualifiers have no influence: the result is the widget's one font, read after any
// pending rebuild.
QFont RUXCustomObject::cFont(ItemStatus /*status*/, const QStringList & /*qualifiers*/) const
{
    m_objectData->refreshValues();
    return m_objectData->widget ? m_objectData->widget->font() : QFont();
}

void RUXCustomObject::cSetFont(const QFont &font, ItemStatus status, const QStringList &qualifiers)
{
    // setFont() sends change events at once, and a handler may destroy the widget. The guarded
    // pointer lets the code below notice that before it touches the members again.
    const QPointer<QWidget> widget(m_objectData->widget);
    if (!widget)
        return;
    // NOLINTNEXTLINE(performance-unnecessary-copy-initialization)
    const QFont wanted = font; // `font` may be the widget's own, which the setters change
    cSetFontFamily(wanted.family(), status, qualifiers);
    // A font set in points stores "-1" here, which cFontSize() treats as no size and answers from
    // the widget.
    const QString size = QString::number(wanted.pixelSize());
    // Stores the size directly instead of through cSetFontSize(), then sets the whole font once,
    // so that weight, style and a point size arrive as well.
    if (widget && cStoreValue({Attribute::kFontSize}, size, status, qualifiers))
        widget->setFont(wanted);
}

void RUXCustomObject::cSetPrivateFontFamily(const QString &family)
{
    RUXCustomQssHelper::cSetPrivateFontFamily(family);
    // Also stores the family as a value of this object, so that cFontFamily() finds it, and puts
    // it on the widget.
    cSetFontFamily(family);
}
