/*
 * Checks which file or folder RUXCustomSaveDoneHintDlg asks the desktop to show, without touching
 * the real desktop. init() makes a temporary home with sample files and points PATH at its bin
 * folder, where recorder scripts append their arguments to a log. A test clicks the hint's link,
 * and calls() turns the log into sorted "select" and "open" lines to compare. cleanup() puts the
 * system's PATH back.
 */
#include "support/Desktop.h"
#include "support/TestSupport.h"

#include <Zintra/RUXCustomSaveDoneHintDlg.h>

#include <QDir>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTextCodec>
#include <QTimer>
#include <QUrl>

#include <memory>

namespace {

// Spaces, quotes, a comma, a shell expansion and non-ASCII letters: a path that was split, or run
// through a shell, on its way would come out changed.
const QString kFolder = "my \"best\" 照片, $(exit) 'x'";
const QString kFile = kFolder + "/报告 1,2.sh";
constexpr int kPatienceMs = 30000;

enum Service { Answers, Refuses, Missing };

} // namespace

Q_DECLARE_METATYPE(Service)

/// Recording programs stand in for the desktop's: "dbus-send" for the service that selects a file,
/// and "xdg-open".
class ViewSavedFileTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> m_home;
    // Read when the test object is built, before init() replaces the variable.
    const QByteArray m_systemPath = qgetenv("PATH");

    // Canonical, so that calls() also recognises the folder where the temporary directory is
    // reached through a symbolic link.
    QString home() const { return QDir(m_home->path()).canonicalPath(); }

    void write(const QString &name, const QByteArray &content) const
    {
        QFile file(m_home->filePath(name));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(content);
        file.setPermissions(file.permissions() | QFile::ExeOwner);
    }

    /// The program notes its name and arguments on one line, parted by tabs, and then runs `rest`.
    void installRecorder(const QString &name, const QByteArray &rest = {}) const
    {
        write("bin/" + name,
              "#!/bin/sh\nIFS='\t'\nprintf '%s\\n' \"${0##*/}\t$*\" >>\"${0%/*}/log\"\n" + rest);
    }

    /// "select PATH" and "open PATH", sorted, with "~" for the test's folder.
    QStringList calls() const
    {
        QFile log(m_home->filePath("bin/log"));
        QStringList result;
        // Before the first call there is no log; the open fails and the list stays empty, so
        // callers can poll.
        for (log.open(QIODevice::ReadOnly); log.isOpen() && !log.atEnd();) {
            const QStringList words = QString::fromUtf8(log.readLine()).chopped(1).split('\t');
            if (words.first() == "xdg-open") {
                result << "open " + words.mid(1).join('|');
                continue;
            }
            // Drops the 13 characters of "array:string:" and splits the rest at commas. A comma
            // within a file name must therefore arrive percent-encoded, or the name would count as
            // two files.
            for (const QString &uri : words.filter("array:string:").value(0).mid(13).split(','))
                result << "select " + QUrl(uri, QUrl::StrictMode).toLocalFile();
        }
        // Sorted because separate programs may write their lines in any order. Expected lists must
        // be sorted too, with "open" before "select".
        result.replaceInStrings(home(), "~").sort();
        return result;
    }

    // Clicks the link without showing the dialog, which is destroyed on return. What the click has
    // started must outlive it.
    static void view(const QString &path, bool multi = false)
    {
        RUXCustomSaveDoneHintDlg hint;
        hint.SetMsgText("Saved", path, multi);
        hint.findChild<QPushButton *>()->click();
    }

