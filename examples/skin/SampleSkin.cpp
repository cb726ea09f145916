#include "SampleSkin.h"

#include "ComboBoxStyle.h"

#include <Zintra/RUXCustom.h>

#include <QApplication>
#include <QPalette>
#include <QPointer>
#include <QToolTip>
#include <QTranslator>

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

QColor skinColor(const char *name)
{
    return RUXCustom::getDataBaseColor(name).color();
}

/// For what Qt paints itself: plain widgets, and labels that nobody has given a colour.
QPalette qtPalette()
{
    QPalette palette(skinColor("fill"), skinColor("surface"));
    palette.setColor(QPalette::Base, skinColor("surface"));
    palette.setColor(QPalette::AlternateBase, skinColor("stripe"));
    palette.setColor(QPalette::Highlight, skinColor("accent"));
    palette.setColor(QPalette::HighlightedText, skinColor("onAccent"));
    palette.setColor(QPalette::Link, skinColor("accent"));
    palette.setColor(QPalette::ToolTipBase, skinColor("inverse"));
    palette.setColor(QPalette::ToolTipText, skinColor("onInverse"));
    for (const auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) {
        palette.setColor(role, skinColor("text"));
        palette.setColor(QPalette::Disabled, role, skinColor("textDisabled"));
    }
    palette.setColor(QPalette::PlaceholderText, skinColor("textMuted"));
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
    RUXCustom::changeSkin();

    QApplication::setPalette(qtPalette());
    QToolTip::setPalette(QApplication::palette());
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
