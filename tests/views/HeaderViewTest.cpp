/*
 * Checks a header whose sections can sort and carry a check box, through its signals and through
 * what it paints. init() shows three sections, 100 wide and 30 high, in a header 400 wide, with
 * the cursor kept away so that nothing is hovered. The tests click at fixed positions and compare
 * snapshots, either with changedSince() against an earlier one or with boundsOf() for the colour
 * of a check box image. The section titles are empty, so pixels that change come from icons and
 * boxes.
 */
#include "support/TestSupport.h"

#include <Zintra/RUXCustomHeaderView.h>

#include <QStandardItemModel>

#include <SampleSkin.h>

#include <memory>

Q_DECLARE_METATYPE(Qt::MouseButton)

namespace {

constexpr int kSection = 100;
constexpr QPoint kFarAway(700, 500);

QPoint middleOf(int column)
{
    return {column * kSection + kSection / 2, 15};
}

} // namespace

/// The sample skin supplies the two sort images.
class HeaderViewTest : public QObject
{
    Q_OBJECT

    QStandardItemModel model{0, 3};
    std::unique_ptr<RUXCustomCheckHeaderView> header;

    void click(QPoint position, Qt::MouseButton button = Qt::LeftButton)
    {
        QTest::mouseClick(header->windowHandle(), button, {}, position);
    }

    /// The part of the header that differs from `before`.
    QRect changedSince(const QImage &before)
    {
        const QImage now = snapshot(header.get());
        QRect changed;
        for (int y = 0; y < now.height(); ++y) {
            for (int x = 0; x < now.width(); ++x) {
                if (now.pixel(x, y) != before.pixel(x, y))
                    changed |= QRect(x, y, 1, 1);
            }
        }
        return changed;
    }

private slots:
    void initTestCase()
    {
        SampleSkin::apply(SampleSkin::Light);
        model.setHorizontalHeaderLabels({"", "", ""});
    }

    void init()
    {
        const auto image = [](Qt::GlobalColor color) { return TestSkin::image({16, 16}, color); };
        TestSkin::use(
            TestSkin::style("RUXCustomCheckBox",
                            {{"BackgroundImage:unchecked", image(Qt::red)},
                             {"BackgroundImage:unchecked:Disabled", image(Qt::magenta)},
                             {"BackgroundImage:checked:Pressed", image(Qt::green)},
                             {"BackgroundImage:partiallyChecked:Pressed", image(Qt::yellow)}}),
            {}, {{"CustomHeaderView", "QHeaderView::section { background: white; border: none }"}});
        QCursor::setPos(kFarAway);
        header = std::make_unique<RUXCustomCheckHeaderView>();
        header->setModel(&model);
        header->setDefaultSectionSize(kSection);
        header->setGeometry(50, 50, 400, 30);
        QVERIFY(showWindow(header.get()));
    }

    void cleanup() { header.reset(); }

    // The first click after enableSort() reports true, and each further one the opposite of the
    // order in force. setSortRule() changes that order without a signal, so the third click turns
    // true into false; enabling the section again starts afresh with true.
    void clickFlipsTheOrder()
    {
        const QSignalSpy sorted(header.get(), &RUXCustomSortHeaderView::SigSortByColumn);
        header->enableSort(1);
        click(middleOf(1));
        click(middleOf(1));
        header->setSortRule(1, true);
        click(middleOf(1));
        header->setSortRule(1, true);
        header->enableSort(1);
        click(middleOf(1));
        QCOMPARE(QList<QVariantList>(sorted),
                 (QList<QVariantList>{{1, true}, {1, false}, {1, false}, {1, true}}));
    }

    void takesOnlyLeftClicksWellInsideASection_data()
    {
        QTest::addColumn<int>("x");
        QTest::addColumn<Qt::MouseButton>("button");
        QTest::addColumn<int>("signalCount");
        // Section 1 covers 100 to 199, so 104 and 195 are 4 away from its ends, and 103 and 196
        // are 3 away.
        QTest::newRow("4 from the left border") << 104 << Qt::LeftButton << 1;
        QTest::newRow("3 from the left border") << 103 << Qt::LeftButton << 0;
        QTest::newRow("4 from the right border") << 195 << Qt::LeftButton << 1;
        QTest::newRow("3 from the right border") << 196 << Qt::LeftButton << 0;
        QTest::newRow("right button") << 150 << Qt::RightButton << 0;
        QTest::newRow("plain section") << 50 << Qt::LeftButton << 0;
        QTest::newRow("beyond the last section") << 350 << Qt::LeftButton << 0;
    }
    void takesOnlyLeftClicksWellInsideASection()
    {
        QFETCH(int, x);
        QFETCH(Qt::MouseButton, button);
        const QSignalSpy sorted(header.get(), &RUXCustomSortHeaderView::SigSortByColumn);
        const QSignalSpy checked(header.get(), &RUXCustomCheckHeaderView::SigCheckStateChange);
        // -1 is the section index Qt gives for a position beyond the last section, as at 350;
        // enabling it must not make such clicks count.
        for (const int column : {-1, 1}) {
            header->enableSort(column);
            header->setCheckBoxVisible(column);
        }
        click({x, 15}, button);
        QTEST(sorted.count(), "signalCount");
        QTEST(checked.count(), "signalCount");
    }

