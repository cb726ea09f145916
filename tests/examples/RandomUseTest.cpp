#include "RandomUser.h"
#include "support/TestSupport.h"

#include <GalleryWindow.h>
#include <Zintra/RUXCustom.h>

#include <QTemporaryDir>
#include <QWindow>

namespace {

/// Later actions would often repair what an earlier one has left stuck.
constexpr int kActionsBetweenChecks = 250;

int setting(const char *name, int fallback)
{
    return qEnvironmentVariableIsSet(name) ? qEnvironmentVariableIntValue(name) : fallback;
}

/// Drags the cursor far from every window. A confinement would bring it back.
bool cursorCanLeave(QWidget &window)
{
    const QPoint faraway(-20000, -20000);
    QCursor::setPos(faraway);
    QCoreApplication::processEvents();
    QMouseEvent drag(QEvent::MouseMove, window.mapFromGlobal(faraway), faraway, Qt::NoButton,
                     Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(window.windowHandle(), &drag);
    return QCursor::pos() == faraway;
}

} // namespace

/// ZINTRA_SEED is the first seed, ZINTRA_SEEDS their number and ZINTRA_ACTIONS the actions of each.
class RandomUseTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // No program is to be found, and every file is to go into a folder of our own.
        for (const char *name :
             {"PATH", "HOME", "XDG_CONFIG_HOME", "XDG_CACHE_HOME", "XDG_DATA_HOME", "TMPDIR"})
            qputenv(name, m_home.path().toLocal8Bit());
        qunsetenv("DBUS_SESSION_BUS_ADDRESS");
        QApplication::setQuitOnLastWindowClosed(false);
    }

    void survivesRandomUse_data()
    {
        QTest::addColumn<int>("seed");
        const int first = setting("ZINTRA_SEED", 1);
        // Several short rows, since Qt Test ends one that takes five minutes.
        const int count = setting("ZINTRA_SEEDS", qEnvironmentVariableIsSet("ZINTRA_SEED") ? 1 : 3);
        for (int seed = first; seed < first + count; ++seed)
            QTest::addRow("seed %d", seed) << seed;
    }

    void survivesRandomUse()
    {
        QFETCH(int, seed);
        qInfo("ZINTRA_SEED=%d", seed); // at once, as a crash leaves no time for it
        SampleSkin::setLanguage(RUXCustom::En_us);
        SampleSkin::apply(SampleSkin::Light);
        GalleryWindow gallery;
        QVERIFY(showWindow(&gallery));

        RandomUser user(gallery, quint32(seed));
        for (int left = setting("ZINTRA_ACTIONS", 1500); left > 0; left -= kActionsBetweenChecks) {
            user.run(qMin(left, kActionsBetweenChecks));
            QVERIFY(RUXCustom::enableActiveShortcut());
            QCOMPARE(QWidget::mouseGrabber(), nullptr);
            QVERIFY(cursorCanLeave(gallery));
            QTRY_VERIFY(!QApplication::overrideCursor());
        }
    }

private:
    QTemporaryDir m_home;
};

ZINTRA_TEST_MAIN(RandomUseTest)
#include "RandomUseTest.moc"
