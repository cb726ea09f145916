/*
 * Puts a month calendar and the time columns side by side above one OK button. The halves do not
 * know each other: whoever opens the panel fills them through the two getters and keeps the time
 * range in step with the calendar's day.
 */
#include "datetime/PickDateTimeWidget.h"

#include "core/Layouts.h"
#include "datetime/PickTimeWidget.h"
#include "datetime/PickerParts.h"
#include "datetime/QCustomCalendarWidget.h"

#include <Zintra/RUXCustomPushButton.h>

namespace {

constexpr int kMinimumTimeWidth = 80;
constexpr int kGapBetweenHalves = 2;

} // namespace

PickDateTimeWidget::PickDateTimeWidget(QWidget *parent)
    : QWidget(parent)
    , m_calendar(new QCustomCalendarWidget(this))
    , m_timeWidget(new PickTimeWidget(this))
{
    m_timeWidget->setMinimumWidth(kMinimumTimeWidth);
    QHBoxLayout *halves = tightRow();
    halves->setSpacing(kGapBetweenHalves);
    halves->addWidget(m_calendar);
    halves->addWidget(m_timeWidget);

    RUXCustomPushButton *okButton = Picker::makeOkButton(tr("OK"), this);
    connect(okButton, &QPushButton::clicked, this, &PickDateTimeWidget::OnOkClicked);

    auto *column = new QVBoxLayout(this);
    column->addLayout(halves);
    column->addWidget(Picker::makeLine(RUXCustomLineWidget::HorizontalLine, this));
    column->addWidget(okButton, 0, Qt::AlignRight | Qt::AlignVCenter);
}

void PickDateTimeWidget::OnOkClicked()
{
    // Only the time is sent; the receiver reads the day from GetCalendarWidget().
    emit SigSelectTime(m_timeWidget->GetTime());
}
