/*
 * Checks the hint that accepts itself after a while: when it does so, whether it survives being
 * deleted at that moment, and how it paints, translates and limits its width. The timing tests let
 * the real countdown run, one inside exec() and one after show(). The painting tests find each
 * part by its colour, so the skin gives background, text and link colours that cannot be confused.
 */
#include "support/TestSupport.h"

#include <Zintra/RUXCustom.h>
#include <Zintra/RUXCustomSaveDoneHintDlg.h>

#include <QElapsedTimer>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QTranslator>

class SaveDoneHintTest : public QObject
{
    Q_OBJECT

private slots:
    void acceptsTwoSecondsAfterItsLastText()
    {
        RUXCustomSaveDoneHintDlg hint;
        QElapsedTimer sinceText;
        // Half a second passes before the text is set. A countdown running since construction
        // would end about 1500 ms after the text and miss the 1800 ms asked for below.
        QTest::qWait(500);
        sinceText.start();
        hint.SetMsgText("Saved");
        bool suspended = false;
        // The queued call runs once exec() has started its event loop, so it records whether
        // shortcuts are off while the hint is open.
        QMetaObject::invokeMethod(
            &hint, [&] { suspended = !RUXCustom::enableActiveShortcut(); }, Qt::QueuedConnection);
        const QSignalSpy finished(&hint, &QDialog::finished);

        QCOMPARE(hint.exec(), int(QDialog::Accepted));
        QCOMPARE(finished.size(), 1);
        QVERIFY(sinceText.elapsed() >= 1800); // a coarse timer may be early
        QVERIFY(suspended && RUXCustom::enableActiveShortcut());
    }

    void mayBeDeletedWhenItAccepts()
    {
        // QPointer turns null when the dialog is destroyed, which is what the wait below looks
        // for. The dialog is deleted inside its own signal, so nothing that runs after the signal
        // may touch it.
        QPointer<QDialog> hint = new RUXCustomSaveDoneHintDlg;
        connect(hint, &QDialog::accepted, this, [&] { delete hint; });
        hint->show();
        QTRY_VERIFY_WITH_TIMEOUT(!hint, 30000);
        QVERIFY(RUXCustom::enableActiveShortcut());
    }

    void paintsInTheColorsOfTheMoment()
    {
        RUXCustomSaveDoneHintDlg hint(nullptr, "Saved");
        hint.SetIcon(QPixmap(TestSkin::image({32, 32}, Qt::yellow)));
        // The skin is set after construction, so colours read in the constructor would fail the
        // checks.
        TestSkin::use({}, {{"RUXCustom_SaveDoneHintDlg_Background", "#00ff00"},
                           {"RUXCustom_Font_Gray", "#ff0000"},
                           {"RUXCustom_Button_Font", "#0000ff"}});
        hint.show();

        const QImage image = snapshot(&hint);
        QCOMPARE(boundsOf(image, Qt::green), QRect(0, 0, hint.width(), 70));
        // A 32 pixel icon centred in a height of 70 has (70 - 32) / 2 = 19 above it. The text then
        // starts no further left than 32 + 32 + 10 = 74.
        QCOMPARE(boundsOf(image, Qt::yellow), QRect(32, 19, 32, 32));
        QVERIFY(inkBoundsOf(image, Qt::red).left() >= 74);
        QVERIFY(inkBoundsOf(image, Qt::blue).left() > inkBoundsOf(image, Qt::red).right() + 15);

        hint.SetLinkBtnVisible(false);
        QVERIFY(inkBoundsOf(snapshot(&hint), Qt::blue).isNull());
    }

    void translatesItsLinkAgain()
    {
        struct : QTranslator
        {
            // A QTranslator with nothing loaded reports itself empty, and Qt announces no language
            // change for an empty one.
            bool isEmpty() const override { return false; }
            QString translate(const char *context, const char *text, const char *,
                              int) const override
            {
                // Returning context and source text shows that the link is looked up under the
                // class's own name.
                return QString("%1/%2").arg(context, text);
            }
        } translator;
        RUXCustomSaveDoneHintDlg hint;
        QApplication::installTranslator(&translator);
        sendLanguageChange();
        QCOMPARE(hint.findChild<QPushButton *>()->text(), "RUXCustomSaveDoneHintDlg/View");
    }

    void anEndlessWordStaysOnTheScreen()
    {
        // The hint takes its width from its text, so one unbroken word is the case that could push
        // it past the screen.
        RUXCustomSaveDoneHintDlg hint(nullptr, QString(100000, 'W'));
        hint.show();
        QVERIFY(hint.width() <= hint.screen()->size().width());
        snapshot(&hint);
    }
};

ZINTRA_TEST_MAIN(SaveDoneHintTest)
#include "SaveDoneHintTest.moc"
