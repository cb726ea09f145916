// What a title bar holds, and its two layouts.

#include "core/ColorKeys.h"
#include "core/Layouts.h"
#include "core/Saturation.h"
#include "windows/TitleBarPrivate.h"
#include "windows/WindowGeometry.h"

#include <Zintra/RUXCustom.h>
#include <Zintra/RUXCustomMenu.h>

#include <QTimer>

namespace {

// Names of the attributes that length() looks up, so these distances come from the skin, unlike
// the constants below.
const QString kLeftIconMargin = QStringLiteral("LeftIconMargin");
const QString kRightIconMargin = QStringLiteral("RightIconMargin");
const QString kButtonSpacing = QStringLiteral("ButtonSpacing");

constexpr int kNormalRightMargin = 6;
constexpr int kGapAfterTitle = 10;
constexpr int kGapAfterMenu = 10;
constexpr int kMenuHeight = 31;
constexpr QSize kMenuLineSize(1, 13);
constexpr QSize kToolLineSize(420, 1);
constexpr int kGapAroundToolLine = 3;
constexpr int kToolIndent = 4;
constexpr QSize kSeparatorSize(1, 18);
constexpr int kGapAfterSeparator = 12;
constexpr int kGapAfterCustomSeparator = 7;

// The gap is an item of its own and stays when the widget is hidden, so callers pass 0 where a
// hidden widget should leave no gap.
void addSpaced(QBoxLayout *row, QWidget *widget, int spacing)
{
    row->addWidget(widget);
    row->addSpacing(boundedPixels(spacing));
}

} // namespace

void RUXCustomTitleBar::cSetTitleIsCustom(bool on)
{
    // Only recorded here; layOut() reads it when it next runs.
    d->customTitle = on;
}

void RUXCustomTitleBar::cSetCustomTextSize(QSize size)
{
    d->customTextSize = size;
}

QWidget *RUXCustomTitleBar::cAddCustomWidget()
{
    auto *widget = new QWidget(this);
    d->customArea->addWidget(widget);
    return widget;
}

void RUXCustomTitleBar::cSetCustomTitleWidgetVisible(QWidget *other, bool on)
{
    d->customTitleWidget->setVisible(on);
    if (other)
        other->setVisible(!on);
}

RUXCustomPushButton *RUXCustomTitleBar::cAddMenu(const QString &text, RUXCustomMenu *menu)
{
    auto *button = new RUXCustomPushButton(this, RUXCustomPushButton::LittleBase);
    button->cSetParentClassName(QLatin1String(metaObject()->className()));
    // Without a menu the text is not used, and the host gets a bare button in the menu row.
    if (menu) {
        button->cSetStyleSelector(QStringLiteral("Menu"));
        button->setFixedHeight(kMenuHeight);
        button->setText(text);
        button->setMenu(menu);
    }
    addSpaced(d->menuRow, button, kGapAfterMenu);
    d->menuAdded = true;
    return button;
}

void RUXCustomTitleBar::cAddMenuLayoutStretch()
{
    d->menuRow->addStretch();
    // Keeps layOutNormal() from adding a stretch of its own to the row.
    d->menuStretchAdded = true;
}

void RUXCustomTitleBar::cSetMenuPosition(Qt::AlignmentFlag /*align*/)
{
    d->dirty = true;
}

RUXCustomPushButton *RUXCustomTitleBar::cAddToolButton(bool firstRow, int spacing)
{
    auto *button = new RUXCustomPushButton(this, RUXCustomPushButton::MiddleBase);
    addSpaced(d->toolRow(firstRow), button, spacing);
    // Until this is set, layOutNormal() leaves the tool rows out and layOut() keeps the tool line
    // hidden.
    d->toolRowsUsed = true;
    return button;
}

QWidget *RUXCustomTitleBar::cAddToolWidget(bool firstRow, int spacing)
{
    // Asked for even when the widget goes to the first row, so the second row exists from here on
    // and addToolRows() places it.
    QHBoxLayout *secondRow = d->toolRow(false);
    auto *widget = new QWidget(this);
    addSpaced(firstRow ? d->toolRow1 : secondRow, widget, spacing);
    return widget;
}

