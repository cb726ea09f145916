#include "Pages.h"

void fillWindowsPage(Page * /*page*/) {}
