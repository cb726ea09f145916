#include "views/ComboBoxListView.h"

#include <Zintra/RUXCustom.h>

#include <QComboBox>
#include <QPointer>
#include <QPushButton>

namespace {

/// An item that a QPointer can watch.
class GuardedItem : public QObject, public QListWidgetItem
{
};

} // namespace

CComboBoxListView::CComboBoxListView(QComboBox *comboBox)
    : QListWidget(comboBox)
    , m_comboBox(comboBox)
{
    setStyleSheet(RUXCustom::styleSheet(RUXCustom::CustomListView));
}

CComboBoxListView *CComboBoxListView::of(const QComboBox *comboBox)
{
    return dynamic_cast<CComboBoxListView *>(comboBox->view());
}

bool CComboBoxListView::appendWidgetRow(QWidget *widget, Qt::ItemFlag flag)
{
    const QPointer<QWidget> content(widget);
    const QPointer<GuardedItem> row(new GuardedItem);
    row->setFlags(row->flags() & ~flag);
    addItem(row);
    if (!row || !content) {
        delete content;
        return false;
    }
    setItemWidget(row, content);
    return true;
}

void CComboBoxListView::mouseReleaseEvent(QMouseEvent *event)
{
    // QListView would go on to its rubber band, which this list never shows, even when a receiver
    // of the click has deleted the combo box.
    QAbstractItemView::mouseReleaseEvent(event); // NOLINT(bugprone-parent-virtual-call)
}

void CComboBoxListView::resizeEvent(QResizeEvent *event)
{
    resizeContents(viewport()->width(), contentsSize().height());
    QListWidget::resizeEvent(event);
}

void CComboBoxListView::updateEditorGeometries()
{
    QListWidget::updateEditorGeometries();
    // A button is as wide as the combo box, so the padding of its row would push it off centre.
    const auto buttons =
        viewport()->findChildren<QPushButton *>(QString(), Qt::FindDirectChildrenOnly);
    for (QPushButton *button : buttons)
        button->move(0, button->y());
}

QStyleOptionViewItem CComboBoxListView::viewOptions() const
{
    QStyleOptionViewItem option = QListWidget::viewOptions();
    option.showDecorationSelected = true;
    option.font = m_comboBox->font();
    return option;
}
