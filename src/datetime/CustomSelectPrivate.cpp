/*
 * Shows twenty years or twelve months as buttons and hands back a whole date with the chosen year
 * or month put into it. InitUI() builds the widgets and must run once before SetDateRange(), which
 * takes the date and its bounds and draws the page. Clicks and page turns change m_selected or
 * m_firstYear and redraw; no date leaves the page until OK emits SigSelectDate. The bounds grey
 * out numbers without disabling their buttons, so the receiver must be ready for a date outside
 * them.
 */
#include "datetime/CustomSelectPrivate.h"

#include "core/ColorKeys.h"
#include "datetime/MonthGrid.h"
#include "datetime/PickerParts.h"

#include <Zintra/RUXCustomLabel.h>
#include <Zintra/RUXCustomPushButton.h>

#include <QBoxLayout>
#include <QGridLayout>

#include <array>
#include <limits>

namespace {

constexpr int kYearsPerPage = 20;
constexpr int kYearColumns = 4;
constexpr int kMonthsPerPage = 12;
constexpr int kMonthColumns = 3;

constexpr int kRowStretch = 1;
constexpr int kGridStretch = 5;

void setColors(RUXCustomPushButton *button, const QString &font, const QString &background)
{
    button->cSetFontColor(font);
    button->cSetBackgroundColor(background);
}

void setPlainLook(RUXCustomPushButton *button)
{
    setColors(button, ColorKey::kDateBtnFont, ColorKey::kDateBtnBackground);
    // A button is reused from page to page, so the border that marks the current date has to go.
    button->cSetBorderWidth(0);
}

/// Whether some date falls in that year: any year of an int but 0, which the calendar skips.
bool isDateYear(qint64 year)
{
    return year != 0 && year >= std::numeric_limits<int>::min()
           && year <= std::numeric_limits<int>::max();
}

/// The first year of the page that holds `year`. Pages run 1-20, 21-40 and so on, and backwards
/// from -19-0, so the remainder is taken upwards, and in a type wide enough for either end.
qint64 firstYearOfPage(int year)
{
    // Year 2024 leaves (2024 - 1) % 20 = 3, so its page begins at 2021. For -5 the remainder is
    // -6, which becomes 14, and the page begins at -19.
    const qint64 offset = (qint64(year) - 1) % kYearsPerPage;
    return year - (offset < 0 ? offset + kYearsPerPage : offset);
}

bool pageHoldsDateYears(qint64 firstYear)
{
    // One year within the int range is enough, as the rest of the page is then shown blank.
    return firstYear <= std::numeric_limits<int>::max()
           && firstYear + kYearsPerPage - 1 >= std::numeric_limits<int>::min();
}

void enableSwitchButton(RUXCustomPushButton *button, bool enabled)
{
    button->cSetFontColor(enabled ? ColorKey::kDateBtnFont : ColorKey::kPickDateFontDis);
    button->setEnabled(enabled);
    button->update();
}

} // namespace

CustomSelectPrivate::CustomSelectPrivate(QCustomSelectWidget::PageType type,
                                         QCustomSelectWidget *owner)
    : m_type(type)
    , m_owner(owner)
{
}

