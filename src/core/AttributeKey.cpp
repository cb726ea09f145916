#include "core/AttributeKey.h"

#include "core/AttributeNames.h"

#include <Zintra/RUXCustom.h>

using namespace RUXCustom;

namespace {

constexpr QLatin1Char kSeparator(':');

} // namespace

QString attributeKey(const QString &name, ItemStatus status, const QStringList &qualifiers)
{
    QString key = name;
    for (const QString &qualifier : qualifiers) {
        if (!qualifier.isEmpty())
            key += kSeparator + qualifier;
    }
    if (status != Normal)
        key += kSeparator + itemStatus2String(status);
    return std::move(key).toLower();
}

bool isKeyOfAttribute(const QString &key, const QString &name)
{
    return key.startsWith(name, Qt::CaseInsensitive)
           && (key.size() == name.size() || key.at(name.size()) == kSeparator);
}

QString edgeAttribute(const QString &name, BorderEdge edge)
{
    return name + kSeparator + borderEdge2String(edge);
}

QString cornerAttribute(const QString &name, BorderCorner corner)
{
    return name + kSeparator + borderCorner2String(corner);
}

AttributeKey::AttributeKey(const QString &name, const QStringList &qualifiers)
    : m_name(name)
{
    for (const ItemStatus status : {Normal, Hover, Pressed, Disabled})
        m_keys[status] = HashedKey(attributeKey(name, status, qualifiers));
}

BoxKeys::BoxKeys(const QStringList &qualifiers)
    : backgroundColor(Attribute::kBackgroundColor, qualifiers)
    , backgroundImage(Attribute::kBackgroundImage, qualifiers)
    , baseBackgroundImage(Attribute::kBaseBackgroundImage, qualifiers)
    , borderImage(Attribute::kBorderImage, qualifiers)
{
    for (const BorderEdge edge : {Left, Right, Top, Bottom, AllEdge}) {
        borderWidth[edge] = AttributeKey(edgeAttribute(Attribute::kBorderWidth, edge), qualifiers);
        borderColor[edge] = AttributeKey(edgeAttribute(Attribute::kBorderColor, edge), qualifiers);
    }
    for (const BorderCorner corner : {LeftTop, RightTop, LeftBottom, RightBottom, AllCorner}) {
        borderRadius[corner] =
            AttributeKey(cornerAttribute(Attribute::kBorderRadius, corner), qualifiers);
    }
}

const BoxKeys &BoxKeys::plain()
{
    static const BoxKeys keys{QStringList()};
    return keys;
}

const FontKeys &FontKeys::plain()
{
    static const FontKeys keys{AttributeKey(Attribute::kFontColor),
                               AttributeKey(Attribute::kFontFamily),
                               AttributeKey(Attribute::kFontSize)};
    return keys;
}
