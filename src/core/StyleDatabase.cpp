/*
 * Keeps the one style database of the program, fills it from style files and answers what a class
 * and selector define. The lookups here go through loadedStyleDatabase(), which creates the record
 * and reads the default file at first use. Entries are then found as one sorted key range, after
 * an alias is swapped for its target. Loading another file lays its entries over those present and
 * drops the answers worked out before, so the next lookup resolves them again.
 */
#include "core/StyleDatabase.h"

#include "core/Language.h"
#include "core/ResourcePaths.h"
#include "core/SelectorNames.h"
#include "core/StyleFileReader.h"
#include "platform/NEBInterface.h"

#include <Zintra/RUXCustom.h>

#include <QSharedPointer>

namespace {

QSharedPointer<StyleDatabase> styleDatabase;

/// What the keys of a selector's entries begin with. An alias is followed for one step only.
QString entryPrefix(const StyleDefinitions &definitions, const QString &className,
                    const QString &selector)
{
    const QString effective =
        definitions.aliases.value(StyleDefinitions::joinedKey(className, selector), selector);
    // The trailing separator keeps selectors apart: "hover##" matches "hover##color" but not
    // "hovered##color".
    return StyleDefinitions::joinedKey(effective, QString());
}

/// The entries of a class, or of a class nested in `parentClassName`; null where there are none.
const StyleDefinitions::ClassEntries *classEntries(const StyleDefinitions &definitions,
                                                   const QString &className,
                                                   const QString &parentClassName)
{
    const StyleDefinitions::ClassMap *classes = &definitions.classes;
    if (!parentClassName.isEmpty()) {
        const auto nested = definitions.nestedClasses.constFind(parentClassName);
        if (nested == definitions.nestedClasses.cend())
            return nullptr;
        classes = &*nested;
    }
    const auto entries = classes->constFind(className);
    return entries == classes->cend() ? nullptr : &*entries;
}

/// Adds the entries whose keys begin with `prefix`, by what follows it.
template <typename Map>
void addEntriesUnder(Map &values, const StyleDefinitions::ClassEntries &entries,
                     const QString &prefix)
{
    for (auto entry = entries.lowerBound(prefix);
         entry != entries.cend() && entry.key().startsWith(prefix); ++entry) {
        // An insert replaces a value already under that tag, so the range added last wins. With
        // the prefix "hover##", the key "hover##color" is stored as "color".
        values.insert(typename Map::key_type(entry.key().mid(prefix.size())), entry.value());
    }
}

bool hasEntriesUnder(const StyleDefinitions::ClassEntries &entries, const QString &prefix)
{
    // lowerBound() gives the first key not below the prefix; if that one does not begin with it,
    // no key does.
    const auto first = entries.lowerBound(prefix);
    return first != entries.cend() && first.key().startsWith(prefix);
}

} // namespace

StyleDatabase::~StyleDatabase()
{
    NEBInterface::storeLanguage();
}

StyleDatabase *existingStyleDatabase()
{
    return styleDatabase.data();
}

StyleDatabase &ensureStyleDatabase()
{
    if (!styleDatabase)
        styleDatabase = QSharedPointer<StyleDatabase>::create();
    return *styleDatabase;
}

StyleDatabase &loadedStyleDatabase()
{
    loadStyleFile(Resource::kDefaultStyleFile);
    return *styleDatabase;
}

void loadStyleFile(const QString &path)
{
    StyleDatabase &database = ensureStyleDatabase();
    if (database.loadedPaths.contains(path))
        return;
    // Noted before the read, so a file that fails is not tried again.
    database.loadedPaths.append(path);

    if (readStyleFile(path, database.definitions)) {
        // Kept answers may rest on values just replaced. A failed read changes nothing, so then
        // they stay.
        database.answers = {};
        readGlobalFontFamilies();
    }
}

QMap<QString, QString> classAttributes(const QString &className, const QString &selector,
                                       const QString &parentClassName)
{
    if (className.isEmpty() || selector.isEmpty())
        return {};

    const StyleDefinitions &definitions = loadedStyleDatabase().definitions;
    const StyleDefinitions::ClassEntries *entries =
        classEntries(definitions, className, parentClassName);
    if (!entries)
        return {};

    QMap<QString, QString> attributes;
    addEntriesUnder(attributes, *entries, entryPrefix(definitions, className, selector));
    return attributes;
}

AttributeValues resolvedAttributes(const QString &className, const QString &selector,
                                   const QString &parentClassName)
{
    if (className.isEmpty())
        return {};
    // This may read a file and drop the kept answers, so it comes before any reference into them
    // is taken.
    StyleDatabase &database = loadedStyleDatabase();
    const StyleDefinitions &definitions = database.definitions;
    const QString styleClass = className.toLower();
    const QString parent = parentClassName.toLower();
    const StyleDefinitions::ClassEntries *entries = classEntries(definitions, styleClass, parent);
    if (!entries)
        return {};

    // Hosts may name selectors after their own data. One that the class does not define adds
    // nothing to "Default", so all of those share the answer of "Default": what is kept stays
    // within what the skin defines.
    static const QString baseSelector = Selector::kDefault.toLower();
    const QString basePrefix = entryPrefix(definitions, styleClass, baseSelector);
    QString overlayPrefix;
    if (selector != Selector::kDefault && !selector.isEmpty()) {
        overlayPrefix = entryPrefix(definitions, styleClass, selector.toLower());
        // An alias of "Default" gives the same prefix and is dropped like an undefined selector,
        // as adding that range twice would change nothing.
        if (overlayPrefix == basePrefix || !hasEntriesUnder(*entries, overlayPrefix))
            overlayPrefix.clear();
    }

    auto &known = database.answers.resolvedValues;
    // The key holds the prefix, not the selector asked for, so two aliases of one selector share
    // an entry.
    const QStringList look{styleClass, overlayPrefix, parent};
    if (const auto answer = known.constFind(look); answer != known.cend())
        return *answer;

    AttributeValues values;
    // The base goes in first so that the selector's values replace it: a "Default" with color and
    // font, overlaid by a color, keeps its font.
    addEntriesUnder(values, *entries, basePrefix);
    if (!overlayPrefix.isEmpty())
        addEntriesUnder(values, *entries, overlayPrefix);

    known.insert(look, values);
    return values;
}

void RUXCustom::addXmlPath(const QString &path)
{
    // The default file must come first, or its later load would replace entries of `path`.
    loadStyleFile(Resource::kDefaultStyleFile);
    loadStyleFile(path);
}

QString RUXCustom::attributeValue(const QString &className, QString attributeName,
                                  const QString &selector, const QStringList &qualifiers)
{
    if (className.isEmpty() || attributeName.isEmpty() || selector.isEmpty())
        return {};

    const StyleDefinitions &definitions = loadedStyleDatabase().definitions;
    const QString styleClass = className.toLower();
    attributeName = attributeKey(attributeName, Normal, qualifiers);
    // Looks at top-level classes alone and does not fall back to "Default"; whatever is not found
    // gives an empty string.
    return definitions.classes.value(styleClass)
        .value(entryPrefix(definitions, styleClass, selector.toLower()) + attributeName);
}
