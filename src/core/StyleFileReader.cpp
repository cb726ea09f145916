#include "core/StyleFileReader.h"

#include "core/FileContent.h"
#include "core/StyleDatabase.h"

#include <QDomDocument>
#include <QVector>

namespace {

const QString kClassTag = QStringLiteral("Class");

/// A document without a root element if the file cannot be read or parsed.
QDomDocument readXml(const QString &path)
{
    // Without namespace processing, colons in tags such as "BorderColor:Left:Hover" are plain text.
    constexpr bool kNamespaceProcessing = false;
    QDomDocument document;
    return document.setContent(readFileBytes(path), kNamespaceProcessing) ? document
                                                                          : QDomDocument();
}

/// The child elements with that tag, or all of them.
QVector<QDomElement> childElements(const QDomElement &parent, const QString &tag = QString())
{
    QVector<QDomElement> children;
    for (QDomElement child = parent.firstChildElement(tag); !child.isNull();
         child = child.nextSiblingElement(tag)) {
        children.append(child);
    }
    return children;
}

QString nameOf(const QDomElement &element)
{
    return element.attribute(QStringLiteral("Name")).toLower();
}

void readColorTable(const QString &path, StyleDefinitions &definitions)
{
    const QDomDocument document = readXml(path);
    for (const QDomElement &table :
         childElements(document.documentElement(), QStringLiteral("Table"))) {
        for (const QDomElement &color : childElements(table, QStringLiteral("Color"))) {
            const QString id = color.attribute(QStringLiteral("Id")).toUpper();
            definitions.colors.insert(kColorKeyPrefix + id,
                                      color.attribute(QStringLiteral("Value")));
        }
    }
}

void parseSelectorElement(const QDomElement &element, const QString &className,
                          StyleDefinitions::ClassEntries &entries, StyleDefinitions &definitions)
{
    const QString selector = nameOf(element);
    if (selector.isEmpty())
        return;

    const QString alias = element.attribute(QStringLiteral("EqualSelector")).toLower();
    if (!alias.isEmpty()) {
        definitions.aliases.insert(StyleDefinitions::joinedKey(className, selector), alias);
        return;
    }
    for (const QDomElement &attribute : childElements(element)) {
        entries.insert(StyleDefinitions::joinedKey(selector, attribute.tagName().toLower()),
                       attribute.text());
    }
}

void parseClassElement(const QDomElement &element, StyleDefinitions::ClassMap &classes,
                       StyleDefinitions &definitions)
{
    const QString className = nameOf(element);

    for (const QDomElement &nested : childElements(element, kClassTag))
        parseClassElement(nested, definitions.nestedClasses[className], definitions);

    for (const QDomElement &selector : childElements(element, QStringLiteral("Selector")))
        parseSelectorElement(selector, className, classes[className], definitions);

    for (const QDomElement &sheet : childElements(element.firstChildElement(QStringLiteral("QSS"))))
        definitions.qssPaths.insert(sheet.tagName(), sheet.text());

    const QDomElement tables = element.firstChildElement(QStringLiteral("DataBase:Color"));
    for (const QDomElement &table : childElements(tables))
        readColorTable(table.text(), definitions);
}

} // namespace

bool readStyleFile(const QString &path, StyleDefinitions &definitions)
{
    const QDomDocument document = readXml(path);
    const QDomElement root = document.documentElement();
    for (const QDomElement &element : childElements(root, kClassTag))
        parseClassElement(element, definitions.classes, definitions);
    return !root.isNull();
}
