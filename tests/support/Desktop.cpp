/*
 * Drives the real pointer and keyboard by running xdotool, and keeps the application's events
 * flowing meanwhile. Since xdotool may end before its input arrives, presses and drags also wait
 * for an event filter on the application to see them. That filter and the `held` flag are shared
 * by the calls, so `held` has to follow each press and release sent through them.
 */
#include "support/Desktop.h"

#include <QCoreApplication>
#include <QMouseEvent>
#include <QPointer>
#include <QProcess>
#include <QTest>

#include <functional>

namespace {

constexpr int kPatienceMs = 30000;

/// The pointer's events as they reach the application's windows, before its widgets see them.
class Arrivals : public QObject
{
public:
    using QObject::QObject;

    // Only grows, so a caller compares it with the count taken before sending.
    int presses = 0;
    QVector<QPoint> moves;

    bool eventFilter(QObject *receiver, QEvent *event) override
    {
        // Qt passes window events on to widgets as further events, so counting at the QWindow
        // counts a press once. Events that the application sends itself are not spontaneous and
        // are left out.
        if (!receiver->isWindowType() || !event->spontaneous())
            return false;
        if (event->type() == QEvent::MouseButtonPress)
            ++presses;
        else if (event->type() == QEvent::MouseMove)
            moves.append(static_cast<QMouseEvent *>(event)->globalPos());
        return false;
    }
};

/// Ahead of the filters that the library has installed since, which may keep an event to
/// themselves.
Arrivals &arrivals()
{
    static QPointer<Arrivals> watcher;
    if (!watcher)
        watcher = new Arrivals(qApp);
    // Installing a filter again moves it to the front, as Qt calls the latest one first.
    qApp->installEventFilter(watcher);
    return *watcher;
}

/// Whether the button is down, as far as what has been sent goes.
bool held = false;

// Gives up after kPatienceMs with a warning only, so the test goes on.
void arrive(const char *what, const std::function<bool()> &arrived)
{
    if (!QTest::qWaitFor(arrived, kPatienceMs))
        qWarning("%s did not reach the application", what);
}

void xdotool(const QString &commands)
{
    Desktop::run("xdotool", commands.split(' '));
}

/// Sends the commands, which press the button once, and waits for the press.
void xdotoolPressing(const QString &commands)
{
    // No press event would come, and the wait would last the full 30 seconds.
    if (held) {
        xdotool(commands);
        return;
    }
    Arrivals &watcher = arrivals();
    // Taken before sending, because run() processes events and the press may arrive before
    // xdotool() returns.
    const int before = watcher.presses;
    xdotool(commands);
    arrive("The press", [&] { return watcher.presses > before; });
}

} // namespace

QString Desktop::run(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.start(program, arguments);
    // Waiting in the event loop lets the application react to the input while the program runs; a
    // program that fails to start also ends the loop.
    while (process.state() != QProcess::NotRunning)
        QTest::qWait(1);
    // UnknownError is what QProcess reports when no error has occurred.
    if (process.error() != QProcess::UnknownError || process.exitCode() != 0)
        qWarning() << program << arguments << "failed:" << process.readAllStandardError();
    QCoreApplication::processEvents();
    return QString::fromUtf8(process.readAllStandardOutput());
}

void Desktop::start(const QString &commands)
{
    // `held` is not updated here, so a chain should release the button that it presses.
    if (!QProcess::startDetached("xdotool", commands.split(' ')))
        qWarning() << "Cannot start xdotool";
}

void Desktop::moveTo(QPoint position)
{
    xdotool(QString("mousemove %1 %2").arg(position.x()).arg(position.y()));
}

void Desktop::press()
{
    xdotoolPressing("mousedown 1");
    held = true;
}

void Desktop::release()
{
    xdotool("mouseup 1");
    held = false;
}

void Desktop::click(QPoint position)
{
    moveTo(position);
    xdotoolPressing("click 1");
    held = false;
}

void Desktop::doubleClick(QPoint position)
{
    click(position);
    xdotoolPressing("click 1");
}

void Desktop::pressAndMove(QPoint from, QPoint to)
{
    constexpr int kSteps = 4;
    moveTo(from);
    press();
    Arrivals &watcher = arrivals();
    // Otherwise an earlier move to the same place would end the wait at once.
    watcher.moves.clear();
    // From (0,0) to (40,20) this visits (10,5), (20,10), (30,15) and (40,20). The last step is
    // exactly `to`, which the wait below depends on.
    for (int step = 1; step <= kSteps; ++step)
        moveTo(from + (to - from) * step / kSteps);
    arrive("The move", [&] { return watcher.moves.contains(to); });
}

void Desktop::key(const QString &name)
{
    xdotool("key " + name);
}
