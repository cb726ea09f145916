#include <Zintra/RUXCustomTabCombo.h>

#include "core/Layouts.h"
#include "core/SelectorNames.h"

#include <Zintra/RUXCustomLabel.h>
#include <Zintra/RUXCustomPushButton.h>

#include <algorithm>

namespace {

/// The room that the size hint leaves around the text, both sides together.
constexpr int kTextPadding = 20;
constexpr qint64 kNoValue = -1;

} // namespace

class RUXCustomTabComboPrivate : public QObject
{
public:
    explicit RUXCustomTabComboPrivate(RUXCustomTabCombo *combo);

    void setTabComboInfo(const QMap<qint64, QString> &map);
    void setCurrentValue(qint64 value);

    RUXCustomTabCombo *const owner;
    RUXCustomPushButton *const leftButton;
    RUXCustomPushButton *const rightButton;
    RUXCustomLabel *const label;
    QMap<qint64, QString> texts;
    qint64 currentValue = 0;

private:
    template <typename Child>
    Child *addChild(const QString &selector) const
    {
        auto *child = new Child(owner);
        child->cSetParentClassName(QLatin1String(RUXCustomTabCombo::staticMetaObject.className()));
        child->cSetStyleSelector(selector);
        return child;
    }

    void onButtonClicked();
};

RUXCustomTabComboPrivate::RUXCustomTabComboPrivate(RUXCustomTabCombo *combo)
    : owner(combo)
    , leftButton(addChild<RUXCustomPushButton>(QStringLiteral("LeftButton")))
    , rightButton(addChild<RUXCustomPushButton>(QStringLiteral("RightButton")))
    , label(addChild<RUXCustomLabel>(Selector::kDefault))
{
    for (const RUXCustomPushButton *button : {leftButton, rightButton}) {
        connect(button, &QAbstractButton::clicked, this,
                &RUXCustomTabComboPrivate::onButtonClicked);
    }

    QHBoxLayout *row = tightRow(owner);
    row->addWidget(leftButton);
    row->addStretch(1);
    row->addWidget(label);
    row->addStretch(1);
    row->addWidget(rightButton);
}

void RUXCustomTabComboPrivate::setTabComboInfo(const QMap<qint64, QString> &map)
{
    texts = map;
    setCurrentValue(map.isEmpty() ? kNoValue : map.firstKey());
    leftButton->setEnabled(map.size() > 1);
    rightButton->setEnabled(map.size() > 1);
}

void RUXCustomTabComboPrivate::setCurrentValue(qint64 value)
{
    currentValue = value;
    label->setText(texts.value(value));
}

void RUXCustomTabComboPrivate::onButtonClicked()
{
    const QList<qint64> values = texts.keys();
    if (values.isEmpty())
        return;

    // A value that is not in the map has the index -1, just before the first.
    const int step = sender() == leftButton ? -1 : 1;
    const qint64 value =
        values[(values.indexOf(currentValue) + step + values.size()) % values.size()];
    setCurrentValue(value);
    emit owner->sigValueChanged(value);
}

RUXCustomTabCombo::RUXCustomTabCombo(QWidget *parent)
    : RUXCustomWidget(parent)
    , d(std::make_unique<RUXCustomTabComboPrivate>(this))
{
    cSetClassName(QLatin1String(staticMetaObject.className()));
}

RUXCustomTabCombo::~RUXCustomTabCombo() = default;

void RUXCustomTabCombo::cSetTabComboInfo(const QMap<qint64, QString> &map)
{
    d->setTabComboInfo(map);
}

void RUXCustomTabCombo::cSetCurrentValue(qint64 value)
{
    d->setCurrentValue(value);
}

qint64 RUXCustomTabCombo::cCurrentValue() const
{
    return d->currentValue;
}

QSize RUXCustomTabCombo::sizeHint() const
{
    const QSize text = d->label->sizeHint();
    const QSize button = d->leftButton->sizeHint();
    return {text.width() + 2 * button.width() + kTextPadding,
            std::max(text.height(), button.height())};
}
