// The pop-ups of RUXCustomCalendar, and what the field takes over from them.

#include "core/ColorKeys.h"
#include "datetime/PickDateTimeWidget.h"
#include "datetime/PickTimeWidget.h"
#include "datetime/PickerPopup.h"
#include "datetime/QCustomCalendarWidget.h"
#include "datetime/RUXCustomCalendarPrivate.h"

#include <Zintra/RUXCustomPushButton.h>

namespace {

/// A panel can hold a value outside its bounds: it opens on today, and the year page and the time
/// columns let more through. If the host has set the other end outside the select range, the select
/// range wins.
template <typename Value>
Value broughtInside(const Value &picked, const Bounds<Value> &otherEnd,
                    const Bounds<Value> &selectRange)
{
    return selectRange.nearestTo(otherEnd.nearestTo(picked));
}

} // namespace

void RUXCustomCalendarPrivate::onButtonClicked(Side &side)
{
    RUXCustomMainWindow *popup = Picker::makePopup(m_owner, ColorKey::kBackgroundWhite);
    popup->move(side.button->mapToGlobal(QPoint(0, m_owner->height())));
    if (picksTime())
        pickDateTime(side, popup);
    else
        pickDate(side, popup);
}

void RUXCustomCalendarPrivate::pickDate(Side &side, RUXCustomMainWindow *popup)
{
    const Bounds<QDate> bounds = otherEnd(side, &Side::date).orElse(dateSelectRange);
    auto *calendar = new QCustomCalendarWidget(popup);
    calendar->SetSelectedDate(side.date);
    calendar->SetMinimumDate(bounds.minimum);
    calendar->SetMaximumDate(bounds.maximum);

    QDate picked;
    connect(calendar, &QCustomCalendarWidget::SigDayClicked, popup, [&] {
        picked = calendar->GetSelectedDate();
        popup->close();
    });
    if (Picker::runPopup(popup, calendar) && picked.isValid())
        setDate(side, broughtInside(picked, otherEnd(side, &Side::date), dateSelectRange));
}

void RUXCustomCalendarPrivate::pickDateTime(Side &side, RUXCustomMainWindow *popup)
{
    auto *panel = new PickDateTimeWidget(popup);
    preparePanel(side, panel);
    updateTimeRange(side, panel);
    connect(panel->GetCalendarWidget(), &QCustomCalendarWidget::SigSelectedChanged, this,
            [&] { updateTimeRange(side, panel); });

    QDateTime picked;
    connect(panel, &PickDateTimeWidget::SigSelectTime, this, [&](QTime time) {
        picked = side.dateTime; // for its time zone, in which the panel has shown it
        picked.setDate(panel->GetCalendarWidget()->GetSelectedDate());
        picked.setTime(time);
        popup->close();
    });
    if (Picker::runPopup(popup, panel) && picked.isValid()) {
        setDateTime(side,
                    broughtInside(picked, otherEnd(side, &Side::dateTime), dateTimeSelectRange));
    }
}

void RUXCustomCalendarPrivate::preparePanel(const Side &side, PickDateTimeWidget *panel) const
{
    QCustomCalendarWidget *calendar = panel->GetCalendarWidget();
    if (side.dateTime.isValid()) {
        calendar->SetSelectedDate(side.dateTime.date());
        panel->GetTimeWidget()->SetTime(side.dateTime.time());
    }

    const Bounds<QDateTime> bounds = otherEnd(side, &Side::dateTime).orElse(dateTimeSelectRange);
    calendar->SetMinimumDate(bounds.minimum.date());
    calendar->SetMaximumDate(bounds.maximum.date());
    if (isRange()) {
        calendar->SetEndMode(&side == &end);
        calendar->SetStartDate(start.dateTime.date());
        calendar->SetEndDate(end.dateTime.date());
    }
}

/// Only the first and the last day that can be picked are open for less than the whole day.
void RUXCustomCalendarPrivate::updateTimeRange(const Side &side, PickDateTimeWidget *panel) const
{
    const QDate day = panel->GetCalendarWidget()->GetSelectedDate();
    const auto [first, last] = otherEnd(side, &Side::dateTime).orElse(dateTimeSelectRange);
    panel->GetTimeWidget()->SetTimeRange(
        first.date() == day ? first.time() : PickTimeWidget::kWholeDay.minimum,
        last.date() == day ? last.time() : PickTimeWidget::kWholeDay.maximum);
}
