// Makes one skin from the rules, sheets and shapes and one palette; ../README.md describes them.
//
//     skin-maker SOURCE_DIR PALETTE_FILE OUTPUT_DIR

#include "GifWriter.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDirIterator>
#include <QDomDocument>
#include <QMap>
#include <QPainter>
#include <QRegularExpression>
#include <QSvgRenderer>

#include <cstdio>
#include <cstdlib>

namespace {

// Ends the process at once, without running destructors, so callers need no error path of their
// own.
[[noreturn]] void fail(const QString &message)
{
    std::fprintf(stderr, "skin-maker: %s\n", qPrintable(message));
    std::_Exit(EXIT_FAILURE);
}

QString readText(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        fail("cannot read " + path);
    return QString::fromUtf8(file.readAll());
}

QDomDocument readXml(const QString &path)
{
    QDomDocument document;
    QString error;
    int line = 0;
    if (!document.setContent(readText(path), &error, &line))
        fail(QString("%1:%2: %3").arg(path).arg(line).arg(error));
    return document;
}

// Creates the missing directories first. A write that takes fewer bytes than given counts as a
// failure.
void writeFile(const QString &path, const QByteArray &content)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size())
        fail("cannot write " + path);
}

QImage render(const QString &svg, int scale, qreal degrees = 0)
{
    QSvgRenderer renderer(svg.toUtf8());
    if (!renderer.isValid())
        fail("not an SVG image: " + svg);

    QImage image(renderer.defaultSize() * scale, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    const QRectF area = image.rect();
    // The origin moves to the centre and the drawing area back by the same amount, so that the
    // image turns about its middle and not about its top left corner.
    painter.translate(area.center());
    painter.rotate(degrees);
    renderer.render(&painter, area.translated(-area.center()));
    return image;
}

// Collects a whole skin in memory under paths relative to the output directory. Nothing reaches
// the disk before save(), so a missing colour or a broken source file ends the run without a
// half-written skin.
class Skin
{
public:
    Skin(const QDir &source, const QString &paletteFile)
        : m_source(source)
    {
        const QDomDocument palette = readXml(paletteFile);
        const QDomNodeList colors = palette.elementsByTagName("Color");
        for (int i = 0; i < colors.count(); ++i) {
            const QDomElement color = colors.at(i).toElement();
            // If an Id occurs twice, the later value wins.
            m_palette.insert(color.attribute("Id"), color.attribute("Value"));
        }
        // The palette itself becomes part of the skin, as it was read and without colour
        // replacement.
        m_files.insert("QSS/Palette.xml", readText(paletteFile).toUtf8());
    }

    // Merges the children of all rule files under one "Style" root, in the order of the file
    // names.
    void addRules()
    {
        QDomDocument joined;
        QDomNode root = joined.appendChild(joined.createElement("Style"));
        for (const QFileInfo &file : QDir(m_source.filePath("rules")).entryInfoList({"*.xml"})) {
            const QDomDocument rules = readXml(file.filePath());
            const QDomNodeList classes = rules.documentElement().childNodes();
            for (int i = 0; i < classes.count(); ++i)
                root.appendChild(joined.importNode(classes.at(i), true));
        }
        addText("QSS/CustomStyleSheet.xml", colored(joined.toString(4)));
    }

    void addSheets()
    {
        const QDir sheets(m_source.filePath("sheets"));
        // Includes are expanded before the colours, so that the markers in included text are
        // replaced too.
        for (const QString &name : sheets.entryList(QDir::Files))
            addText("QSS/" + name, colored(withIncludes(sheets, name)));
    }

    void addShapes()
    {
        const QDir shapes(m_source.filePath("shapes"));
        for (QDirIterator files(shapes.path(), {"*.svg"}, QDir::Files,
                                QDirIterator::Subdirectories);
             files.hasNext();) {
            // Cuts off ".svg" and keeps the subdirectory: "a/b.svg" becomes the image "a/b", while
            // "a/b.spin.svg" becomes the animation "a/b.gif". Both are drawn in the palette colour
            // "text".
            const QString name = shapes.relativeFilePath(files.next()).chopped(4);
            if (name.endsWith(".spin"))
                addSpinner(name.chopped(5), shape(name, "text"));
            else
                addImage(name, shape(name, "text"));
        }
    }

    void save(const QDir &output) const
    {
        QString list = "<RCC>\n<qresource prefix=\"/Zintra\">\n";
        // The map is sorted by path, so the same content gives the same resource list.
        for (auto file = m_files.begin(); file != m_files.end(); ++file) {
            writeFile(output.filePath(file.key()), file.value());
            list += "<file>" + file.key() + "</file>\n";
        }
        writeFile(output.filePath("skin.qrc"), (list + "</qresource>\n</RCC>\n").toUtf8());
    }

private:
    static QString withIncludes(const QDir &sheets, const QString &name)
    {
        static const QRegularExpression include(R"(@include (\S+);)");
        QString text = readText(sheets.filePath(name));
        // Included text comes back with its own includes resolved, and its names too are relative
        // to the sheets directory. replace() swaps all copies of the same directive at once, then
        // the search starts again from the top.
        for (auto match = include.match(text); match.hasMatch(); match = include.match(text))
            text.replace(match.captured(), withIncludes(sheets, match.captured(1)));
        return text;
    }

    // Replaces markers such as "@text@" by the palette's value for that Id. A marker that is left
    // over stops the run, which catches a misspelt name before it gets into the skin.
    QString colored(QString text) const
    {
        for (auto color = m_palette.begin(); color != m_palette.end(); ++color)
            text.replace('@' + color.key() + '@', color.value());
        if (const auto unknown = QRegularExpression(R"(@\w+@)").match(text); unknown.hasMatch())
            fail("the palette has no colour " + unknown.captured());
        return text;
    }

    // Turns "currentColor" into the marker of the given ink, so that colored() fills it in along
    // with the markers already in the drawing. The ink must therefore be a palette Id.
    QString shape(const QString &name, const QString &ink) const
    {
        QString svg = readText(m_source.filePath("shapes/" + name + ".svg"));
        return colored(svg.replace("currentColor", '@' + ink + '@'));
    }

    /// Adds a text file, and the tinted images that it names.
    void addText(const QString &name, const QString &text)
    {
        // A text that names ":/Zintra/a/b.accent.png" gets "shapes/a/b.svg" drawn in the colour
        // "accent". A name without a colour part, such as ":/Zintra/a/b.png", does not match and
        // has to come from addShapes().
        static const QRegularExpression tinted(R"(:/Zintra/([\w/-]+)\.(\w+)\.png)");
        m_files.insert(name, text.toUtf8());
        for (auto matches = tinted.globalMatch(text); matches.hasNext();) {
            const QRegularExpressionMatch match = matches.next();
            addImage(match.captured(1) + '.' + match.captured(2),
                     shape(match.captured(1), match.captured(2)));
        }
    }

    // Stores the image at single and double size; Qt picks the "@2x" file by itself on
    // high-density screens.
    void addImage(const QString &name, const QString &svg)
    {
        for (const int scale : {1, 2}) {
            // The buffer writes straight into the map's entry. Truncating lets an image that
            // several texts name be rendered again without leaving old bytes behind.
            QBuffer png(&m_files[name + (scale == 1 ? ".png" : "@2x.png")]);
            png.open(QIODevice::WriteOnly | QIODevice::Truncate);
            render(svg, scale).save(&png, "PNG");
        }
    }

    void addSpinner(const QString &name, const QString &svg)
    {
        constexpr int kFrames = 24;
        constexpr int kFrameMs = 120; // the loading dialog plays it at three times the speed
        QVector<QImage> frames;
        // Each frame turns 15 degrees further and the last stands at 345, so the jump back to the
        // first is one more equal step. A turn takes 24 x 120 = 2880 ms, or 960 ms at triple
        // speed.
        for (int i = 0; i < kFrames; ++i)
            frames.append(
                render(svg, 2, 360.0 * i / kFrames).convertToFormat(QImage::Format_RGB32));
        m_files.insert(name + ".gif", encodeGif(frames, kFrameMs));
    }

    QDir m_source;
    QMap<QString, QString> m_palette;
    // Output path to content. The paths also become the names in the resource list.
    QMap<QString, QByteArray> m_files;
};

} // namespace

int main(int argc, char *argv[])
{
    const QCoreApplication application(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() != 4)
        fail("usage: skin-maker SOURCE_DIR PALETTE_FILE OUTPUT_DIR");

    Skin skin(arguments[1], arguments[2]);
    skin.addRules();
    skin.addSheets();
    skin.addShapes();
    // Must come last, as it writes just what the calls before it have collected.
    skin.save(arguments[3]);
}
