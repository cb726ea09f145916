// Reading and writing the cell-layout text of RUXCustomMultiSquare.

#include <Zintra/RUXCustomMultiSquare.h>

#include <algorithm>

using CeilIndex = RUXCustomMultiSquare::CeilIndex;

namespace {

// The text reads rows;columns;cells, and a cell is (row,column,lastRow,lastColumn), as in
// "2;2;(0,0,0,1)*(1,0,1,1)*".
constexpr QLatin1Char kFieldSeparator(';');
constexpr QLatin1Char kCellSeparator('*');
constexpr QLatin1Char kNumberSeparator(',');

QList<CeilIndex> sorted(QList<CeilIndex> cells)
{
    std::stable_sort(cells.begin(), cells.end());
    return cells;
}

} // namespace

QList<CeilIndex> RUXCustomMultiSquare::toCeilIndexs(const QString &text, int *rows, int *columns)
{
    const QStringList fields = text.split(kFieldSeparator);
    // With any other number of fields, `rows` and `columns` stay as the caller set them.
    if (fields.size() != 3)
        return {};
    if (rows)
        *rows = fields[0].toInt();
    if (columns)
        *columns = fields[1].toInt();

    QList<CeilIndex> cells;
    for (QString cell : fields[2].split(kCellSeparator)) {
        const QStringList numbers =
            cell.remove(QLatin1Char('(')).remove(QLatin1Char(')')).split(kNumberSeparator);
        // This also drops the empty piece after the final separator that toCeilInfos() writes. A
        // number that cannot be read counts as 0.
        if (numbers.size() == 4) {
            cells.append(
                {numbers[0].toInt(), numbers[1].toInt(), numbers[2].toInt(), numbers[3].toInt()});
        }
    }
    return sorted(cells);
}

QList<CeilIndex> RUXCustomMultiSquare::toCeilIndexs(int rows, int columns)
{
    QList<CeilIndex> cells;
    // Testing `columns` here ends the loop at once instead of running through the rows for
    // nothing.
    for (int row = 0; row < rows && columns > 0; ++row) {
        for (int column = 0; column < columns; ++column)
            cells.append({row, column});
    }
    return cells;
}

QString RUXCustomMultiSquare::toCeilInfos(const QList<CeilIndex> &cells)
{
    // The counts come from the furthest cells, so trailing rows or columns without a cell are
    // lost, and an empty list gives "0;0;". They are 64-bit because a last row of the highest int
    // plus 1 would overflow.
    qint64 rows = 0;
    qint64 columns = 0;
    QString cellField;
    for (const CeilIndex &cell : sorted(cells)) {
        rows = std::max(rows, qint64(cell.lastRow) + 1);
        columns = std::max(columns, qint64(cell.lastColumn) + 1);
        cellField +=
            QString::asprintf("(%d,%d,%d,%d)", cell.row, cell.column, cell.lastRow, cell.lastColumn)
            + kCellSeparator;
    }
    return QString::number(rows) + kFieldSeparator + QString::number(columns) + kFieldSeparator
           + cellField;
}
