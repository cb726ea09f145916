#pragma once

#include "datetime/Bounds.h"

#include <QTime>
#include <QWidget>

class RUXCustomLabel;
class ScrollLabel;

/// Columns of hours, minutes and seconds under a header that shows the time.
class PickTimeWidget : public QWidget
{
    Q_OBJECT

public:
    static inline const Bounds<QTime> kWholeDay{{0, 0, 0}, {23, 59, 59}};

    explicit PickTimeWidget(QWidget *parent);

    /// Moves the time into the range. The columns are held to it only if its minimum is before its
    /// maximum.
    void SetTimeRange(const QTime &minimum, const QTime &maximum);
    /// The header follows at the next SetTimeRange(), or when the user rolls a column.
    void SetTime(const QTime &time);
    QTime GetTime() const;

private Q_SLOTS:
    void OnValueChanged();

private:
    ScrollLabel *makeColumn(int maximum);

    RUXCustomLabel *const m_header;
    ScrollLabel *const m_hours;
    ScrollLabel *const m_minutes;
    ScrollLabel *const m_seconds;
    Bounds<QTime> m_range;
};
