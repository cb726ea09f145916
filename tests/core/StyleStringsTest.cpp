/*
 * Checks the conversions between strings and brushes in both directions: colour codes, number
 * lists, image paths, gradients and keys that refer to the colour table. The table is built once,
 * in initTestCase(), and also holds keys that run in circles, branch widely or form a long chain,
 * so lookups have to find an end by themselves.
 */
#include "support/TestSupport.h"

#include <Zintra/RUXCustom.h>

using namespace RUXCustom;

namespace {

// Above the 256 keys that are followed, so the chain can be entered on either side of that limit:
// from key 45 it is 300 - 45 + 1 = 256 keys long, from key 44 it is 257.
constexpr int kChainLength = 300;

/// The keys of a chain that leads from each to the next, and from the last to a colour.
QString chainKey(int number)
{
    return QString("Chain%1").arg(number);
}

QString gradientOf(const QString &stops)
{
    return "qlineargradient(x1:0; y1:0; x2:0; y2:1**" + stops + ')';
}

} // namespace

class StyleStringsTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        TestSkin::Texts colors{{"Red", "#ff0000"},
                               {"Alias", "RUX_DB_COLOR_Red"},
                               {"Self", "RUX_DB_COLOR_Self"},
                               {"Ping", "RUX_DB_COLOR_Pong"},
                               {"Pong", gradientOf("stop:0 #fff;stop:1 RUX_DB_COLOR_Ping;")}};
        // Each key names the next one twice, so following every branch anew would take about 2 to
        // the power of 60 lookups. Fan60 does not exist.
        for (int i = 0; i < 60; ++i) {
            const QString next = QString("RUX_DB_COLOR_Fan%1;").arg(i + 1);
            colors.insert(QString("Fan%1").arg(i), gradientOf("stop:0 " + next + "stop:1 " + next));
        }
        for (int i = 1; i < kChainLength; ++i)
            colors.insert(chainKey(i), "RUX_DB_COLOR_" + chainKey(i + 1));
        colors.insert(chainKey(kChainLength), "#00ff00");
        TestSkin::use({}, colors);
    }

    void readsColors_data()
    {
        QTest::addColumn<QString>("value");
        QTest::addColumn<Qt::BrushStyle>("style");
        QTest::addColumn<QColor>("color");
        // Without a colour the row expects an invalid QColor. That can go with a solid brush, as
        // when a channel is out of range.
        const auto row = [](const char *name, const char *value, Qt::BrushStyle style,
                            const QColor &color = {}) {
            QTest::newRow(name) << value << style << color;
        };
        row("empty", "", Qt::NoBrush);
        row("code", "#102030", Qt::SolidPattern, {16, 32, 48});
        row("code behind a blank", " #102030", Qt::SolidPattern);
        row("three numbers", " rgba(10, 20, 30) ", Qt::SolidPattern, {10, 20, 30});
        row("four numbers", "RGBA(10,20,30,40)", Qt::SolidPattern, {10, 20, 30, 40});
        row("five numbers", "rgba(10,20,30,40,50)", Qt::SolidPattern, {10, 20, 30});
        row("two numbers", "rgba(10,20)", Qt::NoBrush);
        row("cut off", "rgba", Qt::NoBrush);
        row("not a number", "rgba(x,20,30)", Qt::SolidPattern, {0, 20, 30});
        row("channel out of range", "rgba(300,20,30)", Qt::SolidPattern);
        row("alpha out of range", "rgba(1,2,3,999)", Qt::SolidPattern, {1, 2, 3});
        row("key", "RUX_DB_COLOR_red", Qt::SolidPattern, Qt::red);
        row("key of a key", "RUX_DB_COLOR_Alias", Qt::SolidPattern, Qt::red);
        row("prefix in lower case", "rux_db_color_Red", Qt::NoBrush);
        row("missing key", "RUX_DB_COLOR_Blue", Qt::NoBrush);
        row("key of itself", "RUX_DB_COLOR_Self", Qt::NoBrush);
        row("loop through a stop", "RUX_DB_COLOR_Ping", Qt::NoBrush);
        row("widely branching keys", "RUX_DB_COLOR_Fan0", Qt::LinearGradientPattern);
    }

    void readsColors()
    {
        QFETCH(QString, value);
        QTEST(string2Brush(value).style(), "style");
        QTEST(string2Color(value), "color");
    }

    // From its 45th key on, the chain is at most 256 keys long, short enough to follow.
    void answersAChainAloneByWhereItIsEntered()
    {
        // The answers must not depend on which key was asked first. The last order looks up key 45
        // and gets a colour; key 44 is one step further off and still has to give none.
        const QList<QList<int>> orders{{1, 150, 1, 44, 45}, {150, 1, 45, 44}, {45, 300, 44, 1}};
        for (const QList<int> &order : orders) {
            changeSkin();
            for (const int first : order) {
                const QBrush brush = getDataBaseColor(chainKey(first));
                QCOMPARE(brush.style(), first >= 45 ? Qt::SolidPattern : Qt::NoBrush);
            }
        }
    }

    void readsAnImagePath()
    {
        const QBrush brush = string2Brush(' ' + TestSkin::image({3, 2}, Qt::blue));
        QCOMPARE(brush.texture().size(), QSize(3, 2));
    }

    void scalesAGradientToTheSizeOfItsRect()
    {
        const QString text = gradientOf("stop:0 #ffffff;stop:1 RUX_DB_COLOR_Red;");
        bool ok = false;
        // Only the size of the rect counts: the end point goes to 1 times 40 = 40, without the
        // offset of 10.
        const QLinearGradient gradient = string2Gradient(text, {10, 10, 100, 40}, &ok);
        QVERIFY(ok);
        QCOMPARE(gradient.start(), QPointF(0, 0));
        QCOMPARE(gradient.finalStop(), QPointF(0, 40));
        QCOMPARE(gradient.stops(), QGradientStops({{0, Qt::white}, {1, Qt::red}}));
        QCOMPARE(string2Gradient(text).finalStop(), QPointF(0, 1));
    }

    void skipsMalformedStops()
    {
        // Refused are a double blank, a place outside 0 to 1, nan and a stop of three parts, so
        // only 0.5 is left.
        const QString stops = "stop:0  #fff;stop:7 #fff;stop:nan #fff;a:b:c;stop:0.5 #00ff00;";
        QCOMPARE(string2Gradient(gradientOf(stops)).stops(), QGradientStops({{0.5, Qt::green}}));
    }

    void refusesMalformedGradients()
    {
        for (const char *text : {"", "x:0;y:0;x:0;y:1", "x:0;y:0;x:0;y:1**a**b", "x:0;y:0;x:1**",
                                 "x:0;y:0;x;y:1**", "x:0;y:0;x:inf;y:1**"}) {
            // Starts as true, so that a refusal has to set it.
            bool ok = true;
            QCOMPARE(string2Gradient(text, {}, &ok), QLinearGradient());
            QVERIFY2(!ok, text);
        }
    }

    void writesBrushes()
    {
        QLinearGradient gradient(0, 0, 0.5, 1);
        QCOMPARE(gradient2String(gradient), "qlineargradient(x1:0; y1:0; x2:0.5; y2:1**)");

        // The text holds these scaled down to at most 1: 20 / 40 = 0.5 and 40 / 40 = 1. Reading
        // with a rect of 40 by 40 multiplies them back.
        gradient.setFinalStop(20, 40);
        gradient.setStops({{0, Qt::black}, {1, Qt::white}});
        const QString text = brush2String(gradient);
        QCOMPARE(text, "qlineargradient(x1:0; y1:0; x2:0.5; y2:1**"
                       "stop:0 rgba(0,0,0,255);stop:1 rgba(255,255,255,255);)");
        QCOMPARE(string2Gradient(text, {0, 0, 40, 40}), gradient);

        QCOMPARE(brush2String(QColor(1, 2, 3, 4)), "rgba(1,2,3,4)");
        // A radial gradient has no text form here and comes out as opaque black.
        QCOMPARE(brush2String(QRadialGradient()), "rgba(0,0,0,255)");
    }
};

ZINTRA_TEST_MAIN(StyleStringsTest)
#include "StyleStringsTest.moc"
