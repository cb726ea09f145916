/*
 * Builds the pieces that the pages are made of: styled buttons and labels, cards with rows of
 * widgets, and pages with rows of cards. Card and Page both keep a stretch as the last item of
 * their column and insert new content before it, so content gathers at the top.
 */
#include "Page.h"

#include <QBoxLayout>

namespace {

constexpr int kControlHeight = 32;
constexpr int kGap = 12;
constexpr int kCardPadding = 16;
constexpr int kPagePadding = 24;

} // namespace

RUXCustomPushButton *makeButton(const QString &text, RUXCustomPushButton::StyleSelector selector)
{
    auto *button = new RUXCustomPushButton(text, nullptr, selector);
    button->setFixedHeight(kControlHeight);
    button->setMinimumWidth(button->sizeHint().width() + 2 * kGap);
    return button;
}

RUXCustomLabel *makeLabel(const QString &text, const QString &selector)
{
    auto *label = new RUXCustomLabel(text);
    label->cSetStyleSelector(selector); // also for "Default": this is what applies the colours
    return label;
}

Card::Card(const QString &caption)
    : m_column(new QVBoxLayout(this))
{
    cSetStyleSelector("Card");
    m_column->setContentsMargins(kCardPadding, kGap, kCardPadding, kCardPadding);
    m_column->setSpacing(kGap);
    m_column->addWidget(makeLabel(caption, "Caption"));
    m_column->addStretch();
}

void Card::addRow(std::initializer_list<QWidget *> widgets)
{
    auto *row = new QHBoxLayout;
    bool expands = false;
    for (QWidget *widget : widgets) {
        // A widget of fixed width can still have an expanding policy, so the limits are compared
        // too. The bool doubles as the stretch factor, 1 or 0.
        const bool grows = widget->sizePolicy().expandingDirections().testFlag(Qt::Horizontal)
                           && widget->maximumWidth() > widget->minimumWidth();
        row->addWidget(widget, grows);
        expands |= grows;
    }
    if (!expands)
        row->addStretch();
    m_column->insertLayout(m_column->count() - 1, row);
}

void Card::addFilling(QWidget *widget)
{
    // The factor of 1 beats the closing stretch's 0, so the widget takes the spare height.
    m_column->insertWidget(m_column->count() - 1, widget, 1);
}

Page::Page(const QString &title)
    : m_column(new QVBoxLayout(this))
{
    cSetStyleSelector("Window");
    m_column->setContentsMargins(kPagePadding, kCardPadding, kPagePadding, kCardPadding);
    m_column->setSpacing(kGap);
    m_column->addWidget(makeLabel(title, "Heading"));
    m_column->addStretch(1);
}

Card *Page::addCard(const QString &caption, Card::Width width)
{
    // The open row is used up by whichever card comes next. Two halves share a row; after a half
    // and then a full card, the half keeps its row alone, and a later half starts a new one.
    QHBoxLayout *row = std::exchange(m_halfFilledRow, nullptr);
    if (!row || width == Card::Full) {
        row = new QHBoxLayout;
        m_column->insertLayout(m_column->count() - 1, row);
        if (width == Card::Half)
            m_halfFilledRow = row;
    }
    auto *card = new Card(caption);
    row->addWidget(card, 1);
    return card;
}

void Page::addScene(const QString &name, std::function<void()> open)
{
    m_scenes.append({name, std::move(open)});
}
