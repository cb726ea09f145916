/*
 * Shows combo boxes in their styles and with three kinds of special pop-up, and then a tool bar
 * that holds one. The boxes come from one helper, which gives them the same width, reports the
 * user's choices to the page and keeps the list's style in step with the skin. Most pop-ups are
 * also registered as scenes, so that the page can open them without a click.
 */
#include "Pages.h"

#include <Zintra/RUXCustom.h>
#include <Zintra/RUXCustomComboBox.h>
#include <Zintra/RUXCustomToolBar.h>

#include <QAbstractItemView>
#include <QGridLayout>
#include <QPointer>
#include <QTime>

namespace {

// Makes the box without a parent, so the caller has to place it. The items may be empty, for boxes
// that get their entries or their pop-up afterwards.
RUXCustomComboBox *makeBox(Page *page, const QStringList &items,
                           RUXCustomComboBox::StyleSelector selector = RUXCustomComboBox::GrayWhite,
                           bool multiCheck = false)
{
    auto *box = new RUXCustomComboBox(nullptr, selector, multiCheck);
    box->addItems(items);
    // Set here, before the callers add anything, because a button row takes its width from the
    // box.
    box->setFixedWidth(180);
    // This signal comes from the user's choices and not from setCurrentIndex(), so preselecting an
    // entry is not reported.
    page->watch(box, &QComboBox::textActivated);
    // The list keeps its first style sheet.
    QObject::connect(page, &Page::skinChanged, box, [box] {
        box->view()->setStyleSheet(RUXCustom::styleSheet(RUXCustom::CustomListView));
    });
    return box;
}

void addPopupScene(Page *page, const QString &name, const QPointer<RUXCustomComboBox> &box)
{
    // The scene keeps a guarded copy of the pointer and does nothing once the box is destroyed.
    page->addScene(name, [box] {
        if (box)
            box->showPopup();
    });
}

void addPlainBoxes(Page *page)
{
    QStringList times;
    // Gives 24 entries from 00:00 to 23:00, so an index equals its hour: index 9, selected below,
    // is 09:00.
    for (int hour = 0; hour < 24; ++hour)
        times << QTime(hour, 0).toString("hh:mm");
    RUXCustomComboBox *time = makeBox(page, times);
    time->setCurrentIndex(9);
    addPopupScene(page, "list", time);

    const QStringList orders = {Page::tr("Newest first"), Page::tr("Oldest first"),
                                Page::tr("By name")};
    RUXCustomComboBox *disabled = makeBox(page, orders);
    disabled->setEnabled(false);
    page->addCard("RUXCustomComboBox", Card::Full)
        ->addRow({time, makeBox(page, orders, RUXCustomComboBox::DarkBlack),
                  makeBox(page, orders, RUXCustomComboBox::Default), disabled});
}

RUXCustomComboBox *makeBoxWithButtonRow(Page *page)
{
    RUXCustomComboBox *box = makeBox(page, {Page::tr("Personal"), Page::tr("Work")});
    box->cAddButtonItem(Page::tr("Manage accounts")); // as wide as the box is now
    page->watch(box, &RUXCustomComboBox::sigButtonClicked);
    // A click on the button row closes the list explicitly, as it does not choose an entry.
    QObject::connect(box, &RUXCustomComboBox::sigButtonClicked, box, &QComboBox::hidePopup);
    addPopupScene(page, "button-row", box);
    return box;
}

RUXCustomComboBox *makeMultiSelection(Page *page)
{
    // Each channel has a bit of its own, so a set of choices fits in one number: Mail | Phone is
    // 0x1 | 0x4, which is 5.
    enum Channel { Mail = 0x1, Chat = 0x2, Phone = 0x4, Letter = 0x8 };
    // The list starts empty because these entries must carry their bits, which makeBox() has no
    // way to pass.
    RUXCustomComboBox *box = makeBox(page, {}, RUXCustomComboBox::GrayWhite, true);
    box->cSetMultiCheckItems({{Mail, Page::tr("Mail")},
                              {Chat, Page::tr("Chat")},
                              {Phone, Page::tr("Phone")},
                              {Letter, Page::tr("Letter")}});
    box->cSetMultiCheckValue(Mail | Phone);
    page->watch(box, &RUXCustomComboBox::sigMultiValueChanged);
    addPopupScene(page, "multi-selection", box);
    return box;
}

RUXCustomComboBox *makeBoxWithCustomPopup(Page *page)
{
    RUXCustomComboBox *box = makeBox(page, {});
    // With no items there is no current entry to show, so the text is set by hand, here and after
    // each choice in the panel.
    box->cSetCustomDisplayText(Page::tr("Paper size"));

    auto *panel = new RUXCustomWidget;
    panel->cSetStyleSelector("Popup");
    panel->setFixedSize(180, 84);
    auto *grid = new QGridLayout(panel);
    grid->setContentsMargins(8, 8, 8, 8);
    grid->setSpacing(4);
    // Lays out A1 to A6 in two rows of three. For i = 4, the button is A5 and sits in row 1,
    // column 1.
    for (int i = 0; i < 6; ++i) {
        const QString size = QString("A%1").arg(i + 1);
        RUXCustomPushButton *button = makeButton(size, RUXCustomPushButton::MiddleBase);
        // The box is the context of the connection, so a click cannot reach a box that has been
        // destroyed. The size is copied, as the loop's variable is gone by then.
        QObject::connect(button, &QAbstractButton::clicked, box, [box, size] {
            box->cSetCustomDisplayText(size);
            box->hidePopup();
        });
        grid->addWidget(button, i / 3, i % 3);
    }
    box->cSetCustomPopupWidget(panel);
    addPopupScene(page, "custom-popup", box);
    return box;
}

void addToolBar(Page *page)
{
    auto *bar = new RUXCustomToolBar;
    const auto addButton = [&](const QString &text, const QString &icon) {
        RUXCustomPushButton *button = makeButton(text, RUXCustomPushButton::MiddleBase);
        button->cSetIcon(":/Zintra/icons/" + icon + ".png");
        button->setFixedWidth(104);
        // Watches what the bar returns for the button, so the button has to be added before the
        // page can listen to it.
        page->watch(bar->cAddButton(button), &QAbstractButton::clicked);
    };
    addButton(Page::tr("Add"), "plus");
    addButton(Page::tr("Upload"), "upload");
    bar->cAddSpacing(8);
    bar->cAddSeperator();
    bar->cAddSpacing(16);
    bar->cAddLabel(makeLabel(Page::tr("Show")));
    bar->cAddSpacing(8);
    // The scene is given the box that the bar returns, which lets it open this pop-up like those
    // of the free-standing boxes.
    addPopupScene(page, "tool-bar",
                  bar->cAddCommBox(makeBox(page, {Page::tr("All files"), Page::tr("Shared files")},
                                           RUXCustomComboBox::DarkBlack)));
    bar->cAddEnd();
    addButton(Page::tr("Download"), "download");
    page->addCard("RUXCustomToolBar", Card::Full)->addFilling(bar);
}

} // namespace

void fillComboBoxesPage(Page *page)
{
    addPlainBoxes(page);
    // The braces make the calls run from left to right, so the scenes are registered in the order
    // in which the boxes appear.
    page->addCard(Page::tr("RUXCustomComboBox: button row, multi-selection, custom pop-up"),
                  Card::Full)
        ->addRow(
            {makeBoxWithButtonRow(page), makeMultiSelection(page), makeBoxWithCustomPopup(page)});
    addToolBar(page);
}
