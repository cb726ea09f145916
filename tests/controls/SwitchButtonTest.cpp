/*
 * Tests a row of push buttons of which one is chosen, by painting the segments and reading the
 * choice from their colours. useSegmentStyle() makes a checked segment blue and an unchecked one
 * green, and picture() turns that into text such as "a [b] c", so it depends on that skin being in
 * use. The tests cover what a click reports, what new names do to the chosen index, the rounding
 * and size of the row, and a receiver that rebuilds or deletes the button during its signal.
 */
#include "support/TestSupport.h"

#include <Zintra/RUXCustomPushButton.h>
#include <Zintra/RUXCustomSwitchButton.h>

#include <QLayout>
#include <QPointer>

namespace {

// Takes the segment from the layout. `index` must be below the layout's count, since itemAt()
// gives null past the end, and the cast is not checked at run time.
RUXCustomPushButton *segment(const RUXCustomSwitchButton &button, int index)
{
    return static_cast<RUXCustomPushButton *>(button.layout()->itemAt(index)->widget());
}

/// The segments' texts, the one that is painted as chosen in brackets.
QString picture(RUXCustomSwitchButton &button)
{
    QStringList texts;
    for (int i = 0; i < button.layout()->count(); ++i) {
        RUXCustomPushButton *each = segment(button, i);
        const bool chosen = boundsOf(snapshot(each), Qt::blue).isValid();
        texts << (chosen ? '[' + each->text() + ']' : each->text());
    }
    return texts.join(' ');
}

// Nests the segment styles in `parentClass`, so that they are meant for push buttons inside that
// class. The radii go to Default and the two colours to `selector`; with "Wide" a segment has to
// combine both.
void useSegmentStyle(const QString &parentClass, const QString &selector)
{
    const auto style = [](const TestSkin::Texts &attributes, const QString &name) {
        return TestSkin::style("RUXCustomPushButton", attributes, name);
    };
    TestSkin::Texts rounded{{"ObjectParameter", "10"}};
    for (const QString corner : {"LeftTop", "RightTop", "LeftBottom", "RightBottom"})
        rounded.insert("BorderRadius:" + corner, "8");
    TestSkin::use(QString(R"(<Class Name="%1">)").arg(parentClass) + style(rounded, "Default")
                  + style({{"BackgroundColor", "#0000ff"}}, selector + ":Checked")
                  + style({{"BackgroundColor", "#00ff00"}}, selector + ":UnChecked") + "</Class>");
}

} // namespace

// Q_OBJECT gives this class a name of its own in the meta-object. Without it className() would
// still say RUXCustomSwitchButton, and styles filed under DerivedSwitch would not match.
class DerivedSwitch : public RUXCustomSwitchButton
{
    Q_OBJECT
};

class SwitchButtonTest : public QObject
{
    Q_OBJECT

private slots:
    void init() { useSegmentStyle("RUXCustomSwitchButton", "Default"); }

    void reportsEveryClickAndNothingElse()
    {
        RUXCustomSwitchButton button;
        QVector<int> reported;
        connect(&button, &RUXCustomSwitchButton::checkedChanged, [&](int i) { reported << i; });
        button.cSetButtonNames({"a", "b", "c"});
        // Index 0 is chosen from the start. Neither this nor cSetCheckIndex() may show up in
        // `reported`.
        QCOMPARE(picture(button), "[a] b c");
        button.cSetCheckIndex(1);
        QCOMPARE(picture(button), "a [b] c");

        QTest::mouseClick(segment(button, 2), Qt::LeftButton);
        // The second click changes nothing in the picture but is reported too, hence the two
        // entries {2, 2}.
        QTest::mouseClick(segment(button, 2), Qt::LeftButton);
        QCOMPARE(picture(button), "a b [c]");
        QCOMPARE(button.cCheckedIndex(), 2);
        QCOMPARE(reported, QVector({2, 2}));
    }

