#include "windows/ResizeCursor.h"

#include <QCursor>
#include <QGuiApplication>
#include <QVector>

void ResizeCursor::show(Qt::CursorShape shape)
{
    if (m_shape != shape)
        takeBack();
    if (!QGuiApplication::overrideCursor()) {
        QGuiApplication::setOverrideCursor(shape);
        m_shape = shape;
    }
}

void ResizeCursor::takeBack()
{
    if (!m_shape)
        return;

    // Qt can only pop the stack, and the host may have pushed on top of ours.
    QVector<QCursor> lowestFirst;
    while (const QCursor *top = QGuiApplication::overrideCursor()) {
        lowestFirst.prepend(*top);
        QGuiApplication::restoreOverrideCursor();
    }
    if (!lowestFirst.isEmpty() && lowestFirst.first().shape() == m_shape)
        lowestFirst.removeFirst();
    for (const QCursor &cursor : qAsConst(lowestFirst))
        QGuiApplication::setOverrideCursor(cursor);
    m_shape.reset();
}
