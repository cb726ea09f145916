/*
 * Paints a push button in layers: the box from the skin or else the style's bevel, then the
 * content. Content is drawn by cDrawContent() if it takes the job, otherwise as an icon and text
 * placed by layOutLabel(). The style option carries the state between these steps and is changed
 * on the way, so the order of the steps matters.
 */
#include "core/AttributeNames.h"
#include "core/BoxPainter.h"
#include "core/ButtonText.h"
#include "core/Fonts.h"
#include "core/SkinImage.h"

#include <Zintra/RUXCustomObject.h>

#include <QPainter>
#include <QStyleOption>
#include <QWidget>

using namespace RUXCustom;

namespace {

constexpr int kLabelInset = 2;

struct LabelLayout
{
    QRect icon;
    QRect text;
    int textFlags;
};

/// Places an icon and a text, centred together in `area`. `side` says where the icon goes; `text`
/// is invalid if there is none.
LabelLayout layOutLabel(const QRect &area, QSize icon, QSize text, int side)
{
    // Adds up the room for both parts along one direction only; the other keeps the icon's
    // measure. A 16 x 16 icon beside a 40 x 14 text takes 56 plus kIconGap by 16. Left or right
    // wins over top or bottom if both are given.
    QSize size = icon;
    if (text.isValid() && (side & (Qt::AlignLeft | Qt::AlignRight)))
        size.rwidth() += text.width() + kIconGap;
    else if (text.isValid())
        size.rheight() += text.height() + kIconGap;

    const auto centred = [](QSize inner, const QRect &outer) {
        return QRect(outer.left() + (outer.width() - inner.width()) / 2,
                     outer.top() + (outer.height() - inner.height()) / 2, inner.width(),
                     inner.height());
    };
    const QRect label = centred(size, area);
    LabelLayout layout{centred(icon, label), label, Qt::AlignLeft | Qt::AlignVCenter};

    // Without any side flag the label is not stacked and ends in the last branch, with the icon on
    // the left.
    const bool stacked =
        !(side & (Qt::AlignLeft | Qt::AlignRight)) && (side & (Qt::AlignTop | Qt::AlignBottom));
    if (stacked) {
        layout.textFlags = Qt::AlignHCenter | Qt::AlignTop;
        // Stacked text gets almost the full width of the button instead of the label's, so that
        // text wider than the icon is centred and not cut to the icon's width.
        layout.text.setLeft(kLabelInset);
        layout.text.setRight(area.right() - area.left() - kLabelInset);
        if (side & Qt::AlignTop) {
            layout.icon.moveTop(label.top() + kLabelInset);
            // QRect::bottom() is the last row inside the icon, so one more is the first free row.
            layout.text.moveTop(layout.icon.bottom() + 1);
        } else {
            layout.icon.moveBottom(label.bottom());
            layout.text.setBottom(layout.icon.top() - kIconGap);
        }
    } else if ((side & Qt::AlignRight) && !(side & Qt::AlignLeft)) {
        layout.icon.moveRight(label.right());
        // Shortens the text area so that it ends before the icon, whereas the left case below
        // moves it as a whole.
        layout.text.setRight(layout.icon.left() - kIconGap);
    } else {
        layout.icon.moveLeft(label.left() + kLabelInset);
        layout.text.moveLeft(layout.icon.right() + 1 + kIconGap);
    }
    return layout;
}

QPixmap iconPixmap(const QStyleOptionButton &button, const QWidget *widget)
{
    // Disabled stands unless the button is enabled; focus counts only then.
    QIcon::Mode mode = QIcon::Disabled;
    if (button.state.testFlag(QStyle::State_Enabled))
        mode = button.state.testFlag(QStyle::State_HasFocus) ? QIcon::Active : QIcon::Normal;
    return button.icon.pixmap(widget->window()->windowHandle(), button.iconSize, mode,
                              button.state.testFlag(QStyle::State_On) ? QIcon::On : QIcon::Off);
}

/// How far the style moves the label of a button that is down.
QPoint labelShift(const QStyleOptionButton &button, const QStyle *style, const QWidget *widget)
{
    // A checked button stays shifted even when it is not being pressed.
    if (!(button.state & (QStyle::State_On | QStyle::State_Sunken)))
        return {};
    return {style->pixelMetric(QStyle::PM_ButtonShiftHorizontal, &button, widget),
            style->pixelMetric(QStyle::PM_ButtonShiftVertical, &button, widget)};
}

void drawLabel(QPainter *painter, const QStyleOptionButton &button, const QString &iconAlignment,
               const QWidget *widget)
{
    const QStyle *style = widget->style()->proxy();
    const QPoint shift = labelShift(button, style, widget);
    // The attribute holds Qt alignment flags as a number, so "2" puts the icon on the right. Empty
    // text converts to 0.
    const int side = iconAlignment.toInt();
    LabelLayout layout{{}, button.rect, 0};

    if (button.icon.isNull()) {
        layout.textFlags = side | Qt::AlignCenter | mnemonicFlags(style, &button, widget);
    } else {
        const QPixmap pixmap = iconPixmap(button, widget);
        // An invalid size tells layOutLabel() that there is no text, so no gap is reserved and the
        // icon is centred alone.
        const QSize textSize =
            button.text.isEmpty() ? QSize() : button.fontMetrics.boundingRect(button.text).size();
        // The pixmap is measured in device pixels but placed in logical ones: 32 x 32 at a ratio
        // of 2 takes up 16 x 16.
        layout = layOutLabel(button.rect, pixmap.size() / pixmap.devicePixelRatio(), textSize,
                             iconAlignment.isEmpty() ? int(Qt::AlignLeft) : side);
        painter->drawPixmap(layout.icon.translated(shift), pixmap);
    }
    if (!button.text.isEmpty()) {
        style->drawItemText(painter, layout.text.translated(shift), layout.textFlags,
                            button.palette, button.state.testFlag(QStyle::State_Enabled),
                            button.text, QPalette::ButtonText);
    }
}

} // namespace