QWidget *RUXCustomTitleBar::cAddToolSeparatorLine()
{
    const bool custom = d->customTitle;
    RUXCustomLineWidget *line =
        d->createLine(RUXCustomLineWidget::VerticalLine, kSeparatorSize,
                      custom ? ColorKey::kTitleBarBackgroundCustom : ColorKey::kTitleBarBackground);
    line->cSetIsDottedLine(!custom);
    addSpaced(d->toolRow1, line, custom ? kGapAfterCustomSeparator : kGapAfterSeparator);
    return line;
}

RUXCustomLineWidget *RUXCustomTitleBarPrivate::createLine(RUXCustomLineWidget::LineType type,
                                                          QSize size, const QString &color)
{
    auto *line = new RUXCustomLineWidget(owner);
    line->cSetLineType(type);
    line->cSetBackgroundColor(color);
    line->setFixedSize(size);
    return line;
}

void RUXCustomTitleBarPrivate::createLayouts()
{
    // These two belong to a widget for good. The three after them start without a parent and are
    // moved in and out by each layout.
    outerRow = tightRow(owner);
    customTitleRow = tightRow(customTitleWidget);
    menuRow = tightRow();
    customArea = tightRow();
    toolRow1 = tightRow();

    menuLine = createLine(RUXCustomLineWidget::VerticalLine, kMenuLineSize,
                          ColorKey::kTitleBarLineBackgroundV);
    menuLine->cSetIsDottedLine(false);
    toolLine = createLine(RUXCustomLineWidget::HorizontalLine, kToolLineSize,
                          ColorKey::kTitleBarLineBackgroundH);
    toolLine->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

QHBoxLayout *RUXCustomTitleBarPrivate::toolRow(bool first)
{
    if (!first && !toolRow2)
        toolRow2 = tightRow();
    return first ? toolRow1 : toolRow2;
}

void RUXCustomTitleBarPrivate::refreshIfDirty()
{
    // Both flags are cleared before the layout, so if several refreshes were queued, the first
    // does the work and the others return early. Only `dirty` renews the font; a title that merely
    // no longer fits is measured again in the font it has.
    if (std::exchange(dirty, false)) {
        QFont font = owner->cFont();
        font.setWeight(QFont::Bold);
        titleLabel->cSetFont(font);
        titleLabel->cSetFontColor(owner->cFontColor().name());
    } else if (!titleUnfitted) {
        return;
    }
    titleUnfitted = false;
    layOut();
}

/// Not at once: during a skin change the font family is not yet the language's.
void RUXCustomTitleBarPrivate::refreshSoon()
{
    dirty = true;
    // With `this` as context the call is dropped if this object is destroyed first.
    QTimer::singleShot(0, this, [this] { refreshIfDirty(); });
}

/// After a language change the title label may have taken another font family of its own, and
/// its fixed size was measured in the old one. The title bar's own font stays as it is.
void RUXCustomTitleBarPrivate::fitTitleSoon()
{
    titleUnfitted = true;
    QTimer::singleShot(0, this, [this] { refreshIfDirty(); });
}

void RUXCustomTitleBarPrivate::layOut()
{
    // Both layouts share the same widgets and rows, so the old one is taken apart even when the
    // mode has not changed.
    dismantleLayout();
    if (customTitle)
        layOutCustom();
    else
        layOutNormal();
    // Each line has a place in just one of the layouts. It must be hidden in the other, where
    // nothing would position it.
    menuLine->setVisible(customTitle && menuAdded);
    toolLine->setVisible(!customTitle && toolRowsUsed);
}

QSize RUXCustomTitleBarPrivate::naturalTitleSize()
{
    titleLabel->setFixedSize(0, 0); // a label's hint is never below its minimum size
    titleLabel->setText(titleText);
    // Leaves the label at size zero, so the caller has to pass the result on to fitTitle().
    return titleText.isEmpty() ? QSize(0, 0) : boundedToScreen(titleLabel->sizeHint(), owner);
}

void RUXCustomTitleBarPrivate::fitTitle(QSize size)
{
    // Size first, then the full text, so that shortening starts from titleText and not from an
    // earlier shortened text.
    titleLabel->setFixedSize(validWidgetSize(size));
    titleLabel->setText(titleText);
    titleLabel->cDisplayElidedText();
}

void RUXCustomTitleBarPrivate::dismantleLayout()
{
    for (QLayout *layout : {outerRow, customTitleRow}) {
        // The lasting rows, with the host's widgets in them, have to come out before the layout
        // around them is cleared. They may sit in either layout, depending on the mode used last.
        for (QLayout *row : {menuRow, customArea, toolRow1, toolRow2})
            RUXCustom::removeChildLayoutItem(layout, row);
        clearLayout(layout);
    }
    // The area also holds the widgets from cAddCustomWidget(), so this one is removed singly and
    // the area is not cleared.
    customArea->removeWidget(customTitleWidget);
    // Without this, each normal layout would add one more stretch. takeAt() hands the item over,
    // so it is deleted here; a stretch added by the host stays.
    if (QLayoutItem *stretch = std::exchange(defaultMenuStretch, nullptr))
        delete menuRow->takeAt(menuRow->indexOf(stretch));
}

// A single row: the custom area, the menus, the menu line and the window buttons. Icon, title and
// tool rows sit inside customTitleWidget, which is put after the widgets already in the custom
// area.
void RUXCustomTitleBarPrivate::layOutCustom()
{
    if (!titleText.isEmpty())
        fitTitle(customTextSize);
    addIcon(customTitleRow);
    customTitleRow->addWidget(titleLabel);
    addToolRows(customTitleRow);
    customArea->addWidget(customTitleWidget);

    outerRow->setContentsMargins(length(kLeftIconMargin), 0, length(kRightIconMargin), 0);
    outerRow->addLayout(customArea);
    outerRow->addLayout(menuRow);
    outerRow->addWidget(menuLine);
    addWindowButtons(outerRow);
}

// The icon stands beside a column. Its upper row holds the title, menus and window buttons; the
// tool line and tool rows follow below if there are tool buttons.
void RUXCustomTitleBarPrivate::layOutNormal()
{
    customTitleWidget->resize(0, 0); // outside the layout it would cover the left end

    outerRow->setContentsMargins(length(kLeftIconMargin), 0, kNormalRightMargin, 0);
    addIcon(outerRow);
    QVBoxLayout *column = tightColumn();
    outerRow->addLayout(column);

    QHBoxLayout *buttonRow = tightRow();
    column->addLayout(buttonRow);
    fitTitle(naturalTitleSize());
    addSpaced(buttonRow, titleLabel, titleText.isEmpty() ? 0 : kGapAfterTitle);
    if (!menuStretchAdded) {
        menuRow->addStretch();
        // addStretch() returns nothing, so the new item is fetched as the last of the row, for
        // dismantleLayout() to find.
        defaultMenuStretch = menuRow->itemAt(menuRow->count() - 1);
    }
    buttonRow->addLayout(menuRow);
    buttonRow->addSpacing(length(kButtonSpacing));
    addWindowButtons(buttonRow);

    if (!toolRowsUsed)
        return;
    column->addSpacing(kGapAroundToolLine);
    addSpaced(column, toolLine, kGapAroundToolLine);
    QHBoxLayout *tools = tightRow();
    column->addLayout(tools);
    tools->addSpacing(kToolIndent);
    addToolRows(tools);
    // Takes up spare height, so that the rows above keep together at the top.
    column->addStretch();
}

void RUXCustomTitleBarPrivate::addIcon(QBoxLayout *row) const
{
    // A hidden icon would otherwise still push the title aside by its margin.
    const bool shown = controls.testFlag(RUXCustomTitleBar::TitleControlIcon);
    addSpaced(row, iconLabel, shown ? length(kRightIconMargin) : 0);
}

void RUXCustomTitleBarPrivate::addToolRows(QBoxLayout *row) const
{
    row->addLayout(toolRow1);
    // Pushes the second tool row to the far end; without one it keeps the first row at the near
    // end.
    row->addStretch();
    if (toolRow2)
        row->addLayout(toolRow2);
}

void RUXCustomTitleBarPrivate::addWindowButtons(QBoxLayout *row) const
{
    for (QWidget *button : {stayOnTopButton, minButton, maxButton})
        addSpaced(row, button, length(kButtonSpacing));
    // No gap follows the last button, so the outer margin alone sets its distance from the end.
    row->addWidget(closeButton);
}

int RUXCustomTitleBarPrivate::length(const QString &attribute) const
{
    // A missing or non-numeric attribute counts as 0, as toInt() returns that on failure.
    return boundedPixels(owner->cAttributeValue(attribute).toInt());
}
