// How QCustomCalendarWidget builds its children.

#include "core/ColorKeys.h"
#include "core/Layouts.h"
#include "datetime/PickerParts.h"
#include "datetime/QCustomCalendarWidget.h"

#include <Zintra/RUXCustom.h>
#include <Zintra/RUXCustomLabel.h>
#include <Zintra/RUXCustomPushButton.h>

#include <QButtonGroup>
#include <QGridLayout>

namespace {

constexpr int kGapAboveLine = 14;
constexpr int kGapBelowLine = 16;
constexpr int kGapBelowWeekdays = 10;
constexpr int kDaySpacing = 5;

QWidget *makeWeekdayRow(QWidget *parent)
{
    // Monday to Sunday, in every language.
    QString weekdays = QStringLiteral("一二三四五六日");
    // The string starts on Monday. Qt counts Monday as 1 and Sunday as 7, so the rotation is by 6
    // and the row reads Sunday, Monday and so on to Saturday. It follows kFirstDayOfWeek, by which
    // MonthGrid lays out the days, so headings and cells stay in step.
    std::rotate(weekdays.begin(), weekdays.begin() + (MonthGrid::kFirstDayOfWeek - Qt::Monday),
                weekdays.end());

    auto *container = new QWidget(parent);
    QHBoxLayout *row = tightRow(container);
    for (const QChar weekday : qAsConst(weekdays)) {
        auto *label = new RUXCustomLabel(QString(weekday), container);
        label->setAlignment(Qt::AlignCenter);
        label->cSetFontColor(ColorKey::kFontLittleBlack);
        Picker::setFont(label, Picker::kWeekdayFamily);
        row->addWidget(label);
    }
    return container;
}

} // namespace

void QCustomCalendarWidget::InitUI()
{
    // The group has to exist before the rows are made, because makeButton() adds to it.
    m_buttons = new QButtonGroup(this);
    connect(m_buttons, &QButtonGroup::idClicked, this, &QCustomCalendarWidget::OnBtnClicked);

    QVBoxLayout *column = tightColumn(this);
    column->addWidget(makeNavigationRow());
    column->addSpacing(kGapAboveLine);
    column->addWidget(Picker::makeLine(RUXCustomLineWidget::HorizontalLine, this));
    column->addSpacing(kGapBelowLine);
    column->addWidget(makeWeekdayRow(this));
    column->addSpacing(kGapBelowWeekdays);
    column->addWidget(makeDayGrid());

    // The colour is looked up once, while building, and goes into the style sheet as a fixed
    // value.
    const QColor background =
        RUXCustom::getDataBaseColor(ColorKey::kPickDateBackgroundWhite).color();
    // The selector in the style sheet matches this object name, which keeps the background off the
    // child widgets. The two must change together.
    setObjectName(QStringLiteral("QCustomCalendarWidget"));
    setStyleSheet(QStringLiteral("#QCustomCalendarWidget{background: %1}").arg(background.name()));
}

QWidget *QCustomCalendarWidget::makeNavigationRow()
{
    auto *container = new QWidget(this);
    QHBoxLayout *row = tightRow(container);
    const auto addStepButton = [&](ButtonId id, const QString &text) {
        RUXCustomPushButton *button = makeButton(id, container);
        button->setText(text);
        button->cSetBackgroundColor(ColorKey::kButtonBackground);
        button->cSetFontColor(ColorKey::kFontGray);
        Picker::setFont(button, Picker::kHeadingFamily);
        row->addWidget(button);
    };

    addStepButton(PreviousYearButton, QStringLiteral("<<"));
    addStepButton(PreviousMonthButton, QStringLiteral("<"));
    row->addStretch();
    m_yearButton = makeButton(YearButton, container);
    row->addWidget(m_yearButton);
    m_monthButton = makeButton(MonthButton, container);
    row->addWidget(m_monthButton);
    row->addStretch();
    addStepButton(NextMonthButton, QStringLiteral(">"));
    addStepButton(NextYearButton, QStringLiteral(">>"));
    return container;
}

QWidget *QCustomCalendarWidget::makeDayGrid()
{
    auto *container = new QWidget(this);
    auto *grid = new QGridLayout(container);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setSpacing(kDaySpacing);
    // The cell number is at once the place in the grid, the button id and the index in
    // m_dayButtons: cell 8 lies in row 1, column 1. UpdateCalendar() and clickDay() turn it into a
    // date through MonthGrid::dateAt(), so the cells must be appended in order from 0.
    for (int cell = 0; cell < MonthGrid::kCells; ++cell) {
        RUXCustomPushButton *button = makeButton(cell, container);
        Picker::setFont(button, Picker::kNumberFamily);
        grid->addWidget(button, cell / MonthGrid::kColumns, cell % MonthGrid::kColumns);
        m_dayButtons.append(button);
    }
    return container;
}

// Day cells and ButtonId values share one group, so no ButtonId may fall within 0-41, or
// OnBtnClicked() would confuse a day with a step.
RUXCustomPushButton *QCustomCalendarWidget::makeButton(int id, QWidget *parent)
{
    auto *button = new RUXCustomPushButton(parent);
    m_buttons->addButton(button, id);
    return button;
}
