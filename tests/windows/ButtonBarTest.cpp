#include "support/TestSupport.h"

#include <Zintra/RUXCustomMainWindow.h>
#include <Zintra/RUXCustomPushButton.h>

#include <QPointer>
#include <QScreen>

using Window = RUXCustomMainWindow;

namespace {

QStringList textsOf(const Window &window)
{
    QStringList texts;
    for (int index = 0; index < window.cButtonCount(); ++index)
        texts << window.cButton(index)->text();
    return texts;
}

void click(const Window &window, int index)
{
    QTest::mouseClick(window.cButton(index), Qt::LeftButton);
}

} // namespace

class ButtonBarTest : public QObject
{
    Q_OBJECT

private slots:
    void init() { TestSkin::use({}, {{"RUXCustom_CancelBtn_Background", "#ff0000"}}); }

    void reportsClicks_data()
    {
        QTest::addColumn<int>("buttons");
        QTest::addColumn<int>("index");
        QTest::addColumn<int>("result");
        const int all = Window::ButtonOK | Window::ButtonCancel | Window::ButtonCustom;
        QTest::newRow("custom only reports") << all << 1 << -1;
        QTest::newRow("OK follows the custom ones") << all << 2 << 1;
        QTest::newRow("Cancel is last") << all << 3 << 0;
        QTest::newRow("OK alone") << int(Window::ButtonOK) << 0 << 1;
        QTest::newRow("Cancel alone") << int(Window::ButtonCancel) << 0 << 0;
    }

    void reportsClicks()
    {
        QFETCH(int, buttons);
        QFETCH(int, index);
        Window window;
        window.cAddCustomButtons({"A", "B"});
        window.cSetButtons(Window::Buttons(buttons));
        const QSignalSpy clicks(&window, &Window::cSigButtonClick);
        when([&] { return window.isVisible(); },
             [&] {
                 click(window, index);
                 window.hide();
             });
        QTEST(window.exec(), "result");
        QCOMPARE(clicks.size(), 1);
        QCOMPARE(clicks[0][0].toInt(), index);
    }

    void alignsButtons_data()
    {
        QTest::addColumn<int>("align");
        QTest::addColumn<int>("x");
        QTest::newRow("left") << int(Qt::AlignLeft) << 10;
        QTest::newRow("centre") << int(Qt::AlignCenter) << 121;
        QTest::newRow("any other is right") << int(Qt::AlignHCenter) << 232;
    }

    void alignsButtons()
    {
        QFETCH(int, align);
        QFETCH(int, x);
        Window window;
        window.cSetCentralWidget(new QWidget);
        window.resize(400, 200);
        QVERIFY(showWindow(&window));
        QCOMPARE(window.cButtonCount(), 0);

        window.cSetEnableButtonBar(true);
        window.cSetButtonsAlign(Qt::AlignmentFlag(align));
        window.show();
        QTRY_COMPARE(window.cButton(0)->x(), x);
        QCOMPARE(window.cButton(1)->x(), x + 74 + 10);
        QVERIFY(window.cButton(1)->isVisible());

        window.cSetEnableButtonBar(false);
        window.show();
        QVERIFY(!window.cButton(1)->isVisible());
    }

    void takesItsLookFromTheWindow()
    {
        TestSkin::use(
            TestSkin::style("RUXCustomMainWindow", {{"ButtonMinWidth", "100"},
                                                    {"ButtonMinHieght", "30"},
                                                    {"ButtonMainSelector", "Main"},
                                                    {"ButtonSubSelector", "Sub"},
                                                    {"ButtonBarTopMargin", "5"},
                                                    {"ButtonBarBottomMargin", "7"},
                                                    {"ButtonBarSplitLine", "1"},
                                                    {"ButtonBarBackgroundColor", "#00ff00"}}));
        Window window;
        window.cSetButtons(Window::ButtonOK | Window::ButtonCancel);
        window.cAddCustomButtons({"A", "B"});
        window.cSetMainButton(1);
        QVERIFY(showWindow(&window));

        QStringList selectors;
        for (int index = 0; index < 4; ++index)
            selectors << window.cButton(index)->cStyleSelector();
        QCOMPARE(selectors, QStringList({"Sub", "Main", "Main", "Sub"}));
        QCOMPARE(window.cButton(0)->geometry(), QRect(10, 5, 100, 30));
        QCOMPARE(boundsOf(snapshot(&window), Qt::green), QRect(0, 32 + 1, 450, 5 + 30 + 7));
    }

    void fallsBackWithoutAttributes()
    {
        Window window;
        window.cSetButtons(Window::ButtonCancel);
        window.cAddCustomButtons({"", "", QString(100000, 'x')});
        QVERIFY(showWindow(&window));
        QCOMPARE(window.cButton(0)->size(), QSize(74, 24));
        QCOMPARE(window.cButton(1)->cStyleSelector(), "GrayWhite");
        QCOMPARE(window.cButton(1)->cBackgroundColor().style(), Qt::NoBrush);
        QCOMPARE(window.cButton(2)->width(), window.screen()->size().width());
        QCOMPARE(window.cButton(3)->cBackgroundColor().color(), QColor(Qt::red));
        QVERIFY(!window.cButton(-1) && !window.cButton(4));
    }

    void renamesButtons()
    {
        Window window;
        window.cSetEnableButtonBar(true);
        window.show();
        window.cResetCustomButtonNames({"Yes", "No", "Surplus"});
        QCOMPARE(textsOf(window), QStringList({"Yes", "No"}));
        sendLanguageChange();

        window.cAddCustomButtons({"A", "B"});
        window.show();
        window.cResetCustomButtonNames({"1", "2", "3"});
        window.cResetCustomButtonNames({"A much longer name"});
        QCOMPARE(textsOf(window), QStringList({"A much longer name", "B", "OK", "Cancel"}));
        QVERIFY(window.cButton(0)->width() > 74);
    }

    void receiverMayReplaceTheButtons()
    {
        Window window;
        window.cSetButtons(Window::ButtonOK);
        window.cAddCustomButtons({"A", "B"});
        QVERIFY(showWindow(&window));
        connect(&window, &Window::cSigButtonClick, [&] {
            window.cAddCustomButtons({"C"});
            window.show();
        });

        const QPointer<QWidget> old = window.cButton(1);
        click(window, 1); // afterwards this is the index of OK
        QVERIFY(window.isVisible());
        QCOMPARE(textsOf(window), QStringList({"C", "OK"}));
        QTRY_VERIFY(!old);
    }

    void receiverMayDeleteTheWindow()
    {
        const QPointer<Window> window = new Window;
        window->cSetButtons(Window::ButtonOK);
        QVERIFY(showWindow(window));
        connect(window, &Window::cSigButtonClick, [&] { delete window; });
        click(*window, 0);
        QVERIFY(!window);
    }
};

ZINTRA_TEST_MAIN(ButtonBarTest)
#include "ButtonBarTest.moc"
