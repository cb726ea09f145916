/*
 * Covers a frameless dock widget and the title bar made for it. Fresh colours are set before each
 * test, and results are read from pixels, geometry, tooltips and signals. The bar is tried without
 * a parent, inside a dock and inside a plain widget, because its size hint and its close button
 * depend on what it belongs to. Several tests never show the bar and ask for visibility relative
 * to it.
 */
#include "support/TestSupport.h"

#include <Zintra/RUXCustomDockTitleBar.h>
#include <Zintra/RUXCustomDockWidget.h>
#include <Zintra/RUXCustomPushButton.h>

#include <QAction>
#include <QLabel>
#include <QMainWindow>
#include <QPointer>
#include <QTranslator>

using TitleBar = RUXCustomDockTitleBar;

namespace {

void useColors(const QString &dockBackground)
{
    // Only the dock's background varies. The blue bar and red label let pixel checks tell the
    // parts apart.
    TestSkin::use("", {{"RUXCustom_DockWidget_Background", dockBackground},
                       {"RUXCustom_DockTitleBar_Background", "#0000ff"},
                       {"RUXCustom_DockTitleBarLabel_Font", "#ff0000"}});
}

RUXCustomPushButton *buttonWithTip(const QWidget &bar, const QString &toolTip)
{
    // Buttons are found by their current tooltip, which changes on collapsing and on a language
    // change, so a button has to be looked up by the text it shows at that moment. The result is
    // null if none matches.
    for (RUXCustomPushButton *button : bar.findChildren<RUXCustomPushButton *>()) {
        if (button->toolTip() == toolTip)
            return button;
    }
    return nullptr;
}

class ShoutingTranslator : public QTranslator
{
public:
    // With no file loaded, QTranslator calls itself empty, and Qt would then announce no language
    // change on installing it.
    bool isEmpty() const override { return false; }
    QString translate(const char *context, const char *text, const char *, int) const override
    {
        // A null string means no translation, so other contexts keep their source text.
        return qstrcmp(context, "RUXCustomDockTitleBar") == 0 ? QString(text).toUpper() : QString();
    }
};

} // namespace

/// The dock widget and its title bar.
class DockTest : public QObject
{
    Q_OBJECT

private slots:
    void init() { useColors("#00ff00"); }

    void dockIsAFramelessWindowInItsFirstColour()
    {
        QWidget parent;
        RUXCustomDockWidget dock("Layers", &parent, Qt::Tool);
        // The Qt::Tool passed in is dropped in favour of the dock's own flags.
        QCOMPARE(dock.windowFlags(), Qt::Window | Qt::FramelessWindowHint);
        QCOMPARE(dock.windowTitle(), "Layers");
        QCOMPARE(dock.toggleViewAction()->text(), "Layers");

        dock.resize(100, 100);
        // Colours changed after construction must not reach this dock, so it still paints green.
        useColors("#ffff00");
        QCOMPARE(dock.grab().toImage().pixelColor(50, 80), QColor(Qt::green));
    }

    void dockIsNotDraggedButFloatsOnADoubleClick()
    {
        QMainWindow window;
        RUXCustomDockWidget dock;
        dock.setTitleBarWidget(new TitleBar);
        dock.setWidget(new QWidget);
        window.setCentralWidget(new QWidget);
        window.addDockWidget(Qt::LeftDockWidgetArea, &dock);
        window.resize(400, 300);
        QVERIFY(showWindow(&window));

        const QPoint onTitle(60, 8);
        QTest::mousePress(&dock, Qt::LeftButton, {}, onTitle);
        dragTo(&dock, {160, 120});
        // Checked before the release, because a drag that took hold would already float the dock.
        QVERIFY(!dock.isFloating());
        QTest::mouseRelease(&dock, Qt::LeftButton, {}, {160, 120});

        QTest::mouseDClick(&dock, Qt::LeftButton, {}, onTitle);
        QVERIFY(dock.isFloating());
    }