private slots:
    // Qt 5 encodes file names with the locale's codec, so the Chinese names would be lost under a
    // plain C locale.
    void initTestCase() { QTextCodec::setCodecForLocale(QTextCodec::codecForName("UTF-8")); }

    void init()
    {
        m_home = std::make_unique<QTemporaryDir>();
        QDir::setCurrent(home());
        QDir().mkdir("bin");
        QDir().mkdir(kFolder);
        for (const QString &name : {kFile, QString("a.txt"), QString("b.txt")})
            write(name, {});
        installRecorder("xdg-open");
        // Only our bin folder remains, so the system's own programs are not found, and a
        // "dbus-send" that was not installed is really missing.
        qputenv("PATH", QFile::encodeName(m_home->filePath("bin")));
    }

    void cleanup()
    {
        qputenv("PATH", m_systemPath);
        // Leaves the temporary folder, which the next init() deletes when it replaces m_home.
        QDir::setCurrent(QDir::rootPath());
    }

    void aClickOnTheLinkSelectsTheFile()
    {
        installRecorder("dbus-send");
        qputenv("PATH", qgetenv("PATH") + ':' + m_systemPath); // for xdotool
        RUXCustomSaveDoneHintDlg hint(nullptr, "Saved", m_home->filePath(kFile));
        hint.findChild<QTimer *>()->stop(); // a busy machine may need longer
        QVERIFY(showWindow(&hint));

        // Relative to the window: Qt does not always learn where the window manager has put it.
        const QPoint link = hint.findChild<QPushButton *>()->geometry().center();
        Desktop::start(QString("mousemove --window %1 %2 %3 click 1")
                           .arg(hint.winId())
                           .arg(link.x())
                           .arg(link.y()));
        QTRY_COMPARE_WITH_TIMEOUT(calls(), QStringList("select ~/" + kFile), kPatienceMs);
    }

    void showsItsTarget_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<bool>("multi");
        QTest::addColumn<Service>("service");
        QTest::addColumn<QStringList>("expected");
        using List = QStringList;
        const QString select = "select ~/" + kFile;
        const QString open = "open ~/" + kFolder;

        QTest::newRow("behind the switch")
            << "/select," + kFile << false << Answers << List{select};
        // The recorder notes the selection before it exits with 1, so both that call and the
        // fallback to the folder are in the log.
        QTest::newRow("no service") << kFile << false << Refuses << List{open, select};
        QTest::newRow("no bus program") << kFile << false << Missing << List{open};
        QTest::newRow("folder") << kFolder << false << Answers << List{open};
        QTest::newRow("list") << "a.txt,,b.txt," << true << Answers
                              << List{"select ~/a.txt", "select ~/b.txt"};
        // The whole text names an existing file, so it is not split at its commas.
        QTest::newRow("list of one, with commas") << kFile << true << Answers << List{select};
        // Passed on as an absolute path, which cannot be taken for an option.
        QTest::newRow("missing, like an option")
            << "--help" << false << Answers << List{"open ~/--help"};
        QTest::newRow("a file by a detour")
            << "none/../a.txt" << false << Answers << List{"select ~/a.txt"};
        QTest::newRow("a file in a folder's place")
            << "a.txt/x,b.txt" << true << Missing << List{"open ~"};
    }

    void showsItsTarget()
    {
        QFETCH(QString, path);
        QFETCH(bool, multi);
        QFETCH(Service, service);
        QFETCH(QStringList, expected);
        if (service != Missing)
            installRecorder("dbus-send", service == Answers ? "exit 0" : "exit 1");

        // These name nothing, and must add no call.
        view({});
        view(QString("a.txt") + QChar(0) + "/");

        view(path, multi);
        // Waits for the started processes to go first, so that a surplus call is already in the
        // log when the comparison is made.
        QTRY_VERIFY_WITH_TIMEOUT(!qApp->findChild<QProcess *>(), kPatienceMs);
        QTRY_COMPARE_WITH_TIMEOUT(calls(), expected, kPatienceMs);
    }

    void aSilentServiceHoldsNothingUp()
    {
        // Needs the full path, as PATH holds only our folder. With "exec" the sleep replaces the
        // shell, so killing the process leaves no sleeper behind.
        installRecorder("dbus-send", "exec /bin/sleep 600");
        view("a.txt");
        QTRY_COMPARE_WITH_TIMEOUT(calls(), QStringList("select ~/a.txt"), kPatienceMs);
        delete qApp->findChild<QProcess *>(); // as the end of the application does
    }
};

ZINTRA_TEST_MAIN(ViewSavedFileTest)
#include "ViewSavedFileTest.moc"
