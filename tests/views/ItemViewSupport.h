#pragma once

#include <QAbstractItemView>
#include <QApplication>
#include <QHelpEvent>
#include <QLabel>

/// What the balloon says when the cursor rests on that cell; empty if none appears.
inline QString balloonAt(QAbstractItemView *view, const QModelIndex &index)
{
    const auto balloon = [&] { return view->findChild<QLabel *>("RUXCustomToolTip_label"); };
    delete balloon();
    const QPoint position = view->visualRect(index).center();
    QHelpEvent rest(QEvent::ToolTip, position, view->viewport()->mapToGlobal(position));
    QApplication::sendEvent(view->viewport(), &rest);
    return balloon() ? balloon()->text() : QString();
}

/// Gives each new item the address of the one before, as an allocator well may.
template <typename Item>
class Recycled : public Item
{
public:
    using Item::Item;

    static void *operator new(std::size_t /*size*/)
    {
        alignas(Recycled) static char memory[sizeof(Recycled)];
        return memory;
    }
    static void operator delete(void * /*memory*/) {}
};

/// Too wide for a column of the default width.
inline const QString kLongText = "A text that is much too long for its column";
