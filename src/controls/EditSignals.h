#pragma once

#include <QEvent>
#include <QPointer>

// The signals that the spin boxes and the plain slider emit before Qt handles an event. Each
// function returns false if a receiver has deleted the control.

template <typename Control>
[[nodiscard]] bool emitFocusSignal(Control *control, const QEvent *event)
{
    if (event->type() != QEvent::FocusIn && event->type() != QEvent::FocusOut)
        return true;
    const QPointer<Control> alive(control);
    if (event->type() == QEvent::FocusIn)
        emit control->SigForceIn();
    else
        emit control->SigForceOut();
    return !alive.isNull();
}

template <typename Control>
[[nodiscard]] bool emitSaveSignal(Control *control)
{
    const QPointer<Control> alive(control);
    emit control->SigSaveParam();
    return !alive.isNull();
}
