#include "Pages.h"

void fillComboBoxesPage(Page * /*page*/) {}
