/*
 * A radio button drawn and measured from skin attributes unless it has a style sheet of its own,
 * in which case Qt does both. Checking and grouping remain those of QRadioButton; this class adds
 * hot keys and a larger clickable area.
 */
#include <Zintra/RUXCustomRadioButton.h>

#include <QEvent>
#include <QPainter>
#include <QStyleOption>

RUXCustomRadioButton::RUXCustomRadioButton(QWidget *parent)
    : RUXCustomRadioButton(QString(), parent)
{
}

RUXCustomRadioButton::RUXCustomRadioButton(const QString &text, QWidget *parent)
    : QRadioButton(text, parent)
    , RUXCustomObject(this)
{
    setAttribute(Qt::WA_Hover); // not every Qt style asks for it
    cSetClassName(QLatin1String(staticMetaObject.className()));
    cResetAllValue();
}

RUXCustomRadioButton::~RUXCustomRadioButton() = default;

QString RUXCustomRadioButton::cSuffixString(bool checked) const
{
    return checked ? QStringLiteral("checked") : QStringLiteral("unchecked");
}

void RUXCustomRadioButton::initRadioButtonOption(QStyleOptionButton *option) const
{
    initStyleOption(option); // takes null
}

QSize RUXCustomRadioButton::sizeHint() const
{
    // styleSheet() returns only the sheet set on this button; one set on an ancestor does not
    // switch the skin off.
    if (!styleSheet().isEmpty())
        return QRadioButton::sizeHint();
    QStyleOptionButton option;
    initStyleOption(&option);
    return cSizeHint(&option);
}

// QRadioButton accepts clicks only on the indicator and the label. The skin is given the whole
// rect() to paint in, so the whole of it answers.
bool RUXCustomRadioButton::hitButton(const QPoint & /*pos*/) const
{
    return true;
}

void RUXCustomRadioButton::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        cLanguageChange();
    QRadioButton::changeEvent(event);
}

void RUXCustomRadioButton::customEvent(QEvent *event)
{
    cCustomEvent(event);
}

void RUXCustomRadioButton::keyPressEvent(QKeyEvent *event)
{
    cRespondHotKey(event);
    QRadioButton::keyPressEvent(event);
}

void RUXCustomRadioButton::paintEvent(QPaintEvent *event)
{
    if (!styleSheet().isEmpty()) {
        QRadioButton::paintEvent(event);
        return;
    }
    QStyleOptionButton option;
    initStyleOption(&option);
    QPainter painter(this);
    cDrawWidget(RUXCustom::RadioButtonWidget, &painter, rect(), &option);
}
