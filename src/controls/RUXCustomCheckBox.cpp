#include <Zintra/RUXCustomCheckBox.h>

#include "core/SelectorNames.h"
#include "core/SkinImage.h"

#include <QEvent>
#include <QPainter>
#include <QPointer>
#include <QStyleOption>

RUXCustomCheckBox::RUXCustomCheckBox(QWidget *parent, StyleSelector selector)
    : RUXCustomCheckBox(QString(), parent, selector)
{
}

RUXCustomCheckBox::RUXCustomCheckBox(const QString &text, QWidget *parent, StyleSelector selector)
    : QCheckBox(text, parent)
    , RUXCustomObject(this)
{
    setAttribute(Qt::WA_Hover); // not every Qt style asks for it
    cSetClassName(QLatin1String(staticMetaObject.className()));
    RUXCustomObject::cSetStyleSelector(
        Selector::nameOf(selector, {Selector::kDefault, Selector::kGrayWhite, Selector::kDarkBlack,
                                    QStringLiteral("GraySwitch"), QStringLiteral("DarkSwitch")}));
    cResetAllValue();
}

RUXCustomCheckBox::~RUXCustomCheckBox() = default;

QString RUXCustomCheckBox::cSuffixString(Qt::CheckState state) const
{
    switch (state) {
    case Qt::Checked:
        return QStringLiteral("checked");
    case Qt::Unchecked:
        return QStringLiteral("unchecked");
    default:
        return QStringLiteral("partiallyChecked");
    }
}

void RUXCustomCheckBox::initCheckBoxOption(QStyleOptionButton *option) const
{
    initStyleOption(option); // takes null
}

QSize RUXCustomCheckBox::sizeHint() const
{
    if (!styleSheet().isEmpty())
        return QCheckBox::sizeHint();
    QStyleOptionButton option;
    initStyleOption(&option);
    return cSizeHint(&option);
}

bool RUXCustomCheckBox::hitButton(const QPoint &pos) const
{
    if (!styleSheet().isEmpty())
        return QCheckBox::hitButton(pos);

    QStyleOptionButton option;
    initStyleOption(&option);
    const QString image =
        cBackgroundImage(cGetItemStatus(option.state), {cSuffixString(checkState())});
    if (image.isEmpty())
        return QCheckBox::hitButton(pos);
    if (option.icon.isNull() && option.text.isEmpty())
        return true;
    return QStyle::alignedRect(option.direction, Qt::AlignLeft | Qt::AlignVCenter,
                               SkinImage(image).size(), rect())
        .contains(pos);
}

void RUXCustomCheckBox::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        cLanguageChange();
    QCheckBox::changeEvent(event);
}

void RUXCustomCheckBox::customEvent(QEvent *event)
{
    cCustomEvent(event);
}

void RUXCustomCheckBox::keyPressEvent(QKeyEvent *event)
{
    cRespondHotKey(event);
    QCheckBox::keyPressEvent(event);
}

void RUXCustomCheckBox::mouseReleaseEvent(QMouseEvent *event)
{
    const Qt::CheckState before = checkState();
    const QPointer<RUXCustomCheckBox> alive(this);
    QCheckBox::mouseReleaseEvent(event); // emits clicked(), whose receiver may delete the box
    if (alive && checkState() != before)
        emit sigStateChanged(checkState());
}

void RUXCustomCheckBox::paintEvent(QPaintEvent *event)
{
    if (!styleSheet().isEmpty()) {
        QCheckBox::paintEvent(event);
        return;
    }
    QStyleOptionButton option;
    initStyleOption(&option);
    QPainter painter(this);
    cDrawWidget(RUXCustom::CheckBoxWidget, &painter, rect(), &option);
}
