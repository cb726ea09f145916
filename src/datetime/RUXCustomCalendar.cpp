/*
 * Shows one date or date-time, or the two ends of a range, as text on push buttons. The setters go
 * through the private object's setDate() and setDateTime(), which store the value and rewrite the
 * button text together; the getters read the stored value, not the text. A single value lives in
 * `end`, and startOrOnly() leads the start accessors there too. init() has to run before a setter
 * does, since the setters write to the buttons it makes.
 */
#include <Zintra/RUXCustomCalendar.h>

#include "core/Layouts.h"
#include "core/SelectorNames.h"
#include "datetime/RUXCustomCalendarPrivate.h"

#include <Zintra/RUXCustomLabel.h>
#include <Zintra/RUXCustomPushButton.h>

namespace {

const QString kArrowsImage = QStringLiteral("ArrowsImage");

constexpr int kPadding = 4;
constexpr int kGapAfterLeadLabel = 4;
constexpr QSize kSingleDateSize(124, 32);
constexpr QSize kWideSize(274, 32);

QString styleClass()
{
    return QLatin1String(RUXCustomCalendar::staticMetaObject.className());
}

void styleAsPartOfField(RUXCustomObject *child)
{
    child->cSetParentClassName(styleClass());
    child->cSetStyleSelector(Selector::kDefault);
}

} // namespace

RUXCustomCalendarPrivate::RUXCustomCalendarPrivate(RUXCustomCalendar::CalendarStyle style,
                                                   RUXCustomCalendar *owner)
    : style(style)
    , m_owner(owner)
{
}

void RUXCustomCalendarPrivate::init()
{
    QHBoxLayout *row = tightRow(m_owner);
    row->setContentsMargins(kPadding, kPadding, kPadding, kPadding);

    // Without a range, start.button stays null, which startOrOnly() and setDateFormat() test for.
    if (isRange()) {
        auto *leadLabel = new RUXCustomLabel(m_owner);
        styleAsPartOfField(leadLabel);
        makeButton(start);
        auto *arrowLabel = new RUXCustomLabel(m_owner);
        arrowLabel->cSetBackgroundImage(m_owner->cAttributeValue(kArrowsImage));

        row->addWidget(leadLabel);
        row->addSpacing(kGapAfterLeadLabel);
        row->addWidget(start.button);
        row->addStretch();
        row->addWidget(arrowLabel);
        row->addStretch();
    }

    makeButton(end);
    // A lone button fills the width itself; in a range the stretches around the arrow take up the
    // spare room.
    if (!isRange())
        end.button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    row->addWidget(end.button);
}

void RUXCustomCalendarPrivate::makeButton(Side &side)
{
    side.button = new RUXCustomPushButton(m_owner);
    styleAsPartOfField(side.button);
    // The lambda keeps a reference to `side`, so pass only the members start and end. With `this`
    // as context, the connection ends with the private object, which is destroyed before the
    // buttons.
    connect(side.button, &QPushButton::clicked, this, [this, &side] { onButtonClicked(side); });
}

bool RUXCustomCalendarPrivate::isRange() const
{
    return style == RUXCustomCalendar::DateRange || style == RUXCustomCalendar::DateTimeRange;
}

bool RUXCustomCalendarPrivate::picksTime() const
{
    return style == RUXCustomCalendar::SingleDateTime || style == RUXCustomCalendar::DateTimeRange;
}

// Leaves side.dateTime as it was. An invalid date is stored too and empties the button's text.
void RUXCustomCalendarPrivate::setDate(Side &side, const QDate &date) const
{
    side.date = date;
    side.button->setText(date.toString(format));
}

void RUXCustomCalendarPrivate::setDateTime(Side &side, const QDateTime &dateTime) const
{
    side.dateTime = dateTime;
    side.button->setText(dateTime.toString(format));
}

