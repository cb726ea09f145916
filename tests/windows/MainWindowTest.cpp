/*
 * Checks the main window as a dialog, popup, key forwarder, frame and stacked top-level window.
 * Its exec and cPopup calls block, so a test first registers an action with whenShown, which runs
 * inside the blocking call and ends it by hiding, accepting or even deleting the window. Tests of
 * the look install a skin through useSkin and compare geometry, the window mask or single pixels.
 * QPointers show whether a window was really destroyed.
 */
#include "support/TestSupport.h"

#include <Zintra/RUXCustom.h>
#include <Zintra/RUXCustomMainWindow.h>
#include <Zintra/RUXCustomTitleBar.h>
#include <Zintra/RUXCustomWidget.h>

#include <QPointer>
#include <QScrollArea>

using Window = RUXCustomMainWindow;

namespace {

// The title bar's own style gives no corner radius, so a radius found on the bar must come from
// the window. A radius of 0 stands for square corners, which need no mask.
void useSkin(const QString &background, const QString &titleBackground, int radius = 8)
{
    TestSkin::use(
        TestSkin::style("RUXCustomMainWindow", {{"ObjectParameter", "30"},
                                                {"BackgroundColor", background},
                                                {"BorderColor:AllEdge", "#000000"},
                                                {"BorderWidth:AllEdge", "2"},
                                                {"BorderRadius:AllCorner", QString::number(radius)},
                                                {"IsUseTitleBorder", "1"}})
        + TestSkin::style("RUXCustomTitleBar",
                          {{"ObjectParameter", "2"}, {"BackgroundColor", titleBackground}}));
}

// Call it before the blocking run. The window is held as a plain pointer and must live until the
// condition has been met.
void whenShown(QWidget *window, std::function<void()> action)
{
    when([window] { return window->isVisible(); }, std::move(action));
}

struct KeyReceiver : RUXCustomWidget
{
    // Calling an empty std::function throws, so onKey must be set before a key arrives. The
    // receiver without one in the key test is deleted first.
    void keyPressEvent(QKeyEvent *) override { onKey(); }
    std::function<void()> onKey;
};

struct RaiseCounter : Window
{
    bool event(QEvent *event) override
    {
        // Adds 1 for a change in stacking order and 0 for other events, then lets the window
        // handle the event as usual.
        raised += event->type() == QEvent::ZOrderChange;
        return Window::event(event);
    }
    int raised = 0;
};

} // namespace

class MainWindowTest : public QObject
{
    Q_OBJECT

private slots:
    void init() { useSkin("#00ff00", "#0000ff"); }

    void eachRunHasItsOwnResult()
    {
        Window window;
        const auto resultOf = [&](const std::function<void()> &end) {
            whenShown(&window, end);
            return window.exec();
        };
        // The same window runs again and again, so a result must not carry over: hiding gives -1
        // even right after a run that was accepted with 1.
        QCOMPARE(resultOf([&] { window.accept(); }), 1);
        QCOMPARE(resultOf([&] { window.hide(); }), -1);
        QCOMPARE(resultOf([&] { window.close(); }), 0);
        QCOMPARE(resultOf([&] { window.done(1); }), -1);
    }

    void suspendsHotKeysOnlyWhileModal()
    {
        Window window;
        // Starts as true so that the check also fails if the action never runs.
        bool active = true;
        whenShown(&window, [&] {
            active = RUXCustom::enableActiveShortcut();
            window.reject();
        });
        window.exec();
        QVERIFY(!active);
        window.show();
        QVERIFY(RUXCustom::enableActiveShortcut());
    }

    void mayBeDeletedWhileItRuns()
    {
        QPointer<Window> window = new Window;
        // Accepting closes the window and so deletes it, yet exec must still return 1. The result
        // therefore cannot be read from the window after the event loop has ended.
        window->setAttribute(Qt::WA_DeleteOnClose);
        whenShown(window, [&] { window->accept(); });
        QCOMPARE(window->exec(), 1);
        QVERIFY(!window);

        for (const bool popup : {false, true}) {
            auto *parent = new QWidget;
            window = new Window(parent);
            // The window dies with its parent in the middle of the run. Nobody accepted it, so
            // exec gives -1; cPopup merely has to return.
            whenShown(window, [&] { delete parent; });
            if (popup)
                window->cPopup();
            else
                QCOMPARE(window->exec(), -1);
            QVERIFY(!window);
        }
        QVERIFY(RUXCustom::enableActiveShortcut());
    }

