/*
 * Paints each kind of slider into an image and finds its parts again by their colours. The skin
 * from init() supplies the colours, and Canvas holds the option record, which carries positions
 * and flags into cDrawWidget() and brings the groove ends and handle rectangles back out. A test
 * sets the record, paints, and compares both the returned geometry and the coloured areas with
 * sums worked out by hand. The record survives from one paint to the next, so later steps of a
 * test build on what earlier ones set.
 */
#include "support/TestSupport.h"

#include <Zintra/RUXCustom.h>
#include <Zintra/RUXCustomSliderStyleOption.h>
#include <Zintra/RUXCustomWidget.h>

#include <QPainter>

#include <limits>

using namespace RUXCustom;

namespace {

// These colours differ from one another and from the black canvas, so the bounds of a colour are
// the bounds of the part painted in it.
const QColor kSub("#ff0000");
const QColor kAdd("#0000ff");
const QColor kHandle("#00ff00");
const QColor kPressedHandle("#008000");
const QColor kDisabledHandle("#808080");
const QColor kBalloon("#00ffff");
const QColor kCurrentBalloon("#ffff00");
const QColor kText("#ff00ff");

/// A host's own slider: an option record, painted on black.
struct Canvas : RUXCustomWidget
{
    // The size limits only the rectangle given to the painter code. The image stays 200 x 80, and
    // the record is passed by address so that the results can be read after the call.
    QImage paint(CustomWidgetType type, QSize size = {200, 30})
    {
        QImage image(200, 80, QImage::Format_RGB32);
        image.fill(Qt::black);
        QPainter painter(&image);
        cDrawWidget(type, &painter, {QPoint(), size}, &option);
        return image;
    }

    RUXCustomSliderStyleOption option;
};

// Text sizes depend on the fonts installed, so the tests measure them with the font family the
// controls use and do not fix numbers.
QSize textSize(const QString &text, int pixelSize)
{
    QFont font(globalFontFamily());
    font.setPixelSize(pixelSize);
    return QFontMetrics(font).boundingRect(text).size();
}

/// Without the tail, whose slanted edges are blended.
QRect balloonSpan(const QImage &image, const QColor &color, int top)
{
    // Only the row at top is copied, so the result has y 0 and height 1, while x stays in canvas
    // coordinates.
    return boundsOf(image.copy(0, top, image.width(), 1), color);
}

} // namespace

