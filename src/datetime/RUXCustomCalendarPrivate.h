#pragma once

#include "datetime/Bounds.h"

#include <Zintra/RUXCustomCalendar.h>

class PickDateTimeWidget;
class RUXCustomMainWindow;
class RUXCustomPushButton;

class RUXCustomCalendarPrivate : public QObject
{
public:
    /// One end of a range, or the only value.
    struct Side
    {
        RUXCustomPushButton *button = nullptr;
        QDate date;
        QDateTime dateTime;
    };

    RUXCustomCalendarPrivate(RUXCustomCalendar::CalendarStyle style, RUXCustomCalendar *owner);

    void init();
    void setDate(Side &side, const QDate &date) const;
    void setDateTime(Side &side, const QDateTime &dateTime) const;
    void setDateFormat(const QString &newFormat);

    /// Without a range, the only value is the start as well as the end.
    Side &startOrOnly() { return start.button ? start : end; }

    const RUXCustomCalendar::CalendarStyle style;
    QString format = QStringLiteral("yyyy-MM-dd");
    Side start;
    Side end;
    Bounds<QDate> dateSelectRange;
    Bounds<QDateTime> dateTimeSelectRange;

private:
    bool isRange() const;
    bool picksTime() const;
    void makeButton(Side &side);

    void onButtonClicked(Side &side);
    void pickDate(Side &side, RUXCustomMainWindow *popup);
    void pickDateTime(Side &side, RUXCustomMainWindow *popup);
    void preparePanel(const Side &side, PickDateTimeWidget *panel) const;
    void updateTimeRange(const Side &side, PickDateTimeWidget *panel) const;

    /// The bound that the other end of the range sets to the date or date-time of `side`.
    template <typename Value>
    Bounds<Value> otherEnd(const Side &side, Value Side::*value) const
    {
        return &side == &start ? Bounds<Value>{{}, end.*value} : Bounds<Value>{start.*value, {}};
    }

    RUXCustomCalendar *const m_owner;
};
