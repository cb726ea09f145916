#include "support/TestSupport.h"
#include "views/ItemViewSupport.h"

#include <Zintra/RUXCustomCheckBox.h>
#include <Zintra/RUXCustomTableWidget.h>

#include <QHeaderView>
#include <QProgressBar>
#include <QToolTip>

#include <climits>
#include <memory>
#include <optional>

using Emissions = QList<QVariantList>;

Q_DECLARE_METATYPE(std::optional<int>)

namespace {

class PaintCounter : public QObject
{
public:
    int count = 0;

    bool eventFilter(QObject *, QEvent *event) override
    {
        count += event->type() == QEvent::Paint;
        return false;
    }
};

} // namespace

class TableWidgetTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<RUXCustomTableWidget> table;
    Emissions changes;

    template <typename Widget>
    Widget *inCell(int row, int column) const
    {
        return table->cellWidget(row, column)->findChild<Widget *>();
    }

    void clickBesideBox(int row, int column, Qt::MouseButton button = Qt::LeftButton)
    {
        QTest::mouseClick(table->cellWidget(row, column), button, {}, {1, 1});
    }

    QString tipAt(int row, int column) const
    {
        return balloonAt(table.get(), table->model()->index(row, column));
    }

    QImage barPicture(int row, int minimum, int maximum, std::optional<int> value)
    {
        table->setProgressBarVisible(row, 0, true, minimum, maximum);
        if (value)
            table->updateProgressBarValue(row, 0, *value);
        return snapshot(inCell<QProgressBar>(row, 0));
    }

