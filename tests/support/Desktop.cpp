#include "support/Desktop.h"

#include <QCoreApplication>
#include <QProcess>
#include <QTest>

namespace {

void xdotool(const QString &commands)
{
    Desktop::run("xdotool", commands.split(' '));
}

} // namespace

QString Desktop::run(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.start(program, arguments);
    while (process.state() != QProcess::NotRunning)
        QTest::qWait(1);
    if (process.error() != QProcess::UnknownError || process.exitCode() != 0)
        qWarning() << program << arguments << "failed:" << process.readAllStandardError();
    QCoreApplication::processEvents();
    return QString::fromUtf8(process.readAllStandardOutput());
}

void Desktop::start(const QString &commands)
{
    if (!QProcess::startDetached("xdotool", commands.split(' ')))
        qWarning() << "Cannot start xdotool";
}

void Desktop::moveTo(QPoint position)
{
    xdotool(QString("mousemove %1 %2").arg(position.x()).arg(position.y()));
}

void Desktop::press()
{
    xdotool("mousedown 1");
}

void Desktop::release()
{
    xdotool("mouseup 1");
}

void Desktop::click(QPoint position)
{
    moveTo(position);
    xdotool("click 1");
}

void Desktop::pressAndMove(QPoint from, QPoint to)
{
    constexpr int kSteps = 4;
    moveTo(from);
    press();
    for (int step = 1; step <= kSteps; ++step)
        moveTo(from + (to - from) * step / kSteps);
}

void Desktop::key(const QString &name)
{
    xdotool("key " + name);
}
