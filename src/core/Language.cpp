/*
 * Keeps the current language and its font family in the style database. readGlobalFontFamilies()
 * fills the family table from the skin, setGlobalFontFamily() changes single entries, and
 * setLanguage() picks the current family from that table. A separate flag records whether that
 * pick changed the family.
 */
#include "core/Language.h"

#include "core/AttributeNames.h"
#include "core/SelectorNames.h"
#include "core/StyleDatabase.h"

#include <Zintra/RUXCustom.h>

using namespace RUXCustom;

namespace {

bool fontChangedWithLanguage = false;

} // namespace

QString RUXCustom::languageString(Language language)
{
    switch (language) {
    case Zh_cn:
        return QStringLiteral("Zh_cn");
    case En_us:
        return QStringLiteral("En_us");
    }
    return {};
}

bool RUXCustom::languageFontChanged()
{
    return fontChangedWithLanguage;
}

void RUXCustom::setLanguageFontChanged(bool changed)
{
    fontChangedWithLanguage = changed;
}

void readGlobalFontFamilies()
{
    StyleDatabase &database = ensureStyleDatabase();
    const QMap<QString, QString> global =
        classAttributes(QStringLiteral("global"), Selector::kDefault.toLower(), QString());

    for (const Language language : {Zh_cn, En_us}) {
        // The language name is the qualifier of the key, so each language has its own font family
        // attribute. A language without one keeps the entry it had.
        const auto family =
            global.find(attributeKey(Attribute::kFontFamily, Normal, {languageString(language)}));
        if (family != global.end())
            database.fontFamilies.insert(language, *family);
    }
    // The Chinese family if there is one, whatever the language; hosts call setLanguage() next.
    if (!database.fontFamilies.isEmpty())
        database.currentFontFamily = database.fontFamilies.first();
}

void RUXCustom::setLanguage(Language language)
{
    StyleDatabase &database = loadedStyleDatabase();
    database.language = language;

    const auto family = database.fontFamilies.constFind(language);
    // The language has switched by now, but without a family the current font and the changed flag
    // stay as they were.
    if (family == database.fontFamilies.cend())
        return;
    // Has to compare before the next line overwrites the old family. Selecting the same language
    // twice therefore sets the flag to false the second time, unless its family was replaced in
    // between.
    setLanguageFontChanged(database.currentFontFamily != *family);
    database.currentFontFamily = *family;
}

Language RUXCustom::language()
{
    return loadedStyleDatabase().language;
}

void RUXCustom::setGlobalFontFamily(Language language, const QString &family)
{
    // Only the table changes; the current family stays until setLanguage() is called.
    loadedStyleDatabase().fontFamilies.insert(language, family);
}

QString RUXCustom::globalFontFamily(Language language)
{
    return loadedStyleDatabase().fontFamilies[language];
}

QString RUXCustom::globalFontFamily()
{
    return loadedStyleDatabase().currentFontFamily;
}
