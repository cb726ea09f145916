#pragma once

#include <QRect>
#include <QString>

class QWidget;

/// Shows texts in the process's one balloon.
class RUXCustomToolTip
{
public:
    RUXCustomToolTip() = delete;

    /// Shows `text` below the global `pos`, until the cursor leaves `rect` of `widget` or the time
    /// is up; a time of 0 or less is chosen to suit the text.
    ///
    /// Unless `forceNew`, a visible balloon is used again: it stays as it is for the same tip, and
    /// an empty text hides it. With `forceNew` an empty text does nothing.
    static void showText(const QPoint &pos, const QString &text, QWidget *widget, const QRect &rect,
                         int msecDisplayTime, bool forceNew);
    static void showText(const QPoint &pos, const QString &text, QWidget *widget, const QRect &rect,
                         bool forceNew);
    static void showText(const QPoint &pos, const QString &text, QWidget *widget, bool forceNew);
};
