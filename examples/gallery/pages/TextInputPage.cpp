#include "Pages.h"

void fillTextInputPage(Page * /*page*/) {}
