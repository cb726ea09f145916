/*
 * Draws and moves a rectangle in RUXCustomDrawRectDialog with the desktop's pointer, and checks
 * that the dialog holds the pointer during a drag and frees it when hidden. init() shows a fresh
 * dialog in drawing mode, and the tests compare its virtual rectangle with screen positions.
 */
#include "support/Desktop.h"
#include "support/TestSupport.h"

#include <Zintra/RUXCustomDrawRectDialog.h>

class DrawRectPointerTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<RUXCustomDrawRectDialog> dialog;

    QRect rectangle() const
    {
        int x = 0, y = 0, width = 0, height = 0;
        dialog->cGetVirtualRect(x, y, width, height);
        return {x, y, width, height};
    }

private slots:
    // The window's corner is at (200, 200), and a unit is a pixel.
    void init()
    {
        dialog = std::make_unique<RUXCustomDrawRectDialog>();
        dialog->cSetShowArea({204, 204, 400, 300});
        dialog->cSetDrawingMode(true);
        QVERIFY(showWindow(dialog.get()));
        QVERIFY(QTest::qWaitForWindowActive(dialog.get(), 30000));
    }

    void cleanup() { dialog.reset(); }

    void drawsARectangleAndMovesIt()
    {
        // Both end pixels count: 349 - 250 + 1 is 100 wide and 319 - 240 + 1 is 80 high. The
        // corner is (250 - 200, 240 - 200), so (50, 40).
        Desktop::pressAndMove({250, 240}, {349, 319});
        QTRY_COMPARE(rectangle(), QRect(50, 40, 100, 80)); // before the release
        Desktop::release();
        // Drawing mode ends with the first rectangle, so the next press moves it instead of
        // drawing another.
        QTRY_VERIFY(!dialog->cDrawingMode());

        Desktop::moveTo({300, 280});
        QTRY_COMPARE(dialog->cursor().shape(), Qt::SizeAllCursor);
        Desktop::pressAndMove({300, 280}, {420, 340});
        Desktop::release();
        // Shifted by (120, 60) from (50, 40), with the size unchanged.
        QTRY_COMPARE(rectangle(), QRect(170, 100, 100, 80));
    }

    void confinesThePointerWhileItIsShown()
    {
        Desktop::pressAndMove({250, 240}, {900, 300});
        QTRY_COMPARE(QCursor::pos().x(), dialog->geometry().right());

        // Hidden while the button is still down, so no release reaches the dialog to end the drag.
        // The drag in the other window then shows that the pointer is free again.
        dialog->hide();
        QVERIFY(!dialog->cIsMousePressed());
        Desktop::release();

        QWidget other;
        other.setGeometry(700, 200, 300, 200);
        QVERIFY(showWindow(&other));
        Desktop::pressAndMove({750, 250}, {900, 300});
        Desktop::release();
        QCOMPARE(QCursor::pos(), QPoint(900, 300));
    }
};

ZINTRA_TEST_MAIN(DrawRectPointerTest)
#include "DrawRectPointerTest.moc"
