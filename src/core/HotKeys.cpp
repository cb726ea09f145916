/*
 * Matches key presses against a process-wide table of hot keys and reports a hit to the main
 * dialog as a posted RUXHotKeyEvent. A press gets through only if no popup dialog is listed, the
 * combination is registered and the last hit is long enough ago. The table, the main dialog and
 * the popup list are shared by all functions here.
 */
#include "core/HotKeys.h"

#include <Zintra/RUXCustom.h>
#include <Zintra/RUXCustomEvents.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QMap>
#include <QPointer>
#include <QVector>
#include <QWidget>

#include <optional>

namespace {

constexpr int kDebounceMs = 200;

struct HotKey
{
    int modifiers;
    int key;

    bool operator==(const HotKey &other) const
    {
        return modifiers == other.modifiers && key == other.key;
    }
};

QMap<int, QList<HotKey>> hotKeyTable;
QPointer<QWidget> mainDialogWidget;
/// Guarded, because a dialog that is destroyed while it shows gets no hide event.
QVector<QPointer<QObject>> popupDialogs;

// QMap iterates in ascending key order, so the first hit is the lowest id: if ids 7 and 3 both
// hold the combination, 3 is returned.
std::optional<int> lowestIdOf(const HotKey &pressed)
{
    for (auto entry = hotKeyTable.cbegin(); entry != hotKeyTable.cend(); ++entry) {
        if (entry->contains(pressed))
            return entry.key();
    }
    return {};
}

} // namespace

void RUXCustom::registerHotKey(int id, Qt::KeyboardModifiers modifiers, Qt::Key key)
{
    // Appends, so one id can hold several combinations; registering it again does not replace the
    // earlier ones.
    hotKeyTable[id].append({int(modifiers), key});
}

void RUXCustom::unRegisterHotKey(int id)
{
    hotKeyTable.remove(id);
}

void RUXCustom::clearHotKey()
{
    hotKeyTable.clear();
}

void RUXCustom::activeHotKey(QKeyEvent *event)
{
    if (!event || !enableActiveShortcut())
        return;
    const HotKey pressed{int(event->modifiers()), event->key()};
    const std::optional<int> id = lowestIdOf(pressed);
    if (!id)
        return;

    // One timer serves all hot keys, and only a hit restarts it. With hits at 0, 150 and 210 ms,
    // the second is dropped and the third goes through, because it is measured from 0.
    static QElapsedTimer sinceLastHotKey;
    if (sinceLastHotKey.isValid() && sinceLastHotKey.elapsed() < kDebounceMs)
        return;
    sinceLastHotKey.start();

    event->accept();
    if (!mainDialogWidget)
        return;
    auto *report = new RUXHotKeyEvent;
    report->modifiers = pressed.modifiers;
    report->key = pressed.key;
    report->id = *id;
    // The event queue takes ownership of the report and deletes it after delivery, so it must come
    // from the heap and not be touched afterwards.
    QCoreApplication::postEvent(mainDialogWidget, report);
}

bool RUXCustom::enableActiveShortcut()
{
    // A destroyed dialog leaves a null pointer behind, which would otherwise block the hot keys
    // for good.
    popupDialogs.removeAll(nullptr);
    return popupDialogs.isEmpty();
}

void RUXCustom::setMainDialog(QWidget *dialog)
{
    mainDialogWidget = dialog;
    // The dialog may have been listed as a popup before it became the main one.
    removePopupDialog(dialog);
}

QWidget *RUXCustom::mainDialog()
{
    return mainDialogWidget;
}

void RUXCustom::addPopupDialog(QObject *dialog)
{
    popupDialogs.removeAll(nullptr);
    if (dialog != mainDialogWidget && !popupDialogs.contains(dialog))
        popupDialogs.append(dialog);
}

void RUXCustom::removePopupDialog(QObject *dialog)
{
    popupDialogs.removeAll(dialog);
}
