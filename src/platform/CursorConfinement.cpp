#include "platform/CursorConfinement.h"

#include <QGuiApplication>

#ifdef Q_OS_WIN

#include <private/qhighdpiscaling_p.h>
#include <qt_windows.h>

class CursorConfinement::Fence
{
public:
    explicit Fence(const QRect &area)
    {
        const QPoint first = nativePosition(area.topLeft());
        const QPoint last = nativePosition(area.bottomRight());
        const RECT bounds{first.x(), first.y(), last.x() + 1, last.y() + 1};
        ClipCursor(&bounds);
    }
    ~Fence() { ClipCursor(nullptr); }

private:
    /// Each screen has a scale of its own.
    static QPoint nativePosition(QPoint position)
    {
        const QScreen *screen = QGuiApplication::screenAt(position);
        return QHighDpi::toNativePixels(position,
                                        screen ? screen : QGuiApplication::primaryScreen());
    }
};

#else

#include <QCursor>
#include <QMouseEvent>

/// Puts the pointer back whenever it gets out, and shows the windows only positions inside.
///
/// X11 can confine the pointer only as part of a grab. That would take the place of Qt's own, and
/// would lock the whole desktop if the release were lost to a modal dialog.
class CursorConfinement::Fence : public QObject
{
public:
    explicit Fence(const QRect &area)
        : m_area(area)
    {
        qApp->installEventFilter(this);
    }

    bool eventFilter(QObject *receiver, QEvent *event) override
    {
        if (!receiver->isWindowType() || !isPartOfDrag(event))
            return false;
        const auto &mouse = *static_cast<QMouseEvent *>(event);
        if (mouse.buttons() == Qt::NoButton) // even if a pop-up keeps this release from the owner
            qApp->removeEventFilter(this);
        if (m_area.contains(mouse.globalPos()))
            return false;

        const QPoint inside(qBound(m_area.left(), mouse.globalX(), m_area.right()),
                            qBound(m_area.top(), mouse.globalY(), m_area.bottom()));
        QCursor::setPos(inside);

        const QPointF shift = inside - mouse.screenPos();
        QMouseEvent held(mouse.type(), mouse.localPos() + shift, mouse.windowPos() + shift, inside,
                         mouse.button(), mouse.buttons(), mouse.modifiers(), mouse.source());
        held.setTimestamp(mouse.timestamp());
        QCoreApplication::sendEvent(receiver, &held); // may delete the fence
        return true;
    }

private:
    static bool isPartOfDrag(const QEvent *event)
    {
        if (event->type() == QEvent::MouseMove)
            return static_cast<const QMouseEvent *>(event)->buttons() != Qt::NoButton;
        return event->type() == QEvent::MouseButtonRelease;
    }

    const QRect m_area;
};

#endif

CursorConfinement::CursorConfinement(const QRect &area)
    : m_fence(area.isEmpty() ? nullptr : std::make_unique<Fence>(area))
{
}

CursorConfinement::~CursorConfinement() = default;
