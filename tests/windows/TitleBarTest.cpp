/*
 * Exercises RUXCustomTitleBar inside a real window: its normal and one-line layouts, its reaction
 * to text, skin, font and language changes, and the way clicks and drags on it move, maximize, pin
 * or close the window. useSkin supplies fixed margins and button sizes, from which the expected
 * positions are worked out. Layout work may be finished only when events are processed, so many
 * checks wait or call show() again first. Several tests delete or hide a widget in the middle of a
 * mouse action, which the bar has to survive.
 */
#include "support/TestSupport.h"

#include <Zintra/RUXCustom.h>
#include <Zintra/RUXCustomLabel.h>
#include <Zintra/RUXCustomMenu.h>
#include <Zintra/RUXCustomPushButton.h>
#include <Zintra/RUXCustomTitleBar.h>

#include <QBoxLayout>
#include <QScreen>

using Bar = RUXCustomTitleBar;

namespace {

void useSkin(const QString &fontColor)
{
    // The button style is nested in the title bar's class element, so it is given for buttons
    // inside a title bar. With 20 pixel buttons and a spacing of 3, neighbouring buttons start 23
    // pixels apart.
    const QString buttons =
        TestSkin::style("RUXCustomPushButton",
                        {{"ObjectParameter", "2"}, {"WidgetWidth", "20"}, {"WidgetHeight", "20"}});
    TestSkin::use(
        TestSkin::style("RUXCustomTitleBar", {{"Icon", TestSkin::image({16, 16}, Qt::red)},
                                              {"FontColor", fontColor},
                                              {"LeftIconMargin", "8"},
                                              {"RightIconMargin", "5"},
                                              {"ButtonSpacing", "3"}})
            + "<Class Name='RUXCustomTitleBar'>" + buttons + "</Class>",
        {{"RUXCustom_TitleBarLine_Background_H", "#00ff00"},
         {"RUXCustom_TitleBarLine_Background_V", "#00ffff"}});
}

struct Window : QWidget
{
    Window()
    {
        setWindowFlag(Qt::FramelessWindowHint);
        // The width of 600 is the base of the positions measured from the right edge in the tests.
        setGeometry(100, 100, 600, 80);
        auto *column = new QVBoxLayout(this);
        column->setContentsMargins(0, 0, 0, 0);
        column->addWidget(bar);
    }

    RUXCustomPushButton *button(const char *name) const
    {
        return findChild<RUXCustomPushButton *>(name);
    }
    // Maps through all parents, because in the one-line layout a child's own x() need not be
    // relative to the window.
    QRect place(const QWidget *child) const { return {child->mapTo(this, {}), child->size()}; }

    // The order of these members matters: icon and title are searched for in `bar`, which must
    // exist by then. All three are set before the constructor's body adds the bar to the layout.
    // The bar's first QLabel is taken as the icon and its second as the title.
    Bar *bar = new Bar(this);
    QLabel *icon = bar->findChildren<QLabel *>().at(0);
    QLabel *title = bar->findChildren<QLabel *>().at(1);
};

// A spot on the bar with no child under it in these layouts, so that mouse events there concern
// the bar itself.
const QPoint kBlank(300, 40);

} // namespace

class TitleBarTest : public QObject
{
    Q_OBJECT

private slots:
    void init() { useSkin("#0000ff"); }

    void laysOutNormally()
    {
        Window window;
        RUXCustomMenu menu;
        window.bar->cSetTitleText("Title");
        const QPushButton *file = window.bar->cAddMenu("File", &menu);
        const QWidget *left = window.bar->cAddToolButton(true, 7);
        const QWidget *separator = window.bar->cAddToolSeparatorLine();
        const QWidget *right = window.bar->cAddToolButton(false, 2);
        QVERIFY(showWindow(&window));

        QCOMPARE(window.windowTitle(), "Title");
        QCOMPARE(window.title->text(), "Title");
        QVERIFY(window.title->font().bold());
        QCOMPARE(window.icon->x(), 8);
        // Left margin 8, icon 16 and right icon margin 5 put the title at 29.
        QCOMPARE(window.title->x(), 8 + 16 + 5);
        QCOMPARE(file->x(), window.title->x() + window.title->width() + 10);
        QCOMPARE(file->menu(), &menu);
        // The buttons run leftwards from 6 pixels before the edge: close at 574, maximize at 551,
        // minimize at 528.
        QCOMPARE(window.button("CloseBtn")->x(), 600 - 6 - 20);
        QCOMPARE(window.button("MaxBtn")->x(), 600 - 6 - 43);
        QCOMPARE(window.button("MinBtn")->x(), 600 - 6 - 66);
        QVERIFY(window.button("StayOnTopBtn")->isHidden());

        QCOMPARE(left->x(), window.title->x() + 4);
        // Tool buttons go into a second row below the menus, in contrast to the one-line layout.
        QVERIFY(left->y() > file->geometry().bottom());
        // The 7 passed to cAddToolButton is the space after the left button, and the 2 is the
        // space on the outer side of the right one.
        QCOMPARE(separator->x(), left->x() + left->width() + 7);
        QCOMPARE(right->x() + right->width(), 600 - 6 - 2);
    }

