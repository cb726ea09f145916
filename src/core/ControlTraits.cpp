/*
 * Tells the painters and size hints which kind of control they serve, its check state and the key
 * of its indicator image. The answers come from qobject_cast, so a null widget is Other and
 * Unchecked.
 */
#include "core/ControlTraits.h"

#include "core/AttributeKey.h"
#include "core/AttributeNames.h"

#include <Zintra/RUXCustomCheckBox.h>
#include <Zintra/RUXCustomPushButton.h>
#include <Zintra/RUXCustomRadioButton.h>

#include <map>

namespace {

QString imageSuffix(const QWidget *widget, Qt::CheckState state)
{
    if (const auto *checkBox = qobject_cast<const RUXCustomCheckBox *>(widget))
        return checkBox->cSuffixString(state);
    // A radio button has two suffixes, so a partial state counts as checked.
    if (const auto *radioButton = qobject_cast<const RUXCustomRadioButton *>(widget))
        return radioButton->cSuffixString(state != Qt::Unchecked);
    return {};
}

} // namespace

// Qt's own button classes are Other; the library's classes are what is matched.
ControlKind controlKind(const QWidget *widget)
{
    if (qobject_cast<const RUXCustomPushButton *>(widget))
        return ControlKind::PushButton;
    if (qobject_cast<const RUXCustomCheckBox *>(widget))
        return ControlKind::CheckBox;
    if (qobject_cast<const RUXCustomRadioButton *>(widget))
        return ControlKind::RadioButton;
    return ControlKind::Other;
}

Qt::CheckState checkStateOf(const QWidget *widget)
{
    if (const auto *checkBox = qobject_cast<const QCheckBox *>(widget))
        return checkBox->checkState();
    const auto *button = qobject_cast<const QAbstractButton *>(widget);
    return button && button->isChecked() ? Qt::Checked : Qt::Unchecked;
}

const AttributeKey &indicatorImageKey(const QWidget *widget, Qt::CheckState state)
{
    // Keys are built once per suffix and never erased, and map nodes do not move, so the returned
    // reference stays valid while others are added.
    static std::map<QString, AttributeKey> keysBySuffix;
    const QString suffix = imageSuffix(widget, state);
    auto key = keysBySuffix.find(suffix);
    if (key == keysBySuffix.end())
        key =
            keysBySuffix.emplace(suffix, AttributeKey(Attribute::kBackgroundImage, {suffix})).first;
    return key->second;
}
