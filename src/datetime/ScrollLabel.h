#pragma once

#include <Zintra/RUXCustomLabel.h>

#include <QVector>

/// A column of consecutive numbers with the value in its middle row. Dragging and the wheel roll
/// the numbers.
class ScrollLabel : public RUXCustomLabel
{
    Q_OBJECT

public:
    ScrollLabel(int count, QWidget *parent);

    /// The numbers that are shown at all.
    void SetRange(int minimum, int maximum);
    /// The numbers that the value is kept within; the others look disabled.
    void SetValidRange(int minimum, int maximum);
    void SetValue(int value);
    int GetValue() const { return m_value; }

Q_SIGNALS:
    /// The user has dragged or turned the wheel, whether or not that changed the value.
    void SigTimeChanged();

protected:
    void mouseMoveEvent(QMouseEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;

private:
    struct Range
    {
        bool contains(int number) const { return minimum <= number && number <= maximum; }

        int minimum = 0;
        int maximum = 0;
    };

    void UpdateLabels();

    QVector<RUXCustomLabel *> m_rows;
    Range m_shown;
    Range m_selectable;
    int m_value = 0;

    bool m_pressing = false;
    int m_pressY = 0;
    int m_pressValue = 0;
};