    void laysOutInOneLineWhenCustom()
    {
        Window window;
        RUXCustomMenu menu;
        window.bar->cSetTitleIsCustom(true);
        window.bar->cSetTitleText("A title that is far too long");
        window.bar->cSetCustomTextSize({60, 20});
        QWidget *search = window.bar->cAddCustomWidget();
        search->setFixedSize(40, 20);
        const QWidget *tool = window.bar->cAddToolButton();
        const QWidget *file = window.bar->cAddMenu("File", &menu);
        QVERIFY(showWindow(&window));

        // In this mode the title text stays inside the bar and is not passed on to the window.
        QCOMPARE(window.windowTitle(), "");
        QVERIFY(window.title->text().endsWith(QChar(0x2026)));
        QCOMPARE(window.place(window.icon).x(), 8 + 40);
        // The custom widget (40) moves everything after it: 8 + 40 + 16 + 5 + 60 = 129, where 60
        // is the text width set above. The title is too long for that and ends in an ellipsis.
        QCOMPARE(window.place(tool).x(), 8 + 40 + 16 + 5 + 60);
        QCOMPARE(window.button("CloseBtn")->x(), 600 - 5 - 20);
        QVERIFY(file->x() > 400);

        // The flag speaks for the bar's usual parts, not for the widget passed in: false hides
        // tool and title while the search widget shows, and true does the reverse.
        window.bar->cSetCustomTitleWidgetVisible(search, false);
        QVERIFY(search->isVisible() && !tool->isVisible() && !window.title->isVisible());
        window.bar->cSetCustomTitleWidgetVisible(search, true);
        QVERIFY(!search->isVisible() && tool->isVisible());
    }

    void looksTheSameAfterLayingOutAgain()
    {
        Window window;
        RUXCustomMenu menu;
        window.bar->cSetTitleText("Title");
        window.bar->cSetCustomTextSize({20, 20});
        window.bar->cAddMenu("File", &menu);
        window.bar->cAddToolButton()->setText("Tool");
        window.bar->cAddToolButton(false)->setText("Other");
        QVERIFY(showWindow(&window));
        const QImage first = snapshot(&window);
        const int children = window.findChildren<QObject *>().size();

        // The sequence switches the mode on, repeats it unchanged and switches it off again, so it
        // ends in the mode it began with and the picture can be compared with the first one.
        for (const bool custom : {false, true, true, false}) {
            window.bar->cSetTitleIsCustom(custom);
            window.bar->cSetMenuPosition(Qt::AlignLeft);
            window.bar->show();
            QCoreApplication::processEvents();
        }
        QTRY_COMPARE(snapshot(&window), first);
        // Laying out again must reuse or remove its helper objects; otherwise their number would
        // grow with each pass.
        QCOMPARE(window.findChildren<QObject *>().size(), children);
    }

    void aLateMenuJoinsTheOthersAtTheNextLayout()
    {
        Window window;
        RUXCustomMenu menu;
        const QWidget *file = window.bar->cAddMenu("File", &menu);
        QVERIFY(showWindow(&window));
        const QWidget *help = window.bar->cAddMenu("Help", &menu);
        // Until the next layout the new menu sits in the right part of the bar, past 400 of 600
        // pixels, although it was added after "File".
        QTRY_VERIFY(help->isVisible() && help->x() > 400);

        window.bar->cSetMenuPosition(Qt::AlignLeft);
        window.bar->show();
        QTRY_COMPARE(help->x(), file->x() + file->width() + 10);
    }

