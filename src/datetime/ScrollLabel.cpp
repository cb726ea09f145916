/*
 * Shows a run of consecutive numbers in a column of labels and rolls them under the mouse. Each
 * setter changes one piece of state and calls UpdateLabels(), which clamps the value and refills
 * the rows. Only the mouse and wheel handlers emit SigTimeChanged(). Call SetValidRange() before
 * SetValue(): the initial range of 0 to 0 would turn any value into 0.
 */
#include "datetime/ScrollLabel.h"

#include "core/ColorKeys.h"
#include "core/Layouts.h"
#include "datetime/PickerParts.h"
#include "datetime/WheelNotches.h"

#include <algorithm>

ScrollLabel::ScrollLabel(int count, QWidget *parent)
    : RUXCustomLabel(parent)
{
    QVBoxLayout *column = tightColumn(this);
    for (int row = 0; row < count; ++row) {
        auto *container = new QWidget(this);
        auto *label = new RUXCustomLabel(container);
        label->setAlignment(Qt::AlignCenter);
        Picker::setFont(label, Picker::kNumberFamily);
        // An odd count puts this background behind the value: with 5 rows, both this and
        // UpdateLabels() arrive at row 2.
        label->cSetBackgroundColor(row == count / 2 ? ColorKey::kPickDateBackgroundGray
                                                    : ColorKey::kPickDateBackgroundWhite);
        tightColumn(container)->addWidget(label);
        column->addWidget(container);
        m_rows.append(label);
    }
}

void ScrollLabel::SetRange(int minimum, int maximum)
{
    m_shown = {minimum, maximum};
    UpdateLabels();
}

void ScrollLabel::SetValidRange(int minimum, int maximum)
{
    m_selectable = {minimum, maximum};
    UpdateLabels();
}

void ScrollLabel::SetValue(int value)
{
    m_value = value;
    UpdateLabels();
}

void ScrollLabel::UpdateLabels()
{
    // The clamped value is kept, so widening the range later does not bring the old one back. If
    // the bounds are reversed, the maximum wins.
    m_value = std::min(std::max(m_value, m_selectable.minimum), m_selectable.maximum);

    // With 5 rows, value 0 and 0 to 23 shown, numbering starts at -2: two blank rows, then 0, 1
    // and 2.
    int number = m_value - (m_rows.size() - 1) / 2;
    for (RUXCustomLabel *label : qAsConst(m_rows)) {
        if (number == m_value) {
            label->setNum(number);
        } else if (m_shown.contains(number)) {
            label->setNum(number);
            label->cSetFontColor(m_selectable.contains(number) ? ColorKey::kPickDateFont
                                                               : ColorKey::kPickDateFontDis);
        } else {
            label->clear();
        }
        ++number;
    }
}

void ScrollLabel::mouseMoveEvent(QMouseEvent *event)
{
    QWidget::mouseMoveEvent(event);
    const int rowHeight = m_rows.isEmpty() ? 0 : height() / m_rows.size();
    if (!m_pressing || rowHeight <= 0)
        return;
    // Counted from the press, so rounding does not add up over many moves. With rows 30 high,
    // dragging 65 down from 10 gives 10 - 2 = 8.
    SetValue(m_pressValue - (event->y() - m_pressY) / rowHeight);
    emit SigTimeChanged();
}

void ScrollLabel::mousePressEvent(QMouseEvent *event)
{
    QWidget::mousePressEvent(event);
    m_pressing = true;
    m_pressY = event->y();
    m_pressValue = m_value;
}

void ScrollLabel::mouseReleaseEvent(QMouseEvent *event)
{
    QWidget::mouseReleaseEvent(event);
    m_pressing = false;
}

void ScrollLabel::wheelEvent(QWheelEvent *event)
{
    QWidget::wheelEvent(event);
    // Turning away from the user lowers the value, as dragging down does.
    SetValue(m_value - wheelNotches(*event));
    emit SigTimeChanged();
}