private slots:
    void init()
    {
        TestSkin::use({}, {{"RUXCustom_TableWidget_OutRect_Color", "#00ff00"},
                           {"RUXCustom_TableWidget_InterRect_Color", "#0000ff"}});
        table = std::make_unique<RUXCustomTableWidget>();
        table->setRowCount(3);
        table->setColumnCount(3);
        for (int row = 0; row < 3; ++row) {
            for (int column = 0; column < 3; ++column)
                table->setItem(row, column, new QTableWidgetItem(QString::number(row)));
        }
        changes.clear();
        connect(table.get(), &RUXCustomTableWidget::SigCellCheckStateChanged, this,
                [&](int row, int column) {
                    changes.append({row, column});
                });
        table->resize(600, 200);
        QVERIFY(showWindow(table.get()));
    }

    void cleanup() { table.reset(); }

    void clickAnywhereInACheckCellTogglesIt()
    {
        table->setCheckBoxVisible(1, 0);
        QCOMPARE(inCell<RUXCustomCheckBox>(1, 0)->size(), QSize(16, 16));
        clickBesideBox(1, 0);
        QCOMPARE(table->cellCheckState(1, 0), Qt::Checked);
        QCOMPARE(table->selectedItems().size(), 3);
        QTest::mouseClick(inCell<RUXCustomCheckBox>(1, 0), Qt::LeftButton);
        QCOMPARE(table->cellCheckState(1, 0), Qt::Unchecked);
        QCOMPARE(changes, (Emissions{{1, 0}, {1, 0}}));

        clickBesideBox(1, 0, Qt::RightButton);
        table->setCheckBoxEnable(1, 0, false);
        clickBesideBox(1, 0);
        table->setBlockCheckBoxVisible(2, 0);
        clickBesideBox(2, 0);
        QCOMPARE(changes.size(), 2);
        QCOMPARE(inCell<RUXCustomCheckBox>(2, 0)->cStyleSelector(), "GraySwitch");
        QCOMPARE(inCell<RUXCustomCheckBox>(2, 0)->size(), QSize(48, 32));
    }

    void setsStatesFromCode()
    {
        table->setBlockCheckBoxVisible(0, 1);
        table->setCellCheckState(0, 1, Qt::Checked, false);
        QCOMPARE(changes.size(), 1);
        table->setCellCheckState(0, 1, Qt::PartiallyChecked, true);
        QCOMPARE(changes.size(), 3);
        table->setCellCheckState(0, 1, Qt::PartiallyChecked, true);
        QCOMPARE(changes.size(), 4);

        table->setCheckBoxEnable(0, 1, false);
        table->setCellCheckState(0, 1, Qt::Unchecked, true);
        QVERIFY(!table->cellCheckEnable(0, 1));
        QCOMPARE(table->cellCheckState(0, 1), Qt::PartiallyChecked);

        table->setCheckBoxVisible(0, 1);
        QVERIFY(table->cellCheckEnable(0, 1));
        QCOMPARE(table->cellCheckState(0, 1), Qt::Unchecked);
        table->setCheckBoxVisible(0, 1, false);
        QVERIFY(!table->IsHaveCheckBox(0, 1));
        QCOMPARE(changes.size(), 4);
    }

    void boxesAndTipsFollowTheirItem()
    {
        table->item(0, 1)->setText(kLongText);
        table->setDetailTip(0, 1, "Tip");
        table->setCheckBoxVisible(0, 0);

        table->sortItems(0, Qt::DescendingOrder);
        clickBesideBox(2, 0);
        QCOMPARE(tipAt(2, 1), "Tip");
        QCOMPARE(tipAt(0, 1), "");

        table->removeRow(0);
        clickBesideBox(1, 0);
        table->setItem(0, 2, table->takeItem(1, 0));
        table->setItem(0, 1, table->takeItem(1, 1));
        clickBesideBox(1, 0);
        QCOMPARE(tipAt(0, 1), "Tip");
        QCOMPARE(changes, (Emissions{{2, 0}, {1, 0}, {0, 2}}));
    }

    void newItemAtTheSameAddressInheritsNothing()
    {
        table->setItem(0, 0, new Recycled<QTableWidgetItem>(kLongText));
        table->setCheckBoxVisible(0, 0);
        table->setDetailTip(0, 0, "Tip");

        delete table->takeItem(0, 0);
        table->setColumnWidth(0, 90);
        clickBesideBox(0, 0);
        table->setItem(0, 0, new Recycled<QTableWidgetItem>(kLongText));
        clickBesideBox(0, 0);
        QCOMPARE(tipAt(0, 0), "");

        table->setItem(1, 0, table->takeItem(0, 0));
        table->setCheckBoxVisible(1, 0);
        clickBesideBox(0, 0);

        table->setCheckBoxVisible(0, 0); // made for no item
        table->setItem(0, 0, new QTableWidgetItem);
        clickBesideBox(0, 0);
        QCOMPARE(changes, Emissions());
    }

    void hostDoesNotHearOfTheNotesInItsItems()
    {
        const QSignalSpy changed(table->model(), &QAbstractItemModel::dataChanged);
        table->setDetailTip(0, 0, "Tip");
        table->setCheckBoxVisible(0, 0);
        table->setColumnWidth(0, 5);
        QCOMPARE(changed.count(), 0);
        QCOMPARE(table->item(0, 0)->text(), "0");
    }

    void receiverMayClearOrDeleteTheTable()
    {
        table->setCheckBoxVisible(0, 0);
        table->setCheckBoxVisible(1, 0);
        table->setCheckBoxVisible(2, 0);
        connect(table.get(), &RUXCustomTableWidget::SigCellCheckStateChanged, this, [&](int row) {
            if (row > 0)
                table->removeRow(row);
            else
                table.reset();
        });
        table->setCellCheckState(2, 0, Qt::Checked, true);
        QTest::mouseClick(inCell<RUXCustomCheckBox>(1, 0), Qt::LeftButton);
        clickBesideBox(0, 0);
        QCOMPARE(changes, (Emissions{{2, 0}, {1, 0}, {0, 0}}));
    }

    void receiverMayDeleteTheTableUnderAPartlyCheckedBox()
    {
        table->setCheckBoxVisible(0, 0);
        table->setCellCheckState(0, 0, Qt::PartiallyChecked);
        connect(table.get(), &RUXCustomTableWidget::SigCellCheckStateChanged, this, [&] {
            QCOMPARE(table->cellCheckState(0, 0), Qt::Checked);
            table.reset();
        });
        QTest::mouseClick(inCell<RUXCustomCheckBox>(0, 0), Qt::LeftButton);
        QVERIFY(!table);
    }

    void ignoresCellsThatAreMissingOrOfAnotherKind()
    {
        table->setCellWidget(0, 0, new QCheckBox);
        const int children = table->findChildren<QWidget *>().size();
        for (const auto &[row, column] : {std::pair(-1, 0), {0, -1}, {3, 0}, {0, INT_MAX}}) {
            table->setCheckBoxVisible(row, column);
            table->setBlockCheckBoxVisible(row, column);
            table->setProgressBarVisible(row, column);
            table->setDetailTip(row, column, "Tip");
        }
        QCOMPARE(table->findChildren<QWidget *>().size(), children);

        for (const int row : {0, 1, 3}) {
            table->updateProgressBarValue(row, 0, 5);
            table->setCheckBoxEnable(row, 0, true);
            table->setCellCheckState(row, 0, Qt::Checked, true);
            QVERIFY(!table->IsHaveCheckBox(row, 0));
            QVERIFY(!table->cellCheckEnable(row, 0));
        }
        QCOMPARE(changes, Emissions());
    }

    void showsATipOnlyWhileTheTextIsClipped()
    {
        const int textWidth = table->fontMetrics().horizontalAdvance(kLongText);
        table->item(0, 0)->setText(kLongText);
        table->setColumnWidth(0, textWidth + 4);
        table->setDetailTip(0, 0, "Tip");
        QCOMPARE(tipAt(0, 0), "Tip");
        table->setColumnWidth(0, textWidth + 5);
        QCOMPARE(tipAt(0, 0), "");

        table->connetSectionResized(false);
        table->setColumnWidth(0, 50);
        QCOMPARE(tipAt(0, 0), "");
        table->connetSectionResized(true);
        table->setColumnWidth(0, 100);
        QCOMPARE(tipAt(0, 0), "Tip");

        table->setStyleSheet("QTableView { font-size: 2px }");
        QCOMPARE(tipAt(0, 0), "");
    }

    void showsQtsToolTipsUntilItHasADetailTip()
    {
        table->item(0, 0)->setToolTip("First");
        table->item(1, 0)->setToolTip("Second");
        tipAt(0, 0);
        QCOMPARE(QToolTip::text(), "First");
        table->setDetailTip(2, 2, "Tip");
        tipAt(1, 0);
        QVERIFY(QToolTip::text() != "Second");
    }

    void paintsTheBarBesideItsText()
    {
        table->setColumnWidth(0, 250);
        table->setStyleSheet("QProgressBar { color: #ff0000 }");
        const QImage picture = barPicture(0, 0, 200, 50);
        QCOMPARE(picture.width(), table->cellWidget(0, 0)->width() - 12);
        const QRect track = boundsOf(picture, Qt::green);
        const QRect text = inkBoundsOf(picture, Qt::red);
        QCOMPARE(track.top(), (picture.height() - 6) / 2);
        QCOMPARE(track.height(), 7);
        QVERIFY(text.left() > track.right() && text.right() > picture.width() - 4);
        QCOMPARE(boundsOf(picture, Qt::blue),
                 QRect(1, track.top(), (track.right() + 2) / 4 - 1, 7));

        QCOMPARE(barPicture(0, 0, 50, {}), picture); // the bar that is there stays
    }

    void showsThePercentage_data()
    {
        QTest::addColumn<int>("minimum");
        QTest::addColumn<int>("maximum");
        QTest::addColumn<std::optional<int>>("value");
        QTest::addColumn<int>("percent");
        const std::optional<int> none;
        QTest::newRow("no value yet") << 0 << 100 << none << 0;
        QTest::newRow("no value yet, range around 0") << -5 << 5 << none << 0;
        QTest::newRow("no value yet, lowest minimum") << INT_MIN << 0 << none << 0;
        QTest::newRow("counts from a minimum above 0") << 100 << 200 << std::optional(150) << 50;
        QTest::newRow("counts from 0 otherwise") << -100 << 100 << std::optional(50) << 25;
        QTest::newRow("negative value") << -100 << 100 << std::optional(-50) << 25;
        QTest::newRow("byte counts") << 0 << INT_MAX << std::optional(INT_MAX / 2) << 49;
        QTest::newRow("empty range") << 7 << 7 << std::optional(7) << 0;
    }
    void showsThePercentage()
    {
        QFETCH(int, minimum);
        QFETCH(int, maximum);
        QFETCH(std::optional<int>, value);
        QFETCH(int, percent);
        QCOMPARE(barPicture(0, minimum, maximum, value), barPicture(1, 0, 100, percent));
    }

    void repaintsTheBarForASmallStep()
    {
        table->setProgressBarVisible(0, 0);
        PaintCounter paints;
        inCell<QProgressBar>(0, 0)->installEventFilter(&paints);
        QTRY_VERIFY(paints.count > 0);
        QApplication::processEvents();
        paints.count = 0;
        table->updateProgressBarValue(0, 0, 1);
        QTRY_VERIFY(paints.count > 0);
    }
};

ZINTRA_TEST_MAIN(TableWidgetTest)
#include "TableWidgetTest.moc"
