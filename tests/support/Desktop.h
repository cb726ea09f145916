#pragma once

#include <QPoint>
#include <QStringList>

/// The real pointer and keyboard of the X server that a DESKTOP test runs on. Events are processed
/// while a call waits, so one that makes the library block returns only when that ends: prepare the
/// next steps with when(), or use start().
///
/// A press waits until it has reached the application: the window manager holds a press on a window
/// that it manages until it has looked at it, and a press that comes meanwhile is lost. So every
/// press has to land on a window of the application.
namespace Desktop {

/// Runs a program to its end, and returns what it printed.
QString run(const QString &program, const QStringList &arguments);
/// Starts a chain of xdotool commands, such as "mousemove 5 5 click 1", and returns. Nothing waits
/// for its input to arrive: wait for what it does before sending more.
void start(const QString &commands);

/// Positions are global.
void moveTo(QPoint position);
/// Waits for the press unless the button is down already, when the server makes no event of it.
void press();
void release();
void click(QPoint position);
/// Two clicks, the second once the first has arrived: a busy machine needs a long double-click
/// interval.
void doubleClick(QPoint position);
/// Presses at `from` and moves to `to` in steps, without releasing; returns when the move to `to`
/// has reached the application.
void pressAndMove(QPoint from, QPoint to);
/// Takes an X key name, such as "Escape".
void key(const QString &name);

} // namespace Desktop
