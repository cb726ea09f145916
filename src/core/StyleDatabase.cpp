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
    return StyleDefinitions::joinedKey(effective, QString());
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
    database.loadedPaths.append(path);

    if (readStyleFile(path, database.definitions)) {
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
    const StyleDefinitions::ClassEntries entries =
        parentClassName.isEmpty()
            ? definitions.classes.value(className)
            : definitions.nestedClasses.value(parentClassName).value(className);
    const QString prefix = entryPrefix(definitions, className, selector);

    QMap<QString, QString> attributes;
    for (auto entry = entries.lowerBound(prefix);
         entry != entries.end() && entry.key().startsWith(prefix); ++entry) {
        attributes.insert(entry.key().mid(prefix.size()), entry.value());
    }
    return attributes;
}

AttributeValues resolvedAttributes(const QString &className, const QString &selector,
                                   const QString &parentClassName)
{
    auto &known = loadedStyleDatabase().answers.resolvedValues;
    const QStringList look{className, selector, parentClassName};
    if (const auto answer = known.constFind(look); answer != known.cend())
        return *answer;

    AttributeValues values;
    const auto overlay = [&](const QString &layer) {
        const QMap<QString, QString> attributes =
            classAttributes(className.toLower(), layer.toLower(), parentClassName.toLower());
        for (auto entry = attributes.begin(); entry != attributes.end(); ++entry)
            values.insert(HashedKey(entry.key()), entry.value());
    };
    overlay(Selector::kDefault);
    if (selector != Selector::kDefault)
        overlay(selector);

    known.insert(look, values);
    return values;
}

void RUXCustom::addXmlPath(const QString &path)
{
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
    return definitions.classes.value(styleClass)
        .value(entryPrefix(definitions, styleClass, selector.toLower()) + attributeName);
}
