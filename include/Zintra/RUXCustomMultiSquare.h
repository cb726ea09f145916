#pragma once

#include <Zintra/RUXCustomWidget.h>

#include <QList>
#include <QMetaType>

#include <memory>

class RUXCustomMultiSquarePrivate;

/// A grid of cells, each showing one widget of the host's. Cells may span rows and columns, one of
/// them is current, and the user exchanges two by dragging the top strip of the current one.
///
/// Styled as "RUXCustomMultiSquare" by the background and border attributes and CeilSpace, the
/// margin around each cell. The cells are RUXCustomBackgroundWidget containers, styled by the class
/// of that name nested in the grid's, under the grid's selector.
///
/// A host derives from the grid, overrides the hooks it needs, and sets the cells like this:
///
///     beginResetFrame();
///     setCeilsInfo("2;2;(0,0,0,1)*(1,0,1,0)*(1,1,1,1)*");
///     setCentralWidget({0, 0, 0, 1}, widget);
///     endResetFrame(false);
///     setAllCellWidgetVisible(true); // if the grid is on the screen already
///
/// The cells share the part of the grid that is visible. Setting new cells destroys none of the
/// host's widgets: an old container stays as a hidden child for as long as it holds one, and is
/// deleted later once it holds none. Any hook may set new cells or delete the grid.
class ZINTRA_EXPORT RUXCustomMultiSquare : public RUXCustomWidget
{
    Q_OBJECT

public:
    /// The rows and columns of a cell, counted from 0, the last ones included.
    struct CeilIndex
    {
        /// The invalid index.
        constexpr CeilIndex() = default;
        /// An end of -1 stands for the first row or column.
        constexpr CeilIndex(int firstRow, int firstColumn, int endRow = -1, int endColumn = -1)
            : row(firstRow)
            , column(firstColumn)
            , lastRow(endRow == -1 ? firstRow : endRow)
            , lastColumn(endColumn == -1 ? firstColumn : endColumn)
        {
        }

        constexpr bool isValid() const
        {
            return row >= 0 && column >= 0 && lastRow >= row && lastColumn >= column;
        }
        constexpr bool contains(const CeilIndex &other) const
        {
            return other.row >= row && other.column >= column && other.lastRow <= lastRow
                   && other.lastColumn <= lastColumn;
        }

        constexpr bool operator==(const CeilIndex &other) const
        {
            return row == other.row && column == other.column && lastRow == other.lastRow
                   && lastColumn == other.lastColumn;
        }
        constexpr bool operator!=(const CeilIndex &other) const { return !(*this == other); }
        /// Orders by the first row and column alone.
        constexpr bool operator<(const CeilIndex &other) const
        {
            return row != other.row ? row < other.row : column < other.column;
        }

        int row = -1;
        int column = -1;
        int lastRow = -1;
        int lastColumn = -1;
    };

    enum Direction : int { DirectionPrevious = 1, DirectionNext, DirectionUp, DirectionDown };
    /// Has no effect.
    enum LabelState : int { DefaultLabel };

    explicit RUXCustomMultiSquare(QWidget *parent = nullptr);
    ~RUXCustomMultiSquare() override;

    /// \name Cell-layout text
    /// "rows;columns;" and then "(row,column,last row,last column)*" for each cell.
    ///@{
    /// Sorted, and not checked against each other or the counts. Without exactly three fields
    /// there are no cells, and the counts are not written.
    static QList<CeilIndex> toCeilIndexs(const QString &text, int *rows = nullptr,
                                         int *columns = nullptr);
    /// Single cells, row by row.
    static QList<CeilIndex> toCeilIndexs(int rows, int columns);
    static QString toCeilInfos(const QList<CeilIndex> &cells);
    ///@}

    /// \name Cells
    /// The two setters neither create containers nor lay out.
    ///@{
    void setRowAndColumn(int rows, int columns);
    void setCeilsInfo(const QString &text);
    /// The text last given to setCeilsInfo().
    QString currentCeilInfo() const;
    int rowCount() const;
    int columnCount() const;
    QList<CeilIndex> &ceilIndexs();
    const QList<CeilIndex> &ceilIndexs() const;
    /// The shown cell at that point, or the invalid index.
    CeilIndex indexOf(QPoint globalPos) const;
    ///@}

    /// \name Current cell
    ///@{
    CeilIndex currentIndex() const;
    /// An index outside the grid leaves no cell current.
    void setCurrentIndex(const CeilIndex &index);
    /// The neighbour of the current cell, wrapping around. Nothing is moved.
    CeilIndex moveIndex(Direction direction) const;
    /// Whether the current cell's container is checked. Only a checked one can be dragged.
    void setShowBackgroundRect(bool show);
    ///@}