void RUXCustomObject::cDrawPushButton(CustomWidgetType /*type*/, QPainter *painter,
                                      const QRect &rect, QStyleOption *option, QWidget *widget)
{
    static const AttributeKey iconKey(Attribute::kIcon);
    static const AttributeKey iconAlignmentKey(Attribute::kIconAlignment);

    // Gives null for a missing option or one of another type, and then nothing is painted.
    auto *button = qstyleoption_cast<QStyleOptionButton *>(option);
    if (!button || !widget)
        return;
    const ItemStatus status = cGetItemStatus(button->state);

    // The bevel needs the full rectangle, so this runs before the rect shrinks below.
    if (!BoxPainter(*m_objectData, rect, status).draw(painter))
        widget->style()->proxy()->drawControl(QStyle::CE_PushButtonBevel, button, painter, widget);

    // The skin's icon replaces the one in the option, which stays if the skin has none.
    if (const QString icon = m_objectData->resolveAttribute(iconKey, status); !icon.isEmpty())
        button->icon = skinIcon(icon);
    // Changes the caller's option, so painting twice with the same one shrinks the rectangle
    // twice.
    button->rect.adjust(1, 1, -1, -1);
    button->palette.setBrush(QPalette::ButtonText, cFontColor(status));

    // Mostly the painter has this font already, from the widget, and with its glyphs looked up.
    const QFont font = pixelFont(cFontFamily(status), cFontSize(status));
    // Only family and size are compared; if both match on the widget itself, the painter keeps its
    // font with its own weight and style.
    if (painter->font().family() != font.family() || painter->font().pixelSize() != font.pixelSize()
        || painter->device() != widget) {
        painter->setFont(font);
    }
    // Set even if the painter's font was kept, because drawLabel() measures the text with these
    // metrics.
    button->fontMetrics = QFontMetrics(font);

    if (!cDrawContent(painter, option)) {
        // Read for Normal whatever the status, so the icon does not change sides on hover or
        // press.
        drawLabel(painter, *button, m_objectData->resolveAttribute(iconAlignmentKey, Normal),
                  widget);
    }
}
