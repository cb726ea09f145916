#include "Pages.h"

void fillItemViewsPage(Page * /*page*/) {}
