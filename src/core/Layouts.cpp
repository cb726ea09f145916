/*
 * Creates box layouts without margins or spacing and takes layouts apart again. A missing owner
 * gives a free layout that the caller has to install or delete.
 */
#include "core/Layouts.h"

#include <Zintra/RUXCustom.h>

namespace {

template <typename Layout>
Layout *tightLayout(QWidget *owner)
{
    auto *layout = new Layout(owner);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    return layout;
}

} // namespace

QHBoxLayout *tightRow(QWidget *owner)
{
    return tightLayout<QHBoxLayout>(owner);
}

QVBoxLayout *tightColumn(QWidget *owner)
{
    return tightLayout<QVBoxLayout>(owner);
}

void clearLayout(QLayout *layout)
{
    // takeAt() hands ownership of the item to the caller, hence the delete. Taking from the end
    // spares the remaining items a shift.
    while (layout->count() > 0)
        delete layout->takeAt(layout->count() - 1);
}

QLayout *RUXCustom::createLayout(Qt::Orientation orientation)
{
    if (orientation == Qt::Horizontal)
        return tightRow();
    return tightColumn();
}

void RUXCustom::removeChildLayoutItem(QLayout *layout, QLayout *child)
{
    if (!layout || !child)
        return;
    // removeItem() looks only at direct items, so the loop searches the nested layouts. Widgets
    // and spacers give a null layout(), which ends the recursion. The child is not deleted.
    layout->removeItem(child);
    for (int i = 0; i < layout->count(); ++i)
        removeChildLayoutItem(layout->itemAt(i)->layout(), child);
}
