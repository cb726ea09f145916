#include "Pages.h"

void fillDialogsPage(Page * /*page*/) {}
