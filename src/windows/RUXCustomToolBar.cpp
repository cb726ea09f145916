/*
 * Builds a tool bar as one horizontal row that grows in the order of the host's calls. Buttons,
 * combo boxes, labels and separators go through one helper, which places the host's widget or
 * makes one and returns it. The row is held by a guarded pointer that each adding call checks
 * first, so after the host deletes the row these calls change nothing.
 */
#include <Zintra/RUXCustomToolBar.h>

#include "core/ColorKeys.h"
#include "core/Layouts.h"
#include "core/Saturation.h"

#include <Zintra/RUXCustomComboBox.h>
#include <Zintra/RUXCustomLabel.h>
#include <Zintra/RUXCustomLineWidget.h>
#include <Zintra/RUXCustomPushButton.h>

#include <QPointer>

namespace {

constexpr QSize kSeparatorSize(1, 18);

} // namespace

class RUXCustomToolBarPrivate
{
public:
    void init(QWidget *owner) { layout = tightRow(owner); }

    /// Appends `given`, or else a widget made from the arguments.
    template <typename Widget, typename... Arguments>
    Widget *add(Widget *given, Arguments... arguments)
    {
        // Without a row a given widget comes back unplaced and null stays null, so callers must
        // expect a null result.
        if (!layout)
            return given;
        Widget *widget = given ? given : new Widget(layout->parentWidget(), arguments...);
        layout->addWidget(widget);
        return widget;
    }

    /// Null if the host has deleted it.
    QPointer<QHBoxLayout> layout;
};

RUXCustomToolBar::RUXCustomToolBar(QWidget *parent)
    : RUXCustomWidget(parent)
    , d(std::make_unique<RUXCustomToolBarPrivate>())
{
    d->init(this);
}

RUXCustomToolBar::~RUXCustomToolBar() = default;

RUXCustomPushButton *RUXCustomToolBar::cAddButton(RUXCustomPushButton *button)
{
    return d->add(button, RUXCustomPushButton::Default);
}

RUXCustomComboBox *RUXCustomToolBar::cAddCommBox(RUXCustomComboBox *box)
{
    return d->add(box, RUXCustomComboBox::DarkBlack);
}

RUXCustomLabel *RUXCustomToolBar::cAddLabel(RUXCustomLabel *label)
{
    return d->add(label);
}

RUXCustomLineWidget *RUXCustomToolBar::cAddSeperator()
{
    // Null asks the helper for a new line. Only a missing row makes the result null, hence the
    // check below.
    auto *line = d->add<RUXCustomLineWidget>(nullptr);
    if (line) {
        line->cSetLineType(RUXCustomLineWidget::VerticalLine);
        line->cSetBackgroundColor(ColorKey::kToolBarBackground);
        line->cSetIsDottedLine(true);
        line->setFixedSize(kSeparatorSize);
    }
    return line;
}

void RUXCustomToolBar::cAddSpacing(int size)
{
    if (d->layout)
        d->layout->addSpacing(boundedPixels(size));
}

void RUXCustomToolBar::cAddEnd()
{
    if (d->layout)
        d->layout->addStretch();
}

void RUXCustomToolBar::cClear()
{
    if (!d->layout)
        return;
    // A widget holds one layout at a time, so the old row must be gone before init() makes the
    // next.
    delete d->layout; // with its items, but not their widgets
    d->init(this);
}
