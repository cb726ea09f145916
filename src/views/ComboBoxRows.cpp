// The combo box's own kinds of row: buttons, and the check boxes of a multi-selection.

#include "core/ColorKeys.h"
#include "platform/NEBInterface.h"
#include "views/CheckStates.h"
#include "views/ComboBoxListView.h"
#include "views/ComboBoxPrivate.h"

#include <Zintra/RUXCustomCheckBox.h>
#include <Zintra/RUXCustomPushButton.h>

namespace {

constexpr int kButtonRowHeight = 30;

int keyOf(const RUXCustomCheckBox &box)
{
    return box.cUserData().toInt();
}

Qt::CheckState stateOfKey(int key, int value)
{
    return NEBInterface::testFlag(key, value) ? Qt::Checked : Qt::Unchecked;
}

} // namespace

QString RUXCustomComboBoxPrivate::checkedTexts() const
{
    QString texts;
    for (auto entry = multiCheckItems.begin(); entry != multiCheckItems.end(); ++entry) {
        if (!NEBInterface::testFlag(entry.key(), multiCheckValue))
            continue;
        if (!texts.isEmpty())
            texts += QLatin1Char(';');
        texts += entry.value();
    }
    return texts;
}

void RUXCustomComboBox::cAddButtonItem(const QString &text)
{
    CComboBoxListView *list = CComboBoxListView::of(this);
    if (!list)
        return;

    auto *button = new RUXCustomPushButton(text, this);
    button->setFixedSize(width(), kButtonRowHeight);
    button->cSetFontColor(ColorKey::kComboBoxFont);
    button->cSetFontColor(ColorKey::kComboBoxFontHover, RUXCustom::Hover);
    button->cSetFontColor(ColorKey::kComboBoxFontPressed, RUXCustom::Pressed);
    connect(button, &QAbstractButton::clicked, this, &RUXCustomComboBox::onButtonClicked);
    list->appendWidgetRow(button, Qt::ItemIsEnabled);
}

void RUXCustomComboBox::onButtonClicked()
{
    emit sigButtonClicked();
}

void RUXCustomComboBox::cSetMultiCheckItems(const QMap<int, QString> &items)
{
    const QPointer<CComboBoxListView> list = CComboBoxListView::of(this);
    if (!list)
        return;

    // Clearing and filling emit signals, whose receivers may set other rows.
    const QMap<int, QString> rows = d->multiCheckItems = items;
    const unsigned build = ++d->rowBuilds;
    list->clear();
    if (!list || build != d->rowBuilds)
        return;

    for (auto row = rows.begin(); row != rows.end(); ++row) {
        auto *box = new RUXCustomCheckBox(row.value(), this);
        box->cSetStyleSelector(cStyleSelector());
        box->cSetUserData(row.key());
        if (!list->appendWidgetRow(box, Qt::ItemIsSelectable))
            return;
        box->setCheckState(stateOfKey(row.key(), d->multiCheckValue));
        connect(box, &QCheckBox::stateChanged, this, &RUXCustomComboBox::onMultiCheckChanged);
    }
    update();
}

void RUXCustomComboBox::cSetMultiCheckValue(int value)
{
    d->multiCheckValue = value;
    update();

    const CComboBoxListView *list = CComboBoxListView::of(this);
    if (!list || d->multiCheckItems.isEmpty())
        return;
    for (int row = 0; row < list->count(); ++row) {
        if (auto *box = qobject_cast<RUXCustomCheckBox *>(list->itemWidget(list->item(row))))
            setCheckStateSilently(box, stateOfKey(keyOf(*box), value));
    }
}

int RUXCustomComboBox::cGetMultiCheckValue() const
{
    return d->multiCheckValue;
}

void RUXCustomComboBox::onListItemClicked(QListWidgetItem *item)
{
    const CComboBoxListView *list = CComboBoxListView::of(this);
    auto *box = list ? qobject_cast<RUXCustomCheckBox *>(list->itemWidget(item)) : nullptr;
    if (box)
        toggleSafely(box);
}

void RUXCustomComboBox::onMultiCheckChanged(int state)
{
    const auto *box = qobject_cast<RUXCustomCheckBox *>(sender());
    if (!box)
        return;
    const int key = keyOf(*box);
    d->multiCheckValue =
        state == Qt::Unchecked ? d->multiCheckValue & ~key : d->multiCheckValue | key;
    update();
    emit sigMultiValueChanged();
}
