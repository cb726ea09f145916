#pragma once

#include <QPoint>
#include <QStringList>

/// The real pointer and keyboard of the X server that a DESKTOP test runs on. Events are processed
/// while a call waits, so one that makes the library block returns only when that ends: prepare the
/// next steps with when(), or use start().
namespace Desktop {

/// Runs a program to its end, and returns what it printed.
QString run(const QString &program, const QStringList &arguments);
/// Starts a chain of xdotool commands, such as "mousemove 5 5 sleep 0.1 click 1", and returns.
void start(const QString &commands);

/// Positions are global.
void moveTo(QPoint position);
void press();
void release();
void click(QPoint position);
/// Presses at `from` and moves to `to` in steps, without releasing.
void pressAndMove(QPoint from, QPoint to);
/// Takes an X key name, such as "Escape".
void key(const QString &name);

} // namespace Desktop
