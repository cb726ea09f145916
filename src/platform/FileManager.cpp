#include "platform/FileManager.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QProcess>

namespace {

/// A null character would cut an argument short, which then names something else.
bool isUsable(const QString &path)
{
    return !path.isEmpty() && !path.contains(QChar::Null);
}

QString absolute(const QString &path)
{
    return QDir::cleanPath(QFileInfo(path).absoluteFilePath());
}

#if defined(Q_OS_WIN)

void startExplorer(const QString &switches, const QString &path)
{
    if (path.contains(QLatin1Char('"'))) // no file's name does, and it would end the quoting
        return;
    QProcess explorer;
    explorer.setProgram(QDir(qEnvironmentVariable("SystemRoot", QStringLiteral("C:/Windows")))
                            .filePath(QStringLiteral("explorer.exe")));
    // Explorer splits its command line at commas, for which QProcess would add no quotes.
    explorer.setNativeArguments(
        QStringLiteral("%1\"%2\"").arg(switches, QDir::toNativeSeparators(path)));
    explorer.startDetached();
}

void startAtFolder(const QString &folder)
{
    startExplorer({}, folder);
}

void startWithSelection(const QString &path)
{
    startExplorer(QStringLiteral("/select,"), path);
}

#elif defined(Q_OS_MACOS)

void startAtFolder(const QString &folder)
{
    QProcess::startDetached(QStringLiteral("/usr/bin/open"), {folder});
}

void startWithSelection(const QString &path)
{
    QProcess::startDetached(QStringLiteral("/usr/bin/open"), {QStringLiteral("-R"), path});
}

#else

void startAtFolder(const QString &folder)
{
    QProcess::startDetached(QStringLiteral("xdg-open"), {folder});
}

/// Asks the session's file manager service to select a path, and opens the path's folder if there
/// is no such service. It deletes itself when it has its answer.
class SelectionRequest : public QProcess
{
public:
    explicit SelectionRequest(const QString &path)
        : QProcess(QCoreApplication::instance())
        , m_folder(QFileInfo(path).absolutePath())
    {
        connect(this, qOverload<int, ExitStatus>(&QProcess::finished), this,
                [this](int code, ExitStatus status) { finish(status == NormalExit && code == 0); });
        connect(this, &QProcess::errorOccurred, this, [this](ProcessError error) {
            if (error == FailedToStart)
                finish(false);
        });

        // Escaped in full, because dbus-send splits an array at commas.
        const QString uri =
            QLatin1String("file://" + QFile::encodeName(path).toPercentEncoding("/"));
        start(QStringLiteral("dbus-send"),
              {QStringLiteral("--session"), QStringLiteral("--print-reply"),
               QStringLiteral("--dest=org.freedesktop.FileManager1"),
               QStringLiteral("/org/freedesktop/FileManager1"),
               QStringLiteral("org.freedesktop.FileManager1.ShowItems"),
               QStringLiteral("array:string:") + uri, QStringLiteral("string:")});
    }

    ~SelectionRequest() override
    {
        // The application may end before the answer comes, and QProcess would warn of that.
        disconnect();
        close();
    }

private:
    void finish(bool selected)
    {
        if (!selected && !FileManager::isFile(m_folder))
            startAtFolder(m_folder);
        deleteLater();
    }

    const QString m_folder;
};

void startWithSelection(const QString &path)
{
    new SelectionRequest(path);
}

#endif

} // namespace

bool FileManager::isFile(const QString &path)
{
    if (!isUsable(path))
        return false;
    const QFileInfo entry(path);
    return entry.exists() && (!entry.isDir() || entry.isBundle()); // opening a bundle runs it
}

void FileManager::showInFolder(const QString &path)
{
    if (isUsable(path))
        startWithSelection(absolute(path));
}

void FileManager::openFolder(const QString &path)
{
    if (!isUsable(path))
        return;
    const QString folder = absolute(path);
    if (isFile(folder))
        startWithSelection(folder);
    else
        startAtFolder(folder);
}
