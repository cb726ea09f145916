#pragma once

class QObject;

namespace RUXCustom {

/// Suspends the hot keys until the dialog is removed again or destroyed. The main dialog never
/// suspends them.
void addPopupDialog(QObject *dialog);
void removePopupDialog(QObject *dialog);

} // namespace RUXCustom