    void titleFollowsTextSkinAndLanguage()
    {
        Window window;
        window.bar->cSetTitleText("A rather long title");
        QVERIFY(showWindow(&window));
        const int longWidth = window.title->width();
        window.bar->cSetTitleText("ill");
        QTRY_VERIFY(window.title->width() < longWidth);

        useSkin("#ff00ff");
        QTRY_COMPARE(window.title->palette().color(QPalette::WindowText), QColor("#ff00ff"));

        const int shortWidth = window.title->width();
        // In a monospaced family the narrow letters of "ill" take up a different width, so a
        // changed title width shows that the text was measured with the new font.
        RUXCustom::setGlobalFontFamily(RUXCustom::En_us, "WenQuanYi Micro Hei Mono");
        RUXCustom::setLanguage(RUXCustom::En_us);
        sendLanguageChange();
        window.bar->sizeHint(); // as a layout asks before the next paint
        QVERIFY(window.title->width() != shortWidth);
        QCOMPARE(window.title->text(), "ill");

        window.bar->cSetTitleText(QString(100000, 'x'));
        window.bar->show();
        QVERIFY(window.title->width() <= window.screen()->size().width());
    }

    void keepsItsFontOnALanguageChange_data()
    {
        QTest::addColumn<bool>("asAttribute");
        QTest::newRow("a font set on the widget") << false;
        QTest::newRow("a family set as an attribute") << true;
    }

    void keepsItsFontOnALanguageChange()
    {
        QFETCH(bool, asAttribute);
        Window window;
        const auto *label = new RUXCustomLabel(&window);
        window.bar->cSetTitleText("Title");
        QVERIFY(showWindow(&window));
        const QString hostFamily = "Host Family";
        // The host can choose the bar's font in two ways. Either way the bar must keep that
        // family, while its title and a plain label follow the language.
        if (asAttribute) {
            window.bar->cSetFontFamily(hostFamily);
        } else {
            QFont font = window.bar->font();
            font.setFamily(hostFamily);
            window.bar->setFont(font);
        }

        // The row's flag becomes part of the name ("Chinese Family 0" or "1"), so a family left
        // over from the other row cannot satisfy the comparison.
        const QString languageFamily = QString("Chinese Family %1").arg(asAttribute);
        RUXCustom::setGlobalFontFamily(RUXCustom::Zh_cn, languageFamily);
        RUXCustom::setLanguage(RUXCustom::Zh_cn);
        sendLanguageChange();
        // The language is reset before the comparisons, since a failing QCOMPARE leaves the
        // function and would carry Chinese into later tests. No language change is sent this time,
        // so the widgets still show the family under test.
        RUXCustom::setLanguage(RUXCustom::En_us);
        QCOMPARE(label->font().family(), languageFamily);
        QCOMPARE(window.title->font().family(), languageFamily);
        QCOMPARE(window.bar->font().family(), hostFamily);
        QCoreApplication::processEvents(); // the title is fitted again after the change
        QCOMPARE(window.bar->font().family(), hostFamily);
    }

