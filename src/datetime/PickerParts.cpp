/*
 * Sets the fonts and builds the thin lines and OK buttons of the picker panels, so that their look
 * is decided in one place.
 */
#include "datetime/PickerParts.h"

#include "core/ColorKeys.h"

#include <Zintra/RUXCustomPushButton.h>

void Picker::setFont(RUXCustomObject *widget, const QString &family)
{
    widget->cSetFontFamily(family);
    widget->cSetFontSize(kFontSize);
}

RUXCustomLineWidget *Picker::makeLine(RUXCustomLineWidget::LineType type, QWidget *parent)
{
    auto *line = new RUXCustomLineWidget(parent);
    line->cSetLineType(type);
    line->cSetBackgroundColor(ColorKey::kLineBackground);
    // Only the thickness is fixed; the length is left to the layout.
    if (type == RUXCustomLineWidget::HorizontalLine)
        line->setFixedHeight(1);
    else
        line->setFixedWidth(1);
    return line;
}

// The caller still has to lay the button out and connect it.
RUXCustomPushButton *Picker::makeOkButton(const QString &text, QWidget *parent)
{
    auto *button = new RUXCustomPushButton(text, parent);
    button->cSetBackgroundColor(ColorKey::kButtonBackground);
    button->cSetFontSize(kFontSize);
    button->cSetFontColor(ColorKey::kButtonFont);
    return button;
}
