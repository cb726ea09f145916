/*
 * Checks the combo box as a user and a host program meet it: its painted face, its list popup,
 * rows with buttons or check boxes, and a custom widget as popup. Before each test function init()
 * installs a small skin and shows a fresh window; addBox() then puts a box of fixed size into it,
 * and many expected pixels follow from that size. Clicks on rows go through the window with
 * clickRow(), which needs the popup open. showPopup() with a custom widget blocks, so those tests
 * schedule their checks with whenCustomPopupShows() beforehand.
 */
#include "support/HotKeyCatcher.h"
#include "support/TestSupport.h"

#include <Zintra/RUXCustomCheckBox.h>
#include <Zintra/RUXCustomComboBox.h>
#include <Zintra/RUXCustomMainWindow.h>
#include <Zintra/RUXCustomPushButton.h>

#include <QListView>
#include <QPointer>
#include <QStyleOption>
#include <QWindow>

namespace {

// The map sorts by key, so the rows come out as A, B, C whatever the order here; the keys are the
// bits of the combined value.
const QMap<int, QString> kRows = {{4, "C"}, {1, "A"}, {2, "B"}};
constexpr int kOnIndicator = 8;
constexpr int kBesideIndicator = 80;

// Asks for the text handed to the style for painting, which can differ from currentText() when
// rows are checked or a custom text is set.
QString faceText(const RUXCustomComboBox &box)
{
    QStyleOptionComboBox option;
    box.initComboBoxOption(&option);
    return option.currentText;
}

// Null when the row has no widget or one of another type, which is how checkRows() comes to print
// "-".
template <typename Widget = RUXCustomCheckBox>
Widget *rowWidget(const QComboBox &box, int row)
{
    return qobject_cast<Widget *>(box.view()->indexWidget(box.model()->index(row, 0)));
}

/// The rows' check boxes, as in "A B* C" where B is checked.
QString checkRows(const QComboBox &box)
{
    QStringList rows;
    for (int row = 0; row < box.count(); ++row) {
        const RUXCustomCheckBox *check = rowWidget(box, row);
        rows << (check ? check->text() + (check->isChecked() ? "*" : "") : "-");
    }
    return rows.join(' ');
}

/// Through the window, so that the click finds its widget as a real one does.
void clickRow(const QComboBox &box, int row, int x)
{
    const QAbstractItemView *view = box.view();
    // The position is worked out before the click, since a receiver may delete the box, and the
    // view with it, during the click.
    const QPoint position(x, view->visualRect(box.model()->index(row, 0)).center().y());
    QTest::mouseClick(view->window()->windowHandle(), Qt::LeftButton, {},
                      view->viewport()->mapTo(view->window(), position));
}

void whenCustomPopupShows(RUXCustomComboBox *box, std::function<void()> action)
{
    when([box] { return box->cGetCustomPopupWindows()->isVisible(); }, std::move(action));
}

} // namespace