    void popsUpInPlaceUntilAPressOutside()
    {
        QWidget parent;
        QVERIFY(showWindow(&parent));
        Window window(&parent);
        // With the title hidden, the window is just its content, fixed at 100 by 80: (50, 40) is
        // its middle and (-5, 40) lies just left of it.
        window.cSetTitleVisible(false);
        window.setFixedSize(100, 80);

        for (const QPoint position : {QPoint(230, 140), QPoint(50, 60)}) {
            QPoint shownAt;
            bool stayed = false;
            whenShown(&window, [&] {
                // Recorded during the run, because becoming a popup changes the window flags and
                // must not shift the window. After the run the ordinary dialog flags must be back,
                // which the second position tests on a window that was used before.
                shownAt = window.pos();
                QTest::mouseClick(&window, Qt::LeftButton, {}, {50, 40});
                stayed = QApplication::activePopupWidget() == &window;
                QTest::mouseClick(&window, Qt::LeftButton, {}, {-5, 40});
            });
            window.move(position);
            window.cPopup();
            QCOMPARE(shownAt, position);
            QVERIFY(stayed && !window.isVisible());
            QCOMPARE(window.windowFlags(), Qt::Dialog | Qt::FramelessWindowHint);
        }
    }

    void popupRunsAlwaysReturn()
    {
        Window window;
        whenShown(&window, [&] {
            // The popup is started a second time from within its own run. One hide has to end both
            // runs, or the outer call would block for good.
            whenShown(&window, [&] { window.hide(); });
            window.cPopup();
        });
        window.cPopup();
        QVERIFY(!window.isVisible());
    }

    void handsKeysOnAndStaysOpen()
    {
        const QPointer<Window> window = new Window;
        KeyReceiver receiver;
        int keys = 0;
        receiver.onKey = [&] { ++keys; };
        auto *gone = new KeyReceiver;
        window->cInstallKeyPressEvent(gone);
        window->cInstallKeyPressEvent(&receiver);
        // A receiver that died must be skipped, while the one installed after it still gets its
        // keys.
        delete gone;
        QVERIFY(showWindow(window));

        // A plain QDialog would close on these keys; here they go to the receiver, once each, and
        // the window stays open.
        for (const Qt::Key key : {Qt::Key_Escape, Qt::Key_Return, Qt::Key_Enter})
            QTest::keyClick(window.data(), key);
        QCOMPARE(keys, 3);
        QVERIFY(window->isVisible());

        receiver.onKey = [&] { delete window; };
        // A press without a release, because the receiver deletes the window while the press is
        // being delivered and nothing is left to take a release.
        QTest::keyPress(window.data(), Qt::Key_A);
        QVERIFY(!window);
    }

    void framesItsContent()
    {
        Window window;
        auto *central = new QWidget;
        // Null must be accepted and must not get in the way of the real widget that follows.
        window.cSetCentralWidget(nullptr);
        window.cSetCentralWidget(central);
        window.resize(400, 300);
        QVERIFY(showWindow(&window));

        QCOMPARE(window.windowFlags(), Qt::Window | Qt::FramelessWindowHint);
        // The title takes rows 2 to 33 and the content starts at 34. Three pixels remain at the
        // left, at the right (3 + 394 = 397) and at the bottom (34 + 263 = 297).
        QCOMPARE(window.cTitleBar()->geometry(), QRect(3, 2, 394, 32));
        QCOMPARE(window.cTitleBar()->cBorderRadius(RUXCustom::RightTop), 8);
        QCOMPARE(QRect(central->mapTo(&window, {}), central->size()), QRect(3, 34, 394, 263));
        QCOMPARE(pixelAt(&window, {0, 100}), QColor(Qt::black));
        QCOMPARE(pixelAt(&window, {0, 20}),
                 QColor(Qt::blue)); // the title's colour, over the border
        QCOMPARE(pixelAt(&window, {100, 100}), QColor(Qt::green));
    }

