/*
 * Lets the user roll a time of day in three columns and holds it inside a range. The columns
 * themselves store the time, and both GetTime() and the header text are read from them. A rolled
 * column leads to OnValueChanged(), which narrows hours, then minutes, then seconds to what the
 * range still allows. SetTimeRange() ends in the same step after moving the time.
 */
#include "datetime/PickTimeWidget.h"

#include "core/ColorKeys.h"
#include "core/Layouts.h"
#include "datetime/PickerParts.h"
#include "datetime/ScrollLabel.h"

namespace {

constexpr int kHeaderHeight = 35;
constexpr int kColumnWidth = 55;
constexpr int kRows = 7;

constexpr int kLastHour = 23;
constexpr int kLastMinute = 59;
constexpr int kLastSecond = 59;

} // namespace

PickTimeWidget::PickTimeWidget(QWidget *parent)
    : QWidget(parent)
    , m_header(new RUXCustomLabel(this))
    , m_hours(makeColumn(kLastHour))
    , m_minutes(makeColumn(kLastMinute))
    , m_seconds(makeColumn(kLastSecond))
{
    m_header->setFixedHeight(kHeaderHeight);
    Picker::setFont(m_header, Picker::kHeadingFamily);
    m_header->cSetFontColor(ColorKey::kFontMidBlack);

    QHBoxLayout *columns = tightRow();
    columns->addWidget(m_hours);
    columns->addWidget(Picker::makeLine(RUXCustomLineWidget::VerticalLine, this));
    columns->addWidget(m_minutes);
    columns->addWidget(Picker::makeLine(RUXCustomLineWidget::VerticalLine, this));
    columns->addWidget(m_seconds);

    QVBoxLayout *layout = tightColumn(this);
    layout->addWidget(m_header, 0, Qt::AlignHCenter);
    layout->addWidget(Picker::makeLine(RUXCustomLineWidget::HorizontalLine, this));
    layout->addLayout(columns);
}

ScrollLabel *PickTimeWidget::makeColumn(int maximum)
{
    auto *column = new ScrollLabel(kRows, this);
    column->setFixedWidth(kColumnWidth);
    column->SetRange(0, maximum);
    column->SetValidRange(0, maximum);
    // Connected last, because the columns are made in the constructor's initialiser list: a signal
    // raised by the two calls above would reach OnValueChanged() before the later columns exist.
    connect(column, &ScrollLabel::SigTimeChanged, this, &PickTimeWidget::OnValueChanged);
    return column;
}

void PickTimeWidget::SetTimeRange(const QTime &minimum, const QTime &maximum)
{
    m_range = {minimum, maximum};
    // The time moves first, so that the columns are narrowed around their new values.
    // OnValueChanged() then also brings the header up to date.
    SetTime(m_range.nearestTo(GetTime()));
    OnValueChanged();
}

void PickTimeWidget::SetTime(const QTime &time)
{
    // Milliseconds are dropped, as there is no column to hold them.
    m_hours->SetValue(time.hour());
    m_minutes->SetValue(time.minute());
    m_seconds->SetValue(time.second());
}

QTime PickTimeWidget::GetTime() const
{
    return {m_hours->GetValue(), m_minutes->GetValue(), m_seconds->GetValue()};
}

void PickTimeWidget::OnValueChanged()
{
    const bool narrowed = m_range.minimum.isValid() && m_range.minimum < m_range.maximum;
    const auto &[first, last] = narrowed ? m_range : kWholeDay;

    // Narrowing a column may move its value, on which the next column's range depends.
    m_hours->SetValidRange(first.hour(), last.hour());
    // With a range of 09:30:15 to 17:45:00, hour 9 leaves minutes 30-59, and 9:30 leaves seconds
    // 15-59. Hour 12 leaves both columns whole.
    const bool inFirstHour = m_hours->GetValue() == first.hour();
    const bool inLastHour = m_hours->GetValue() == last.hour();

    m_minutes->SetValidRange(inFirstHour ? first.minute() : 0,
                             inLastHour ? last.minute() : kLastMinute);
    const bool inFirstMinute = inFirstHour && m_minutes->GetValue() == first.minute();
    const bool inLastMinute = inLastHour && m_minutes->GetValue() == last.minute();

    m_seconds->SetValidRange(inFirstMinute ? first.second() : 0,
                             inLastMinute ? last.second() : kLastSecond);

    m_header->setText(QStringLiteral("%1:%2:%3")
                          .arg(m_hours->GetValue())
                          .arg(m_minutes->GetValue())
                          .arg(m_seconds->GetValue()));
}