    void showsTheOrderOfTheHoveredAndTheSortedSection()
    {
        const QImage bare = snapshot(header.get());
        header->enableSort(0);
        header->enableSort(1);

        QCursor::setPos(header->mapToGlobal(middleOf(0)));
        // The 7x6 icon ends 5 pixels before the section does, 100 - 5 - 7 = 88, and is centred in
        // the height, (30 - 6) / 2 = 12. Hovering takes effect in the event loop, hence the
        // waiting comparison.
        QTRY_COMPARE(changedSince(bare), QRect(88, 12, 7, 6));
        const QImage descending = snapshot(header.get());
        header->setSortRule(0, true);
        QVERIFY(snapshot(header.get()) != descending);
        QCursor::setPos(kFarAway);
        QTRY_COMPARE(changedSince(bare), QRect());

        click(middleOf(1));
        QTRY_COMPARE(changedSince(bare), QRect(188, 12, 7, 6));
        header->setEnabled(false);
        QCOMPARE(changedSince(bare), QRect());
        header->setEnabled(true);
        header->showSortIcon(2); // not sortable
        // Asking for a section that cannot sort shows no icon and also takes away the one in
        // section 1.
        QCOMPARE(changedSince(bare), QRect());

        header->setMinimumSectionSize(1);
        header->resizeSection(0, 5);
        const QImage narrow = snapshot(header.get());
        header->showSortIcon(0);
        // The same sum would give 5 - 5 - 7 = -7, so the icon starts at 0 instead and is cut to
        // the section's 5 pixels.
        QCOMPARE(changedSince(narrow), QRect(0, 12, 5, 6));
    }

    void clickTogglesTheBox()
    {
        const QSignalSpy checked(header.get(), &RUXCustomCheckHeaderView::SigCheckStateChange);
        const auto shows = [&](Qt::GlobalColor color) {
            // The 16x16 box is centred in section 1: 100 + (100 - 16) / 2 = 142 and (30 - 16) / 2
            // = 7.
            return boundsOf(snapshot(header.get()), color) == QRect(142, 7, 16, 16);
        };
        header->setCheckBoxVisible(1);
        QVERIFY(shows(Qt::red));
        click(middleOf(1));
        QVERIFY(shows(Qt::green));
        click(middleOf(1));
        QCOMPARE(header->checkState(1), Qt::Unchecked);
        header->setCheckState(1, Qt::PartiallyChecked);
        QVERIFY(shows(Qt::yellow));
        click(middleOf(1));
        QCOMPARE(header->checkState(1), Qt::Checked);
        // The signal carries the column and not the state, and setCheckState() without its third
        // argument sends none.
        QCOMPARE(QList<QVariantList>(checked), (QList<QVariantList>{{1}, {1}, {1}}));

        // Giving the column a box again resets it from checked to unchecked, so the disabled image
        // is the magenta one.
        header->setCheckBoxVisible(1);
        header->setCheckBoxEnable(1, false);
        click(middleOf(1));
        QVERIFY(shows(Qt::magenta));
        QCOMPARE(checked.count(), 3);
    }

    void storesStatesOnlyForColumnsThatWereGivenABox()
    {
        const QSignalSpy checked(header.get(), &RUXCustomCheckHeaderView::SigCheckStateChange);
        // A hidden box still gives the column a state to store; column 0 has none, so setting it
        // changes nothing and sends nothing.
        header->setCheckBoxVisible(1, false);
        header->setCheckState(0, Qt::Checked, true);
        header->setCheckState(1, Qt::Checked, true);
        QCOMPARE(header->checkState(0), Qt::Unchecked);
        QCOMPARE(header->checkState(1), Qt::Checked);
        QCOMPARE(checked.count(), 1);
        QVERIFY(boundsOf(snapshot(header.get()), Qt::green).isNull());
    }

    void receiverMayDeleteIt_data()
    {
        QTest::addColumn<bool>("onSort");
        QTest::newRow("on the sort signal") << true;
        QTest::newRow("on the check signal") << false;
    }
    void receiverMayDeleteIt()
    {
        QFETCH(bool, onSort);
        header->enableSort(1);
        header->setCheckBoxVisible(1);
        // The header is deleted inside its own mouse event, before the emitting code has returned.
        const auto destroy = [&] { header.reset(); };
        if (onSort)
            connect(header.get(), &RUXCustomSortHeaderView::SigSortByColumn, this, destroy);
        else
            connect(header.get(), &RUXCustomCheckHeaderView::SigCheckStateChange, this, destroy);
        click(middleOf(1));
        QVERIFY(!header);
    }
};

ZINTRA_TEST_MAIN(HeaderViewTest)
#include "HeaderViewTest.moc"
