/*
 * Fills one gallery page with cards that show plain panels, labels and separator lines.
 * fillPanelsPage runs the helpers in turn; each makes its widgets, sets them up from code and
 * hands them to a card it gets from the page.
 */
#include "Pages.h"

#include <Zintra/RUXCustomLineWidget.h>

namespace {

void addPanels(Page *page)
{
    auto *banner = new RUXCustomWidget;
    banner->cSetStyleSelector("Banner");
    banner->setFixedHeight(64);
    page->addCard("RUXCustomWidget")->addFilling(banner);

    // Values set from code may name colour keys too, and then follow the skin.
    auto *frame = new RUXCustomFrame;
    frame->cSetStyleSelector("Card");
    frame->cSetBorderColor("RUX_DB_COLOR_accent");
    frame->cSetBorderWidth(2);
    frame->setFixedHeight(64);
    page->addCard("RUXCustomFrame")->addFilling(frame);
}

void addLabels(Page *page)
{
    RUXCustomLabel *link = makeLabel(Page::tr("A label that can be clicked"), "Link");
    page->watch(link, &RUXCustomLabel::clicked);

    auto *picture = new RUXCustomLabel;
    picture->cSetBackgroundImage(":/Zintra/Hint/success.png");

    Card *card = page->addCard("RUXCustomLabel");
    // The picture shares a row with the text it belongs to, and the link gets the row below.
    card->addRow({picture, makeLabel(Page::tr("All files are up to date"))});
    card->addRow({link});
}

RUXCustomLineWidget *makeLine(RUXCustomLineWidget::LineType type, bool dotted)
{
    auto *line = new RUXCustomLineWidget;
    line->cSetLineType(type);
    line->cSetIsDottedLine(dotted);
    // The short side is the 2 pixel thickness: a vertical line is 2 by 48, and a line of another
    // type 140 by 2.
    line->setFixedSize(type == RUXCustomLineWidget::VerticalLine ? QSize(2, 48) : QSize(140, 2));
    return line;
}

} // namespace

void fillPanelsPage(Page *page)
{
    addPanels(page);
    addLabels(page);
    // Solid lines come first, then the same two directions dotted.
    page->addCard("RUXCustomLineWidget")
        ->addRow({makeLine(RUXCustomLineWidget::HorizontalLine, false),
                  makeLine(RUXCustomLineWidget::VerticalLine, false),
                  makeLine(RUXCustomLineWidget::HorizontalLine, true),
                  makeLine(RUXCustomLineWidget::VerticalLine, true)});
}
