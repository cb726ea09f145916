/*
 * Puts menus, message boxes, a loading dialog and a save hint behind buttons. The action behind a
 * button is also registered as a scene, so a click and the page run the same code. Results and
 * chosen menu entries are reported to the page. Menus and hints are made afresh for each use and
 * delete themselves when closed, whereas a message box blocks its caller until it is answered.
 */
#include "Pages.h"

#include <Zintra/RUXCustomLoadingDialog.h>
#include <Zintra/RUXCustomMenu.h>
#include <Zintra/RUXCustomMessageBox.h>
#include <Zintra/RUXCustomSaveDoneHintDlg.h>

#include <QActionGroup>
#include <QApplication>
#include <QPointer>
#include <QTimer>

namespace {

using Box = RUXCustomMessageBox;

/// A button that opens something, which is also a scene of the page.
RUXCustomPushButton *makeOpener(Page *page, const QString &scene, const QString &text,
                                const std::function<void()> &open)
{
    RUXCustomPushButton *button = makeButton(text);
    // With the page as context, the connection ends with the page, which the actions use.
    QObject::connect(button, &QAbstractButton::clicked, page, open);
    page->addScene(scene, open);
    return button;
}

RUXCustomMenu *makeSortMenu(QWidget *parent)
{
    auto *menu = new RUXCustomMenu(Page::tr("Sort by"), parent);
    // An action group is exclusive by default, so checking one order unchecks the one before. It
    // belongs to the menu and goes with it.
    auto *group = new QActionGroup(menu);
    for (const QString &order : {Page::tr("Name"), Page::tr("Date"), Page::tr("Size")})
        group->addAction(menu->addAction(order))->setCheckable(true);
    group->actions().constFirst()->setChecked(true);
    return menu;
}

/// Made for each use, so that its icons are those of the present skin.
RUXCustomMenu *makeFileMenu(Page *page)
{
    auto *menu = new RUXCustomMenu(page);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    const auto add = [menu](const QString &icon, const QString &text, const QKeySequence &keys) {
        QAction *action = menu->addAction(QIcon(":/Zintra/icons/" + icon + ".png"), text);
        action->setShortcut(keys);
        return action;
    };
    add("plus", Page::tr("New album"), QKeySequence::New);
    add("folder", Page::tr("Open…"), QKeySequence::Open);
    // The empty key sequence leaves this entry without a shortcut, and it is shown disabled.
    add("upload", Page::tr("Publish"), {})->setEnabled(false);
    menu->addSeparator();
    QAction *captions = menu->addAction(Page::tr("Show captions"));
    captions->setCheckable(true);
    captions->setChecked(true);
    // Added last, which the menu scene relies on. The submenu is a child of this menu, so it is
    // deleted along with it.
    menu->addMenu(makeSortMenu(menu));

    // The signal also comes for entries of the submenu, so one connection reports the sort orders
    // too.
    QObject::connect(menu, &QMenu::triggered, page, [page](const QAction *action) {
        emit page->reported("RUXCustomMenu::triggered(" + action->text() + ')');
    });
    return menu;
}

void addMenu(Page *page)
{
    const QPointer<RUXCustomPushButton> button = makeButton(Page::tr("Album menu"));
    const auto open = [page, button] {
        RUXCustomMenu *menu = makeFileMenu(page);
        // Opens 4 pixels below the button's lower left corner, or at the pointer if the button is
        // gone. popup() returns at once, unlike exec(), so the caller can go on working with the
        // open menu.
        menu->popup(button ? button->mapToGlobal({0, button->height() + 4}) : QCursor::pos());
        return menu;
    };
    QObject::connect(button, &QAbstractButton::clicked, page, open);
    page->addScene("menu", [open] {
        RUXCustomMenu *menu = open();
        // The last action is the one that leads to the sort menu.
        menu->setActiveAction(menu->actions().constLast());
    });
    page->addCard("RUXCustomMenu", Card::Full)->addRow({button});
}

void addMessageBoxes(Page *page)
{
    // The functions are passed as plain pointers, so the lambdas below cannot capture anything and
    // get their parent as an argument.
    const auto box = [page](const QString &name, const QString &text, int (*run)(QWidget *)) {
        // The page is held by a guarded pointer, which turns null if the page is destroyed while
        // the box is open. The result is then dropped instead of being sent through a dead object.
        return makeOpener(page, name, text, [page = QPointer<Page>(page), name, run] {
            const int result = run(page); // blocks, and the page may go meanwhile
            // Reports the number as the box returned it, for example as
            // "RUXCustomMessageBox::ask() = " followed by the value.
            if (page)
                emit page->reported(
                    QString("RUXCustomMessageBox::%1() = %2").arg(name).arg(result));
        });
    };
    Card *card = page->addCard("RUXCustomMessageBox", Card::Full);
    card->addRow({
        box("information", Page::tr("Information"),
            [](QWidget *parent) {
                return Box::information(parent, Page::tr("It will be installed at the next start."),
                                        {}, Box::ButtonOK, Page::tr("Update ready"));
            }),
        box("warning", Page::tr("Warning"),
            [](QWidget *parent) {
                return Box::warning(parent, Page::tr("The disk is almost full"));
            }),
        box("error", Page::tr("Error"),
            [](QWidget *parent) {
                return Box::error(parent, Page::tr("The server did not answer in time."), {},
                                  Box::ButtonOK, Page::tr("Upload failed"));
            }),
        box("simple", Page::tr("Success"),
            [](QWidget *parent) {
                // This one passes an explicit hint type as its last argument, where the others
                // leave it to their function.
                return Box::simple(parent, Page::tr("Album published"), {}, {}, Box::HintSuccess);
            }),
        box("ask", Page::tr("OK or Cancel"),
            [](QWidget *parent) {
                // The two buttons are joined as flags, and the returned number tells which way the
                // box was left.
                return Box::ask(parent, Page::tr("This cannot be undone."), {},
                                Box::ButtonOK | Box::ButtonCancel, Page::tr("Delete 3 photos?"));
            }),
        box("askYesNo", Page::tr("Yes or No"),
            [](QWidget *parent) { return Box::askYesNo(parent, Page::tr("Keep the originals?")); }),
    });
}

void addLoadingDialog(Page *page)
{
    const auto load = [] {
        constexpr int kImportId = 1;
        constexpr int kImportMs = 1500;
        // The number ties this call to the later hideLoading(), so both must use the same one.
        RUXCustomLoadingDialog::showLoading(Page::tr("Importing 24 photos…"), kImportId);
        // The application is the context, not the page, so the dialog is taken down after 1.5
        // seconds even if the page has gone by then.
        QTimer::singleShot(kImportMs, qApp, [] { RUXCustomLoadingDialog::hideLoading(kImportId); });
    };
    page->addCard("RUXCustomLoadingDialog")
        ->addRow({makeOpener(page, "loading", Page::tr("Import photos"), load)});
}

void addSaveDoneHint(Page *page)
{
    const auto save = [page] {
        // The gallery saves nothing, so its own program stands in for the file.
        auto *hint = new RUXCustomSaveDoneHintDlg(page, Page::tr("Snapshot saved"),
                                                  QApplication::applicationFilePath());
        // Each save makes a new hint, so a closed one has to delete itself or they would pile up
        // under the page until it goes.
        hint->setAttribute(Qt::WA_DeleteOnClose);
        hint->setFixedWidth(280);
        hint->show();
    };
    page->addCard("RUXCustomSaveDoneHintDlg")
        ->addRow({makeOpener(page, "saved", Page::tr("Save a snapshot"), save)});
}

} // namespace

void fillDialogsPage(Page *page)
{
    addMenu(page);
    addMessageBoxes(page);
    addLoadingDialog(page);
    addSaveDoneHint(page);
}