    void freesThePointerWhenTheReleaseGoesElsewhere()
    {
        Window window;
        QWidget other;
        QVERIFY(showWindow(&window) && showWindow(&other));
        QTest::mousePress(window.bar, Qt::LeftButton, {}, kBlank);
        // The bar sees the press but never its release, which goes to the other window.
        QTest::mouseRelease(other.windowHandle(), Qt::LeftButton);

        const QPoint offScreen(-500, -500);
        QCursor::setPos(offScreen);
        // The event claims that the left button is still held, as in a drag that continues over
        // the other window. The pointer was put outside the screen, and finding it still there
        // shows that nothing pulls it back.
        QMouseEvent drag(QEvent::MouseMove, other.mapFromGlobal(offScreen), offScreen, Qt::NoButton,
                         Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(other.windowHandle(), &drag);
        QCOMPARE(QCursor::pos(), offScreen);
    }

    void dragsItsWindow()
    {
        Window window;
        QVERIFY(showWindow(&window));
        // Returns how far the window moved between press and release. `meanwhile` runs after the
        // press, which allows the drag to be disturbed while it is under way.
        const auto dragged = [&](const std::function<void()> &meanwhile = [] {}) {
            const QPoint before = window.pos();
            QTest::mousePress(window.bar, Qt::LeftButton, {}, kBlank);
            meanwhile();
            dragTo(window.bar, kBlank + QPoint(30, 20));
            QTest::mouseRelease(window.bar, Qt::LeftButton, {}, kBlank);
            return window.pos() - before;
        };
        QCOMPARE(dragged(), QPoint(30, 20));
        // Hiding the bar ends the drag, so the later movement does not move the window.
        QCOMPARE(dragged([&] { window.bar->hide(); }), QPoint());
        window.bar->show();

        window.bar->cSetEnableMove(false);
        QCOMPARE(dragged(), QPoint());
        // Moving is enabled again so that the last case is refused because of the maximized state
        // alone.
        window.bar->cSetEnableMove(true);
        window.bar->cShowMaximized();
        QCOMPARE(dragged(), QPoint());
    }

    void answersDoubleClicks()
    {
        Window window;
        QVERIFY(showWindow(&window));
        const auto doubleClick = [&](QPoint at) {
            QTest::mouseDClick(window.bar, Qt::LeftButton, {}, at);
        };
        // The event goes to the bar itself at a position covered by the close button; such a
        // position must not count as blank title space.
        doubleClick(window.button("CloseBtn")->geometry().center());
        QVERIFY(!window.isMaximized());
        doubleClick(kBlank);
        QVERIFY(window.isMaximized());
        doubleClick(kBlank);
        QVERIFY(!window.isMaximized());

        // With just the icon as title control, a double click on blank space no longer maximizes.
        window.bar->cSetTitleControls(Bar::TitleControlIcon);
        doubleClick(kBlank);
        QVERIFY(!window.isMaximized());
    }

    void doubleClickOnTheIconCloses()
    {
        struct SelfDeleting : Window
        {
            // Deletes the bar while it is still handling the double click that caused the close,
            // so the bar may not use its members afterwards. A close event is accepted by default,
            // so the window still disappears. `bar` dangles from here on and is not used again.
            void closeEvent(QCloseEvent *) override { delete bar; }
        } window;
        window.bar->cSetTitleIsCustom(true);
        window.bar->cAddCustomWidget()->setFixedSize(40, 20);
        QVERIFY(showWindow(&window));
        QTest::mouseDClick(window.bar, Qt::LeftButton, {}, window.place(window.icon).center());
        QVERIFY(!window.isVisible());
    }

    void buttonsDriveTheWindow()
    {
        Window window;
        QVERIFY(showWindow(&window));
        RUXCustomPushButton *pin = window.button("StayOnTopBtn");
        for (const bool on : {true, false}) {
            pin->click();
            QCOMPARE(window.bar->cIsStayOnTop(), on);
            QCOMPARE(pin->cStyleSelector(), on ? "StayOnTop" : "NotStayOnTop");
        }
        window.bar->cSetStayOnTop(true, false);
        QVERIFY(window.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
        // In Qt, changing window flags hides a window. The bar has to show it again and keep the
        // flags it already had.
        QVERIFY(window.windowFlags().testFlag(Qt::FramelessWindowHint) && window.isVisible());

        window.button("MaxBtn")->click();
        QCOMPARE(window.button("MaxBtn")->cStyleSelector(), "MaxRecovery");
        // This goes past the bar, so the button's look must follow the window's state and not just
        // its own clicks.
        window.showNormal();
        QCOMPARE(window.button("MaxBtn")->cStyleSelector(), "MaxNormal");
        window.button("MinBtn")->click();
        QVERIFY(window.isMinimized());
        window.button("CloseBtn")->click();
        QVERIFY(!window.isVisible());
    }

    void outlivesItsTopWidget()
    {
        Window window;
        auto *other = new QWidget;
        window.bar->cSetTopWidget(other);
        QVERIFY(showWindow(&window));
        QTest::mousePress(window.bar, Qt::LeftButton, {}, kBlank);
        // The bar now points at a widget that is gone, in the middle of a press. The later drag,
        // title change and button clicks must have no effect, and the window itself stays open
        // because it is not the top widget.
        delete other;

        dragTo(window.bar, kBlank * 2);
        QTest::mouseRelease(window.bar, Qt::LeftButton, {}, kBlank);
        window.bar->cSetTitleText("Title");
        for (const char *name : {"StayOnTopBtn", "MinBtn", "MaxBtn", "CloseBtn"})
            window.button(name)->click();
        QVERIFY(window.isVisible() && !window.bar->cIsMaximized() && !window.bar->cIsStayOnTop());
    }
};

ZINTRA_TEST_MAIN(TitleBarTest)
#include "TitleBarTest.moc"