void CustomSelectPrivate::InitUI()
{
    m_title = new RUXCustomLabel(m_owner);
    m_title->cSetFontSize(Picker::kFontSize);
    m_previousButton = new RUXCustomPushButton(tr("<<"), m_owner);
    m_nextButton = new RUXCustomPushButton(tr(">>"), m_owner);

    auto *titleRow = new QHBoxLayout;
    titleRow->addWidget(m_previousButton);
    titleRow->addStretch();
    titleRow->addWidget(m_title);
    titleRow->addStretch();
    titleRow->addWidget(m_nextButton);

    auto *column = new QVBoxLayout(m_owner);
    column->addLayout(titleRow, kRowStretch);
    column->addLayout(makeButtonGrid(), kGridStretch);
    column->addWidget(Picker::makeLine(RUXCustomLineWidget::HorizontalLine, m_owner));
    RUXCustomPushButton *okButton = Picker::makeOkButton(tr("OK"), m_owner);
    column->addWidget(okButton, kRowStretch, Qt::AlignRight | Qt::AlignVCenter);

    connect(m_previousButton, &QPushButton::clicked, this,
            &CustomSelectPrivate::onPreviousBtnClicked);
    connect(m_nextButton, &QPushButton::clicked, this, &CustomSelectPrivate::onNextBtnClicked);
    connect(okButton, &QPushButton::clicked, this, &CustomSelectPrivate::onOKBtnClicked);
    connect(&m_pageButtons, &QButtonGroup::idClicked, this, &CustomSelectPrivate::OnBtnDateClicked);
}

QGridLayout *CustomSelectPrivate::makeButtonGrid()
{
    const int count = isYearPage() ? kYearsPerPage : kMonthsPerPage;
    const int columns = isYearPage() ? kYearColumns : kMonthColumns;
    auto *grid = new QGridLayout;
    for (int id = 0; id < count; ++id) {
        auto *button = new RUXCustomPushButton(m_owner);
        // With buttons of a fixed height, all the spare height would gather around OK.
        button->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Minimum);
        // The id is the place on the page, counted from 0: on the year page id 7 lands in row 1,
        // column 3. UpdateDateButtons() walks the group in the order of adding and hands out
        // rising numbers, so the buttons must be added from first to last.
        m_pageButtons.addButton(button, id);
        grid->addWidget(button, id / columns, id % columns);
    }
    return grid;
}

void CustomSelectPrivate::SetDateRange(const QDate &date, const QDate &minimum,
                                       const QDate &maximum)
{
    m_current = m_selected = date;
    m_bounds = {minimum, maximum};
    // Without a valid date there is no year to look up, so the year page opens on 1-20.
    m_firstYear = date.isValid() ? firstYearOfPage(date.year()) : 1;
    showPage();
}

void CustomSelectPrivate::onPreviousBtnClicked()
{
    turnPage(-1);
}

void CustomSelectPrivate::onNextBtnClicked()
{
    turnPage(1);
}

void CustomSelectPrivate::onOKBtnClicked()
{
    // OK without a click returns the date passed in, or on the month page that date in the year
    // turned to.
    emit SigSelectDate(m_selected);
}

void CustomSelectPrivate::OnBtnDateClicked(int id)
{
    const QVariant shown =
        static_cast<RUXCustomPushButton *>(m_pageButtons.button(id))->cUserData();
    if (!shown.isValid())
        return; // a blank year
    const int number = shown.toInt();
    // The rest of the date is kept, but the day gives way if the month is too short: 31 January
    // 2024 becomes 29 February, and 29 February 2024 moved to 2023 becomes the 28th.
    m_selected = isYearPage() ? movedToMonth(m_selected, number, m_selected.month())
                              : movedToMonth(m_selected, m_selected.year(), number);
    UpdateDateButtons(m_firstYear);
}

void CustomSelectPrivate::SetSwitchBtnEnable()
{
    // Both bounds are needed here. With either one unset, the two buttons stay as they are.
    if (!m_bounds.minimum.isValid() || !m_bounds.maximum.isValid())
        return;
    const qint64 firstShown = isYearPage() ? m_firstYear : m_selected.year();
    const qint64 lastShown = isYearPage() ? lastYear() : m_selected.year();
    // With 2021-2040 on show, a minimum in 2020 opens the way back, and a maximum in 2040 closes
    // the way forward.
    enableSwitchButton(m_previousButton, m_bounds.minimum.year() < firstShown);
    enableSwitchButton(m_nextButton, lastShown < m_bounds.maximum.year());
}

