#include <Zintra/RUXCustomHeaderView.h>

#include "core/ResourcePaths.h"
#include "views/SortHeaderViewPrivate.h"

#include <Zintra/RUXCustomPushButton.h>

#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QStyleOption>
#include <QTimer>

#include <algorithm>
#include <utility>

namespace {

constexpr int kHoverPollMs = 150;
constexpr QPoint kHitOffset(4, 4);
constexpr QSize kIconSize(7, 6);
constexpr int kIconRightMargin = 4;

QRect sortIconRect(const QRect &section)
{
    const int x = section.right() - kIconSize.width() - kIconRightMargin;
    const int y = section.top() + (section.height() - kIconSize.height()) / 2;
    return {QPoint(std::max(x, section.left()), std::max(y, section.top())),
            kIconSize.boundedTo(section.size())};
}

void drawSortIcon(QPainter *painter, const QRect &rect, bool ascending)
{
    RUXCustomPushButton button(nullptr, RUXCustomPushButton::Default);
    button.cSetBackgroundImage(ascending ? Resource::kSortAscending : Resource::kSortDescending);
    QStyleOptionButton option;
    option.rect = rect;
    button.cDrawWidget(RUXCustom::PushButtonWidget, painter, rect, &option);
}

} // namespace

int sectionWellUnder(const QHeaderView &header, QPoint position)
{
    const int section = header.logicalIndexAt(position);
    const bool clearOfBorders = header.logicalIndexAt(position - kHitOffset) == section
                                && header.logicalIndexAt(position + kHitOffset) == section;
    return clearOfBorders ? section : kNoSection;
}

RUXCustomSortHeaderView::RUXCustomSortHeaderView(QWidget *parent)
    : RUXCustomSortHeaderView(std::make_unique<RUXCustomSortHeaderViewPrivate>(), parent)
{
}

RUXCustomSortHeaderView::RUXCustomSortHeaderView(
    std::unique_ptr<RUXCustomSortHeaderViewPrivate> data, QWidget *parent)
    : RUXCustomStyleHeaderView(Qt::Horizontal, parent)
    , d(std::move(data))
{
    auto *hoverTimer = new QTimer(this);
    connect(hoverTimer, &QTimer::timeout, this, &RUXCustomSortHeaderView::onShowSortIcon);
    hoverTimer->start(kHoverPollMs);
}

RUXCustomSortHeaderView::~RUXCustomSortHeaderView() = default;

void RUXCustomSortHeaderView::enableSort(int column, bool enable)
{
    d->sortEnabled[column] = enable;
    d->sortAscending[column] = false;
}

void RUXCustomSortHeaderView::setSortRule(int column, bool ascending)
{
    d->sortAscending[column] = ascending;
}

void RUXCustomSortHeaderView::showSortIcon(int column)
{
    if (column != d->shownSortColumn)
        updateSection(std::exchange(d->shownSortColumn, column));
    updateSection(column);
}

void RUXCustomSortHeaderView::onShowSortIcon()
{
    if (isHidden()) {
        d->hoverColumn = kNoSection;
        return;
    }
    const QPoint cursor = mapFromGlobal(QCursor::pos());
    const int column = rect().contains(cursor) ? sectionWellUnder(*this, cursor) : kNoSection;
    if (column == d->hoverColumn)
        return;
    updateSection(std::exchange(d->hoverColumn, column));
    updateSection(column);
}

void RUXCustomSortHeaderView::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton) {
        event->ignore();
        return;
    }
    const QPointer<RUXCustomSortHeaderView> alive(this);
    RUXCustomStyleHeaderView::mouseReleaseEvent(event); // emits sectionClicked()
    if (!alive)
        return;

    const int column = sectionWellUnder(*this, event->pos());
    if (column == kNoSection || !d->sortEnabled.value(column))
        return;
    const bool ascending = !d->sortAscending.value(column);
    setSortRule(column, ascending);
    showSortIcon(column);
    emit SigSortByColumn(column, ascending);
    event->setAccepted(!alive); // Qt would ask a deleted view for its parent
}

void RUXCustomSortHeaderView::paintSection(QPainter *painter, const QRect &rect, int column) const
{
    painter->save();
    RUXCustomStyleHeaderView::paintSection(painter, rect, column);
    painter->restore();

    const bool singledOut = column == d->hoverColumn || column == d->shownSortColumn;
    if (singledOut && d->sortEnabled.value(column) && isEnabled())
        drawSortIcon(painter, sortIconRect(rect), d->sortAscending.value(column));
}
