/*
 * Moves, resizes, maximises and pins a RUXCustomMainWindow with desktop input, and checks the
 * result against what the X server reports. init() shows a fresh window at kStart and waits until
 * the server has it there, because the tests press at fixed screen positions. Where exec() or a
 * pop-up is tested, the input is armed with `when` before the window opens. cleanup() releases the
 * button before destroying the window.
 */
#include "support/Desktop.h"
#include "support/TestSupport.h"

#include <SampleSkin.h>
#include <Zintra/RUXCustomMainWindow.h>
#include <Zintra/RUXCustomPushButton.h>
#include <Zintra/RUXCustomTitleBar.h>

#include <QScreen>
#include <QWindow>

using Window = RUXCustomMainWindow;

namespace {

constexpr QRect kStart(300, 300, 400, 300);
// 150 pixels from the window's left edge and 22 below its top, while the window is at kStart.
constexpr QPoint kOnTitleBar(450, 322);
constexpr int kPanelHeight = 100;

/// Where the X server has the window, whatever Qt believes.
QRect realGeometry(const QWidget &window)
{
    const QStringList lines =
        Desktop::run("xwininfo", {"-id", QString::number(window.winId())}).split('\n');
    // Finds the first line with that name and reads the number after its colon. A line that is
    // absent gives 0, so a caller that polls simply tries again.
    const auto value = [&](const char *name) {
        return lines.filter(name).value(0).section(':', 1).toInt();
    };
    return {value("Absolute upper-left X"), value("Absolute upper-left Y"), value("Width"),
            value("Height")};
}

bool isAbove(const QWidget &window)
{
    return Desktop::run("xprop", {"-id", QString::number(window.winId()), "_NET_WM_STATE"})
        .contains("_NET_WM_STATE_ABOVE");
}

QPoint centreOf(const QWidget *widget)
{
    return widget->mapToGlobal(widget->rect().center());
}

/// Qt reads the work area only when the window manager announces it.
void reserveTopOfScreen(int height)
{
    const QSize size = QApplication::primaryScreen()->size();
    // Left, top, width and height: 100 reserved on a 1280 by 1024 screen gives "0,100,1280,924".
    const QString area =
        QString("0,%1,%2,%3").arg(height).arg(size.width()).arg(size.height() - height);
    Desktop::run("xprop", {"-root", "-f", "_NET_WORKAREA", "32c", "-set", "_NET_WORKAREA", area});
    // A failure here returns from this helper only, and the calling test goes on, already marked
    // as failed.
    QTRY_COMPARE(QApplication::primaryScreen()->availableGeometry().top(), height);
}

} // namespace

class WindowDesktopTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<Window> window;

    QPoint button(const char *name) const { return centreOf(window->findChild<QWidget *>(name)); }