QString CustomSelectPrivate::monthName(int month)
{
    const std::array names = {tr("JAN"), tr("FEB"), tr("MAR"), tr("APR"), tr("MAY"), tr("JUN"),
                              tr("JUL"), tr("AUG"), tr("SEP"), tr("OCT"), tr("NOV"), tr("DEC")};
    return names.at(month - 1);
}

qint64 CustomSelectPrivate::lastYear() const
{
    return m_firstYear + kYearsPerPage - 1;
}

/// The first and the last year that the page shows: those at either end of the date range show
/// some buttons blank.
QString CustomSelectPrivate::yearPageTitle() const
{
    const qint64 first = std::max<qint64>(m_firstYear, std::numeric_limits<int>::min());
    const qint64 last = std::min<qint64>(lastYear(), std::numeric_limits<int>::max());
    // The page that starts at -19 ends at 0, a year that does not exist, so its title ends at -1.
    return QStringLiteral("%1-%2").arg(first).arg(last == 0 ? -1 : last);
}

/// Whether any day of that year or month lies within the bounds.
bool CustomSelectPrivate::isInRange(int number) const
{
    // Pairs compare by year first, then by month. The year page counts every month as 0, so a
    // minimum of 15 March 2024 keeps the whole of 2024 in range. On the month page of 2024 the
    // same minimum greys February but not March.
    const auto yearAndMonth = [this](int year, int month) {
        return std::pair(year, isYearPage() ? 0 : month);
    };
    const auto shown = yearAndMonth(isYearPage() ? number : m_selected.year(), number);
    const auto &[minimum, maximum] = m_bounds;
    return (!minimum.isValid() || shown >= yearAndMonth(minimum.year(), minimum.month()))
           && (!maximum.isValid() || shown <= yearAndMonth(maximum.year(), maximum.month()));
}

void CustomSelectPrivate::turnPage(int direction)
{
    // Turning the year page only browses and leaves the selection alone. The month page shows the
    // year of m_selected, so turning it moves the selection itself, and 29 February falls back to
    // the 28th in a common year.
    if (isYearPage()) {
        const qint64 first = m_firstYear + qint64(direction) * kYearsPerPage;
        if (!pageHoldsDateYears(first))
            return;
        m_firstYear = first;
    } else {
        m_selected = m_selected.addYears(direction);
    }
    showPage();
}

void CustomSelectPrivate::showPage()
{
    m_title->setText(isYearPage() ? yearPageTitle() : QString::number(m_selected.year()));
    UpdateDateButtons(m_firstYear);
    SetSwitchBtnEnable();
}

void CustomSelectPrivate::UpdateDateButtons(qint64 firstYear)
{
    qint64 number = isYearPage() ? firstYear : 1;
    const QList<QAbstractButton *> buttons = m_pageButtons.buttons();
    for (QAbstractButton *each : buttons) {
        auto *button = static_cast<RUXCustomPushButton *>(each);
        if (isYearPage() && !isDateYear(number)) {
            button->setText(QString());
            button->cSetUserData({});
            setPlainLook(button);
        } else {
            //: A year on the page of twenty years.
            button->setText(isYearPage() ? tr("%1").arg(number) : monthName(int(number)));
            button->cSetUserData(int(number));
            setLook(button, int(number));
        }
        ++number;
    }
    m_owner->update();
}

void CustomSelectPrivate::setLook(RUXCustomPushButton *button, int number) const
{
    // The first match wins: a number out of range looks disabled even when it is selected, and the
    // selected look goes before the current one.
    if (!isInRange(number)) {
        setColors(button, ColorKey::kPickDateFontDis, ColorKey::kDateBtnBackground);
    } else if (number == numberOf(m_selected)) {
        setColors(button, ColorKey::kSelectDateFont, ColorKey::kSelectDateBackground);
    } else if (number == numberOf(m_current)) {
        setColors(button, ColorKey::kCurrDateFont, ColorKey::kCurrDateBackground);
        button->cSetBorderColor(ColorKey::kCurrDateFont);
        button->cSetBorderWidth(1);
    } else {
        setPlainLook(button);
    }
}
