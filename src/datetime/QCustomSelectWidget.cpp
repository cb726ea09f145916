/*
 * Hands the page's work to a private object and passes its date signal on as the widget's own.
 */
#include "datetime/QCustomSelectWidget.h"

#include "datetime/CustomSelectPrivate.h"

QCustomSelectWidget::QCustomSelectWidget(PageType type, QWidget *parent)
    : RUXCustomWidget(parent)
    , d(std::make_unique<CustomSelectPrivate>(type, this))
{
    d->InitUI();
    connect(d.get(), &CustomSelectPrivate::SigSelectDate, this,
            &QCustomSelectWidget::SigSelectDate);
}

// Defined here because the unique_ptr can delete CustomSelectPrivate only where that type is
// complete.
QCustomSelectWidget::~QCustomSelectWidget() = default;

void QCustomSelectWidget::SetDateRange(const QDate &date, const QDate &minimum,
                                       const QDate &maximum)
{
    d->SetDateRange(date, minimum, maximum);
}
