/*
 * Tests a control that shows one entry of a map from values to texts and moves through it with a
 * button at either end. step() lays the control out and clicks at one end; the tests then compare
 * the reported values, the current value and the label. Setting the map or the value is expected
 * to be silent, while a click that moves reports the new value. init() gives the buttons a blue
 * and a green image, so that their places can be found in a picture.
 */
#include "support/TestSupport.h"

#include <Zintra/RUXCustomTabCombo.h>

#include <QLabel>
#include <QPointer>

#include <limits>

namespace {

constexpr qint64 kHuge = std::numeric_limits<qint64>::max();
// QMap sorts by key, so the steps go 10, 20, kHuge. The last one shows that a value is not cut to
// 32 bits on its way.
const QMap<qint64, QString> kSizes{{10, "small"}, {20, "medium"}, {kHuge, "huge"}};

/// Clicks what is at the left end for '<', and at the right end for '>'.
void step(RUXCustomTabCombo *combo, QChar direction)
{
    // At this width the buttons of 24 pixels cover 0 to 23 and 176 to 199, so that 1 and 198 hit
    // them.
    combo->setFixedSize(200, 30);
    snapshot(combo); // lays it out
    // Nothing may use `combo` after this click, because a receiver may have deleted it.
    QTest::mouseClick(combo->childAt(direction == '<' ? 1 : 198, 15), Qt::LeftButton);
}

QLabel *labelOf(const RUXCustomTabCombo &combo)
{
    return combo.findChild<QLabel *>();
}

} // namespace

class TabComboTest : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        const auto button = [](const QColor &color, const QString &selector) {
            return TestSkin::style(
                "RUXCustomPushButton",
                {{"ObjectParameter", "1"}, {"BackgroundImage", TestSkin::image({24, 30}, color)}},
                selector);
        };
        TestSkin::use(R"(<Class Name="RUXCustomTabCombo">)" + button(Qt::blue, "LeftButton")
                      + button(Qt::green, "RightButton")
                      + TestSkin::style("RUXCustomLabel", {{"FontColor", "#ff0000"}}) + "</Class>");
    }

    void steps_data()
    {
        QTest::addColumn<qint64>("start");
        QTest::addColumn<QString>("clicks");
        QTest::addColumn<QVector<qint64>>("values");
        // The suffix matters: QtTest checks the type of each cell, and a plain 10 would be an int
        // in a qint64 column.
        QTest::newRow("right, round") << 10LL << ">>>" << QVector<qint64>{20, kHuge, 10};
        QTest::newRow("left, round") << 10LL << "<<" << QVector<qint64>{kHuge, 20};
        // 25 is no key. The results are those of counting from index -1: one to the right is 0, so
        // 10; one to the left is -2, which wraps round three entries to 1, so 20. The next key
        // above 25 is not looked for.
        QTest::newRow("right from a stranger") << 25LL << ">" << QVector<qint64>{10};
        QTest::newRow("left from a stranger") << 25LL << "<" << QVector<qint64>{20};
    }

    void steps()
    {
        QFETCH(qint64, start);
        QFETCH(QString, clicks);
        RUXCustomTabCombo combo;
        QVector<qint64> reported;
        connect(&combo, &RUXCustomTabCombo::sigValueChanged,
                [&](qint64 value) { reported << value; });
        combo.cSetTabComboInfo(kSizes);
        combo.cSetCurrentValue(start);
        // For 25 the map's value() gives an empty string, so the label has to be blank.
        QCOMPARE(labelOf(combo)->text(), kSizes.value(start));

        for (const QChar direction : clicks)
            step(&combo, direction);
        // Also proves the setters silent, as a report from them would stand first in the list.
        QTEST(reported, "values");
        QCOMPARE(combo.cCurrentValue(), reported.last());
        QCOMPARE(labelOf(combo)->text(), kSizes.value(reported.last()));
    }

    void stepsOnlyAmongTwoOrMore()
    {
        RUXCustomTabCombo combo;
        QSignalSpy changes(&combo, &RUXCustomTabCombo::sigValueChanged);
        step(&combo, '>');
        QCOMPARE(combo.cCurrentValue(), 0);

        // A single entry becomes current at once, and both buttons leave it there without a
        // report.
        combo.cSetTabComboInfo({{7, "only"}});
        step(&combo, '<');
        step(&combo, '>');
        QCOMPARE(combo.cCurrentValue(), 7);

        combo.cSetTabComboInfo({});
        QCOMPARE(combo.cCurrentValue(), -1);
        QCOMPARE(labelOf(combo)->text(), "");
        QCOMPARE(changes.count(), 0);

        // 10 becomes current here. Had the value stayed at -1, the step would end at 10, as from
        // any stranger, and not at 20.
        combo.cSetTabComboInfo(kSizes);
        step(&combo, '>');
        QCOMPARE(combo.cCurrentValue(), 20);
    }

    void stylesAndMeasuresItsParts()
    {
        RUXCustomTabCombo combo;
        combo.cSetTabComboInfo(kSizes);
        // The buttons take their size from the 24 by 30 images; a further 20 is added to the
        // width.
        QCOMPARE(combo.sizeHint(), QSize(labelOf(combo)->sizeHint().width() + 2 * 24 + 20, 30));

        combo.setFixedSize(200, 30);
        const QImage image = snapshot(&combo);
        QCOMPARE(boundsOf(image, Qt::blue), QRect(0, 0, 24, 30));
        QCOMPARE(boundsOf(image, Qt::green), QRect(176, 0, 24, 30));
        QVERIFY(inkBoundsOf(image, Qt::red).contains(100, 15));
    }

    void mayBeDeletedByAReceiver()
    {
        QPointer<RUXCustomTabCombo> combo = new RUXCustomTabCombo;
        combo->cSetTabComboInfo(kSizes);
        // The control dies while one of its own buttons is still handling the click.
        connect(combo, &RUXCustomTabCombo::sigValueChanged, [&] { delete combo; });
        step(combo, '>');
        QVERIFY(!combo);
    }
};

ZINTRA_TEST_MAIN(TabComboTest)
#include "TabComboTest.moc"