// Rewrites the texts from the stored values instead of parsing them. With "dd.MM.yyyy", a button
// that read 2024-03-05 reads 05.03.2024.
void RUXCustomCalendarPrivate::setDateFormat(const QString &newFormat)
{
    format = newFormat;
    for (const Side *side : {&start, &end}) {
        if (!side->button)
            continue;
        // A date-time field that has only been given a date keeps showing that.
        const bool showsTime = picksTime() && side->dateTime.isValid();
        side->button->setText(showsTime ? side->dateTime.toString(format)
                                        : side->date.toString(format));
    }
}

RUXCustomCalendar::RUXCustomCalendar(CalendarStyle style, QWidget *parent)
    : RUXCustomWidget(parent)
    , d(std::make_unique<RUXCustomCalendarPrivate>(style, this))
{
    cSetClassName(styleClass());
    d->init();
}

RUXCustomCalendar::~RUXCustomCalendar() = default;

void RUXCustomCalendar::cSetDate(const QDate &date)
{
    d->setDate(d->end, date);
}

// The text has to match the current format, so set another format first. Under the default,
// "05.03.2024" gives an invalid date, which blanks the button.
void RUXCustomCalendar::cSetDate(const QString &text)
{
    cSetDate(QDate::fromString(text, d->format));
}

QDate RUXCustomCalendar::cGetDate() const
{
    return d->end.date;
}

// Without a range this writes the same value as cSetDate(), and the later call wins.
void RUXCustomCalendar::cSetStartDate(const QDate &date)
{
    d->setDate(d->startOrOnly(), date);
}

void RUXCustomCalendar::cSetStartDate(const QString &text)
{
    cSetStartDate(QDate::fromString(text, d->format));
}

QDate RUXCustomCalendar::cGetStartDate() const
{
    return d->startOrOnly().date;
}

void RUXCustomCalendar::cSetEndDate(const QDate &date)
{
    cSetDate(date);
}

void RUXCustomCalendar::cSetEndDate(const QString &text)
{
    cSetDate(text);
}

QDate RUXCustomCalendar::cGetEndDate() const
{
    return cGetDate();
}

// Only stores the bounds; dates already held stay, even outside them.
void RUXCustomCalendar::cSetDateSelectRange(const QDate &minimum, const QDate &maximum)
{
    d->dateSelectRange = {minimum, maximum};
}

// Leaves the plain date alone, so cGetDate() does not return the day set here.
void RUXCustomCalendar::cSetDateTime(const QDateTime &dateTime)
{
    d->setDateTime(d->end, dateTime);
}

// The default format has no time fields: "2024-03-05" becomes midnight of that day, while
// "2024-03-05 14:30" does not match and gives an invalid value.
void RUXCustomCalendar::cSetDateTime(const QString &text)
{
    cSetDateTime(QDateTime::fromString(text, d->format));
}

QDateTime RUXCustomCalendar::cGetDateTime() const
{
    return d->end.dateTime;
}

void RUXCustomCalendar::cSetStartDateTime(const QDateTime &dateTime)
{
    d->setDateTime(d->startOrOnly(), dateTime);
}

void RUXCustomCalendar::cSetStartDateTime(const QString &text)
{
    cSetStartDateTime(QDateTime::fromString(text, d->format));
}

QDateTime RUXCustomCalendar::cGetStartDateTime() const
{
    return d->startOrOnly().dateTime;
}

void RUXCustomCalendar::cSetEndDateTime(const QDateTime &dateTime)
{
    cSetDateTime(dateTime);
}

void RUXCustomCalendar::cSetEndDateTime(const QString &text)
{
    cSetDateTime(text);
}

QDateTime RUXCustomCalendar::cGetEndDateTime() const
{
    return cGetDateTime();
}

void RUXCustomCalendar::cSetDateTimeSelectRange(const QDateTime &minimum, const QDateTime &maximum)
{
    d->dateTimeSelectRange = {minimum, maximum};
}

void RUXCustomCalendar::cSetDateFormat(const QString &format)
{
    d->setDateFormat(format);
}

QString RUXCustomCalendar::cGetDateFormat() const
{
    return d->format;
}

// A single date-time has one button too, but takes the wide size like the ranges.
QSize RUXCustomCalendar::sizeHint() const
{
    return d->style == SingleDate ? kSingleDateSize : kWideSize;
}
