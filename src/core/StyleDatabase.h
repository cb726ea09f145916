#pragma once

#include "core/AttributeKey.h"

#include <QBrush>
#include <QHash>
#include <QMap>
#include <QStringList>

inline const QString kColorKeyPrefix = QStringLiteral("RUX_DB_COLOR_");

/// What the style files define. A skin change starts it afresh. Class names, selectors and
/// attribute tags are in lower case.
struct StyleDefinitions
{
    /// From "selector##tag" to the value. Sorted, so that a selector's entries are one range.
    using ClassEntries = QMap<QString, QString>;
    using ClassMap = QMap<QString, ClassEntries>;

    /// Joins the two halves of an entry's or an alias's key.
    static QString joinedKey(const QString &first, const QString &second)
    {
        return first + QLatin1String("##") + second;
    }

    ClassMap classes;
    QMap<QString, ClassMap> nestedClasses; ///< by the parent class
    QMap<QString, QString> aliases;        ///< from "class##selector" to the selector to use
    QMap<QString, QString> qssPaths;       ///< by tag, in the case it was written in
    QMap<QString, QString> colors;         ///< by colour key, in upper case
};

/// Answers already worked out from the definitions, dropped whenever those change.
struct StyleAnswers
{
    /// By class, the key prefix of the selector laid over "Default" (empty for none) and parent
    /// class, all in lower case. All widgets of one look share one copy, and only classes that the
    /// skin defines have one.
    QHash<QStringList, AttributeValues> resolvedValues;
    /// A colour key that stands for a plain colour.
    struct SolidKey
    {
        QBrush brush;
        /// How many keys lead to it, this one included: a chain's length is part of its answer.
        int chainLength = 1;
    };
    /// By the name they were asked for with.
    QHash<QString, SolidKey> solidKeys;
};

/// The one record behind all styling.
struct StyleDatabase
{
    StyleDatabase() = default;
    ~StyleDatabase();
    Q_DISABLE_COPY_MOVE(StyleDatabase)

    QString currentFontFamily;
    RUXCustom::Language language = RUXCustom::En_us;
    QMap<int, QString> fontFamilies; ///< by language
    QStringList loadedPaths;
    StyleDefinitions definitions;
    StyleAnswers answers;
};

/// Null until something has needed the database.
StyleDatabase *existingStyleDatabase();
StyleDatabase &ensureStyleDatabase();
/// The database with the default style file read.
StyleDatabase &loadedStyleDatabase();

/// Does nothing for a path that was asked for before.
void loadStyleFile(const QString &path);

/// The values of one selector, by attribute tag. All three names are in lower case.
QMap<QString, QString> classAttributes(const QString &className, const QString &selector,
                                       const QString &parentClassName);

/// The values of a widget: its selector's laid over those of "Default". The names are in any case.
AttributeValues resolvedAttributes(const QString &className, const QString &selector,
                                   const QString &parentClassName);
