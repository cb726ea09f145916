/*
 * A group box that takes its look from the current skin's style sheet and reports toggles with a
 * number. Qt's toggled() is passed on as Toggled() together with the index, so that one receiver
 * can serve several boxes; the sheet is set again for each skin change event.
 */
#include <Zintra/RUXCustomGroupBox.h>

#include <Zintra/RUXCustom.h>
#include <Zintra/RUXCustomEvents.h>

class RUXCustomGroupBoxPrivate
{
public:
    // Sent with Toggled() until SetIndex() gives another.
    int index = -1;
};

RUXCustomGroupBox::RUXCustomGroupBox(QWidget *parent)
    : RUXCustomGroupBox(QString(), parent)
{
}

RUXCustomGroupBox::RUXCustomGroupBox(const QString &title, QWidget *parent)
    : QGroupBox(title, parent)
    , RUXCustomQssHelper(this)
    , d(std::make_unique<RUXCustomGroupBoxPrivate>())
{
    setStyleSheet(RUXCustom::styleSheet(RUXCustom::CustomGroupBox));
    connect(this, &QGroupBox::toggled, this, &RUXCustomGroupBox::OnToggled);
}

RUXCustomGroupBox::~RUXCustomGroupBox() = default;

void RUXCustomGroupBox::SetIndex(int index)
{
    d->index = index;
}

void RUXCustomGroupBox::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        cLanguageChange();
    QGroupBox::changeEvent(event);
}

void RUXCustomGroupBox::customEvent(QEvent *event)
{
    if (event->type() == RUXChangeSkinEvent::EventType)
        setStyleSheet(RUXCustom::styleSheet(RUXCustom::CustomGroupBox));
}

void RUXCustomGroupBox::OnToggled(bool bChecked)
{
    emit Toggled(d->index, bChecked);
}
