#pragma once

#include <QtGlobal>
#include <qnamespace.h>

#include <optional>

/// An override cursor that gives way to the host's, such as a busy cursor, and never removes one.
class ResizeCursor
{
    Q_DISABLE_COPY_MOVE(ResizeCursor)

public:
    ResizeCursor() = default;
    ~ResizeCursor() { takeBack(); }

    /// Has no effect while the host has an override cursor.
    void show(Qt::CursorShape shape);
    void takeBack();

private:
    /// Ours is set only on Qt's empty stack of override cursors, so it is always the lowest.
    std::optional<Qt::CursorShape> m_shape;
};
