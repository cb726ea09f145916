/*
 * Checks how a label takes font, colours, images and border from the skin, from setters and from
 * the mouse state, and how a line widget paints solid and dotted lines. Colours are read in two
 * ways: textColor() asks the palette, while the snapshot tests look at what is really painted,
 * which a style sheet can change. Skins are replaced in the middle of several tests to see that
 * living widgets follow. Since the skin is shared by the whole program, init() empties it before
 * each test.
 */
#include "support/TestSupport.h"

#include <Zintra/RUXCustomLabel.h>
#include <Zintra/RUXCustomLineWidget.h>

#include <QPointer>

using namespace RUXCustom;

namespace {

void useLabelStyle(const TestSkin::Texts &attributes, const TestSkin::Texts &colors = {})
{
    TestSkin::use(TestSkin::style("RUXCustomLabel", attributes), colors);
}

QColor textColor(const QLabel &label)
{
    // Goes through the label's own role, because a widget may be set to draw its text with another
    // one than WindowText.
    return label.palette().color(label.foregroundRole());
}

// Delivers the event at once and without a real mouse pointer, so the hover state changes exactly
// when a test says so.
void send(QWidget *widget, QEvent::Type type)
{
    QEvent event(type);
    QApplication::sendEvent(widget, &event);
}

} // namespace

/// The label and the line widget.
class LabelTest : public QObject
{
    Q_OBJECT

private slots:
    void init() { TestSkin::use(""); }

    void takesTheFontAtOnceAndTheColoursLater()
    {
        useLabelStyle(
            {{"FontSize", "21"}, {"FontColor", "#ff0000"}, {"BackgroundColor", "#0000ff"}});
        RUXCustomLabel label("Text");
        QCOMPARE(label.font().pixelSize(), 21);
        // The constructor has applied the font size but not yet the colours; choosing a style does
        // that.
        QVERIFY(textColor(label) != Qt::red);

        label.cSetStyleSelector(Default);
        QCOMPARE(textColor(label), QColor(Qt::red));
        QCOMPARE(label.palette().color(label.backgroundRole()), QColor(Qt::blue));
        // The background colour is in the palette, yet Qt is not asked to fill the widget with it.
        QVERIFY(!label.autoFillBackground());
    }

    void changesUnderTheMouse()
    {
        useLabelStyle({{"FontColor", "#ff0000"},
                       {"BackgroundImage", TestSkin::image({8, 8}, Qt::blue)},
                       {"BackgroundImage:Hover", TestSkin::image({8, 8}, Qt::green)}});
        RUXCustomLabel label;
        label.resize(8, 8);
        send(&label, QEvent::Enter);
        // The skin has no font colour for Hover, so the one without a state stays in use.
        QCOMPARE(textColor(label), QColor(Qt::red));
        QCOMPARE(pixelAt(&label, {4, 4}), QColor(Qt::green));
        send(&label, QEvent::Leave);
        QCOMPARE(pixelAt(&label, {4, 4}), QColor(Qt::blue));

        // A value for a state that is not current is stored and shows up with the next Enter.
        label.cSetFontColor("#00ffff", Hover);
        QCOMPARE(textColor(label), QColor(Qt::red));
        send(&label, QEvent::Enter);
        QCOMPARE(textColor(label), QColor(Qt::cyan));
    }

    void showsValuesFromCodeAtOnceAndAfterASkinChange()
    {
        useLabelStyle({}, {{"ink", "#ff0000"}});
        RUXCustomLabel label("HH");
        label.resize(60, 30);
        // The name after the prefix is looked up in the skin's colours. It is looked up again
        // after a skin change, which is why the same label turns from red to yellow below.
        label.cSetFontColor("RUX_DB_COLOR_ink");
        label.cSetBackgroundColor("#0000ff");
        label.cSetBorderWidth(2);
        label.cSetBorderColor("#00ff00");
        label.cSetFontSize(20);
        QVERIFY(inkBoundsOf(snapshot(&label), Qt::red).isValid());
        QCOMPARE(pixelAt(&label, {55, 15}), QColor(Qt::blue));
        // With a border of 2 in a width of 60, column 58 is the first one of the right border, and
        // 55 is still inside.
        QCOMPARE(pixelAt(&label, {58, 15}), QColor(Qt::green));

        // The image file does not exist, and the text must be painted all the same.
        useLabelStyle({{"BackgroundImage", "no such file.png"}}, {{"ink", "#ffff00"}});
        QVERIFY(inkBoundsOf(snapshot(&label), Qt::yellow).isValid());

        label.cSetBackgroundImage(TestSkin::image({10, 10}, Qt::cyan));
        // The image is not scaled but centred: (60 - 10) / 2 = 25 and (30 - 10) / 2 = 10.
        QCOMPARE(boundsOf(snapshot(&label), Qt::cyan), QRect(25, 10, 10, 10));
    }

    void leavesTheHostsColourAloneWhereNoAttributeSpeaks()
    {
        useLabelStyle({{"FontColor", "#ff0000"}});
        RUXCustomLabel label("Text");
        label.cSetStyleSelector(Default);
        // The red came from the skin. With the attribute gone, the foreground belongs to the host,
        // and the two updates below must not write over its green.
        useLabelStyle({});
        QPalette palette = label.palette();
        palette.setColor(label.foregroundRole(), Qt::green);
        label.setPalette(palette);

        label.cSetBackgroundColor("#0000ff");
        send(&label, QEvent::Enter);
        QCOMPARE(textColor(label), QColor(Qt::green));
    }