private slots:
    void initTestCase()
    {
        SampleSkin::apply(SampleSkin::Light);
        QApplication::setDoubleClickInterval(5000); // for a busy machine
    }

    void init()
    {
        window = std::make_unique<Window>();
        window->cSetCentralWidget(new QWidget);
        // Only the left edge and the bottom right corner stretch, the two that
        // resizesByEdgeAndCorner() pulls.
        window->cSetStrechEdges(Window::StrechLeft | Window::StrechBottomRight);
        window->setGeometry(kStart);
        QVERIFY(showWindow(window.get()));
        QTRY_COMPARE(realGeometry(*window), kStart);
    }

    void cleanup()
    {
        // A test that failed in mid-drag leaves the button down, which would spoil the next one.
        Desktop::release();
        window.reset();
    }

    void movesByItsTitleBar()
    {
        Desktop::pressAndMove(kOnTitleBar, kOnTitleBar + QPoint(120, -80));
        Desktop::release();
        QTRY_COMPARE(realGeometry(*window), kStart.translated(120, -80));
    }

    void holdsThePointerWhileItMoves_data()
    {
        QTest::addColumn<QString>("end");
        for (const char *end : {"release", "hide", "delete"})
            QTest::newRow(end) << end;
    }

    void holdsThePointerWhileItMoves()
    {
        QFETCH(QString, end);
        reserveTopOfScreen(kPanelHeight);
        const QPoint onPanel(kOnTitleBar.x(), 10);
        Desktop::pressAndMove(kOnTitleBar, onPanel);
        QTRY_COMPARE(QCursor::pos(), QPoint(onPanel.x(), kPanelHeight));
        // The pointer aims at y 10 but is held at the panel's lower edge, 100. The window keeps
        // its distance of 322 - 300 to the pointer, so its top comes to 78.
        QTRY_COMPARE(window->y(), kPanelHeight - (kOnTitleBar.y() - kStart.y()));

        QWindow other; // for the pointer to be over when it is free
        other.setFlags(Qt::BypassWindowManagerHint);
        other.setGeometry(0, 0, 50, 50);
        other.show();
        QVERIFY(QTest::qWaitForWindowExposed(&other));
        // Three ways for the drag to end. In the last two the button is still down, so the title
        // bar gets no release and must free the pointer by itself.
        if (end == "release")
            Desktop::release();
        else if (end == "hide")
            window->cSetTitleVisible(false);
        else
            window.reset();

        // A drag outside the area, which a confinement that is left over would catch.
        Desktop::pressAndMove({10, 10}, {20, 20});
        QCOMPARE(QCursor::pos(), QPoint(20, 20));
        reserveTopOfScreen(0);
    }

    void resizesByEdgeAndCorner()
    {
        Desktop::moveTo({303, 450});
        // The override cursor tells that the window has noticed its edge, three pixels from the
        // pointer, before the press.
        QTRY_VERIFY(QApplication::overrideCursor());
        Desktop::pressAndMove({303, 450}, {243, 470});
        Desktop::release();
        // The pointer went 60 left and 20 down. The left edge follows it sideways only: x is 300 -
        // 60 and the width 400 + 60.
        QTRY_COMPARE(realGeometry(*window), QRect(240, 300, 460, 300));

        // The corner pixel is still at (699, 599), so this presses five pixels inside it and adds
        // 100 to the width and 50 to the height.
        Desktop::pressAndMove({694, 594}, {794, 644});
        Desktop::release();
        QTRY_COMPARE(realGeometry(*window), QRect(240, 300, 560, 350));

        Desktop::moveTo({20, 20});
        QTRY_VERIFY(!QApplication::overrideCursor());
    }

    void maximisesAndRestores()
    {
        Desktop::click(button("MaxBtn"));
        QTRY_COMPARE(realGeometry(*window), window->screen()->availableGeometry());
        // The same 22 pixels below the top edge as kOnTitleBar, now that the window starts at the
        // top of the screen.
        const QPoint onTitleBar(450, 22);
        // Where Qt, too, has the window maximised and its title bar laid out for that.
        QTRY_COMPARE(QApplication::widgetAt(onTitleBar), window->cTitleBar());
        Desktop::doubleClick(onTitleBar);
        QTRY_COMPARE(realGeometry(*window), kStart);
        QVERIFY(!window->isMaximized());
    }

    void staysOnTopWithoutEndingExec()
    {
        window->hide();
        window->cTitleBar()->cSetTitleControls(RUXCustomTitleBar::TitleControlStayOnTop);
        const auto pinAndUnpin = [&] {
            QTRY_COMPARE(realGeometry(*window), kStart);
            Desktop::click(button("StayOnTopBtn"));
            QTRY_VERIFY(isAbove(*window));
            // Unpinned by code, not by a click. Neither change may hide the window, as that would
            // end exec().
            window->cTitleBar()->cSetStayOnTop(false);
            QTRY_VERIFY(!isAbove(*window));
            QVERIFY(window->isVisible());
        };
        // Armed first, because exec() returns only when the window is closed. The checks sit in a
        // lambda of their own: one that fails returns from there, and accept() still runs.
        when([&] { return window->isVisible() && window->windowHandle()->isExposed(); },
             [&] {
                 pinAndUnpin();
                 window->accept();
             });
        QCOMPARE(window->exec(), 1);
    }

    void popupEndsAtAClickOutside()
    {
        Window popup(window.get());
        popup.cSetTitleVisible(false);
        popup.setFixedSize(120, 80);
        // The first point lies on the parent window, the second outside both windows.
        for (const QPoint outside : {QPoint(650, 550), QPoint(20, 20)}) {
            const auto clickInsideAndOutside = [&] {
                QTRY_COMPARE(realGeometry(popup), QRect(350, 400, 120, 80));
                Desktop::click(centreOf(&popup));
                QVERIFY(popup.isVisible());
                Desktop::click(outside);
                QTRY_VERIFY(!popup.isVisible());
            };
            // As with exec(), the checks are a separate lambda, so that hide() closes the pop-up
            // even after a failed one.
            when([&] { return popup.isVisible() && popup.windowHandle()->isExposed(); },
                 [&] {
                     clickInsideAndOutside();
                     popup.hide();
                 });
            popup.move(350, 400);
            popup.cPopup();
        }
    }
};

ZINTRA_TEST_MAIN(WindowDesktopTest)
#include "WindowDesktopTest.moc"
