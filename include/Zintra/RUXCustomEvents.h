#pragma once

#include <Zintra/ZintraExport.h>

#include <QEvent>

/// Sent to every widget by RUXCustom::changeSkin(), after the style files were read again.
class ZINTRA_EXPORT RUXChangeSkinEvent : public QEvent
{
public:
    static constexpr Type EventType = Type(5098);

    RUXChangeSkinEvent();
    RUXChangeSkinEvent(const RUXChangeSkinEvent &) = default;
    RUXChangeSkinEvent &operator=(const RUXChangeSkinEvent &) = default;
    ~RUXChangeSkinEvent() override;
};

/// Posted to RUXCustom::mainDialog() when a registered hot key was pressed. Handle it in
/// QObject::customEvent().
class ZINTRA_EXPORT RUXHotKeyEvent : public QEvent
{
public:
    static constexpr Type EventType = Type(5097);

    RUXHotKeyEvent();

    int modifiers = 0;         ///< The Qt::KeyboardModifiers of the key press.
    int key = Qt::Key_unknown; ///< Its Qt::Key.
    int id = -1;               ///< The id given to RUXCustom::registerHotKey().
};
