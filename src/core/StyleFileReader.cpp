#include "core/StyleFileReader.h"

#include "core/FileContent.h"
#include "core/StyleDatabase.h"

#include <QDomDocument>
#include <QVector>
#include <QXmlStreamReader>

namespace {

const QString kClassTag = QStringLiteral("Class");

/// How deeply elements may nest in a style file or colour table. A real skin nests a few levels
/// (a class in a class, its selector, an attribute); a file that nests thousands would overflow
/// the stack, in Qt's DOM reader as in the recursion over nested classes.
constexpr qint64 kMaxElementDepth = 256;

/// Whether some element lies deeper than kMaxElementDepth. Reads as a stream, which keeps no tree
/// and so has no depth limit of its own, and stops at the first element too deep. Whether the
/// rest is well-formed is left to the DOM reader.
bool nestsTooDeep(const QByteArray &xml)
{
    QXmlStreamReader reader(xml);
    qint64 depth = 0;
    while (!reader.atEnd()) {
        switch (reader.readNext()) {
        case QXmlStreamReader::StartElement:
            if (++depth > kMaxElementDepth)
                return true;
            break;
        case QXmlStreamReader::EndElement:
            --depth;
            break;
        default:
            break;
        }
    }
    return false;
}

/// A document without a root element if the file cannot be read or parsed, or nests too deeply.
QDomDocument readXml(const QString &path)
{
    const QByteArray xml = readFileBytes(path);
    if (nestsTooDeep(xml))
        return {};
    // Without namespace processing, colons in tags such as "BorderColor:Left:Hover" are plain text.
    constexpr bool kNamespaceProcessing = false;
    QDomDocument document;
    return document.setContent(xml, kNamespaceProcessing) ? document : QDomDocument();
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
