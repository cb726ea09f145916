#pragma once

#include "support/TestSupport.h"

#include <Zintra/RUXCustomCalendar.h>
#include <Zintra/RUXCustomLabel.h>
#include <Zintra/RUXCustomPushButton.h>

#include <QTimer>

/// What a user sees of a date field and its pop-ups, and does with them.
namespace PickerUser {

inline const QColor kPlain("#fefefe");
inline const QColor kSelected("#0000ff");
inline const QColor kIncluded("#00ffff");
inline const QColor kMarked("#ff0000"); ///< Today, and the year or month that a page opened with.
inline const QColor kDisabled("#888888");

inline void useSkin(const QString &classes = {})
{
    // Qt's font cache leaks engines when a missing family inherits from an empty one.
    const QString font = TestSkin::style("Global", {{"FontFamily:Zh_cn", "Sans Serif"}});
    TestSkin::use(font + classes, {{"RUXCustom_Background_White", kPlain.name()},
                                   {"RUXCustom_PickDate_Background_White", kPlain.name()},
                                   {"RUXCustom_DateBtn_Background", kPlain.name()},
                                   {"RUXCustom_Calendar_Background", kSelected.name()},
                                   {"RUXCustom_SelectDate_Background", kSelected.name()},
                                   {"RUXCustom_Calendar_Background_Include", kIncluded.name()},
                                   {"RUXCustom_Button_Font", kMarked.name()},
                                   {"RUXCustom_CurrDate_Font", kMarked.name()},
                                   {"RUXCustom_PickDate_Font_Dis", kDisabled.name()}});
}

inline QDate date(const QString &text)
{
    return QDate::fromString(text, Qt::ISODate);
}

inline QDateTime dateTime(const QString &text)
{
    return QDateTime::fromString(text, Qt::ISODate);
}

/// The topmost pop-up.
inline QWidget *popup()
{
    return QApplication::activePopupWidget();
}

/// The widgets that show in `root`, in reading order.
template <typename Widget>
QList<Widget *> visible(const QWidget *root)
{
    QList<Widget *> result;
    for (Widget *widget : root ? root->findChildren<Widget *>() : QList<Widget *>()) {
        if (widget->isVisible() && widget->window() == root->window())
            result.append(widget);
    }
    std::stable_sort(result.begin(), result.end(), [](const QWidget *a, const QWidget *b) {
        const QRect first(a->mapToGlobal({0, 0}), a->size());
        const QRect second(b->mapToGlobal({0, 0}), b->size());
        const bool sameRow = first.top() <= second.bottom() && second.top() <= first.bottom();
        return sameRow ? first.x() < second.x() : first.y() < second.y();
    });
    return result;
}

inline QList<RUXCustomPushButton *> buttons(const QWidget *root = popup())
{
    return visible<RUXCustomPushButton>(root);
}

template <typename Widget>
QString textsOf(const QList<Widget *> &widgets)
{
    QStringList texts;
    for (const Widget *widget : widgets)
        texts.append(widget->text());
    return texts.join(' ');
}

/// The 42 cells of the month calendar, after the six buttons above them.
inline QList<RUXCustomPushButton *> cells()
{
    return buttons().mid(6, 42);
}

/// The cell of that day of the shown month.
inline RUXCustomPushButton *day(int number)
{
    const QList<RUXCustomPushButton *> all = cells();
    const auto first =
        std::find_if(all.begin(), all.end(), [](const auto *cell) { return cell->text() == "1"; });
    return first == all.end() ? nullptr : first[number - 1];
}

/// A button of the topmost pop-up: "year" and "month" for those above the calendar, "day N" for a
/// day of the shown month, "blank" for the first without a text, otherwise the one with that text.
inline RUXCustomPushButton *button(const QString &name)
{
    if (name == "year" || name == "month")
        return buttons().value(name == "year" ? 2 : 3);
    if (name.startsWith("day "))
        return day(name.midRef(4).toInt());
    const QString text = name == "blank" ? QString() : name;
    for (RUXCustomPushButton *each : buttons()) {
        if (each->text() == text)
            return each;
    }
    return nullptr;
}

inline QString textsOn(const QColor &background)
{
    QList<RUXCustomPushButton *> matching;
    for (RUXCustomPushButton *each : buttons()) {
        if (pixelAt(each, {2, 2}) == background)
            matching.append(each);
    }
    return textsOf(matching);
}

/// The texts of those that do not look disabled.
template <typename Widget>
QString textsInRange(QList<Widget *> widgets)
{
    widgets.erase(std::remove_if(widgets.begin(), widgets.end(),
                                 [](Widget *each) { return each->cFontColor() == kDisabled; }),
                  widgets.end());
    return textsOf(widgets).simplified();
}

/// The selected day as the calendar shows it, such as "2024Year MAR 5".
inline QString selection()
{
    return (textsOf(buttons().mid(2, 2)) + ' ' + textsOn(kSelected)).trimmed();
}

inline void click(QWidget *widget)
{
    QVERIFY(widget);
    QTest::mouseClick(widget, Qt::LeftButton);
}

/// A click outside the topmost pop-up, which Qt delivers to that pop-up.
inline void clickOutside()
{
    QTest::mousePress(popup(), Qt::LeftButton, {}, {-5, -5});
}

/// The hour, minute or second column: its seven rows.
inline QList<RUXCustomLabel *> timeColumn(int index)
{
    QList<RUXCustomLabel *> columns;
    for (RUXCustomLabel *label : popup()->findChildren<RUXCustomLabel *>()) {
        if (label->inherits("ScrollLabel"))
            columns.append(label);
    }
    return visible<RUXCustomLabel>(columns.value(index));
}

/// Turns the wheel over the widget. Qt passes only a real wheel event on to the parents.
inline void roll(QWidget *widget, int delta)
{
    while (!turnWheel(widget, delta) && !widget->isWindow())
        widget = widget->parentWidget();
}

/// "outside" for a click outside, "later" for an hour more, otherwise a click on that button().
inline void act(const QString &name)
{
    if (name == "outside")
        clickOutside();
    else if (name == "later")
        roll(timeColumn(0).first(), -120);
    else
        click(button(name));
}

/// One act(), or anything else.
struct Step
{
    Step(const char *name)
        : Step(QString(name))
    {
    }
    Step(const QString &name)
        : run([name] { act(name); })
    {
    }
    template <typename Action, typename = std::invoke_result_t<Action>>
    Step(Action action)
        : run(action)
    {
    }

    std::function<void()> run;
};

enum End { Start, Last };

/// Clicks on a value of the field and takes the steps, each from the event loop of whichever pop-up
/// then runs. What is still open after them is dismissed.
inline void open(RUXCustomCalendar *field, End end, QList<Step> steps)
{
    QVERIFY(showWindow(field));
    QObject context;
    const std::function<void()> takeNextStep = [&] {
        QTimer::singleShot(1, &context, takeNextStep); // now, since the step may block
        QApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        if (!steps.isEmpty() && !QTest::currentTestFailed())
            steps.takeFirst().run();
        else if (popup())
            clickOutside();
    };
    QTimer::singleShot(1, &context, takeNextStep);
    click(end == Start ? buttons(field).first() : buttons(field).last());
    QVERIFY2(steps.isEmpty() || QTest::currentTestFailed(), "The pop-up closed too early");
}

/// Steps from a table: names for act() with commas between.
inline QList<Step> clicks(const QString &names)
{
    QList<Step> steps;
    for (const QString &name : names.split(", ", Qt::SkipEmptyParts))
        steps.append(name);
    return steps;
}

} // namespace PickerUser