    /// \name Contents
    /// False means that there is no such cell. A widget that is replaced or removed stays a hidden
    /// child of its container until the host gives it another parent.
    ///@{
    /// Creates the containers of all cells if this one has none.
    bool setCentralWidget(const CeilIndex &index, QWidget *widget, LabelState = DefaultLabel);
    bool removeCentralWidget(const CeilIndex &index);
    bool removeCentralWidget(QWidget *widget);
    /// What empty cells show. It reaches only the containers that exist now.
    void setBackgroundInfo(const QString &image, const QString &text);
    ///@}

    using RUXCustomObject::cSetStyleSelector;
    void cSetStyleSelector(const QString &selector) override;

    /// \name Exhibition mode
    /// The grid fills the screen as a window of its own, laid out by a QSettings ini file in UTF-8
    /// in which x, y, width and height are fractions of the grid's size:
    ///
    /// | group or array | keys                       | gives                         |
    /// |----------------|----------------------------|-------------------------------|
    /// | Common         | background                 | an image stretched behind all |
    /// | RenderRect     | x, y, width, height        | the cells                     |
    /// | Text           | x, y, width, height, text  | QLabel children               |
    /// | ColorRect      | x, y, width, height, color | filled rectangles             |
    /// | Image          | x, y, file                 | images at their own size      |
    ///@{
    /// Replaces the cells by one row of empty ones. Images are looked for in `resourceDir`. The
    /// labels are created once: a later file cannot have more of them.
    virtual void EnterExhibitionMode(const QString &iniPath, const QString &resourceDir);
    /// Also run by the exhibition's context menu. The cells of before are the host's to set again.
    virtual void ExitExhibitionMode();
    /// Shows the text of that label, counted from 1, with `value` in place of its "%1".
    void SetExhibitionLabelValue(int index, const QString &value);
    ///@}

protected:
    /// Suspends the layout.
    void beginResetFrame();
    /// Lays out again. `recreate` first gives every cell a new, empty container.
    void endResetFrame(bool recreate = false);
    /// Shows the cell that holds `widget` over the whole grid; null brings all cells back. It
    /// takes `force` to go straight from one cell to another.
    void doFullGeometry(QWidget *widget, bool force = false);
    void setAllCellWidgetVisible(bool visible);

    /// \name Hooks
    /// `central` is null for an empty cell, and positions are global. Only the result of
    /// doBeforeExchangeCell() is used.
    ///@{
    /// Every click on a cell, before the current cell changes.
    virtual bool doMouseSingleClicked(QWidget *central, const QPoint &pos);
    /// A click has made a cell current that was not checked.
    virtual bool doBeforeCheckCellMousePress(QWidget *central, const QPoint &pos);
    /// The grid never calls this one.
    virtual bool doAfterCheckCellMousePress(QWidget *central, const QPoint &pos);
    /// The host has emitted a container's signal of that name.
    virtual void doBackgroundShow(QWidget *central);
    virtual void doBackgroundHide(QWidget *central);
    virtual void doMouseDoubleClick(QWidget *central);
    /// A drop, *before* the cells are exchanged. `to` is invalid between cells, `from` is invalid
    /// for a drag from another grid, and a drag that was given up has its cell as both.
    virtual void doAfterExchangeCell(CeilIndex from, CeilIndex to);
    /// A drag is about to start; return false to prevent it. To supply the drag's picture, paint
    /// on `device` and set `rendered`.
    virtual bool doBeforeExchangeCell(CeilIndex index, QPaintDevice *device, bool &rendered);
    ///@}

    void contextMenuEvent(QContextMenuEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dragLeaveEvent(QDragLeaveEvent *event) override;
    void dragMoveEvent(QDragMoveEvent *event) override;
    void dropEvent(QDropEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

protected Q_SLOTS:
    void on_CellClicked(QPoint oPoint);
    void on_CellBackgroundShow();
    void on_CellBackground();
    void on_startDragFrame(QPoint globalPos);
    void on_CellMouseDoubleClick();
    void on_ExhibitionAction();

private:
    friend class RUXCustomMultiSquarePrivate;
    const std::unique_ptr<RUXCustomMultiSquarePrivate> d;
};

Q_DECLARE_TYPEINFO(RUXCustomMultiSquare::CeilIndex, Q_MOVABLE_TYPE);
Q_DECLARE_METATYPE(RUXCustomMultiSquare::CeilIndex)
