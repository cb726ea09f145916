/*
 * Sends key presses to the hot-key registry and checks which id the main dialog hears of and what
 * holds a press back. The registered keys, the main dialog, the popups and the debounce are shared
 * by the whole process. init() resets the keys alone, so a case may start within the debounce left
 * by the one before and has to retry with qWaitFor.
 */
#include "core/HotKeys.h"
#include "support/TestSupport.h"

#include <Zintra/RUXCustom.h>
#include <Zintra/RUXCustomEvents.h>

#include <QElapsedTimer>

using namespace RUXCustom;

namespace {

class MainDialog : public QWidget
{
public:
    MainDialog() { setMainDialog(this); }

    QVector<int> takeReport()
    {
        QCoreApplication::sendPostedEvents(this);
        return std::exchange(m_report, {});
    }

protected:
    void customEvent(QEvent *event) override
    {
        if (event->type() == RUXHotKeyEvent::EventType) {
            const auto *hotKey = static_cast<RUXHotKeyEvent *>(event);
            m_report << hotKey->id << hotKey->modifiers << hotKey->key;
        }
    }

private:
    QVector<int> m_report;
};

/// Whether the press counted as a hot key.
bool press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::ControlModifier)
{
    QKeyEvent event(QEvent::KeyPress, key, modifiers);
    // A new key event starts out accepted, so without this every press would seem to be a hot key.
    event.ignore();
    activeHotKey(&event);
    return event.isAccepted();
}

} // namespace

class HotKeyTest : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        clearHotKey();
        registerHotKey(7, Qt::ControlModifier, Qt::Key_1);
        registerHotKey(3, Qt::ControlModifier, Qt::Key_2);
        // Id 3 takes the same keys as id 7 but is registered later, so its win is due to the lower
        // number and not to the order.
        registerHotKey(3, Qt::ControlModifier, Qt::Key_1);
    }

    // Must come first: the very first match passes at once, and the misses before it are no
    // effect of the debounce.
    void reportsAnExactMatchUnderItsLowestId()
    {
        MainDialog dialog;
        activeHotKey(nullptr);
        QVERIFY(!press(Qt::Key_3));
        QVERIFY(!press(Qt::Key_1, Qt::ControlModifier | Qt::KeypadModifier));

        QObject popup;
        addPopupDialog(&popup);
        QVERIFY(!press(Qt::Key_1));
        removePopupDialog(&popup);

        QVERIFY(press(Qt::Key_1));
        QCOMPARE(dialog.takeReport(), QVector<int>({3, Qt::ControlModifier, Qt::Key_1}));
    }

    void forgetsEveryKeyOfAnId()
    {
        MainDialog dialog;
        unRegisterHotKey(3);
        // Tries Key_2 first, so if id 3 still held it, the report would show it.
        QVERIFY(QTest::qWaitFor([] { return press(Qt::Key_2) || press(Qt::Key_1); }));
        QCOMPARE(dialog.takeReport(), QVector<int>({7, Qt::ControlModifier, Qt::Key_1}));
    }

    void reportsOnceIn200Milliseconds()
    {
        QElapsedTimer sinceFirst;
        QVERIFY(QTest::qWaitFor([&] {
            // Restarted before each try, so it ends up timing from the press that counted.
            sinceFirst.start();
            return press(Qt::Key_1);
        }));
        // Another key has to wait as well, so the debounce is not kept per key.
        QVERIFY(QTest::qWaitFor([] { return press(Qt::Key_2); }));
        QVERIFY(sinceFirst.elapsed() >= 200);
    }

    void aDestroyedMainDialogCountsAsNone()
    {
        delete new MainDialog;
        QCOMPARE(mainDialog(), nullptr);
        QVERIFY(QTest::qWaitFor([] { return press(Qt::Key_1); }));
    }

    void neitherTheMainDialogNorADestroyedPopupSuspends()
    {
        MainDialog dialog;
        addPopupDialog(&dialog);
        QVERIFY(enableActiveShortcut());
        {
            QObject popup;
            addPopupDialog(&popup);
            QVERIFY(!enableActiveShortcut());
        }
        QVERIFY(enableActiveShortcut());
    }
};

ZINTRA_TEST_MAIN(HotKeyTest)
#include "HotKeyTest.moc"
