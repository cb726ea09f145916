/*
 * Paints a check box or radio button as an indicator followed by its label. The indicator comes
 * from the skin image for the check state and item status, or from the widget's QStyle if no image
 * is named. Its final rectangle then decides where the text starts, so the indicator has to be
 * drawn first.
 */
#include "core/ButtonText.h"
#include "core/ControlTraits.h"
#include "core/MixinData.h"
#include "core/SkinImage.h"

#include <Zintra/RUXCustomObject.h>

#include <QPainter>
#include <QStyleOption>
#include <QWidget>

using namespace RUXCustom;

namespace {

// Qt marks a partly checked button with State_NoChange, so neither On nor Off is read as partial.
Qt::CheckState checkState(QStyle::State state)
{
    if (state.testFlag(QStyle::State_On))
        return Qt::Checked;
    return state.testFlag(QStyle::State_Off) ? Qt::Unchecked : Qt::PartiallyChecked;
}

/// Returns where it was drawn.
QRect drawNativeIndicator(CustomWidgetType type, QPainter *painter, QStyleOptionButton option,
                          Qt::Alignment alignment, const QWidget *widget)
{
    // The option is a copy, so moving its rectangle leaves the caller's alone. The style's own
    // rectangle gives just the size; the position comes from the alignment, which alignedRect()
    // mirrors for right-to-left layouts.
    const QStyle *style = widget->style();
    const bool isCheckBox = type == CheckBoxWidget;
    const QRect native = style->subElementRect(isCheckBox ? QStyle::SE_CheckBoxIndicator
                                                          : QStyle::SE_RadioButtonIndicator,
                                               &option, widget);
    option.rect = QStyle::alignedRect(option.direction, alignment, native.size(), option.rect);
    style->proxy()->drawPrimitive(isCheckBox ? QStyle::PE_IndicatorCheckBox
                                             : QStyle::PE_IndicatorRadioButton,
                                  &option, painter, widget);
    return option.rect;
}

// The sum is done as if left to right, with visualRect() mirroring on the way in and out. In a
// rectangle 100 wide with an indicator 16 wide at 0, the text starts at 15 + 1 + 10 = 26 and is 74
// wide, ending on the last pixel.
QRect textRect(const QStyleOptionButton &option, const QRect &indicatorRect)
{
    const QRect indicator = QStyle::visualRect(option.direction, option.rect, indicatorRect);
    const QRect text(indicator.right() + 1 + kIndicatorGap, option.rect.top(),
                     option.rect.width() - indicator.width() - kIndicatorGap, option.rect.height());
    return QStyle::visualRect(option.direction, option.rect, text);
}

} // namespace

void RUXCustomObject::cDrawCheckBox(CustomWidgetType type, QPainter *painter, const QRect &rect,
                                    QStyleOption *option, QWidget *widget)
{
    auto *button = qstyleoption_cast<QStyleOptionButton *>(option);
    if (!button || !widget)
        return;
    // The caller's option is changed here and in its palette below; both helpers measure from this
    // rectangle.
    button->rect = rect;
    const ItemStatus status = cGetItemStatus(button->state);
    constexpr Qt::Alignment kLeading = Qt::AlignLeft | Qt::AlignVCenter;

    // With no text beside it, the indicator sits in the middle of the rectangle.
    const Qt::Alignment alignment = button->text.isEmpty() ? Qt::AlignCenter : kLeading;
    const QString image = m_objectData->resolveAttribute(
        indicatorImageKey(widget, checkState(button->state)), status);
    const QRect indicator =
        image.isEmpty() ? drawNativeIndicator(type, painter, *button, alignment, widget)
                        : SkinImage(image).drawAligned(painter, rect, alignment, button->direction);
    if (button->text.isEmpty())
        return;

    // The painter may have been opened before a refresh gave the widget a new font.
    if (painter->font() != widget->font())
        painter->setFont(widget->font());
    // drawItemText() takes its pen from the WindowText role, so the font colour has to travel in
    // the palette. Setting it without a colour group covers the disabled state too.
    button->palette.setBrush(QPalette::WindowText, cFontColor(status));
    const QStyle *style = widget->style()->proxy();
    const int flags = int(QStyle::visualAlignment(button->direction, kLeading))
                      | mnemonicFlags(style, button, widget);
    style->drawItemText(painter, textRect(*button, indicator), flags, button->palette,
                        button->state.testFlag(QStyle::State_Enabled), button->text,
                        QPalette::WindowText);
}
