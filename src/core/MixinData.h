#pragma once

#include "core/AttributeKey.h"

#include <QBrush>
#include <QMap>
#include <QRect>
#include <QVariant>

class QWidget;

class RUXCustomQssHelperData
{
    Q_DISABLE_COPY_MOVE(RUXCustomQssHelperData)

public:
    explicit RUXCustomQssHelperData(QWidget *owner)
        : widget(owner)
    {
    }
    virtual ~RUXCustomQssHelperData() = default;

    bool hasFlag(RUXCustom::ObjectParameter bit) const { return (flags & bit) != 0; }
    void setFlags(RUXCustom::ObjectParameter bits, bool on = true)
    {
        flags = on ? flags | bits : flags & ~bits;
    }

    /// Whether a language change has brought a font family that the widget is to take.
    bool takesNewLanguageFont() const;

    int flags = 0;
    QString selector;
    QWidget *const widget;
    QVariant userData;
};

struct ColorRect
{
    QRect rect;
    QBrush brush;
};

class RUXCustomObjectData : public RUXCustomQssHelperData
{
public:
    using RUXCustomQssHelperData::RUXCustomQssHelperData;

    void markDirty();
    /// Rebuilds the resolved values if they are dirty. Do this before reading a value or a flag.
    void refreshValues()
    {
        if (dirty)
            rebuildValues();
    }

    /// The value with all fall-backs applied; empty if there is none.
    QString resolveAttribute(const AttributeKey &key, RUXCustom::ItemStatus status) const;
    /// The same for a key that has to be built first.
    QString resolveAttribute(const QString &name, RUXCustom::ItemStatus status,
                             const QStringList &qualifiers) const;

    /// Blanks the values from the skin whose key `matches` accepts; the entries stay.
    template <typename KeyTest>
    void blankResolvedValues(KeyTest matches)
    {
        // Walks a copy, so that the values stay shared with other widgets unless one is blanked.
        const AttributeValues values = resolvedValues;
        for (auto entry = values.begin(); entry != values.end(); ++entry) {
            if (matches(entry.key().text))
                resolvedValues.insert(entry.key(), QString());
        }
    }
    void storeOverride(const QString &name, const QString &value, RUXCustom::ItemStatus status,
                       const QStringList &qualifiers);
    void dropSizeHint();

    bool dirty = true;
    QSize cachedSizeHint;
    QString sizeHintText;
    QString className;
    QString parentClassName;
    QStringList namesSetFromCode;
    AttributeValues resolvedValues;
    AttributeValues valuesSetFromCode;
    QMap<int, ColorRect> colorRects;

private:
    void rebuildValues();
    void applyFontAndSize();
    QString storedValue(const HashedKey &key) const;
};
