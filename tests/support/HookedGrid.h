#pragma once

#include <Zintra/RUXCustomBackgroundWidget.h>
#include <Zintra/RUXCustomMultiSquare.h>

#include <QTest>

#include <functional>

using Cell = RUXCustomMultiSquare::CeilIndex;

inline QString cellText(const Cell &cell)
{
    return QString::asprintf("(%d,%d,%d,%d)", cell.row, cell.column, cell.lastRow, cell.lastColumn);
}

template <>
inline char *QTest::toString(const Cell &cell)
{
    return toString(cellText(cell));
}

/// A host's grid. It notes the hooks that run, as in "click a".
class HookedGrid : public RUXCustomMultiSquare
{
public:
    using RUXCustomMultiSquare::doFullGeometry;
    using RUXCustomMultiSquare::RUXCustomMultiSquare;

    /// Sets the cells and puts new widgets named "a", "b" and so on into them.
    void fill(const QString &layout)
    {
        widgets.clear();
        for (int cell = 0; cell < toCeilIndexs(layout).size(); ++cell) {
            widgets << new QWidget;
            widgets.last()->setObjectName(QChar('a' + cell));
        }
        lay(layout);
    }

    /// Sets the cells and moves the widgets that it has into them, as many as fit.
    void lay(const QString &layout)
    {
        beginResetFrame();
        setCeilsInfo(layout);
        for (int cell = 0; cell < widgets.size() && cell < ceilIndexs().size(); ++cell)
            setCentralWidget(ceilIndexs()[cell], widgets[cell]);
        endResetFrame();
        setAllCellWidgetVisible(true);
    }

    RUXCustomBackgroundWidget *container(int widget) const
    {
        return qobject_cast<RUXCustomBackgroundWidget *>(widgets[widget]->parentWidget());
    }

    QVector<QWidget *> widgets;
    QStringList calls;
    /// Runs inside the hook whose note begins with `trigger`.
    std::function<void()> reaction;
    QString trigger;
    bool allowsDrag = true;

protected:
    bool doMouseSingleClicked(QWidget *central, const QPoint &) override
    {
        return note("click " + nameOf(central));
    }
    bool doBeforeCheckCellMousePress(QWidget *central, const QPoint &) override
    {
        return note("check " + nameOf(central));
    }
    void doMouseDoubleClick(QWidget *central) override { note("double " + nameOf(central)); }
    void doBackgroundShow(QWidget *central) override { note("show " + nameOf(central)); }
    void doBackgroundHide(QWidget *central) override { note("hide " + nameOf(central)); }
    void doAfterExchangeCell(Cell from, Cell to) override
    {
        note("exchange " + cellText(from) + cellText(to));
    }
    bool doBeforeExchangeCell(Cell index, QPaintDevice *, bool &) override
    {
        const bool allowed = allowsDrag;
        note("drag " + cellText(index));
        return allowed;
    }

private:
    static QString nameOf(const QWidget *widget) { return widget ? widget->objectName() : "none"; }

    /// Returns false, which the grid is to take no notice of.
    bool note(const QString &call)
    {
        calls << call;
        if (reaction && call.startsWith(trigger))
            std::exchange(reaction, nullptr)();
        return false;
    }
};
