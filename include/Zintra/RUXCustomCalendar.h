#pragma once

#include <Zintra/RUXCustomWidget.h>

#include <QDateTime>

class RUXCustomCalendarPrivate;

/// A field for a date, a date and time, or a range of either. A click on a value opens a pop-up in
/// which to pick it.
///
/// The field emits no signal: read it when the value is needed. What the user picks lies within the
/// select range and does not pass the other end of a range, but the setters check nothing. A null
/// value is no value, and a null bound no limit. Dates and date-times are kept apart: the date
/// styles pick the former, the date-time styles the latter.
///
/// Styled as "RUXCustomCalendar" by the background and border attributes, and by ArrowsImage, the
/// picture between the ends of a range, whose path is read once. The classes "RUXCustomPushButton"
/// and "RUXCustomLabel" nested in it style the values and the label before a range. The pop-ups are
/// main windows without a border, full of "Default" push buttons, with font families of their own.
/// Their colours are the keys RUXCustom_PickDate_*, _Calendar_*, _DateBtn_*, _CurrDate_*,
/// _SelectDate_*, _Button_*, _Font_*, _Line_Background and _Background_White.
class ZINTRA_EXPORT RUXCustomCalendar : public RUXCustomWidget
{
    Q_OBJECT

public:
    enum CalendarStyle : int { SingleDate, DateRange, SingleDateTime, DateTimeRange };

    explicit RUXCustomCalendar(CalendarStyle style = SingleDate, QWidget *parent = nullptr);
    ~RUXCustomCalendar() override;

    /// \name Dates
    /// "The date" is the end of a range; without a range, start and end are both the one date. A
    /// text is read with the display format, and gives a null value if it does not match.
    ///@{
    void cSetDate(const QDate &date);
    void cSetDate(const QString &text);
    QDate cGetDate() const;
    void cSetStartDate(const QDate &date);
    void cSetStartDate(const QString &text);
    QDate cGetStartDate() const;
    void cSetEndDate(const QDate &date);
    void cSetEndDate(const QString &text);
    QDate cGetEndDate() const;
    void cSetDateSelectRange(const QDate &minimum, const QDate &maximum);
    ///@}

    /// \name Date-times
    /// These follow the same rules as the dates.
    ///@{
    void cSetDateTime(const QDateTime &dateTime);
    void cSetDateTime(const QString &text);
    QDateTime cGetDateTime() const;
    void cSetStartDateTime(const QDateTime &dateTime);
    void cSetStartDateTime(const QString &text);
    QDateTime cGetStartDateTime() const;
    void cSetEndDateTime(const QDateTime &dateTime);
    void cSetEndDateTime(const QString &text);
    QDateTime cGetEndDateTime() const;
    void cSetDateTimeSelectRange(const QDateTime &minimum, const QDateTime &maximum);
    ///@}

    /// The display format. It starts as "yyyy-MM-dd" in every style, which shows no time.
    void cSetDateFormat(const QString &format);
    QString cGetDateFormat() const;

    QSize sizeHint() const override;

private:
    const std::unique_ptr<RUXCustomCalendarPrivate> d;
};
