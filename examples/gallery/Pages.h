/*
 * Lists the gallery's pages in one table, each with a short id, a title and the function that
 * fills it. The table's order is that of the side bar, and GalleryWindow::showPage takes an index
 * into it.
 */
#pragma once

#include "Page.h"

// One file in pages/ for each.
void fillButtonsPage(Page *page);
void fillPanelsPage(Page *page);
void fillSmallWidgetsPage(Page *page);
void fillTextInputPage(Page *page);
void fillValuesPage(Page *page);
void fillComboBoxesPage(Page *page);
void fillItemViewsPage(Page *page);
void fillDatesPage(Page *page);
void fillWindowsPage(Page *page);
void fillDialogsPage(Page *page);
void fillCellGridPage(Page *page);

struct PageEntry
{
    // The --page option must match this exactly.
    const char *id;    ///< in the names of screenshots
    const char *title; ///< for Page::tr()
    // Gets a page that has its heading but no cards yet.
    void (*fill)(Page *);
};

// QT_TRANSLATE_NOOP only marks a title for the translation tools, in the context Page; the text
// here stays English until Page::tr() looks it up.
inline constexpr PageEntry kPages[] = {
    {"buttons", QT_TRANSLATE_NOOP("Page", "Buttons"), fillButtonsPage},
    {"panels", QT_TRANSLATE_NOOP("Page", "Panels and labels"), fillPanelsPage},
    {"small-widgets", QT_TRANSLATE_NOOP("Page", "Small widgets"), fillSmallWidgetsPage},
    {"text-input", QT_TRANSLATE_NOOP("Page", "Text input"), fillTextInputPage},
    {"values", QT_TRANSLATE_NOOP("Page", "Numbers and sliders"), fillValuesPage},
    {"combo-boxes", QT_TRANSLATE_NOOP("Page", "Combo boxes"), fillComboBoxesPage},
    {"item-views", QT_TRANSLATE_NOOP("Page", "Item views"), fillItemViewsPage},
    {"dates", QT_TRANSLATE_NOOP("Page", "Dates and times"), fillDatesPage},
    {"windows", QT_TRANSLATE_NOOP("Page", "Windows"), fillWindowsPage},
    {"dialogs", QT_TRANSLATE_NOOP("Page", "Dialogs and menus"), fillDialogsPage},
    {"cell-grid", QT_TRANSLATE_NOOP("Page", "Cell grid"), fillCellGridPage},
};
