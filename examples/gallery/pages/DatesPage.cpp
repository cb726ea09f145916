#include "Pages.h"

void fillDatesPage(Page * /*page*/) {}
