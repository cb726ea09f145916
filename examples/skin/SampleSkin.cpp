#include "SampleSkin.h"

#include "ComboBoxStyle.h"

#include <Zintra/RUXCustom.h>

#include <QApplication>
#include <QPalette>
#include <QPointer>
#include <QToolTip>
#include <QTranslator>
#include <QXmlStreamReader>

// Qt's resource macros work only outside namespaces.
static void swapResources(SampleSkin::Palette palette)
{
    Q_CLEANUP_RESOURCE(light);
    Q_CLEANUP_RESOURCE(dark);
    if (palette == SampleSkin::Light)
        Q_INIT_RESOURCE(light);
    else
        Q_INIT_RESOURCE(dark);
}

static void registerTranslations()
{
    Q_INIT_RESOURCE(library_texts);
}

namespace {

/// The colours of the palette that is behind the paths now.
QHash<QString, QColor> readPalette()
{
    QHash<QString, QColor> colors;
    for (QXmlStreamReader xml(RUXCustom::readFileContent(":/Zintra/QSS/Palette.xml"));
         !xml.atEnd();) {
        if (xml.readNext() == QXmlStreamReader::StartElement && xml.name() == "Color")
            colors.insert(xml.attributes().value("Id").toString(),
                          xml.attributes().value("Value").toString());
    }
    return colors;
}

/// For what Qt paints itself: plain widgets, and labels that nobody has given a colour.
QPalette qtPalette()
{
    const QHash<QString, QColor> colors = readPalette();
    QPalette palette(colors["fill"], colors["surface"]);
    palette.setColor(QPalette::Base, colors["surface"]);
    palette.setColor(QPalette::AlternateBase, colors["stripe"]);
    palette.setColor(QPalette::Highlight, colors["accent"]);
    palette.setColor(QPalette::HighlightedText, colors["onAccent"]);
    palette.setColor(QPalette::Link, colors["accent"]);
    palette.setColor(QPalette::ToolTipBase, colors["inverse"]);
    palette.setColor(QPalette::ToolTipText, colors["onInverse"]);
    for (const auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) {
        palette.setColor(role, colors["text"]);
        palette.setColor(QPalette::Disabled, role, colors["textDisabled"]);
    }
    palette.setColor(QPalette::PlaceholderText, colors["textMuted"]);
    return palette;
}

/// The date pickers ask for these families by name. Where they are missing, the skin's stand in.
void substitutePickerFonts()
{
    const QStringList families{RUXCustom::globalFontFamily(RUXCustom::En_us),
                               RUXCustom::globalFontFamily(RUXCustom::Zh_cn)};
    for (const char *family : {"HelveticaNeue", "HelveticaNeue-Medium", "PingFangSC-Medium"})
        QFont::insertSubstitutions(family, families);
}

} // namespace

void SampleSkin::apply(Palette palette)
{
    ComboBoxStyle::install();
    swapResources(palette);

    // First: a widget with a style sheet looks at the palette only when it gets a new sheet.
    QApplication::setPalette(qtPalette());
    QToolTip::setPalette(QApplication::palette());
    RUXCustom::changeSkin();
    substitutePickerFonts();

    // Reading the style files has made the Chinese font family the current one.
    SampleSkin::setLanguage(RUXCustom::language());
}

void SampleSkin::setLanguage(RUXCustom::Language language)
{
    RUXCustom::setLanguage(language);

    // Installing a translator makes Qt tell every widget, which then takes the new font too.
    static QPointer<QTranslator> translator;
    delete translator;
    translator = new QTranslator(qApp);
    registerTranslations();
    translator->load(language == RUXCustom::Zh_cn ? ":/translations/zintra_zh_CN"
                                                  : ":/translations/zintra_en");
    QCoreApplication::installTranslator(translator);
}
