/*
 * Fills one gallery page with buttons that open windows and with title bars shown on their own.
 * addMainWindows ties each button to a function that builds a fresh window, and registers the same
 * function with the page as a named scene. useNormalLayout and useCustomLayout both go through
 * fillTitleBar, and serve the real windows as well as the bars on the card. The windows differ in
 * how they end: the resizable ones run on their own, while the dialog and the pop-up are run from
 * within the call that made them.
 */
#include "Pages.h"

#include <Zintra/RUXCustomCheckBox.h>
#include <Zintra/RUXCustomMainWindow.h>
#include <Zintra/RUXCustomMenu.h>
#include <Zintra/RUXCustomTitleBar.h>

#include <QBoxLayout>
#include <QPointer>

namespace {

using TitleBar = RUXCustomTitleBar;
using Window = RUXCustomMainWindow;

void addMenu(TitleBar *bar, const QString &title, const QStringList &items)
{
    // The bar is the menu's parent, so the menu is destroyed with it.
    auto *menu = new RUXCustomMenu(bar);
    for (const QString &item : items)
        menu->addAction(item);
    bar->cAddMenu(title, menu);
}

void addTool(Page *page, TitleBar *bar, const QString &icon, const QString &tip, bool left = true)
{
    RUXCustomPushButton *button = bar->cAddToolButton(left, 4);
    // The icon is given by its bare name: "plus" becomes ":/Zintra/icons/plus.png".
    button->cSetBackgroundImage(":/Zintra/icons/" + icon + ".png");
    button->setFixedSize(28, 28);
    button->setToolTip(tip);
    page->watch(button, &QAbstractButton::clicked);
}

void fillTitleBar(Page *page, TitleBar *bar)
{
    bar->cSetTitleText(Page::tr("Field notes"));
    // Adds two controls to those that the bar already has; passing the new flags alone would drop
    // the others.
    bar->cSetTitleControls(bar->cTitleControls() | TitleBar::TitleControlIcon
                           | TitleBar::TitleControlStayOnTop);
    addMenu(bar, Page::tr("File"), {Page::tr("New"), Page::tr("Open"), Page::tr("Save")});
    addMenu(bar, Page::tr("Edit"), {Page::tr("Undo"), Page::tr("Redo")});
    addTool(page, bar, "plus", Page::tr("New"));
    addTool(page, bar, "folder", Page::tr("Open"));
    // Call order matters: the line comes after the New and Open tools and before Upload and
    // Download.
    bar->cAddToolSeparatorLine();
    addTool(page, bar, "upload", Page::tr("Upload"));
    addTool(page, bar, "download", Page::tr("Download"));
    addTool(page, bar, "search", Page::tr("Search"), false);
}

void useNormalLayout(Page *page, TitleBar *bar)
{
    fillTitleBar(page, bar);
    bar->setFixedHeight(72); // room for the line of tools
}

void useCustomLayout(Page *page, TitleBar *bar)
{
    // Custom mode and text size are set before the shared filling, which is the same for both
    // layouts.
    bar->cSetTitleIsCustom(true);
    bar->cSetCustomTextSize({96, 20});
    fillTitleBar(page, bar);
    bar->setFixedHeight(40);
}

QWidget *makePanel(std::initializer_list<QWidget *> widgets)
{
    auto *panel = new QWidget;
    auto *column = new QVBoxLayout(panel);
    column->setContentsMargins(16, 16, 16, 16);
    column->setSpacing(12);
    for (QWidget *widget : widgets)
        column->addWidget(widget);
    column->addStretch();
    return panel;
}

void openWindow(Page *page, void (*layOutTitleBar)(Page *, TitleBar *))
{
    auto *window = new Window(page);
    // show() returns at once and nobody keeps the pointer, so the window deletes itself when
    // closed. Without this, each click would leave one more hidden window until the page is
    // destroyed.
    window->setAttribute(Qt::WA_DeleteOnClose);
    layOutTitleBar(page, window->cTitleBar());
    window->cSetCentralWidget(
        makePanel({makeLabel(Page::tr("Drag the title bar to move this window.")),
                   makeLabel(Page::tr("Drag an edge or a corner to resize it."))}));
    window->cSetStrechEdges(Window::StrechLeft | Window::StrechRight | Window::StrechTop
                            | Window::StrechBottom | Window::StrechTopLeft | Window::StrechTopRight
                            | Window::StrechBottomLeft | Window::StrechBottomRight);
    // Smaller than the starting size of 640 by 360, so the window can also be made smaller.
    window->cSetMinStrechSize({560, 200});
    window->resize(640, 360);
    window->show();
}

void runDialog(Page *page)
{
    auto *dialog = new Window(page); // not on the stack: the page may go while the dialog runs
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->cTitleBar()->cSetTitleText(Page::tr("Export notes"));
    // Replaces the whole set, unlike fillTitleBar, so close is the only control.
    dialog->cTitleBar()->cSetTitleControls(TitleBar::TitleControlClose);
    dialog->cSetCentralWidget(makePanel({makeLabel(Page::tr("24 notes will be exported.")),
                                         new RUXCustomCheckBox(Page::tr("Include photos")),
                                         new RUXCustomCheckBox(Page::tr("Include locations"))}));
    dialog->cSetButtons(Window::ButtonOK | Window::ButtonCancel);
    dialog->cAddCustomButtons({Page::tr("Preview"), Page::tr("Defaults")});
    dialog->cSetMainButton(-1); // only OK is to stand out
    page->watch(dialog, &Window::cSigButtonClick);
    page->watch(dialog, &QDialog::finished);
    // Returns only when the dialog is done, so the signals are watched before it. The dialog may
    // be deleted by then, and no later line may touch it.
    dialog->exec();
}

void runPopup(QWidget *below)
{
    // The pop-up is a child of the widget it opens below. If that widget is destroyed while the
    // pop-up is open, the pop-up goes too and the QPointer turns null, which the test at the end
    // relies on.
    const QPointer<Window> popup = new Window(below);
    popup->cSetTitleVisible(false);
    popup->cSetCentralWidget(
        makePanel({new RUXCustomCheckBox(Page::tr("Only with photos")),
                   new RUXCustomCheckBox(Page::tr("Only this week")),
                   makeLabel(Page::tr("Click outside to close."), "Caption")}));
    // Puts the pop-up 4 pixels under the widget, left edges in line. For a widget 32 high at (100,
    // 200) on the screen, that is (100, 236).
    popup->move(below->mapToGlobal({0, below->height() + 4}));
    popup->cPopup();
    if (popup)
        popup->deleteLater();
}

void addMainWindows(Page *page)
{
    // `open` takes the button because a pop-up needs it for its position; the lambdas for the
    // other windows ignore it.
    const auto opener = [page](const QString &text, const QString &scene, auto open) {
        RUXCustomPushButton *button = makeButton(text);
        QObject::connect(button, &QAbstractButton::clicked, page, [=] { open(button); });
        // A click proves that the button exists, but a scene can be asked for after it is gone,
        // hence the guarded pointer.
        page->addScene(scene, [open, button = QPointer(button)] {
            if (button)
                open(button);
        });
        return button;
    };
    page->addCard("RUXCustomMainWindow", Card::Full)
        ->addRow(
            {opener(Page::tr("Resizable window"), "plain",
                    [page](QWidget *) { openWindow(page, useNormalLayout); }),
             opener(Page::tr("Custom title layout"), "custom",
                    [page](QWidget *) { openWindow(page, useCustomLayout); }),
             opener(Page::tr("Modal dialog"), "dialog", [page](QWidget *) { runDialog(page); }),
             opener(Page::tr("Pop-up"), "popup", runPopup)});
}

void addTitleBars(Page *page)
{
    Card *card = page->addCard("RUXCustomTitleBar", Card::Full);
    // Both functions have the same signature, so the loop can hold them as plain function
    // pointers.
    for (const auto layOut : {useNormalLayout, useCustomLayout}) {
        auto *bar = new TitleBar; // made without a parent, it has no window to drive
        bar->cSetStyleSelector("Framed");
        layOut(page, bar);
        card->addFilling(bar);
    }
}

} // namespace

void fillWindowsPage(Page *page)
{
    addMainWindows(page);
    addTitleBars(page);
}