    void keepsItsIndexThroughNewNames()
    {
        RUXCustomSwitchButton button;
        // The index is kept although there is no segment yet. Two names leave it past the end, so
        // none is painted as chosen; with three names it falls on "e".
        button.cSetCheckIndex(2);
        button.cSetButtonNames({"a", "b"});
        QCOMPARE(picture(button), "a b");
        button.cSetButtonNames({"c", "d", "e"});
        QCOMPARE(picture(button), "c d [e]");
        // Segments of the earlier names must no longer be children, even if their deletion is put
        // off.
        QCOMPARE(button.findChildren<QAbstractButton *>().size(), 3);

        // Renaming keeps the segments: missing names leave the old texts, and surplus names such
        // as "j" add nothing.
        button.cRenameButtons({"f"});
        QCOMPARE(picture(button), "f d [e]");
        button.cRenameButtons({"g", "h", "i", "j"});
        QCOMPARE(picture(button), "g h [i]");
    }

    void stylesSegmentsUnderItsOwnClassAndSelector()
    {
        // Replaces the skin from init(), so a lookup under the base class would find no colours.
        useSegmentStyle("DerivedSwitch", "Wide");
        DerivedSwitch button;
        button.cSetStyleSelector("Wide");
        button.cSetButtonNames({"a", "b"});
        QCOMPARE(picture(button), "[a] b");
    }

    void roundsOnlyTheOuterCorners()
    {
        for (int count = 1; count <= 3; ++count) {
            RUXCustomSwitchButton button;
            button.cSetButtonNames(QStringList({"", "", ""}).mid(0, count));
            // With no segment chosen the whole row is green, and one colour is enough for the
            // checks below.
            button.cSetCheckIndex(-1);
            button.setFixedSize(60 * count, 30);
            const QImage image = snapshot(&button);
            for (int i = 0; i < count; ++i) {
                QCOMPARE(segment(button, i)->geometry(), QRect(60 * i, 0, 60, 30));
                for (const int y : {0, 29}) {
                    // With two segments, x = 0 and x = 119 are rounded off and not green, while 59
                    // and 60, where the segments meet, are. A single segment is rounded on both
                    // sides.
                    QCOMPARE(image.pixelColor(60 * i, y) == Qt::green, i > 0);
                    QCOMPARE(image.pixelColor(60 * i + 59, y) == Qt::green, i < count - 1);
                }
            }
        }
    }

    void leavesEverySegmentTheRoomOfTheLargest()
    {
        RUXCustomSwitchButton button;
        QCOMPARE(button.sizeHint(), QSize(0, 0));
        button.cSetButtonNames({"a", "the widest", "two\nlines"});
        // Width and height may come from different segments: here the second is the widest and the
        // third, with two lines, the highest.
        QCOMPARE(button.sizeHint(), QSize(3 * segment(button, 1)->sizeHint().width(),
                                          segment(button, 2)->sizeHint().height()));
    }

    void mayBeRebuiltOrDeletedByAReceiver()
    {
        QPointer<RUXCustomSwitchButton> button = new RUXCustomSwitchButton;
        button->cSetButtonNames({"a", "b"});
        QVERIFY(showWindow(button));
        const QPointer<QWidget> sending = segment(*button, 1);
        connect(button, &RUXCustomSwitchButton::checkedChanged, [&](int index) {
            // Index 1 replaces the very segment that is sending the signal; index 0 deletes the
            // whole button.
            if (index == 1)
                button->cSetButtonNames({"c", "d", "e"});
            else
                delete button;
        });

        QTest::mouseClick(sending.data(), Qt::LeftButton);
        // The clicked segment is hidden at once but lives until the event loop runs, as it is
        // still handling the click.
        QVERIFY(sending && !sending->isVisible());
        QTRY_VERIFY(!sending);
        QCOMPARE(picture(*button), "c [d] e");

        QTest::mouseClick(segment(*button, 0), Qt::LeftButton);
        QVERIFY(!button);
    }
};

ZINTRA_TEST_MAIN(SwitchButtonTest)
#include "SwitchButtonTest.moc"
