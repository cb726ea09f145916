/*
 * Paints a combo box from its skin, with a separate arrow box in the corner, or natively if the
 * skin draws neither background nor border. The current text follows in either case, clipped to
 * the edit field.
 */
#include "core/BoxPainter.h"
#include "core/SkinImage.h"

#include <Zintra/RUXCustomObject.h>

#include <QPainter>
#include <QStyleOption>
#include <QWidget>

using namespace RUXCustom;

namespace {

constexpr int kTextIndent = 7;

// The style supplies the field's width, while the height is that of the whole widget, so the
// painter must be in widget coordinates. A field 80 wide at 0 becomes 7 to 79: setLeft() narrows
// it without moving the right edge.
QRect textField(const QRect &rect, const QStyleOptionComboBox &comboBox, const QWidget *widget)
{
    QRect field = widget->style()->proxy()->subControlRect(QStyle::CC_ComboBox, &comboBox,
                                                           QStyle::SC_ComboBoxEditField, widget);
    field.moveTopLeft(rect.topLeft());
    field.setLeft(field.left() + kTextIndent);
    field.setTop(0);
    field.setBottom(widget->height() - 1);
    return field;
}

} // namespace

void RUXCustomObject::cDrawComboBox(CustomWidgetType /*type*/, QPainter *painter, const QRect &rect,
                                    QStyleOption *option, QWidget *widget)
{
    // Static because BoxPainter keeps a reference to its keys.
    static const BoxKeys arrowKeys({QStringLiteral("down-arrow")});

    const auto *comboBox = qstyleoption_cast<QStyleOptionComboBox *>(option);
    if (!comboBox || !widget)
        return;
    const ItemStatus status = cGetItemStatus(comboBox->state);
    painter->setPen(cFontColor(status));

    if (BoxPainter(*m_objectData, rect, status).draw(painter)) {
        const SkinImage arrow(m_objectData->resolveAttribute(arrowKeys.backgroundImage, status));
        // The fixed left-to-right direction keeps the arrow at the bottom right in mirrored
        // layouts too.
        const QRect arrowRect = QStyle::alignedRect(
            Qt::LeftToRight, Qt::AlignRight | Qt::AlignBottom, arrow.size(), rect);
        BoxPainter(*m_objectData, arrowRect, status, arrowKeys).draw(painter);
    } else {
        widget->style()->drawComplexControl(QStyle::CC_ComboBox, comboBox, painter, widget);
    }

    const QRect field = textField(rect, *comboBox, widget);
    painter->setClipRect(field);
    // An editable box shows its text in its own line edit.
    if (comboBox->currentText.isEmpty() || comboBox->editable)
        return;
    painter->setFont(widget->font());
    // NoRole makes the style use the painter's pen, which was set to the font colour above.
    widget->style()->proxy()->drawItemText(
        painter, field.adjusted(1, 0, -1, 0), Qt::AlignLeft | Qt::AlignVCenter, comboBox->palette,
        comboBox->state.testFlag(QStyle::State_Enabled), comboBox->currentText, QPalette::NoRole);
}
