/*
 * Computes where the cells of a grid lie in pixels and which cell the arrow and tab directions
 * lead to. Both axes share cellSpan(), and up and down share cellInRow(). Cells may span several
 * rows and columns, so a move looks at the near edge of the target.
 */
#include "windows/CellGeometry.h"

#include "core/Saturation.h"

namespace {

struct Span
{
    int start;
    int length;
};

/// In 64 bits, as a cell-layout text may hold any int.
Span cellSpan(qint64 first, qint64 last, qint64 count, qint64 extent, qint64 margin)
{
    // An extent of 100 with 3 cells and margin 2 gives gap 4, step 88 / 3 + 4 = 33 and rest 1. The
    // cells start at 2, 35 and 68 and are 29, 29 and 30 long, which leaves the margin of 2 at the
    // end.
    const qint64 gap = 2 * margin;
    const qint64 step = (extent - gap * count) / count + gap;
    const qint64 rest = last == count - 1 ? extent - count * step : 0;
    const qint64 length = (last - first + 1) * step - gap + rest;
    return {boundedPixels(saturated<int>(margin + first * step)),
            std::max(0, boundedPixels(saturated<int>(length)))};
}

/// The first cell below or above `current` whose `edge` lies in `row`.
CeilIndex cellInRow(const QList<CeilIndex> &cells, const CeilIndex &current, int CeilIndex::*edge,
                    qint64 row)
{
    for (const CeilIndex &cell : cells) {
        if (cell.*edge == row && cell.column <= current.column && current.column <= cell.lastColumn)
            return cell;
    }
    return current;
}

} // namespace

QRect cellRect(const CeilIndex &cell, const GridMetrics &grid)
{
    const int margin = boundedPixels(grid.margin);
    const Span x = cellSpan(cell.column, cell.lastColumn, grid.columns, grid.size.width(), margin);
    const Span y = cellSpan(cell.row, cell.lastRow, grid.rows, grid.size.height(), margin);
    return {x.start, y.start, x.length, y.length};
}

CeilIndex neighbourCell(const QList<CeilIndex> &cells, int rows, const CeilIndex &current,
                        RUXCustomMultiSquare::Direction direction)
{
    const int position = cells.indexOf(current);
    // An empty list also ends here, as does a row count that the remainders below could not divide
    // by.
    if (!current.isValid() || position < 0 || rows <= 0)
        return current;

    switch (direction) {
    case RUXCustomMultiSquare::DirectionPrevious:
        // Adding the size keeps the remainder from going negative: of 5 cells, position 0 leads to
        // 4.
        return cells[(position - 1 + cells.size()) % cells.size()];
    case RUXCustomMultiSquare::DirectionNext:
        return cells[(position + 1) % cells.size()];
    case RUXCustomMultiSquare::DirectionUp:
        return cellInRow(cells, current, &CeilIndex::lastRow,
                         (qint64(rows) + current.row - 1) % rows);
    case RUXCustomMultiSquare::DirectionDown:
        return cellInRow(cells, current, &CeilIndex::row, (qint64(current.lastRow) + 1) % rows);
    }
    return current;
}
