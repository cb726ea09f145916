/*
 * Checks that the sample skin supplies what the library asks for, with each test run once per
 * palette. The colour keys and resource paths are gathered by regular expressions from the
 * library's sources and from the skin's own XML and style sheets, so a newly used name is covered
 * without editing a list. They are then looked up while the palette that init() applied is in
 * force. Style sheets are walked by their enum, and text contrast by a table of colour pairs.
 */
#include "support/TestSupport.h"

#include <SampleSkin.h>
#include <Zintra/RUXCustom.h>

#include <QDirIterator>
#include <QImageReader>
#include <QRegularExpression>

#include <cmath>

Q_DECLARE_METATYPE(SampleSkin::Palette)

namespace {

/// What the first group of `pattern` matches in the files below `folder`.
QStringList namesIn(const QString &folder, const QStringList &filters, const QString &pattern)
{
    // The pattern needs a capturing group: without one, captured(1) would add empty names.
    const QRegularExpression expression(pattern);
    QStringList names;
    for (QDirIterator files(folder, filters, QDir::Files, QDirIterator::Subdirectories);
         files.hasNext();) {
        for (auto matches = expression.globalMatch(RUXCustom::readFileContent(files.next()));
             matches.hasNext();) {
            names << matches.next().captured(1);
        }
    }
    names.removeDuplicates();
    return names;
}

QStringList namedByLibrary(const QString &pattern)
{
    return namesIn(LIBRARY_SOURCE_DIR, {"*.h", "*.cpp"}, pattern);
}

QStringList namedBySkin(const QString &pattern)
{
    return namesIn(":/Zintra", {"*.xml", "*.qss"}, pattern);
}

/// The contrast ratio of two colour keys, as the Web Content Accessibility Guidelines define it.
double contrast(const QString &first, const QString &second)
{
    const auto luminance = [](const QString &key) {
        const auto linear = [](double channel) {
            return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
        };
        const QColor color = RUXCustom::getDataBaseColor(key).color();
        return 0.2126 * linear(color.redF()) + 0.7152 * linear(color.greenF())
               + 0.0722 * linear(color.blueF());
    };
    // White against black gives 1.05 / 0.05 = 21, and black against white about 0.048. Taking the
    // larger of the ratio and its inverse makes the order of the arguments irrelevant.
    const double ratio = (luminance(first) + 0.05) / (luminance(second) + 0.05);
    return std::max(ratio, 1 / ratio);
}

} // namespace

class SampleSkinTest : public QObject
{
    Q_OBJECT

private slots:
    // This is global data, so init() and each test run once per row.
    void initTestCase_data()
    {
        QTest::addColumn<SampleSkin::Palette>("palette");
        QTest::newRow("light") << SampleSkin::Light;
        QTest::newRow("dark") << SampleSkin::Dark;
    }

    void init()
    {
        QFETCH_GLOBAL(SampleSkin::Palette, palette);
        SampleSkin::apply(palette);
        // If the palette did not switch, the second round would merely repeat the first.
        QCOMPARE(RUXCustom::getDataBaseColor("surface").color().lightness() > 128,
                 palette == SampleSkin::Light);
    }

    void definesEveryColorKey()
    {
        // The group leaves the prefix out: both COLOR_KEY("ToolTip_Font") and
        // "RUXCustom_ToolTip_Font" yield ToolTip_Font. The prefix is put back below, so that both
        // spellings end up as one key.
        QStringList keys =
            namedByLibrary("(?:COLOR_KEY\\(\"|\"(?:RUX_DB_COLOR_)?RUXCustom_)(\\w+)\"");
        // A pattern that matched nothing would let the loop pass without checking a single library
        // key.
        QVERIFY(keys.contains("ToolTip_Font"));
        keys.replaceInStrings(QRegularExpression("^"), "RUXCustom_");
        for (const QString &key : keys + namedBySkin(R"((RUX_DB_COLOR_\w+))"))
            QVERIFY2(RUXCustom::getDataBaseColor(key).style() != Qt::NoBrush, qPrintable(key));
    }

    void hasEveryResource()
    {
        const QString path = R"((:/Zintra/[\w/.-]+\.\w+))";
        const QStringList paths = namedByLibrary(path) + namedBySkin(path);
        QVERIFY(paths.contains(":/Zintra/dialog/Loading.gif"));
        for (const QString &resource : paths) {
            // Text files only have to exist, but images have to decode: read() returns a null
            // image for a missing or broken one.
            const bool isText = resource.endsWith(".xml") || resource.endsWith(".qss");
            QVERIFY2(isText ? QFile::exists(resource) : !QImageReader(resource).read().isNull(),
                     qPrintable(resource));
        }
    }

    void hasEveryStyleSheet()
    {
        // Relies on CustomTreeWidget having the highest value, as a type numbered above it would
        // not be visited.
        for (int type = 0; type <= RUXCustom::CustomTreeWidget; ++type) {
            QString sheet = RUXCustom::styleSheet(RUXCustom::StyleSheetType(type));
            QVERIFY2(!sheet.isEmpty(), QByteArray::number(type));
            QWidget widget;
            widget.setStyleSheet(sheet.replace("*PaddingLeft*", "0"));
            widget.ensurePolished(); // warns about a sheet that does not parse
        }
    }

    void textsAreReadable()
    {
        const QStringList plain{"window", "surface", "stripe", "fill", "hover", "accentSoft"};
        const QMap<QString, QStringList> backgrounds{
            {"text", plain + QStringList{"pressed"}},
            {"textMuted", plain},
            {"accent", plain},
            {"onAccent",
             {"accent", "accentHover", "accentPressed", "danger", "success", "warning"}},
            {"onInverse", {"inverse"}}};
        for (auto text = backgrounds.begin(); text != backgrounds.end(); ++text) {
            for (const QString &background : text.value()) {
                // 4.5 is the guidelines' level AA minimum for text of normal size.
                QVERIFY2(contrast(text.key(), background) >= 4.5,
                         qPrintable(text.key() + " on " + background));
            }
        }
    }
};

ZINTRA_TEST_MAIN(SampleSkinTest)
#include "SampleSkinTest.moc"
