/*
 * Tests how a frame paints its background, images, borders, rounded corners and mask, by counting
 * on exact pixels. Box loads a skin with the given attributes and sets a size, 40 by 30 unless
 * told otherwise; the tests then take a picture and compare single pixels or the bounds of one
 * colour. White stands for what was left unpainted. ObjectParameter holds the flags that decide
 * which attributes are painted, so a value without its flag has no effect on the picture.
 */
#include "support/TestSupport.h"

#include <Zintra/RUXCustomWidget.h>

using namespace RUXCustom;
using TestSkin::Texts;

namespace {

const QColor kPaper = Qt::white;
const QColor kRed = Qt::red;
const QColor kBlue = Qt::blue;

class Box : public RUXCustomFrame
{
public:
    // The skin is loaded after the base class was built, so the frame has to take its attributes
    // from a change of skin. A later Box puts another skin in place of this one.
    explicit Box(const Texts &attributes, QSize size = {40, 30})
    {
        TestSkin::use(TestSkin::style("RUXCustomFrame", attributes));
        resize(size);
    }

    using RUXCustomObject::cGetBorderParameter;
    using RUXCustomObject::cResizeEvent;
};

} // namespace

class BoxPaintingTest : public QObject
{
    Q_OBJECT

private slots:
    void fillsWhatTheFlagsSay_data()
    {
        QTest::addColumn<QString>("flags");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QColor>("corner");
        QTest::addColumn<QColor>("centre");
        QTest::newRow("no flag") << "0" << QSize(40, 30) << kPaper << kPaper;
        // The radius of 10 is present in every row, but without its flag the corners stay square
        // and red.
        QTest::newRow("radii need their flag") << "6" << QSize(40, 30) << kRed << kRed;
        QTest::newRow("rounded") << "10" << QSize(40, 30) << kPaper << kRed;
        // Two radii of 10 need 20 pixels. With 15 in width, or in height in the next row, the
        // corners are not rounded at all.
        QTest::newRow("radii wider than the box") << "10" << QSize(15, 30) << kRed << kRed;
        QTest::newRow("radii higher than the box") << "10" << QSize(40, 15) << kRed << kRed;
        QTest::newRow("base image") << "64" << QSize(40, 30) << kBlue << kBlue;
        // The flags are added up: 66 is the 64 of the row above and 2. The colour then wins over
        // the base image.
        QTest::newRow("colour before base image") << "66" << QSize(40, 30) << kRed << kRed;
    }

    void fillsWhatTheFlagsSay()
    {
        QFETCH(QString, flags);
        QFETCH(QSize, size);
        Box box({{"ObjectParameter", flags},
                 {"BackgroundColor", "#ff0000"},
                 {"BaseBackgroundImage", TestSkin::image({2, 2}, kBlue)},
                 {"BorderRadius:AllCorner", "10"}},
                size);
        const QImage image = snapshot(&box);
        const QRect rect = box.rect();
        for (const QPoint corner :
             {rect.topLeft(), rect.topRight(), rect.bottomLeft(), rect.bottomRight()})
            QTEST(image.pixelColor(corner), "corner");
        QTEST(image.pixelColor(rect.center()), "centre");
    }

    void alignsTheImageOverTheColor()
    {
        // An image of 10 by 6 in 40 by 30 is centred at ((40 - 10) / 2, (30 - 6) / 2) = (15, 12),
        // the result without an alignment. At the right and bottom it begins at (30, 24).
        const std::pair<QString, QPoint> cases[] = {
            {"", {15, 12}}, {"24", {0, 0}}, {"66", {30, 24}}};
        for (const auto &[alignment, position] : cases) {
            Box box({{"ObjectParameter", "3"},
                     {"BackgroundColor", "#ff0000"},
                     {"BackgroundImage", TestSkin::image({10, 6}, kBlue)},
                     {"Alignment", alignment}});
            QCOMPARE(boundsOf(snapshot(&box), kBlue), QRect(position, QSize(10, 6)));
        }
    }

    void drawsEachEdgeWithItsOwnWidthAndColor()
    {
        Box box({{"ObjectParameter", "20"},
                 {"BorderWidth:AllEdge", "2"},
                 {"BorderWidth:Right", "5"},
                 {"BorderWidth:Top", "0"},
                 {"BorderColor:AllEdge", "#ff0000"},
                 {"BorderColor:Bottom", "#0000ff"}});
        const QImage image = snapshot(&box);
        // An edge with its own width takes that instead of the common 2. Left 2 and right 5 leave
        // 40 - 7 = 33 pixels across; top 0 and bottom 2 leave 28 down.
        QCOMPARE(boundsOf(image, kPaper), QRect(2, 0, 33, 28));
        QCOMPARE(image.pixelColor(0, 10), kRed);
        QCOMPARE(image.pixelColor(39, 10), kRed);
        QCOMPARE(image.pixelColor(20, 29), kBlue);
    }

    void roundsOnlyTheCornerNamed()
    {
        Box box({{"ObjectParameter", "30"},
                 {"BackgroundColor", "#ff0000"},
                 {"BorderWidth:AllEdge", "2"},
                 {"BorderColor:AllEdge", "#0000ff"},
                 {"BorderRadius:RightTop", "10"}});
        const QRect uncovered = boundsOf(snapshot(&box), kPaper);
        // Whatever stays white must lie in the 10 by 10 square at the top right, which proves the
        // other three corners filled.
        QVERIFY(uncovered.isValid() && QRect(30, 0, 10, 10).contains(uncovered));
    }

