#pragma once

#include <Zintra/RUXCustomMainWindow.h>

namespace Picker {

/// A window without title or border, for one run of runPopup().
RUXCustomMainWindow *makePopup(QWidget *parent, const QString &background);

/// Shows `panel` in the pop-up until that hides, then deletes both. Returns false if the pop-up was
/// destroyed meanwhile: its parent is probably gone too, and the caller must touch nothing.
[[nodiscard]] bool runPopup(RUXCustomMainWindow *popup, QWidget *panel);

} // namespace Picker
