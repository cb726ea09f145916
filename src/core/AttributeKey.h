#pragma once

#include <Zintra/RUXCustomGlobal.h>

#include <QHash>
#include <QStringList>

#include <array>

/// The key under which a value is stored: "name:qualifier:status", in lower case.
QString attributeKey(const QString &name, RUXCustom::ItemStatus status,
                     const QStringList &qualifiers);
/// Whether `key` is one of the keys of the attribute `name`, for any qualifiers and status: not
/// those of another attribute whose name only begins with it ("Icon" and "IconAlignment").
bool isKeyOfAttribute(const QString &key, const QString &name);

/// The names of the attributes that have an edge or a corner built in.
QString edgeAttribute(const QString &name, RUXCustom::BorderEdge edge);
QString cornerAttribute(const QString &name, RUXCustom::BorderCorner corner);

/// A key that carries its hash, so that a lookup does not have to read its text.
struct HashedKey
{
    HashedKey() = default;
    explicit HashedKey(const QString &key)
        : text(key)
        , hash(qHash(key))
    {
    }

    bool operator==(const HashedKey &other) const { return text == other.text; }

    QString text;
    uint hash = 0;
};

inline uint qHash(const HashedKey &key)
{
    return key.hash;
}

using AttributeValues = QHash<HashedKey, QString>;

/// The keys of one attribute for all four statuses. A paint makes some thirty lookups, so the
/// painters build their keys once and keep them.
class AttributeKey
{
public:
    AttributeKey() = default;
    explicit AttributeKey(const QString &name, const QStringList &qualifiers = {});

    const QString &name() const { return m_name; }
    const HashedKey &operator[](RUXCustom::ItemStatus status) const
    {
        return m_keys[size_t(status) < m_keys.size() ? status : RUXCustom::Normal];
    }

private:
    QString m_name;
    std::array<HashedKey, RUXCustom::Disabled + 1> m_keys;
};

/// The keys of everything that a background and a border are painted from.
struct BoxKeys
{
    explicit BoxKeys(const QStringList &qualifiers);
    /// Those without qualifiers.
    static const BoxKeys &plain();

    AttributeKey backgroundColor;
    AttributeKey backgroundImage;
    AttributeKey baseBackgroundImage;
    AttributeKey borderImage;
    std::array<AttributeKey, RUXCustom::AllEdge + 1> borderWidth;
    std::array<AttributeKey, RUXCustom::AllEdge + 1> borderColor;
    std::array<AttributeKey, RUXCustom::AllCorner + 1> borderRadius;
};

/// The keys of the font attributes, without qualifiers.
struct FontKeys
{
    static const FontKeys &plain();

    AttributeKey color;
    AttributeKey family;
    AttributeKey size;
};
