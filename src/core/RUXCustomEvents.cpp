/*
 * Constructs the library's own events, each handing its EventType to QEvent.
 */
#include <Zintra/RUXCustomEvents.h>

RUXChangeSkinEvent::RUXChangeSkinEvent()
    : QEvent(EventType)
{
}

RUXChangeSkinEvent::~RUXChangeSkinEvent() = default;

RUXHotKeyEvent::RUXHotKeyEvent()
    : QEvent(EventType)
{
}
