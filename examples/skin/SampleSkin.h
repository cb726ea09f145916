#pragma once

/// The two sample skins, which take turns behind the paths under ":/Zintra/".
namespace SampleSkin {

enum Palette { Light, Dark };

/// Switches to that skin. Call it after the QApplication is made and before the first widget is.
void apply(Palette palette);

} // namespace SampleSkin
