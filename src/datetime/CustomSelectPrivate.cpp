#include "datetime/CustomSelectPrivate.h"

#include "core/ColorKeys.h"
#include "datetime/MonthGrid.h"
#include "datetime/PickerParts.h"

#include <Zintra/RUXCustomLabel.h>
#include <Zintra/RUXCustomPushButton.h>

#include <QBoxLayout>
#include <QGridLayout>

#include <array>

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
    m_firstYear = date.year() - (date.year() - 1) % kYearsPerPage;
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
    emit SigSelectDate(m_selected);
}

void CustomSelectPrivate::OnBtnDateClicked(int id)
{
    const int number =
        static_cast<RUXCustomPushButton *>(m_pageButtons.button(id))->cUserData().toInt();
    m_selected = isYearPage() ? movedToMonth(m_selected, number, m_selected.month())
                              : movedToMonth(m_selected, m_selected.year(), number);
    UpdateDateButtons(m_firstYear);
}

void CustomSelectPrivate::SetSwitchBtnEnable()
{
    if (!m_bounds.minimum.isValid() || !m_bounds.maximum.isValid())
        return;
    const int firstShown = isYearPage() ? m_firstYear : m_selected.year();
    const int lastShown = isYearPage() ? lastYear() : m_selected.year();
    enableSwitchButton(m_previousButton, m_bounds.minimum.year() < firstShown);
    enableSwitchButton(m_nextButton, lastShown < m_bounds.maximum.year());
}

QString CustomSelectPrivate::monthName(int month)
{
    const std::array names = {tr("JAN"), tr("FEB"), tr("MAR"), tr("APR"), tr("MAY"), tr("JUN"),
                              tr("JUL"), tr("AUG"), tr("SEP"), tr("OCT"), tr("NOV"), tr("DEC")};
    return names.at(month - 1);
}

int CustomSelectPrivate::lastYear() const
{
    return m_firstYear + kYearsPerPage - 1;
}

/// Whether any day of that year or month lies within the bounds.
bool CustomSelectPrivate::isInRange(int number) const
{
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
    if (isYearPage())
        m_firstYear += direction * kYearsPerPage;
    else
        m_selected = m_selected.addYears(direction);
    showPage();
}

void CustomSelectPrivate::showPage()
{
    m_title->setText(isYearPage() ? QStringLiteral("%1-%2").arg(m_firstYear).arg(lastYear())
                                  : QString::number(m_selected.year()));
    UpdateDateButtons(m_firstYear);
    SetSwitchBtnEnable();
}

void CustomSelectPrivate::UpdateDateButtons(int firstYear)
{
    int number = isYearPage() ? firstYear : 1;
    const QList<QAbstractButton *> buttons = m_pageButtons.buttons();
    for (QAbstractButton *each : buttons) {
        auto *button = static_cast<RUXCustomPushButton *>(each);
        //: A year on the page of twenty years.
        button->setText(isYearPage() ? tr("%1").arg(number) : monthName(number));
        button->cSetUserData(number);
        setLook(button, number);
        ++number;
    }
    m_owner->update();
}

void CustomSelectPrivate::setLook(RUXCustomPushButton *button, int number) const
{
    if (!isInRange(number)) {
        setColors(button, ColorKey::kPickDateFontDis, ColorKey::kDateBtnBackground);
    } else if (number == numberOf(m_selected)) {
        setColors(button, ColorKey::kSelectDateFont, ColorKey::kSelectDateBackground);
    } else if (number == numberOf(m_current)) {
        setColors(button, ColorKey::kCurrDateFont, ColorKey::kCurrDateBackground);
        button->cSetBorderColor(ColorKey::kCurrDateFont);
        button->cSetBorderWidth(1);
    } else {
        setColors(button, ColorKey::kDateBtnFont, ColorKey::kDateBtnBackground);
        button->cSetBorderWidth(0);
    }
}
