#include "Pages.h"

void fillCellGridPage(Page * /*page*/) {}
