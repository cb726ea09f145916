#include "RandomUser.h"
#include "support/TestSupport.h"

#include <GalleryWindow.h>
#include <Zintra/RUXCustom.h>

#include <QTemporaryDir>
#include <QWindow>

namespace {

int setting(const char *name, int fallback)
{
    return qEnvironmentVariableIsSet(name) ? qEnvironmentVariableIntValue(name) : fallback;
}

} // namespace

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
        const int seed = setting("ZINTRA_SEED", 1);
        QTest::addColumn<int>("seed");
        QTest::addRow("seed %d", seed) << seed;
    }

    void survivesRandomUse()
    {
        QFETCH(int, seed);
        qInfo("ZINTRA_SEED=%d", seed); // at once, as a crash leaves no time for it
        SampleSkin::apply(SampleSkin::Light);
        GalleryWindow gallery;
        QVERIFY(showWindow(&gallery));

        RandomUser(gallery, quint32(seed)).run(setting("ZINTRA_ACTIONS", 10000));
        QVERIFY(RUXCustom::enableActiveShortcut());

        // Far from every window, and with a button down: a confinement would bring it back.
        const QPoint faraway(-20000, -20000);
        QCursor::setPos(faraway);
        QCoreApplication::processEvents();
        QMouseEvent drag(QEvent::MouseMove, gallery.mapFromGlobal(faraway), faraway, Qt::NoButton,
                         Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(gallery.windowHandle(), &drag);
        QCOMPARE(QCursor::pos(), faraway);
        QTRY_VERIFY(!QApplication::overrideCursor());
        QCOMPARE(QWidget::mouseGrabber(), nullptr);
    }

private:
    QTemporaryDir m_home;
};

ZINTRA_TEST_MAIN(RandomUseTest)
#include "RandomUseTest.moc"