class ComboBoxTest : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        TestSkin::use(
            TestSkin::style("RUXCustomComboBox",
                            {{"ObjectParameter", "3"},
                             {"FontSize", "20"},
                             {"FontColor", "#ff0000"},
                             {"BackgroundColor", "#ffff00"},
                             {"BackgroundColor:Disabled", "#808080"},
                             {"BackgroundImage:down-arrow", TestSkin::image({12, 8}, Qt::blue)}})
                + TestSkin::style("RUXCustomMainWindow", {{"ObjectParameter", "30"},
                                                          {"BorderWidth:AllEdge", "1"},
                                                          {"BorderRadius:AllCorner", "4"}})
                + TestSkin::style(
                    "RUXCustomCheckBox",
                    {{"BackgroundImage:unchecked", TestSkin::image({16, 16}, Qt::gray)},
                     {"BackgroundImage:checked", TestSkin::image({16, 16}, Qt::black)}}),
            {{"RUXCustom_ComboBox_Font_Pressed", "#00ff00"}},
            {{"CustomListView", "QListView::item{height:30px; padding-left:4px}"}});

        m_window = std::make_unique<QWidget>();
        m_window->setGeometry(100, 200, 300, 100);
        QVERIFY(showWindow(m_window.get()));
    }

    void cleanup() { m_window.reset(); }

    void paintsItsFace()
    {
        RUXCustomComboBox &box = addBox();
        box.addItem(QString(30, 'H'));
        const QImage face = snapshot(&box);
        QCOMPARE(face.pixelColor(0, 0), QColor(Qt::yellow));
        // The 12x8 arrow sits in the bottom right corner of the 120x30 box: 120 - 12 = 108 and 30
        // - 8 = 22.
        QCOMPARE(boundsOf(face, Qt::blue), QRect(108, 22, 12, 8));
        const QRect text = inkBoundsOf(face, Qt::red);
        QVERIFY(text.left() >= 8 && text.left() <= 11);
        // The thirty letters are wider than the box, so this shows that the text is cut off before
        // the arrow at 108.
        QVERIFY(text.right() > 80 && text.right() < 108);
        QVERIFY(qAbs(text.center().y() - 15) <= 4);

        box.setEnabled(false);
        QCOMPARE(pixelAt(&box, {0, 0}), QColor("#808080"));
        box.setEnabled(true);
        box.setEditable(true); // the line edit shows the text
        QVERIFY(inkBoundsOf(snapshot(&box), Qt::red).isEmpty());
    }

    void leavesTheFaceToQt()
    {
        TestSkin::use({});
        RUXCustomComboBox &box = addBox();
        QComboBox plain(m_window.get());
        plain.resize(box.size());
        box.clearFocus();
        QCOMPARE(snapshot(&box), snapshot(&plain));

        box.setStyleSheet("QComboBox{background:#00ff00; border:none}");
        box.cSetBackgroundColor("#ffff00");
        QCOMPARE(pixelAt(&box, {5, 5}), QColor(Qt::green));
    }

    void takesKeysButNotTheWheel()
    {
        HotKeyCatcher catcher(Qt::Key_Down);
        RUXCustomComboBox &box = addBox();
        box.addItems({"One", "Two"});
        // The wheel event is accepted, so it does not go on to a parent, yet the row stays the
        // same.
        QVERIFY(turnWheel(&box, -120));
        QCOMPARE(faceText(box), "One");
        QTest::keyClick(&box, Qt::Key_Down);
        QCOMPARE(faceText(box), "Two");
        QCOMPARE(catcher.reports(), 1);
    }

    void opensTheListWiderAndLowerThanQt()
    {
        RUXCustomComboBox &box = addBox();
        box.addItems({"A text much wider than the box", "Two"});
        const QWidget *container = box.view()->window();
        box.QComboBox::showPopup();
        const QPoint byQt = container->pos();
        box.hidePopup();

        box.showPopup();
        QCOMPARE(container->pos(), byQt + QPoint(0, 6));
        QCOMPARE(container->width(), box.QComboBox::sizeHint().width() + 7);
        // The mask has to cut the corners, but by so little that a point 2 pixels in from the last
        // one stays inside.
        QVERIFY(container->mask().contains(container->rect().bottomRight() - QPoint(2, 2)));
        QVERIFY(container->mask() != QRegion(container->rect()));

        clickRow(box, 1, kBesideIndicator);
        QCOMPARE(box.currentText(), "Two");
        QVERIFY(!container->isVisible());
    }

    void reportsButtonRows()
    {
        RUXCustomComboBox &box = addBox();
        box.addItem("One");
        box.cAddButtonItem("More");
        box.resize(200, 30);
        const QSignalSpy clicks(&box, &RUXCustomComboBox::sigButtonClicked);
        box.showPopup();
        clickRow(box, 1, kBesideIndicator);
        QCOMPARE(clicks.count(), 1);
        QCOMPARE(box.currentText(), "One");

        const auto *button = rowWidget<RUXCustomPushButton>(box, 1);
        // Rows are 30 high by the list's sheet, so row 1 starts at 30. The width is the 120 the
        // box had when the button was added, not its present 200.
        QCOMPARE(button->geometry(), QRect(0, 30, 120, 30));
        QCOMPARE(button->cFontColor(RUXCustom::Pressed), QColor(Qt::green));
    }

    void combinesCheckedRowsIntoAValue()
    {
        RUXCustomComboBox &box = addBox(true);
        const QSignalSpy changes(&box, &RUXCustomComboBox::sigMultiValueChanged);
        box.addItem("Replaced");
        // Bit 64 belongs to no row. It has to survive the new rows and the clicks: 1 + 4 + 64 = 69
        // becomes 71 when B is checked and 70 when A is unchecked.
        box.cSetMultiCheckValue(1 | 4 | 64);
        box.cSetMultiCheckItems(kRows);
        QCOMPARE(checkRows(box), "A* B C*");
        QCOMPARE(faceText(box), "A;C");

        box.showPopup();
        clickRow(box, 1, kOnIndicator);
        QCOMPARE(changes.count(), 1);
        clickRow(box, 0, kBesideIndicator);
        QCOMPARE(changes.count(), 2);
        QCOMPARE(box.cGetMultiCheckValue(), 2 | 4 | 64);
        QCOMPARE(checkRows(box), "A B* C*");
        QVERIFY(box.view()->isVisible());

        box.cSetMultiCheckValue(1);
        box.cSetComboBoxStyleSelector(RUXCustomComboBox::StyleSelector(1));
        QCOMPARE(rowWidget(box, 0)->cStyleSelector(), "DarkBlack");
        box.cSetMultiCheckValue(2);
        QCOMPARE(checkRows(box), "A B* C");
        // Values set in code are not reported, so the count is still that of the two clicks.
        QCOMPARE(changes.count(), 2);

        box.cSetCustomDisplayText("Custom");
        QCOMPARE(faceText(box), "Custom");
    }

    // A row counts as checked when its key is not zero and all its bits are set. With the value 3,
    // key 6 lacks bit 4 and is unchecked; a click gives 3 | 6 = 7, and the next one 7 & ~6 = 1,
    // which also clears the bit 2 that was set before.
    void aKeyStandsForAllItsBits()
    {
        RUXCustomComboBox &box = addBox(true);
        box.cSetMultiCheckItems({{0, "None"}, {6, "Both"}});
        box.cSetMultiCheckValue(1 | 2);
        QCOMPARE(checkRows(box), "None Both");
        rowWidget(box, 1)->click();
        QCOMPARE(box.cGetMultiCheckValue(), 7);
        rowWidget(box, 1)->click();
        QCOMPARE(box.cGetMultiCheckValue(), 1);
    }

    void aReceiverMayRebuildOrDelete_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("x");
        QTest::newRow("check box") << 1 << kOnIndicator;
        QTest::newRow("beside it") << 1 << kBesideIndicator;
        QTest::newRow("button") << 3 << kBesideIndicator;
    }

    void aReceiverMayRebuildOrDelete()
    {
        QFETCH(int, row);
        QFETCH(int, x);
        const QPointer<RUXCustomComboBox> box = &addBox(true);
        const auto clickWith = [&](const std::function<void()> &receiver) {
            // Ends both connections when the lambda returns, so the first receiver is gone when
            // the second one runs.
            const QObject context;
            connect(box, &RUXCustomComboBox::sigMultiValueChanged, &context, receiver);
            connect(box, &RUXCustomComboBox::sigButtonClicked, &context, receiver);
            box->hidePopup();
            box->cSetMultiCheckItems(kRows);
            box->cAddButtonItem("More");
            box->showPopup();
            clickRow(*box, row, x);
        };
        clickWith([&] { box->cSetMultiCheckItems({{8, "D"}}); });
        QCOMPARE(checkRows(*box), "D");
        clickWith([&] { delete box; });
        QVERIFY(!box);
    }

    void rowsSetWhileOthersAreBuiltWin()
    {
        RUXCustomComboBox &box = addBox(true);
        const auto rowsAfterSettingFrom = [&](auto *sender, auto signal) {
            connect(sender, signal, this, [&] {
                // Setting rows may emit the same signal again, and without this the receiver would
                // then call itself over and over.
                sender->disconnect(this);
                box.cSetMultiCheckItems({{8, "D"}});
            });
            box.cSetMultiCheckItems(kRows);
            return checkRows(box);
        };
        QCOMPARE(rowsAfterSettingFrom(&box, qOverload<int>(&QComboBox::currentIndexChanged)), "D");
        QCOMPARE(rowsAfterSettingFrom(box.model(), &QAbstractItemModel::modelReset), "D");
    }

    void hasNoRowsOfItsOwnInAnotherView()
    {
        RUXCustomComboBox &box = addBox(true);
        box.cSetMultiCheckItems(kRows);
        box.setView(new QListView);
        box.cAddButtonItem("More");
        box.cSetMultiCheckItems({{1, "Not stored"}});
        box.cSetMultiCheckValue(1);
        box.showPopup();
        QCOMPARE(box.count(), 0);
        // The rows given before setView() still supply the text for the value 1; the later ones
        // were ignored.
        QCOMPARE(faceText(box), "A");
    }

    void runsACustomPopupUnderTheBox()
    {
        RUXCustomComboBox &box = addBox();
        QCOMPARE(box.cGetCustomPopupWindows(), nullptr);
        auto *replaced = new QWidget;
        box.cSetCustomPopupWidget(replaced);
        auto *panel = new QWidget;
        panel->resize(200, 120);
        box.cSetCustomPopupWidget(panel);

        for (int run = 0; run < 2; ++run) {
            QRect area;
            whenCustomPopupShows(&box, [&] {
                if (panel->isVisible() && !replaced->isVisible())
                    area = {panel->mapToGlobal({0, 0}), panel->size()};
                // Ends the blocking showPopup() below, so the area is filled in by the time it is
                // compared.
                box.hidePopup();
            });
            box.showPopup();
            // The last pixel line of the box is 29, and the popup starts 4 below it.
            QCOMPARE(area, QRect(box.mapToGlobal({0, 29 + 4}), QSize(200, 120)));
            QVERIFY(box.isEnabled());
            RUXCustom::changeSkin();
        }

        // Nothing hides the popup here: disabling the box has to end it, and the box must not be
        // enabled again afterwards.
        whenCustomPopupShows(&box, [&] { box.setEnabled(false); });
        box.showPopup();
        QVERIFY(!box.isEnabled());
    }

    void fallsBackToTheListWithoutACustomWidget()
    {
        RUXCustomComboBox &box = addBox();
        box.addItem("One");
        auto *panel = new QWidget;
        box.cSetCustomPopupWidget(panel);
        box.cSetCustomPopupWidget(nullptr);
        box.showPopup();
        QVERIFY(box.view()->isVisible());
        QVERIFY(box.cGetCustomPopupWindows());
        box.hidePopup();

        // Taking the widget away did not delete it, so it can be set again; its deletion then also
        // leads back to the list.
        box.cSetCustomPopupWidget(panel);
        delete panel;
        box.showPopup();
        QVERIFY(box.view()->isVisible());
    }

    void mayBeDeletedWhileItsCustomPopupRuns()
    {
        const QPointer<RUXCustomComboBox> box = &addBox();
        box->cSetCustomPopupWidget(new QWidget);
        whenCustomPopupShows(box, [&] { delete box; });
        // Returns once the popup is over, when the box is already gone; its centre is read
        // beforehand, as an argument.
        QTest::mouseClick(m_window->windowHandle(), Qt::LeftButton, {}, box->geometry().center());
        QVERIFY(!box);
    }

private:
    // The window owns the box, so cleanup() deletes both. As a direct child, the box has a
    // geometry that is also its position in the window.
    RUXCustomComboBox &addBox(bool multiCheck = false)
    {
        auto *box = new RUXCustomComboBox(m_window.get(), RUXCustomComboBox::GrayWhite, multiCheck);
        box->setGeometry(10, 10, 120, 30);
        box->show();
        return *box;
    }

    std::unique_ptr<QWidget> m_window;
};

ZINTRA_TEST_MAIN(ComboBoxTest)
#include "ComboBoxTest.moc"
