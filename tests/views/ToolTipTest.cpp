#include "support/TestSupport.h"

#include "views/BalloonGeometry.h"
#include "views/RUXCustomToolTip.h"
#include "views/RUXTipLabel.h"

#include <memory>

namespace {

constexpr QPoint kPoint(400, 200);
constexpr int kForeverMs = 1000000;
constexpr int kBeyondHideDelayMs = 400;

RUXTipLabel *balloon()
{
    return RUXTipLabel::instance;
}

QStringList caughtWarnings;

} // namespace

class ToolTipTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<QWidget> owner;

    void show(const QString &text, bool forceNew, const QRect &rect = {}, QPoint point = kPoint)
    {
        RUXCustomToolTip::showText(point, text, owner.get(), rect, kForeverMs, forceNew);
    }

private slots:
    void init()
    {
        TestSkin::use({}, {{"RUXCustom_ToolTip_Background", "#0000ff"},
                           {"RUXCustom_ToolTip_Border", "#00ff00"},
                           {"RUXCustom_ToolTip_Font", "#ff0000"}});
        owner = std::make_unique<QWidget>();
        owner->setGeometry(300, 100, 200, 200);
    }

    void cleanup() { delete balloon(); }

    void paintsLinesInAMaskedBalloon()
    {
        RUXCustomToolTip::showText(kPoint, "HHHHHHHH\r\nHH", nullptr, false);
        QVERIFY(balloon()->isVisible());
        QCOMPARE(balloon()->objectName(), "RUXCustomToolTip_label");
        QCOMPARE(balloon()->size(), balloon()->sizeHint() + QSize(10, 23));

        const int arrow = balloon()->width() * 80 / 100;
        QCOMPARE(balloon()->pos(), kPoint + QPoint(-arrow, 8));
        QVERIFY(balloon()->mask().contains(QPoint(arrow, 4)));
        QVERIFY(!balloon()->mask().contains(QPoint(arrow - 8, 4)));

        const QImage image = snapshot(balloon());
        QCOMPARE(image.pixelColor(3, 20), QColor(Qt::blue));
        QVERIFY(image.pixelColor(0, 20).green() > 160);
        const int middle = (image.height() + 10) / 2;
        const QRect first = inkBoundsOf(image.copy(0, 0, image.width(), middle), Qt::red);
        const QRect second = inkBoundsOf(image.copy(0, middle, image.width(), middle), Qt::red);
        QVERIFY(second.isValid());
        QVERIFY(first.width() > 3 * second.width());
    }

    void staysOnTheScreen_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QPoint>("point");
        QTest::addColumn<QPoint>("position");
        const QSize size(100, 50);
        QTest::newRow("just fits below") << size << QPoint(400, 542) << QPoint(320, 550);
        QTest::newRow("goes above") << size << QPoint(400, 543) << QPoint(320, 477);
        QTest::newRow("right edge") << size << QPoint(795, 100) << QPoint(700, 108);
        QTest::newRow("left edge") << size << QPoint(10, 100) << QPoint(0, 108);
        QTest::newRow("fits neither way") << QSize(100, 400) << QPoint(400, 300) << QPoint(320, 0);
        QTest::newRow("too large") << QSize(900, 700) << QPoint(400, 300) << QPoint(0, -100);
    }
    void staysOnTheScreen()
    {
        QFETCH(QSize, size);
        QFETCH(QPoint, point);
        QTEST(Balloon::position(size, point, {0, 0, 800, 600}), "position");
    }

    void reusesTheBalloonUnlessForced()
    {
        show("", false);
        QVERIFY(!balloon());

        const QRect area(90, 90, 20, 20); // around kPoint
        show("One", false, area);
        const QPointer<RUXTipLabel> first = balloon();
        const QPoint place = first->pos();
        show("One", false, area, kPoint + QPoint(5, 5));
        QCOMPARE(first->pos(), place);
        show("One", false, area, kPoint + QPoint(50, 0));
        QCOMPARE(first->pos(), place + QPoint(50, 0));
        show("Two", false);
        QCOMPARE(first->text(), "Two");

        show("Two", true);
        QVERIFY(!first);
        QVERIFY(balloon()->isVisible());
    }

    void expires()
    {
        QCOMPARE(RUXTipLabel::displayTime(QString(100, 'x'), 0), 10000);
        QCOMPARE(RUXTipLabel::displayTime(QString(150, 'x'), -1), 12000);
        RUXCustomToolTip::showText(kPoint, "Brief", nullptr, {}, 20, false);
        QTRY_VERIFY(!balloon());
    }

    void hidesAfterADelay()
    {
        const QRect area(90, 90, 20, 20);
        QEvent leave(QEvent::Leave);
        const std::function<void()> causes[] = {
            [&] { show("", false); },
            [&] { QApplication::sendEvent(owner.get(), &leave); },
            [&] {
                dragTo(owner.get(), {10, 10});
            },
            [&] {
                dragTo(balloon(), {1, 30});
            },
        };
        for (const auto &cause : causes) {
            show("Tip", true, area);
            cause();
            QVERIFY(balloon()->isVisible());
            QTRY_VERIFY(!balloon());
        }

        show("Old", true, area);
        show("", false);
        show("New", false, area);
        show("", true);
        dragTo(owner.get(), area.center());
        QTest::qWait(kBeyondHideDelayMs);
        QVERIFY(balloon());
    }

    void closesAtOnceOnInputAnywhere()
    {
        QWidget other;
        show("Tip", true);
        QTest::mousePress(&other, Qt::LeftButton);
        QVERIFY(!balloon()->isVisible());

        show("Tip", false); // while the closed one awaits its deletion
        QVERIFY(balloon()->isVisible());
        turnWheel(&other, 120);
        QVERIFY(!balloon()->isVisible());
        QTRY_VERIFY(!balloon());
    }

    void itsWidgetMayBeDeleted()
    {
        show("Child of its widget", true);
        owner = std::make_unique<QWidget>();
        QVERIFY(!balloon());

        RUXCustomToolTip::showText(kPoint, "Nobody's", nullptr, true);
        show("Lent to a widget", false, {0, 0, 5, 5});
        owner.reset();
        dragTo(balloon(), {20, 20});
        QTRY_VERIFY(!balloon());
    }

    void warnsOfARectangleWithoutAWidget()
    {
        const QtMessageHandler harness =
            qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &text) {
                caughtWarnings << text;
            });
        RUXCustomToolTip::showText(kPoint, "Tip", nullptr, QRect(0, 0, 5, 5), true);
        qInstallMessageHandler(harness);

        QCOMPARE(caughtWarnings.count(
                     "RUXCustomToolTip::setTipRect: Cannot pass null widget if rect is set"),
                 1);
        QVERIFY(balloon()->isVisible());
    }
};

ZINTRA_TEST_MAIN(ToolTipTest)
#include "ToolTipTest.moc"
