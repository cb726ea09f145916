#pragma once

#include <QListWidget>

class QComboBox;

/// The pop-up list of a RUXCustomComboBox, and the owner of its items.
class CComboBoxListView : public QListWidget
{
public:
    explicit CComboBoxListView(QComboBox *comboBox);

    /// The list of that combo box; null if the host has replaced it.
    static CComboBoxListView *of(const QComboBox *comboBox);

    /// Appends a row that lacks `flag` and shows `widget`, of which it takes ownership. A first row
    /// changes the current index: returns false if a receiver of that has removed the row again.
    bool appendWidgetRow(QWidget *widget, Qt::ItemFlag flag);

protected:
    void mouseReleaseEvent(QMouseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void updateEditorGeometries() override;
    QStyleOptionViewItem viewOptions() const override;

private:
    QComboBox *const m_comboBox;
};
