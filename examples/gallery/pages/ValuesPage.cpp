#include "Pages.h"

void fillValuesPage(Page * /*page*/) {}
