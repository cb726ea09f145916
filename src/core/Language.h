#pragma once

#include <Zintra/RUXCustomGlobal.h>

#include <QString>

namespace RUXCustom {

/// "Zh_cn" or "En_us"; empty for any other value.
QString languageString(Language language);

/// Whether the last setLanguage() that found a family for its language changed the current one.
bool languageFontChanged();
void setLanguageFontChanged(bool changed);

} // namespace RUXCustom

/// Takes over the font families of the class "Global". Runs after each style file.
void readGlobalFontFamilies();
