#pragma once

#include <Zintra/RUXCustomMultiSquare.h>

using CeilIndex = RUXCustomMultiSquare::CeilIndex;

struct GridMetrics
{
    QSize size;
    int rows;    ///< positive
    int columns; ///< positive
    int margin;  ///< on each side of each cell
};

/// The pixels that the division leaves over go to the last row and column. Any cell gives a
/// rectangle that a widget can have.
QRect cellRect(const CeilIndex &cell, const GridMetrics &grid);

/// The cell next to `current`, wrapping around, or `current` if there is none.
CeilIndex neighbourCell(const QList<CeilIndex> &cells, int rows, const CeilIndex &current,
                        RUXCustomMultiSquare::Direction direction);
