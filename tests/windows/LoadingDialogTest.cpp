/*
 * Checks the loading dialogs, which are managed through static calls and told apart by an integer
 * id. Tests show, run or hide a dialog by id and then find the widget among the children of the
 * main dialog registered with RUXCustom. That registration, the table of ids and the shortcut
 * switch are shared by the whole process, so init installs a new main dialog each time, and
 * replacing the old one destroys any dialogs still parented to it.
 */
#include "support/TestSupport.h"

#include <Zintra/RUXCustom.h>
#include <Zintra/RUXCustomLabel.h>
#include <Zintra/RUXCustomLoadingDialog.h>

#include <QScreen>
#include <QTimer>

#include <memory>

using Loading = RUXCustomLoadingDialog;

namespace {

void useColors(const QString &background, const QString &font)
{
    TestSkin::use({},
                  {{"RUXCustom_Loading_Background", background}, {"RUXCustom_Loading_Font", font}});
}

} // namespace

// The test skin has no animation, which must not get in the way of any of this.
class LoadingDialogTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<QWidget> m_main;

    // Null when the main dialog has no loading dialog; makeMainDialog must have run, as m_main is
    // dereferenced.
    Loading *dialog() const { return m_main->findChild<Loading *>(); }

    void makeMainDialog()
    {
        m_main = std::make_unique<QWidget>();
        m_main->setGeometry(100, 100, 400, 300);
        RUXCustom::setMainDialog(m_main.get());
    }

private slots:
    void init()
    {
        useColors("#000000", "#ff0000");
        makeMainDialog();
    }

    void keepsOneDialogForEachId()
    {
        QVERIFY(!Loading::isLoading(3));
        Loading::showLoading("Saving", 3);
        // The same id reuses the dialog and replaces its text; the size below is that of the
        // longer one.
        Loading::showLoading("Saving the album", 3);
        QCOMPARE(m_main->findChildren<Loading *>().size(), 1);
        QVERIFY(Loading::isLoading(3) && !Loading::isLoading(4));
        QVERIFY(dialog()->isModal() && !RUXCustom::enableActiveShortcut());

        const QLabel *text = dialog()->findChildren<QLabel *>().last();
        QCOMPARE(text->font().pixelSize(), 16);
        // 80 pixels go to everything beside the text. The main dialog's centre is (299, 249), so a
        // dialog 200 wide and 70 high would sit at (199, 214).
        const int width = text->fontMetrics().boundingRect("Saving the album").width() + 80;
        QCOMPARE(dialog()->size(), QSize(width, 70));
        QCOMPARE(dialog()->pos(), m_main->geometry().center() - QPoint(width / 2, 35));
        QCOMPARE(dialog()->windowTitle(), "Saving the album");

        Loading::hideLoading(3);
        QVERIFY(!Loading::isLoading(3) && RUXCustom::enableActiveShortcut());
    }

    void execBlocksUntilHiddenEvenInsideItself()
    {
        int hidden = 0;
        // The first timer fires inside the outer run and starts an inner run with the same id; the
        // second fires inside that one and hides the id once. Both runs must end from this single
        // call.
        QTimer::singleShot(0, this, [&] {
            QTimer::singleShot(0, this, [&] {
                Loading::hideLoading(1);
                ++hidden;
            });
            Loading::execLoading("Inner", 1);
            QCOMPARE(hidden, 1);
        });
        Loading::execLoading("Outer", 1);
        QCOMPARE(hidden, 1);
    }

    void forgetsADialogThatDiedWithItsParent()
    {
        // Destroys the parent, and the dialog with it, while execLoading is still blocking. The
        // call must return and turn the shortcuts back on.
        when([] { return Loading::isLoading(1); }, [&] { m_main.reset(); });
        Loading::execLoading("Saving", 1);
        QVERIFY(RUXCustom::enableActiveShortcut());

        // The registered main dialog is gone now, so the active window becomes the parent. Once
        // that dies too, id 2 has to work without one.
        auto active = std::make_unique<QWidget>();
        active->show();
        QApplication::setActiveWindow(active.get());
        Loading::initLoading(1);
        QVERIFY(active->findChild<Loading *>());
        active.reset();

        Loading::showLoading("Without a parent", 2);
        Loading::hideLoading(2);
        makeMainDialog();
        // Id 1 has now lost its dialog twice, so a new one must be made instead of using a stale
        // pointer.
        Loading::showLoading("Again", 1);
        QVERIFY(dialog()->isVisible());
    }

    void followsTheSkin()
    {
        Loading::showLoading("Saving", 1);
        dialog()->SetLabelImage(TestSkin::image({4, 4}, Qt::yellow));
        QCOMPARE(pixelAt(dialog(), {1, 1}), QColor(Qt::black));
        QVERIFY(inkBoundsOf(snapshot(dialog()), Qt::red).isValid());

        // The dialog is already open, so it must pick up the new colours by itself while keeping
        // the image set from code.
        useColors("#0000ff", "#00ff00");
        const QImage image = snapshot(dialog());
        QCOMPARE(image.pixelColor(1, 1), QColor(Qt::blue));
        QVERIFY(inkBoundsOf(image, Qt::green).isValid());
        // The 4 by 4 image is enlarged to 31 by 31.
        QCOMPARE(boundsOf(image, Qt::yellow), QRect(15, 19, 31, 31));
    }

    void anEndlessTextStaysOnTheScreen()
    {
        Loading::showLoading(QString(100000, 'W'), 1);
        QVERIFY(QTest::qWaitForWindowExposed(dialog()));
        // Text width plus 80 would go far beyond the screen, so the width is cut to the available
        // area.
        QCOMPARE(dialog()->width(), dialog()->screen()->availableSize().width());
    }
};

ZINTRA_TEST_MAIN(LoadingDialogTest)
#include "LoadingDialogTest.moc"
