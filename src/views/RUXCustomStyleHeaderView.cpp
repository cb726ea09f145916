#include <Zintra/RUXCustomHeaderView.h>

#include <Zintra/RUXCustom.h>
#include <Zintra/RUXCustomEvents.h>

RUXCustomStyleHeaderView::RUXCustomStyleHeaderView(Qt::Orientation orientation, QWidget *parent)
    : QHeaderView(orientation, parent)
    , RUXCustomQssHelper(this)
{
    setStyleSheet(RUXCustom::styleSheet(RUXCustom::CustomHeaderView));
}

RUXCustomStyleHeaderView::~RUXCustomStyleHeaderView() = default;

void RUXCustomStyleHeaderView::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        cLanguageChange();
    QHeaderView::changeEvent(event);
}

void RUXCustomStyleHeaderView::customEvent(QEvent *event)
{
    if (event->type() == RUXChangeSkinEvent::EventType)
        setStyleSheet(RUXCustom::styleSheet(RUXCustom::CustomHeaderView));
}