    void titleBarLaysOutAndPaintsItsRow()
    {
        TitleBar bar;
        bar.SetTitle("Layers");
        bar.resize(200, 20);
        const QImage image = snapshot(&bar);
        const QLabel *title = bar.findChild<QLabel *>();
        QCOMPARE(image.pixelColor(1, 1), QColor(Qt::blue));
        QCOMPARE(title->x(), 14);
        QCOMPARE(title->font().pixelSize(), 14);
        QVERIFY(title->geometry().contains(inkBoundsOf(image, Qt::red)));
        // The buttons are 16 pixels square and centred in the height: (20 - 16) / 2 = 2. Close
        // ends at 158 + 16 = 174, where Collapse starts, which leaves 10 pixels on the right.
        QCOMPARE(buttonWithTip(bar, "Close")->geometry(), QRect(158, 2, 16, 16));
        QCOMPARE(buttonWithTip(bar, "Close")->cStyleSelector(), "DockTitleBarClose");
        QCOMPARE(buttonWithTip(bar, "Collapse")->geometry(), QRect(174, 2, 16, 16));
    }

    void titleBarTurnsWithItsDock()
    {
        QCOMPARE(TitleBar().sizeHint(), QSize(200, 17));
        QDockWidget dock;
        const TitleBar bar(&dock);
        QCOMPARE(bar.sizeHint(), QSize(200, 17));
        // The feature is set after the bar was built, so the hint has to be worked out when asked.
        dock.setFeatures(QDockWidget::DockWidgetVerticalTitleBar);
        QCOMPARE(bar.sizeHint(), QSize(17, 200));
    }

    void titleBarShowsTheChosenButtons()
    {
        TitleBar bar;
        const auto shownWith = [&](TitleBar::TitleControls controls) {
            bar.cSetTitleControls(controls);
            QStringList shown;
            for (const QWidget *button : bar.findChildren<RUXCustomPushButton *>()) {
                // The bar is not shown here, so isVisible() would be false for each button.
                if (button->isVisibleTo(&bar))
                    shown << button->toolTip();
            }
            return shown.join(' ');
        };
        // Hiding all wins over a button named along with it, and each call replaces the choice
        // before.
        QCOMPARE(shownWith(TitleBar::DockControlHideAll | TitleBar::DockControlClose), "");
        QCOMPARE(shownWith(TitleBar::DockControlExpand), "Collapse");
        QCOMPARE(shownWith(TitleBar::DockControlClose), "Close");
    }

    void titleBarCollapsesAndExpands()
    {
        QPointer<TitleBar> bar = new TitleBar;
        QVector<bool> reported;
        connect(bar, &TitleBar::SigExpandBtn, [&](bool expanded) { reported << expanded; });
        RUXCustomPushButton *button = buttonWithTip(*bar, "Collapse");
        const QLabel *title = bar->findChild<QLabel *>();

        QTest::mouseClick(button, Qt::LeftButton);
        QCOMPARE(button->toolTip(), "Expand");
        QCOMPARE(button->cStyleSelector(), "DockTitleExpand");
        QVERIFY(!title->isVisibleTo(bar));

        QTest::mouseClick(button, Qt::LeftButton);
        QCOMPARE(button->toolTip(), "Collapse");
        QCOMPARE(button->cStyleSelector(), "DockTitleCollapse");
        QVERIFY(title->isVisibleTo(bar));
        QCOMPARE(reported, QVector({false, true}));

        // The bar goes, and its button with it, while the button's click is still being handled.
        connect(bar, &TitleBar::SigExpandBtn, [&] { delete bar; });
        QTest::mouseClick(button, Qt::LeftButton);
        QVERIFY(!bar);
    }

    void titleBarClosesOnlyADock()
    {
        RUXCustomDockWidget dock;
        dock.setTitleBarWidget(new TitleBar);
        QVERIFY(showWindow(&dock));
        QTest::mouseClick(buttonWithTip(dock, "Close"), Qt::LeftButton);
        QVERIFY(!dock.isVisible());

        QWidget other;
        const TitleBar bar(&other);
        QVERIFY(showWindow(&other));
        QTest::mouseClick(buttonWithTip(bar, "Close"), Qt::LeftButton);
        QVERIFY(other.isVisible());
    }

    void titleBarTranslatesItsTips()
    {
        TitleBar bar;
        // Collapsing first shows that a new language keeps the tip of the current state instead of
        // going back to Collapse.
        bar.OnExpand();
        ShoutingTranslator translator;
        QApplication::installTranslator(&translator);
        sendLanguageChange();
        QVERIFY(buttonWithTip(bar, "CLOSE"));
        QVERIFY(buttonWithTip(bar, "EXPAND"));
    }
};

ZINTRA_TEST_MAIN(DockTest)
#include "DockTest.moc"
