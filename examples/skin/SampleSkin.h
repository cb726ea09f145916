#pragma once

#include <Zintra/RUXCustomGlobal.h>

/// The two sample skins, which take turns behind the paths under ":/Zintra/".
namespace SampleSkin {

enum Palette { Light, Dark };

/// Switches to that skin. Call it after the QApplication is made and before the first widget is.
void apply(Palette palette);

/// Switches the library's font and its own texts to that language.
void setLanguage(RUXCustom::Language language);

} // namespace SampleSkin
