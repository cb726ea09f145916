#include "platform/WindowStacking.h"

#include <QWidget>
#include <QWindow>

#ifdef Q_OS_WIN
#include <qt_windows.h>
#endif

void setWindowStaysOnTop(QWidget *window, bool on)
{
    // QWidget::setWindowFlags() would hide the window, which ends a running exec(). The widget
    // still has to know, since it hands its flags to every native window that it makes.
    window->overrideWindowFlags(window->windowFlags().setFlag(Qt::WindowStaysOnTopHint, on));

    QWindow *handle = window->windowHandle();
    if (!handle)
        return;
#ifdef Q_OS_WIN
    SetWindowPos(reinterpret_cast<HWND>(handle->winId()), on ? HWND_TOPMOST : HWND_NOTOPMOST, 0, 0,
                 0, 0, SWP_NOMOVE | SWP_NOSIZE | (window->isVisible() ? SWP_SHOWWINDOW : 0));
#else
    handle->setFlag(Qt::WindowStaysOnTopHint, on);
#endif
}
