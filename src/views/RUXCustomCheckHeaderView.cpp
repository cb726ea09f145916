#include <Zintra/RUXCustomHeaderView.h>

#include "views/SortHeaderViewPrivate.h"

#include <Zintra/RUXCustomCheckBox.h>

#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QStyleOption>

namespace {

QStyle::State stateBits(Qt::CheckState state)
{
    switch (state) {
    case Qt::Unchecked:
        return QStyle::State_Off;
    case Qt::Checked:
        return QStyle::State_On | QStyle::State_Sunken;
    default:
        return QStyle::State_NoChange | QStyle::State_Sunken;
    }
}

void drawCheckBox(QPainter *painter, const QRect &section, Qt::CheckState state, bool enabled)
{
    RUXCustomCheckBox box(nullptr, RUXCustomCheckBox::GrayWhite);
    box.setEnabled(enabled);
    QStyleOptionButton option;
    option.initFrom(&box);
    option.state |= stateBits(state);
    option.rect = section;
    box.cDrawWidget(RUXCustom::CheckBoxWidget, painter, section, &option);
}

} // namespace

class RUXCustomCheckHeaderViewPrivate : public RUXCustomSortHeaderViewPrivate
{
public:
    bool isEnabled(int column) const { return checkBoxEnabled.value(column, true); }

    QMap<int, bool> checkBoxVisible;
    QMap<int, Qt::CheckState> checkStates;
    QMap<int, bool> checkBoxEnabled;
};

RUXCustomCheckHeaderView::RUXCustomCheckHeaderView(QWidget *parent)
    : RUXCustomSortHeaderView(std::make_unique<RUXCustomCheckHeaderViewPrivate>(), parent)
{
}

RUXCustomCheckHeaderView::~RUXCustomCheckHeaderView() = default;

RUXCustomCheckHeaderViewPrivate &RUXCustomCheckHeaderView::boxes() const
{
    return static_cast<RUXCustomCheckHeaderViewPrivate &>(*d);
}

void RUXCustomCheckHeaderView::setCheckBoxVisible(int column, bool visible)
{
    boxes().checkBoxVisible[column] = visible;
    setCheckState(column, Qt::Unchecked);
}

void RUXCustomCheckHeaderView::setCheckBoxEnable(int column, bool enable) const
{
    boxes().checkBoxEnabled[column] = enable;
}

Qt::CheckState RUXCustomCheckHeaderView::checkState(int column) const
{
    return boxes().checkStates.value(column, Qt::Unchecked);
}

void RUXCustomCheckHeaderView::setCheckState(int column, Qt::CheckState state, bool emitSignal)
{
    if (!boxes().checkBoxVisible.contains(column))
        return;
    boxes().checkStates[column] = state;
    updateSection(column);
    if (emitSignal)
        emit SigCheckStateChange(column);
}

void RUXCustomCheckHeaderView::mouseReleaseEvent(QMouseEvent *event)
{
    const QPointer<RUXCustomCheckHeaderView> alive(this);
    RUXCustomSortHeaderView::mouseReleaseEvent(event);
    if (!alive || event->button() != Qt::LeftButton)
        return;

    const int column = sectionWellUnder(*this, event->pos());
    if (column == kNoSection || !boxes().checkBoxVisible.value(column)
        || !boxes().isEnabled(column))
        return;
    setCheckState(column, checkState(column) == Qt::Checked ? Qt::Unchecked : Qt::Checked, true);
    event->setAccepted(!alive); // Qt would ask a deleted view for its parent
}

void RUXCustomCheckHeaderView::paintSection(QPainter *painter, const QRect &rect, int column) const
{
    painter->save();
    RUXCustomSortHeaderView::paintSection(painter, rect, column);
    painter->restore();

    if (boxes().checkBoxVisible.value(column))
        drawCheckBox(painter, rect, checkState(column), boxes().isEnabled(column));
}
