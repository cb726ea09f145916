/*
 * Fills one gallery page with text inputs: line edits, boxes with a select button, folder boxes
 * and a text edit. fillTextInputPage calls one helper for each kind. The helpers give the page the
 * signals to watch and then put the widgets on cards, with disabled samples next to some of the
 * live ones. Only the export box has behaviour added here: its button opens a save dialog, and the
 * chosen name goes back into the box.
 */
#include "Pages.h"

#include <Zintra/RUXCustomFileDialogs.h>
#include <Zintra/RUXCustomFolderSelectWidget.h>
#include <Zintra/RUXCustomSelectWidget.h>
#include <Zintra/RUXCustomTextEdit.h>

#include <QPointer>

namespace {

void addLineEdits(Page *page)
{
    auto *name = new RUXCustomLineEdit(Page::tr("Quarterly report"));
    // textEdited reports what the user types, not text set from code.
    page->watch(name, &QLineEdit::textEdited);

    auto *search = new RUXCustomLineEdit(nullptr, RUXCustomLineEdit::DarkBlack);
    search->setPlaceholderText(Page::tr("Search documents"));
    search->cSetEnableSearchButton(true);
    page->watch(search, &RUXCustomLineEdit::cSigSearchClicked);

    auto *password = new RUXCustomLineEdit("swordfish");
    password->setEchoMode(QLineEdit::Password);

    auto *disabled = new RUXCustomLineEdit(Page::tr("Set by your administrator"));
    disabled->setEnabled(false);

    Card *card = page->addCard("RUXCustomLineEdit", Card::Full);
    card->addRow({name, search});
    card->addRow({password, disabled});
}

void addSelectBox(Page *page)
{
    auto *target = new RUXCustomSelectWidget;
    target->setPlaceholderText(Page::tr("Export to"));
    target->cSetSelectBtnImg(":/Zintra/icons/download.png");
    page->watch(target, &RUXCustomSelectWidget::SigSelectBtn);
    QObject::connect(
        target, &RUXCustomSelectWidget::SigSelectBtn, target, [box = QPointer(target)] {
            // The box may be destroyed while the dialog is open, so the lambda holds a QPointer
            // and tests it again before use. An empty name, as after a cancel, leaves the old text
            // in place.
            const QString file = RUXCustom::getSaveFileName(box, Page::tr("Export to"), box->text(),
                                                            Page::tr("Tables (*.csv)"), {}, "csv");
            if (box && !file.isEmpty())
                box->setText(file);
        });

    auto *reviewer = new RUXCustomSelectWidget;
    reviewer->setText(Page::tr("Design team"));
    reviewer->setEnabled(false);

    Card *card = page->addCard("RUXCustomSelectWidget");
    card->addRow({target});
    card->addRow({reviewer});
}

void addFolderSelectBoxes(Page *page)
{
    auto *folder = new RUXCustomFolderSelectWidget;
    folder->setPlaceholderText(Page::tr("Folder for backups"));
    auto *picture = new RUXCustomFolderSelectWidget(nullptr, Page::tr("Pictures (*.png *.jpg)"));
    picture->setPlaceholderText(Page::tr("Cover picture"));

    Card *card = page->addCard("RUXCustomFolderSelectWidget");
    for (RUXCustomFolderSelectWidget *box : {folder, picture}) {
        box->cSetAutoSelectFolder(true);
        // Unlike textEdited, this signal also reports text that code puts into the box.
        page->watch(box, &QLineEdit::textChanged);
        card->addRow({box});
    }
}

void addTextEdit(Page *page)
{
    auto *notes = new RUXCustomTextEdit;
    // This margin belongs to the text document, so it scrolls with the text.
    notes->document()->setDocumentMargin(8);
    // Each newline starts a new paragraph, and a double one leaves an empty paragraph between the
    // parts.
    notes->setPlainText(Page::tr("Notes from Monday's meeting\n\n"
                                 "Sales grew in every region, most of all in the north.\n"
                                 "The new warehouse opens in May.\n"
                                 "Support answers most questions within the hour.\n\n"
                                 "To do\n"
                                 "Send the draft to the design team.\n"
                                 "Book a room for the review."));
    notes->setFixedHeight(200);
    // Watched only now, after the sample text has been set.
    page->watch(notes, &QTextEdit::textChanged);
    page->addCard("RUXCustomTextEdit", Card::Full)->addFilling(notes);
}

} // namespace

void fillTextInputPage(Page *page)
{
    addLineEdits(page);
    addSelectBox(page);
    addFolderSelectBoxes(page);
    addTextEdit(page);
}