class SliderPainterTest : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        const auto handle = [](const QColor &color) { return TestSkin::image({16, 16}, color); };
        // AddPageColor names an entry of the colour table given last, REST, so blue in the image
        // also proves that the lookup works.
        TestSkin::use(TestSkin::style("RUXCustomWidget",
                                      {{"SliderThickness", "6"},
                                       {"BackgroundColor", "#123456"},
                                       {"SubPageColor", kSub.name()},
                                       {"AddPageColor", "RUX_DB_COLOR_REST"},
                                       {"DotCircleColor", "white"},
                                       {"HandleImage", handle(kHandle)},
                                       {"HandleImage:Pressed", handle(kPressedHandle)},
                                       {"HandleImage:Disabled", handle(kDisabledHandle)},
                                       {"TextTipFontSize", "14"},
                                       {"TextTipFontColor", kText.name()},
                                       {"ToolTipFontSize", "12"},
                                       {"ToolTipFontColor", kText.name()},
                                       {"ToolTipBackgroundColor", kBalloon.name()},
                                       {"ToolTipBackgroundColor:Pressed", kCurrentBalloon.name()}}),
                      {{"REST", kAdd.name()}});
    }

    void placesGrooveAndHandle_data()
    {
        QTest::addColumn<double>("position");
        QTest::addColumn<bool>("reverse");
        QTest::addColumn<int>("handleLeft");
        QTest::addColumn<QRect>("sub");
        QTest::addColumn<QRect>("add");
        // The groove runs from x 2 to 198 and is centred at y (30 - 6) / 2 = 12. At 0.5 the handle
        // starts at 2 + 196 * 0.5 - 8 = 92, which leaves 2 to 92 before it and 108 to 198 after
        // it.
        const QRect before(2, 12, 90, 6);
        const QRect after(108, 12, 90, 6);
        QTest::newRow("middle") << 0.5 << false << 92 << before << after;
        QTest::newRow("reversed") << 0.5 << true << 92 << after << before;
        // The same sum gives -6 at the start and 190 at the end, but the handle is held between 0
        // and 198 - 16 = 182.
        QTest::newRow("start") << 0.0 << false << 0 << QRect() << QRect(16, 12, 182, 6);
        QTest::newRow("end") << 1.0 << false << 182 << QRect(2, 12, 180, 6) << QRect();
    }

    void placesGrooveAndHandle()
    {
        QFETCH(double, position);
        QFETCH(bool, reverse);
        QFETCH(int, handleLeft);
        Canvas canvas;
        canvas.option.position1 = position;
        canvas.option.reverse = reverse;

        const QImage image = canvas.paint(DrawSliderWidget);
        QCOMPARE(canvas.option.grooveStartX, 2);
        QCOMPARE(canvas.option.grooveEndX, 198);
        QCOMPARE(canvas.option.handle1Rect, QRect(handleLeft, 7, 16, 16));
        // The rectangle handed back must be the place really painted, since it is what a host can
        // use to find the handle.
        QCOMPARE(boundsOf(image, kHandle), canvas.option.handle1Rect);
        QTEST(boundsOf(image, kSub), "sub");
        QTEST(boundsOf(image, kAdd), "add");
    }

    void leavesTheBackgroundSetFromCode()
    {
        Canvas canvas;
        canvas.paint(DrawSliderWidget);
        // Painting leaves the background marked as set from code, so the skin installed next no
        // longer changes it.
        QVERIFY(canvas.cHasParameter(ParamBackgroundColor));
        TestSkin::use(TestSkin::style("RUXCustomWidget", {{"BackgroundColor", "#654321"}}));
        QCOMPARE(canvas.cAttributeValue("BackgroundColor"), "#123456");
    }

    void fillsTheDotsAfterTheHandle()
    {
        Canvas canvas;
        canvas.cSetAttributeValue("SubPageColor", "red"); // a dot's colour, but no groove's
        canvas.cSetAttributeValue("AddPageColor", "#000000");
        canvas.option.position1 = 0.6;
        const QImage image = canvas.paint(DotSliderWidget);
        for (int dot = 0; dot < 5; ++dot) {
            const QPoint center(6 + 47 * dot, 15);
            // The centres are 6, 53, 100, 147 and 194. The handle at 0.6 is centred near 2 + 196 *
            // 0.6 = 119.6, so dots 3 and 4 lie beyond it and are filled.
            QCOMPARE(image.pixelColor(center), dot > 2 ? kSub : QColor(Qt::black));
            // Neither the red fill nor the black groove has any green in it, so green here can
            // come only from the white ring, even where its edge is blended.
            QVERIFY(image.pixelColor(center - QPoint(0, 5)).green() > 50); // the ring
        }

        // A single dot has no interval to be spaced by, and the result must equal the plain
        // slider.
        canvas.option.dotCount = 1;
        QCOMPARE(canvas.paint(DotSliderWidget), canvas.paint(DrawSliderWidget));
    }

    void fillsBetweenTwoValues()
    {
        Canvas canvas;
        // The first value is the larger one, so the fill must not rely on their order.
        canvas.option.position1 = 0.75;
        canvas.option.position2 = 0.25;
        QImage image = canvas.paint(TwoHandleSliderWidget);
        QCOMPARE(canvas.option.handle2Rect, QRect(43, 7, 16, 16));
        // The fill runs between the handles, from 43 + 16 = 59 to the other handle's left edge, 2
        // + 196 * 0.75 - 8 = 141.
        QCOMPARE(boundsOf(image, kSub), QRect(59, 12, 82, 6));
        // The rest of the groove shows on both outer sides, so its bounds span the whole length.
        QCOMPARE(boundsOf(image, kAdd), QRect(2, 12, 196, 6));

        image = canvas.paint(ProcessSliderWidget);
        // This kind marks the second value with a white dot, centred at 2 + 196 * 0.25 = 51.
        QCOMPARE(image.pixelColor(51, 15), QColor(Qt::white));
        canvas.option.showDot = false;
        // With the dot gone, the fill is seen to start at the value itself, 51, and to end at the
        // first handle, 141.
        QCOMPARE(boundsOf(canvas.paint(ProcessSliderWidget), kSub), QRect(51, 12, 90, 6));
    }

    void putsTheCurrentHandleOnTop()
    {
        Canvas canvas;
        canvas.option.position1 = 0.5;
        // The handles start at 92 and 96 and overlap by 12 pixels. The pressed one shows its full
        // width only if it is painted last.
        canvas.option.position2 = 0.52;
        canvas.option.currentHandle = 0;
        QCOMPARE(boundsOf(canvas.paint(TwoHandleSliderWidget), kPressedHandle),
                 QRect(92, 7, 16, 16));
        canvas.option.currentHandle = 1;
        QCOMPARE(boundsOf(canvas.paint(TwoHandleSliderWidget), kPressedHandle),
                 QRect(96, 7, 16, 16));
        canvas.setEnabled(false);
        // Disabled outranks pressed, so both handles turn grey and their joint bounds reach from
        // 92 to 96 + 16 = 112.
        QCOMPARE(boundsOf(canvas.paint(TwoHandleSliderWidget), kDisabledHandle),
                 QRect(92, 7, 20, 16));
    }

    void keepsBalloonsApartAndOverTheGroove()
    {
        Canvas canvas;
        RUXCustomSliderStyleOption &option = canvas.option;
        option.showToolTip = true;
        option.currentHandle = 0;
        option.value = 1000;
        option.value2 = 999;
        const int width1 = textSize("1000", 12).width() + 12;
        const int width2 = textSize("999", 12).width() + 12;
        const int room = textSize("100", 12).height() + 10;
        // Balloon and handle are centred together in the height of 80, with the balloon on top.
        const int top = (80 - room - 16) / 2;

        // Both balloons want the same place at the right end. The current one stops at the
        // groove's end, 198, and the other is pushed to its left.
        option.position1 = option.position2 = 1;
        QImage image = canvas.paint(TwoHandleSliderWidget, {200, 80});
        QCOMPARE(balloonSpan(image, kCurrentBalloon, top), QRect(198 - width1, 0, width1, 1));
        QCOMPARE(balloonSpan(image, kBalloon, top), QRect(198 - width1 - width2, 0, width2, 1));
        // The returned rectangle takes in the balloon's room above the handle, not just the
        // handle's 16 pixels.
        QCOMPARE(option.handle1Rect, QRect(182, top, 16, room + 16));
        QCOMPARE(option.handle2Rect, option.handle1Rect);
        QVERIFY(inkBoundsOf(image, kText).isValid());

        image = canvas.paint(DrawSliderWidget, {200, 80});
        // With a single handle the balloon has the normal colour, although currentHandle is still
        // 0.
        QCOMPARE(balloonSpan(image, kBalloon, top), QRect(198 - width1, 0, width1, 1));

        // The left end mirrors this: the current balloon, now the second, starts at 2 and the
        // other moves to its right.
        option.position1 = option.position2 = 0;
        option.currentHandle = 1;
        image = canvas.paint(TwoHandleSliderWidget, {200, 80});
        QCOMPARE(balloonSpan(image, kCurrentBalloon, top), QRect(2, 0, width2, 1));
        QCOMPARE(balloonSpan(image, kBalloon, top), QRect(2 + width2, 0, width1, 1));
    }

    void makesRoomForTextsAtTheEnds()
    {
        Canvas canvas;
        canvas.option.showTextTip = true;
        QVERIFY(inkBoundsOf(canvas.paint(DrawSliderWidget), kText).isNull());
        // Without texts nothing is drawn, yet room is still kept for the word High: its width plus
        // 10, after the usual 2.
        QCOMPARE(canvas.option.grooveStartX, textSize("High", 14).width() + 12);

        canvas.option.textTips = QStringList{"HH", "H"};
        const QRect ink = inkBoundsOf(canvas.paint(DrawSliderWidget), kText);
        // The wider text sets the room at both ends, so the right end, whose text is only H, gives
        // way by the width of HH too.
        const int room = textSize("HH", 14).width() + 10;
        QCOMPARE(canvas.option.grooveEndX, 198 - room);
        QVERIFY(ink.left() < 8);
        QVERIFY(ink.right() > 206 - room);
    }

    void spreadsTextsBelow()
    {
        Canvas canvas;
        canvas.option.showTextTip = true;
        canvas.option.textTipPosition = 1;
        canvas.option.textTips = QStringList{"H", "H", "H"};
        const QImage image = canvas.paint(DrawSliderWidget, {200, 80});
        const QRect handle = canvas.option.handle1Rect;
        // Handle, a gap of 6 and the text line are centred together in the height.
        QCOMPARE(handle.top(), (80 - textSize("H", 14).height() - 6 - 16) / 2);

        const QRect all = inkBoundsOf(image, kText);
        QVERIFY(all.top() >= handle.bottom() + 5);
        // The outer texts keep to the groove's ends, 2 and 197. The tolerance allows for the blank
        // margin beside a glyph and for blended edges.
        QVERIFY(qAbs(all.left() - 2) <= 2);
        QVERIFY(qAbs(all.right() - 197) <= 2);
        // The crop cuts off the outer texts, and the shift by 50 puts the result back into canvas
        // coordinates.
        const QRect middle = inkBoundsOf(image.copy(50, 0, 100, 80), kText).translated(50, 0);
        QVERIFY(qAbs(middle.center().x() - 98) <= 1);
    }

    // Nothing is compared here: the test passes if each call returns. It combines an empty skin,
    // extreme counts and thicknesses, positions that are no number or far out of range, and an
    // empty rectangle.
    void bearsBadInput()
    {
        TestSkin::use({});
        Canvas canvas;
        canvas.option.showToolTip = canvas.option.showTextTip = true;
        canvas.option.textTips = QStringList{"a", "b", "c"};
        canvas.option.dotCount = std::numeric_limits<int>::max();
        canvas.option.position1 = qQNaN();
        canvas.option.position2 = -1e300;
        for (const char *thickness : {"", "-2147483648", "2147483647"}) {
            canvas.cSetAttributeValue("SliderThickness", thickness);
            for (int type = DrawSliderWidget; type <= ProcessSliderWidget; ++type) {
                // Alternates the text position between successive kinds, so that both layouts meet
                // the bad values.
                canvas.option.textTipPosition = type % 2;
                canvas.paint(CustomWidgetType(type));
                canvas.paint(CustomWidgetType(type), {0, 0});
            }
        }

        QStyleOptionSlider foreign;
        // A plain Qt option lacks the fields the painting needs. The painter is null as well, so
        // the call has to give up before it draws.
        canvas.cDrawWidget(DrawSliderWidget, nullptr, {}, &foreign);
        canvas.cDrawWidget(DrawSliderWidget, nullptr, {}, nullptr);
    }
};

ZINTRA_TEST_MAIN(SliderPainterTest)
#include "SliderPainterTest.moc"
