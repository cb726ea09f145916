#pragma once

#include <QRect>

#include <memory>

/// Keeps the pointer inside a rectangle during a drag, for as long as the object lives. Hold it in
/// a std::optional from the press to the release; it may be destroyed inside a mouse handler.
class CursorConfinement
{
    Q_DISABLE_COPY_MOVE(CursorConfinement)

public:
    /// `area` is in global coordinates. An empty one confines nothing.
    explicit CursorConfinement(const QRect &area);
    ~CursorConfinement();

private:
    class Fence;
    const std::unique_ptr<Fence> m_fence;
};
