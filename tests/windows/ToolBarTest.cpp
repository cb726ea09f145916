/*
 * Checks how RUXCustomToolBar places what is added to it, what clearing leaves behind, and what
 * happens without a layout. Items go through the bar's layout from left to right, so a position
 * depends on the order of the add calls. The widgets and the layout are separate matters: clearing
 * or losing the layout does not delete a widget.
 */
#include "support/TestSupport.h"

#include <Zintra/RUXCustomComboBox.h>
#include <Zintra/RUXCustomLabel.h>
#include <Zintra/RUXCustomLineWidget.h>
#include <Zintra/RUXCustomPushButton.h>
#include <Zintra/RUXCustomToolBar.h>

#include <QLayout>

class ToolBarTest : public QObject
{
    Q_OBJECT

private slots:
    void linesUpFromLeftToRight()
    {
        TestSkin::use({}, {{"RUXCustom_ToolBar_Background", "#ff0000"}});
        RUXCustomToolBar bar;
        const RUXCustomPushButton *button = bar.cAddButton();
        bar.cAddSpacing(10);
        RUXCustomLineWidget *line = bar.cAddSeperator();
        const RUXCustomComboBox *box = bar.cAddCommBox();
        // The end mark takes up the free space, so the label added after it lands at the right
        // edge: its last pixel is 499 in a bar 500 wide.
        bar.cAddEnd();
        auto *label = new RUXCustomLabel("Ready");
        QCOMPARE(bar.cAddLabel(label), label);
        bar.resize(500, 40);
        QVERIFY(showWindow(&bar));

        QCOMPARE(button->x(), 0);
        // The line is 18 high and centred in 40, hence (40 - 18) / 2 = 11 from the top.
        QCOMPARE(line->geometry(), QRect(button->width() + 10, 11, 1, 18));
        QCOMPARE(box->x(), line->x() + 1);
        QCOMPARE(label->geometry().right(), 499);
        QCOMPARE(label->width(), label->sizeHint().width());

        QCOMPARE(button->cStyleSelector(), "Default");
        QCOMPARE(box->cStyleSelector(), "DarkBlack");
        QCOMPARE(line->cBackgroundColor().color(), QColor(Qt::red));
        QCOMPARE(line->cAttributeValue("IsDottedLine"), "1");
    }

    void clearingLeavesTheWidgets()
    {
        RUXCustomToolBar bar;
        bar.cAddSpacing(30);
        const RUXCustomPushButton *old = bar.cAddButton();
        QVERIFY(showWindow(&bar));

        bar.cClear();
        QCOMPARE(bar.layout()->count(), 0);
        const RUXCustomLabel *label = bar.cAddLabel();
        QTRY_VERIFY(label->isVisible());
        // The label starts at 0, so neither the old spacing nor the old button still takes up
        // room, while the button itself stays visible at 30.
        QCOMPARE(label->x(), 0);
        QVERIFY(old->isVisible());
        QCOMPARE(old->x(), 30);
    }

    void addsNothingWithoutItsLayout()
    {
        RUXCustomToolBar bar;
        // Deleting a layout leaves the bar without one, and each add call has to cope with that.
        delete bar.layout();
        RUXCustomLabel label;
        QCOMPARE(bar.cAddLabel(&label), &label);
        QCOMPARE(bar.cAddSeperator(), nullptr);
        bar.cAddSpacing(1);
        bar.cAddEnd();
        bar.cClear();
        // The caller's label was returned but not adopted, and no widget was created for the
        // separator.
        QVERIFY(bar.children().isEmpty());
    }
};

ZINTRA_TEST_MAIN(ToolBarTest)
#include "ToolBarTest.moc"
