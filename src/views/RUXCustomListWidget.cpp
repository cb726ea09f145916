#include <Zintra/RUXCustomListWidget.h>

#include <Zintra/RUXCustom.h>
#include <Zintra/RUXCustomEvents.h>

RUXCustomListWidget::RUXCustomListWidget(QWidget *parent)
    : QListWidget(parent)
    , RUXCustomQssHelper(this)
{
    setStyleSheet(RUXCustom::styleSheet(RUXCustom::CustomListView));
}

RUXCustomListWidget::~RUXCustomListWidget() = default;

void RUXCustomListWidget::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        cLanguageChange();
    QListWidget::changeEvent(event);
}

void RUXCustomListWidget::customEvent(QEvent *event)
{
    if (event->type() == RUXChangeSkinEvent::EventType)
        setStyleSheet(RUXCustom::styleSheet(RUXCustom::CustomListView));
}

void RUXCustomListWidget::keyPressEvent(QKeyEvent *event)
{
    cRespondHotKey(event);
    QListWidget::keyPressEvent(event);
}
