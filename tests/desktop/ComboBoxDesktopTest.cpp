/*
 * Operates RUXCustomComboBox lists with desktop clicks, in the single-choice, multi-check and
 * custom pop-up forms. openList opens a list and waits for it, and clickRow then turns a row and
 * an x into a screen position. The one test runs its steps in sequence, so the boxes' state
 * carries over from one to the next.
 */
#include "support/Desktop.h"
#include "support/TestSupport.h"

#include <SampleSkin.h>
#include <Zintra/RUXCustomComboBox.h>

#include <QAbstractItemView>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

/// Clicks the box, and waits until its list takes the pointer.
bool openList(const QComboBox &box)
{
    Desktop::click(box.mapToGlobal(box.rect().center()));
    return QTest::qWaitFor([&] { return box.view()->isVisible(); }, 30000)
           && QTest::qWaitForWindowExposed(box.view()->window(), 30000);
}

// Takes `x` in the viewport's coordinates and the height from the row's visual rectangle, so the
// list must be open and the row scrolled into view.
void clickRow(const QComboBox &box, int row, int x)
{
    const int y = box.view()->visualRect(box.model()->index(row, 0)).center().y();
    Desktop::click(box.view()->viewport()->mapToGlobal({x, y}));
}

} // namespace

class ComboBoxDesktopTest : public QObject
{
    Q_OBJECT

private slots:
    void picksRowsWithThePointer()
    {
        constexpr int kOnIndicator = 16;
        constexpr int kBesideIndicator = 150;
        SampleSkin::apply(SampleSkin::Light);
        QWidget window;
        RUXCustomComboBox single;
        single.addItems({"One", "Two", "Three"});
        RUXCustomComboBox multi(nullptr, RUXCustomComboBox::GrayWhite, true);
        // The values are separate bits, so checked rows add up by "or": A and C give 1 | 4, which
        // is 5.
        multi.cSetMultiCheckItems({{1, "A"}, {2, "B"}, {4, "C"}});
        auto *column = new QVBoxLayout(&window);
        column->addWidget(&single);
        column->addWidget(&multi);
        window.setGeometry(200, 200, 240, 100);
        QVERIFY(showWindow(&window));
        QVERIFY(QTest::qWaitForWindowActive(&window, 30000));

        QVERIFY(openList(single));
        QVERIFY(single.view()->window()->y() > single.mapToGlobal(single.rect().bottomLeft()).y());
        clickRow(single, 2, kBesideIndicator);
        QTRY_COMPARE(single.currentText(), "Three");
        QTRY_VERIFY(!single.view()->isVisible());

        QVERIFY(openList(multi));
        clickRow(multi, 0, kOnIndicator);
        QTRY_COMPARE(multi.cGetMultiCheckValue(), 1);
        // A click beside the indicator checks the row just as one on it does, and the list stays
        // open for more.
        clickRow(multi, 2, kBesideIndicator);
        QTRY_COMPARE(multi.cGetMultiCheckValue(), 1 | 4);
        QVERIFY(multi.view()->isVisible());

        // Two pixels in from the corner is the layout's margin, so the click hits neither box.
        Desktop::click(window.mapToGlobal({2, 2}));
        QTRY_VERIFY(!multi.view()->isVisible());

        // A custom pop-up outlasts the release of the click that opened it.
        auto *button = new QPushButton("Done");
        const QSignalSpy clicks(button, &QPushButton::clicked);
        connect(button, &QPushButton::clicked, &single, &QComboBox::hidePopup);
        button->resize(120, 60);
        single.cSetCustomPopupWidget(button);
        // Armed before the opening click. Waiting until no button is down makes the second click
        // start after the first one's release has been handled, which is the release the pop-up
        // has to outlast.
        when([&] { return button->isVisible() && !QApplication::mouseButtons(); },
             [&] { Desktop::click(button->mapToGlobal(button->rect().center())); });
        Desktop::click(single.mapToGlobal(single.rect().center()));
        QTRY_COMPARE(clicks.count(), 1);
        QVERIFY(!button->isVisible());
    }
};

ZINTRA_TEST_MAIN(ComboBoxDesktopTest)
#include "ComboBoxDesktopTest.moc"
