#include "Pages.h"

void fillSmallWidgetsPage(Page * /*page*/) {}
