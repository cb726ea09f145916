#pragma once

/// Makes the next RUXCustom::styleSheet() read the QSS files again.
void clearStyleSheetCache();
