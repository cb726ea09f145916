/*
 * Fills the gallery's page of buttons with a full-width card of push buttons, then two half-width
 * cards, for check boxes and radio buttons, which share a row. Each control is passed to
 * Page::watch, so its signal shows in the status line. The controls are made without a parent and
 * get one when their row joins the card's layout.
 */
#include "Pages.h"

#include <Zintra/RUXCustomCheckBox.h>
#include <Zintra/RUXCustomRadioButton.h>

namespace {

void addPushButtons(Page *page)
{
    Card *card = page->addCard("RUXCustomPushButton", Card::Full);
    // Gives one row of the five styles enabled, then the same row disabled.
    for (const bool enabled : {true, false}) {
        const auto button = [&](const QString &text, RUXCustomPushButton::StyleSelector selector) {
            RUXCustomPushButton *result = makeButton(text, selector);
            result->setEnabled(enabled);
            result->cSetControlClickEvent(true); // a double click counts once
            page->watch(result, &QAbstractButton::clicked);
            return result;
        };
        card->addRow({button(Page::tr("Save changes"), RUXCustomPushButton::DarkBlack),
                      button(Page::tr("Discard"), RUXCustomPushButton::GrayWhite),
                      button(Page::tr("Flat"), RUXCustomPushButton::Default),
                      button(Page::tr("Quiet"), RUXCustomPushButton::MiddleBase),
                      button(Page::tr("Small"), RUXCustomPushButton::LittleBase)});
    }

    const auto withIcon = [&](const QString &text, const QString &icon, Qt::Alignment side) {
        RUXCustomPushButton *button = makeButton(text);
        button->cSetIcon(":/Zintra/icons/" + icon + ".png");
        button->cSetIconAlign(side);
        // Top and bottom carry a vertical flag, so those buttons are 56 high to hold icon and text
        // one above the other; left and right keep 32. The fixed size replaces the one from
        // makeButton.
        button->setFixedSize(112, side & Qt::AlignVertical_Mask ? 56 : 32);
        page->watch(button, &QAbstractButton::clicked);
        return button;
    };
    card->addRow({withIcon(Page::tr("Add"), "plus", Qt::AlignLeft),
                  withIcon(Page::tr("Next"), "chevron-right", Qt::AlignRight),
                  withIcon(Page::tr("Upload"), "upload", Qt::AlignTop),
                  withIcon(Page::tr("Download"), "download", Qt::AlignBottom)});
}

void addCheckBoxes(Page *page)
{
    const auto box = [&](const QString &text, Qt::CheckState state,
                         RUXCustomCheckBox::StyleSelector selector, bool enabled = true) {
        auto *result = new RUXCustomCheckBox(text, nullptr, selector);
        // Set before the signal is watched, so the starting state is not reported.
        result->setCheckState(state);
        result->setEnabled(enabled);
        page->watch(result, &RUXCustomCheckBox::sigStateChanged);
        return result;
    };
    Card *card = page->addCard("RUXCustomCheckBox");
    card->addRow({box(Page::tr("Bold"), Qt::Checked, RUXCustomCheckBox::GrayWhite),
                  box(Page::tr("Italic"), Qt::Unchecked, RUXCustomCheckBox::GrayWhite),
                  box(Page::tr("Mixed"), Qt::PartiallyChecked, RUXCustomCheckBox::GrayWhite),
                  box(Page::tr("Filled"), Qt::Unchecked, RUXCustomCheckBox::DarkBlack)});
    card->addRow(
        {box(Page::tr("Required"), Qt::Checked, RUXCustomCheckBox::GrayWhite, false),
         box(Page::tr("Unavailable"), Qt::Unchecked, RUXCustomCheckBox::GrayWhite, false)});
    card->addRow({box(Page::tr("Sound"), Qt::Checked, RUXCustomCheckBox::GraySwitch),
                  box(Page::tr("Backup"), Qt::Unchecked, RUXCustomCheckBox::DarkSwitch),
                  box(Page::tr("Updates"), Qt::Checked, RUXCustomCheckBox::GraySwitch, false)});
}

void addRadioButtons(Page *page)
{
    Card *card = page->addCard("RUXCustomRadioButton");
    auto *daily = new RUXCustomRadioButton(Page::tr("Every day"));
    auto *weekly = new RUXCustomRadioButton(Page::tr("Every week"));
    auto *never = new RUXCustomRadioButton(Page::tr("Never"));
    // Each button has its own row, but rows are layouts, so all three become children of the card.
    // Qt's auto-exclusive buttons go by that shared parent.
    for (RUXCustomRadioButton *button : {daily, weekly, never}) {
        card->addRow({button});
        page->watch(button, &QAbstractButton::clicked);
    }
    // setChecked() emits no clicked signal, so the status line stays as it was.
    daily->setChecked(true);
    never->setEnabled(false);
}

} // namespace

void fillButtonsPage(Page *page)
{
    // Cards are laid out in the order of these calls. With the full card between the two half
    // cards, each half would stand alone in its row.
    addPushButtons(page);
    addCheckBoxes(page);
    addRadioButtons(page);
}
