// Keeps the main windows of the top level in front of those of the bottom level.

#include "windows/MainWindowPrivate.h"
#include "windows/WindowGeometry.h"

#include <QSet>

namespace {

QSet<RUXCustomMainWindow *> topLeverWindows;
QSet<RUXCustomMainWindow *> bottomLeverWindows;

} // namespace

void RUXCustomMainWindow::cSetWindowLever(WindowLever level)
{
    if (level == TopLever)
        topLeverWindows.insert(this);
    else if (level == BottomLever)
        bottomLeverWindows.insert(this);
}

void RUXCustomMainWindowPrivate::scheduleRaise(int milliseconds)
{
    if (bottomLeverWindows.contains(owner))
        raiseTimer.start(milliseconds, owner);
}

void RUXCustomMainWindowPrivate::raiseTopLeverWindows()
{
    raiseTimer.stop();

    // Raising sends an event, whose receiver may delete any window.
    const QRect area = globalRect(owner);
    const QSet<RUXCustomMainWindow *> windows = topLeverWindows;
    for (RUXCustomMainWindow *window : windows) {
        if (topLeverWindows.contains(window) && window->isVisible()
            && globalRect(window).intersects(area)) {
            window->raise();
        }
    }
}

void RUXCustomMainWindowPrivate::leaveLevels() const
{
    topLeverWindows.remove(owner);
    bottomLeverWindows.remove(owner);
}
