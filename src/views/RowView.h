#pragma once

#include <QAbstractItemView>
#include <QHeaderView>

/// The settings that the table and the tree share: read-only, frameless, one whole row selected.
inline void setUpRowView(QAbstractItemView *view, QHeaderView *header)
{
    view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    view->setSelectionBehavior(QAbstractItemView::SelectRows);
    view->setSelectionMode(QAbstractItemView::SingleSelection);
    view->setFrameStyle(QFrame::NoFrame);
    header->setHighlightSections(false);
    header->setStretchLastSection(true);
}