    void followsTheSkin()
    {
        // Several, because widgets learn of a new skin in no fixed order.
        std::array<Window, 6> windows;
        for (Window &window : windows) {
            window.resize(400, 300);
            QVERIFY(showWindow(&window));
        }
        useSkin("#ff0000", "#ffff00", 0);
        for (Window &window : windows) {
            QCOMPARE(pixelAt(&window, {100, 100}), QColor(Qt::red));
            // The window paints this border pixel in the title bar's colour, so it must end up
            // with the new colour even if it learned of the skin before the bar did.
            QCOMPARE(pixelAt(&window, {0, 20}), QColor(Qt::yellow));
            QVERIFY(window.mask().isEmpty());
        }
    }

    void cutsRoundedCorners()
    {
        Window window;
        window.resize(400, 300);
        QVERIFY(showWindow(&window));
        // With a radius of 8 the corner's arc is centred near (8, 8). (1, 1) is almost 10 away and
        // so cut off, while (390, 150) is far from the corners and stays.
        QVERIFY(!window.mask().contains(QPoint(1, 1)));
        QVERIFY(window.mask().contains(QPoint(390, 150)));

        window.cSetBorderRadius(0);
        window.resize(500, 300);
        QVERIFY(window.mask().isEmpty());

        Window translucent;
        // Such a window can leave its corners transparent while painting, so it needs no mask.
        translucent.setAttribute(Qt::WA_TranslucentBackground);
        QVERIFY(showWindow(&translucent));
        QVERIFY(translucent.mask().isEmpty());
    }

    void scrollsItsContent()
    {
        Window window;
        auto *central = new QWidget;
        // Unusable sizes have to be survived; the call after it decides the size. Scrolling is
        // enabled before there is any content, so the widget must go into the scroll area when it
        // is set.
        window.cSetEnableScrollBar(true, {-5, INT_MAX});
        window.cSetEnableScrollBar(true, {200, 100});
        window.cSetCentralWidget(central);
        QVERIFY(showWindow(&window));
        const auto *area = window.findChild<QScrollArea *>();
        QCOMPARE(area->widget(), central);
        QCOMPARE(area->size(), QSize(200, 100));
        QVERIFY(central->isVisible());
    }

    void opensMaximised()
    {
        Window window;
        window.cShowMaximized();
        QVERIFY(window.isVisible() && window.isMaximized());
    }

    void raisesOverlappingTopLevelWindows()
    {
        RaiseCounter overlapping;
        RaiseCounter apart;
        // Shares x 100 to 249 and y 100 to 149 with the bottom window made later; the other one
        // lies clear of it.
        overlapping.setGeometry(50, 50, 200, 100);
        apart.setGeometry(500, 400, 200, 100);
        for (Window *window : {&overlapping, &apart}) {
            window->cSetWindowLever(Window::TopLever);
            QVERIFY(showWindow(window));
        }
        // Destroyed in the same statement, so the windows to raise must not include a dead one
        // afterwards.
        Window().cSetWindowLever(Window::TopLever); // gone at once
        // Showing the windows can change their stacking too, so counting starts here.
        overlapping.raised = apart.raised = 0;

        Window bottom;
        bottom.cSetWindowLever(Window::BottomLever);
        bottom.setGeometry(100, 100, 200, 100);
        bottom.show();
        QTRY_COMPARE(overlapping.raised, 1);

        QHelpEvent tip(QEvent::ToolTip, {5, 50}, bottom.mapToGlobal({5, 50}));
        // Sent to a frame inside the bottom window rather than to the window itself, and it must
        // still bring the overlapping one back up.
        QApplication::sendEvent(bottom.findChild<RUXCustomFrame *>(), &tip);
        QTRY_COMPARE(overlapping.raised, 2);
        // Checked last, after both waits, so that a late raise of the distant window would be
        // noticed.
        QCOMPARE(apart.raised, 0);
    }
};

ZINTRA_TEST_MAIN(MainWindowTest)
#include "MainWindowTest.moc"