    void keepsItsColoursWhenAnAncestorSetsItsStyleSheetAgain()
    {
        useLabelStyle({{"FontColor", "#ff0000"}});
        QWidget parent;
        parent.setStyleSheet("QFrame { margin: 1px }");
        RUXCustomLabel label("HH", &parent);
        label.cSetStyleSelector(Default);
        // Polishing comes first, so that the style sheet has already dealt with the label while it
        // was red.
        parent.ensurePolished();

        useLabelStyle({{"FontColor", "#0000ff"}});
        // A new sheet on the parent polishes the children again. The label must come out of this
        // with the blue of the current skin and not with the red it had at first.
        parent.setStyleSheet("QFrame { margin: 2px }");
        QCOMPARE(textColor(label), QColor(Qt::blue));

        // A text colour in the host's sheet wins over the skin, and changing the font size must
        // not undo that. The check needs painted pixels, since the palette alone does not show
        // what the sheet does.
        parent.setStyleSheet("QLabel { color: #00ff00 }");
        label.cSetFontSize(20);
        label.adjustSize();
        QVERIFY(inkBoundsOf(snapshot(&label), Qt::green).isValid());
    }

    void elidesForGood()
    {
        RUXCustomLabel label("A text that is far too long");
        label.resize(50, 20);
        // Replaces the text itself by the shortened one. The full text is gone, so more room does
        // not bring it back.
        label.cDisplayElidedText();
        const QString elided = label.text();
        QVERIFY(elided.endsWith(QChar(0x2026)));
        QVERIFY(label.fontMetrics().horizontalAdvance(elided) <= 50);

        label.resize(500, 20);
        label.cDisplayElidedText();
        QCOMPARE(label.text(), elided);
    }

    void reportsEveryReleaseAndMayBeDeletedThen()
    {
        QWidget parent;
        QPointer<RUXCustomLabel> label = new RUXCustomLabel("Text", &parent);
        QSignalSpy clicks(label, &RUXCustomLabel::clicked);
        // The right button serves to show that clicked() does not depend on the button, and that
        // the press alone reports nothing.
        QTest::mousePress(label.data(), Qt::RightButton);
        QCOMPARE(clicks.count(), 0);
        QTest::mouseRelease(label.data(), Qt::RightButton);
        QCOMPARE(clicks.count(), 1);

        // The label is deleted while it still handles the release, so it must not use its members
        // after the signal.
        connect(label, &RUXCustomLabel::clicked, [&] { delete label; });
        QTest::mouseClick(label.data(), Qt::LeftButton);
        QVERIFY(!label);
    }

    void lineFillsItsWidgetInTheSkinsColour()
    {
        const auto useColor = [](const QString &color) {
            TestSkin::use(TestSkin::style("RUXCustomLineWidget", {{"BackgroundColor", color}}));
        };
        useColor("#ff0000");
        RUXCustomLineWidget line;
        line.setFixedSize(2, 18);
        QCOMPARE(boundsOf(snapshot(&line), Qt::red), line.rect());

        useColor("#0000ff");
        line.cSetLineType(RUXCustomLineWidget::HorizontalLine);
        line.setFixedSize(100, 2);
        QCOMPARE(boundsOf(snapshot(&line), Qt::blue), line.rect());

        useColor("");
        // Without a colour nothing is painted, and the white ground of the snapshot remains.
        QCOMPARE(boundsOf(snapshot(&line), Qt::white), line.rect());
    }

    // At a thickness of 2, dashes of 6 start at 0, 10 and 20, and a cap adds one pixel at either
    // end. The first covers 0 to 6, as its front cap is cut off, the second 9 to 16, and the third
    // starts at 19: 7, 8 and then 3 pixels up to the length of 22. In the row "shorter than thick"
    // the first dash would be 60 long, so the line looks solid.
    void dottedLine_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("pixels"); // along the line
        // Dashes of three thicknesses, and the caps take one of the two between them.
        QTest::newRow("horizontal") << QSize(22, 2) << 1 << "#######..########..###";
        QTest::newRow("vertical") << QSize(2, 12) << 0 << "#######..###";
        QTest::newRow("shorter than thick") << QSize(10, 20) << 1 << "##########";
        QTest::newRow("no thickness") << QSize(10, 0) << 1 << "";
    }

    void dottedLine()
    {
        QFETCH(QSize, size);
        QFETCH(int, type);
        QWidget parent;
        parent.resize(30, 30);
        RUXCustomLineWidget line(&parent);
        line.setFixedSize(size);
        line.cSetLineType(RUXCustomLineWidget::LineType(type));
        line.cSetIsDottedLine(true);
        line.cSetBackgroundColor("#ff0000");

        // Takes the parent, which is larger than the line, so that paint beyond the line's end
        // would be seen too. The expected string is padded to the same 30 pixels.
        const QImage image = snapshot(&parent);
        QString drawn;
        for (int i = 0; i < 30; ++i)
            drawn += image.pixelColor(type ? QPoint(i, 0) : QPoint(0, i)) == Qt::red ? '#' : '.';
        QFETCH(QString, pixels);
        QCOMPARE(drawn, pixels.leftJustified(30, '.'));
    }
};

ZINTRA_TEST_MAIN(LabelTest)
#include "LabelTest.moc"
