/*
 * Builds a throwaway skin for a test out of short texts and makes the library load it. style()
 * produces class elements that can be handed to use(), which writes the sheets, the colour table
 * and the style XML that refers to them, then registers that XML and changes the skin. All files
 * go into one temporary folder that lasts until the process exits, so writing a name again
 * replaces its content.
 */
#include "support/TestSkin.h"

#include <Zintra/RUXCustom.h>

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#endif

// Texts are put into the XML unescaped, so the caller has to escape characters such as & and <.
void TestSkin::use(const QString &classes, const Texts &colors, const Texts &sheets)
{
    QString table;
    for (auto color = colors.begin(); color != colors.end(); ++color)
        table += QString(R"(<Color Id="%1" Value="%2"/>)").arg(color.key(), color.value());
    QString sheetPaths;
    for (auto sheet = sheets.begin(); sheet != sheets.end(); ++sheet) {
        // The key serves as both element name and file name: "Main" writes Main.qss and puts its
        // path into an element called Main.
        sheetPaths += QString("<%1>%2</%1>")
                          .arg(sheet.key(), file(sheet.key() + ".qss", sheet.value().toUtf8()));
    }

    const QString tablePath =
        file("colors.xml", ("<Colors><Table>" + table + "</Table></Colors>").toUtf8());
    const QString xml = QString(R"(<Style>%1<Class Name="Global"><QSS>%2</QSS>)"
                                "<DataBase:Color><Path>%3</Path></DataBase:Color></Class></Style>")
                            .arg(classes, sheetPaths, tablePath);
    RUXCustom::addXmlPath(file("style.xml", xml.toUtf8()));
    RUXCustom::changeSkin();
}

QString TestSkin::style(const QString &className, const Texts &attributes, const QString &selector)
{
    QString tags;
    for (auto attribute = attributes.begin(); attribute != attributes.end(); ++attribute)
        tags += QString("<%1>%2</%1>").arg(attribute.key(), attribute.value());
    return QString(R"(<Class Name="%1"><Selector Name="%2">%3</Selector></Class>)")
        .arg(className, selector, tags);
}

namespace {

QString pathInFolder(const QString &name)
{
    // Static, so that the folder outlives the calls; its destructor deletes the files.
    static const QTemporaryDir folder;
    return folder.filePath(name);
}

} // namespace

QString TestSkin::file(const QString &name, const QByteArray &content)
{
    QFile output(pathInFolder(name));
    if (!output.open(QIODevice::WriteOnly) || output.write(content) != content.size())
        qFatal("Cannot write %s", qPrintable(output.fileName()));
    // `output` is closed, and so flushed, on return, before the caller can use the path.
    return output.fileName();
}

QString TestSkin::image(QSize size, const QColor &color)
{
    QImage picture(size, QImage::Format_ARGB32);
    picture.fill(color);
    QBuffer png;
    picture.save(&png, "PNG");
    // Size and colour are in the name, so different images do not overwrite each other: opaque red
    // at 4 by 4 becomes 4x4-4294901760.png.
    return file(QString("%1x%2-%3.png").arg(size.width()).arg(size.height()).arg(color.rgba()),
                png.data());
}

#ifdef Q_OS_UNIX
QString TestSkin::pipe(const QString &name)
{
    const QString path = pathInFolder(name);
    // mkfifo() fails on an existing path, so a pipe made by an earlier call is reused.
    if (!QFile::exists(path) && mkfifo(QFile::encodeName(path).constData(), S_IRUSR | S_IWUSR) != 0)
        qFatal("Cannot make the pipe %s", qPrintable(path));
    return path;
}
#endif