    void clipsABorderImageToTheRoundedOutline()
    {
        Box box({{"ObjectParameter", "36"},
                 {"BorderImage", TestSkin::image({9, 9}, kBlue)},
                 {"BorderWidth:AllEdge", "3"}});
        QCOMPARE(pixelAt(&box, {0, 0}), kBlue);
        box.cSetBorderRadius(10);
        // The corner's arc has its centre at (10, 10). The middle of pixel (2, 2) is 7.5 away from
        // it both ways, about 10.6 in all and thus outside the radius of 10.
        QCOMPARE(pixelAt(&box, {2, 2}), kPaper);
        QCOMPARE(pixelAt(&box, {20, 2}), kBlue);
    }

    void cutsColorRectsToTheOutline()
    {
        Box box({});
        box.cSetColorRect(0, {0, 0, 40, 10}, kRed);
        // 30 + 11 = 41 is one pixel more than the width. The whole rectangle is left out then, not
        // just the part outside.
        box.cSetColorRect(1, {30, 20, 11, 5}, kBlue); // reaches outside
        // Setting the rectangles is not enough; they need ParamColorRect as well.
        QVERIFY(boundsOf(snapshot(&box), kRed).isNull());

        box.cSetParameter(ParamColorRect);
        QCOMPARE(pixelAt(&box, {0, 0}), kRed);
        QCOMPARE(boundsOf(snapshot(&box), kRed), QRect(0, 0, 40, 10));
        QVERIFY(boundsOf(snapshot(&box), kBlue).isNull());

        box.cSetBorderRadius(8);
        QCOMPARE(pixelAt(&box, {0, 0}), kPaper);
        QCOMPARE(pixelAt(&box, {20, 0}), kRed);
    }

    void scalesAnEdgeGradientToItsStrip()
    {
        const QString diagonal = "qlineargradient(x1:0; y1:0; x2:1; y2:1**)";
        Box box({{"ObjectParameter", "20"},
                 {"BorderWidth:AllEdge", "3"},
                 {"BorderColor:AllEdge", diagonal},
                 {"BorderColor:Right", diagonal}});
        QSize radii[4];
        QBrush colours[4];
        // Null is passed for the output that is not wanted here. The arrays have four places,
        // indexed by edge and by corner.
        box.cGetBorderParameter(nullptr, radii, colours, box.rect());
        const auto end = [&](BorderEdge edge) {
            // The cast relies on the brush holding a linear gradient; any other brush would make
            // it invalid.
            return static_cast<const QLinearGradient *>(colours[edge].gradient())->finalStop();
        };
        // Left has no colour of its own and gets the common gradient unscaled, still ending at (1,
        // 1). Right has its own, stretched over a strip 3 wide and 30 high.
        QCOMPARE(end(Left), QPointF(1, 1));
        QCOMPARE(end(Right), QPointF(3, 30));
        // A corner without a radius is given as -1 by -1.
        QCOMPARE(radii[LeftTop], QSize(-1, -1));
    }

    void masksCornersWithTheCommonRadiusWhereTheyHaveNone()
    {
        Box box({{"ObjectParameter", "8"},
                 {"BorderRadius:AllCorner", "6"},
                 {"BorderRadius:RightTop", "0"},
                 {"BorderRadius:LeftBottom", "14"}});
        // Called by hand because Qt holds back the resize event of a widget that is not visible.
        box.cResizeEvent();
        // RightTop is 0 and takes the common 6: that cuts (39, 0) but keeps (37, 2), which a
        // radius of 14 would cut as well.
        QVERIFY(!box.mask().contains(QPoint(39, 0)));
        QVERIFY(box.mask().contains(QPoint(37, 2)));
        // LeftBottom keeps its own 14. A radius of 6 would leave this pixel in the mask.
        QVERIFY(!box.mask().contains(QPoint(2, 27)));

        box.resize(60, 30);
        box.cResizeEvent();
        QCOMPARE(box.mask().boundingRect(), box.rect());

        // At Qt's largest widget size no mask is set.
        box.resize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        box.cResizeEvent();
        QVERIFY(box.mask().isEmpty());
    }

    void survivesAbsurdValues()
    {
        // Covers both ends of int, a border of 12 that is wider than the 9 by 9 image, and text
        // that is no number.
        for (const char *number : {"2147483647", "-2147483648", "12", "nonsense"}) {
            // -1 has every bit set and so turns on all flags together.
            for (const char *flags : {"479", "-1"}) {
                Box box({{"ObjectParameter", flags},
                         {"BorderWidth:AllEdge", number},
                         {"BorderRadius:AllCorner", number},
                         {"Alignment", number},
                         {"BorderImage", TestSkin::image({9, 9}, kBlue)},
                         {"BackgroundImage", "no such file.png"}});
                box.cResizeEvent();
                // The size is certain beforehand; what counts is that masking and painting come to
                // an end.
                QCOMPARE(snapshot(&box).size(), box.size());
            }
        }
    }
};

ZINTRA_TEST_MAIN(BoxPaintingTest)
#include "BoxPaintingTest.moc"
