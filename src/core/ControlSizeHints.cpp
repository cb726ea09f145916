/*
 * Works out the preferred size of the library's buttons and remembers it in the widget's data.
 * cSizeHint() refreshes the values, sorts the widget by kind and measures: a push button by its
 * image or else its label, a check box or radio button by label plus indicator. The stored size
 * goes with the text it was measured for, and a changed text forces a new measurement.
 */
#include "core/ButtonText.h"
#include "core/ControlTraits.h"
#include "core/MixinData.h"
#include "core/SkinImage.h"

#include <Zintra/RUXCustomObject.h>

#include <QApplication>
#include <QPushButton>
#include <QStyleOption>

#include <algorithm>

using namespace RUXCustom;

namespace {

constexpr int kNativeIndicatorSlack = 6;
constexpr QSize kPushButtonPadding(10, 6);

/// The size of a check box or radio button with that indicator image, or with Qt's indicator.
QSize checkBoxSize(const QAbstractButton &button, const QStyleOptionButton &option,
                   const QString &imagePath)
{
    // Polishing can change the font, so it has to come before the text is measured.
    button.ensurePolished();
    const QStyle *style = button.style();
    QSize size = style
                     ->itemTextRect(button.fontMetrics(), QRect(), Qt::TextShowMnemonic, false,
                                    button.text())
                     .size();
    if (!option.icon.isNull()) {
        size = {size.width() + option.iconSize.width() + kIconGap,
                std::max(size.height(), option.iconSize.height())};
    }

    if (imagePath.isEmpty()) {
        // The style adds the room for its own indicator here, and CT_CheckBox serves for radio
        // buttons as well.
        size = style->sizeFromContents(QStyle::CT_CheckBox, &option, size, &button);
        QT_WARNING_PUSH
        QT_WARNING_DISABLE_DEPRECATED
        size = size.expandedTo(QApplication::globalStrut());
        QT_WARNING_POP
        return size + QSize(kNativeIndicatorSlack, 0);
    }

    // A label of 50 by 16 beside an image of 20 by 20 gives 50 + 20 + 10 = 80 by 20; without a
    // label the gap is left out.
    const QSize image = SkinImage(imagePath).size();
    const bool hasLabel = !option.icon.isNull() || !option.text.isEmpty();
    return {size.width() + image.width() + (hasLabel ? kIndicatorGap : 0),
            std::max(size.height(), image.height())};
}

/// The size of the image that a push button is made of; empty if it has none.
QSize pushButtonImageSize(const RUXCustomObjectData &data)
{
    // Measured for Normal, so the size does not change with hovering or pressing. The background
    // image's flag decides first, and the border image is tried just when that flag is missing.
    const BoxKeys &keys = BoxKeys::plain();
    if (data.hasFlag(ParamBackgroundImage))
        return SkinImage(data.resolveAttribute(keys.backgroundImage, Normal)).size();
    if (data.hasFlag(ParamBorderImage))
        return SkinImage(data.resolveAttribute(keys.borderImage, Normal)).size();
    return {};
}

// Text of 40 by 16 with an icon of 16 by 16 gives 16 + 4 + 40 = 60 by 16, and with the padding 70
// by 22. An icon alone keeps its own height and the icon gap.
QSize pushButtonLabelSize(const QPushButton &button, QStyleOptionButton &option)
{
    button.ensurePolished();
    QSize size(0, 0);
    if (!button.icon().isNull())
        size = {option.iconSize.width() + kIconGap, std::max(option.iconSize.height(), 0)};

    // A button with nothing to show is as large as one with a short word.
    const bool hasText = !button.text().isEmpty();
    const QSize text = button.fontMetrics().size(Qt::TextShowMnemonic,
                                                 hasText ? button.text() : QStringLiteral("XXXX"));
    if (hasText || button.icon().isNull())
        size.rwidth() += text.width();
    if (hasText || size.height() == 0)
        size.setHeight(std::max(size.height(), text.height()));

    // A style may derive the menu indicator's width from the button's height, so the size so far
    // must be in the option first. This changes the caller's option.
    option.rect.setSize(size);
    if (button.menu())
        size.rwidth() +=
            button.style()->pixelMetric(QStyle::PM_MenuButtonIndicator, &option, &button);
    return size + kPushButtonPadding;
}

} // namespace

QSize RUXCustomObject::cSizeHint(QStyleOption *option) const
{
    if (!option)
        return {};
    RUXCustomObjectData &data = *m_objectData;
    data.refreshValues();

    const ControlKind kind = controlKind(data.widget);
    // Any other widget gets the stored size as it stands; nothing is measured for it here.
    if (kind == ControlKind::Other)
        return data.cachedSizeHint;
    // The cast relies on the check above: the three remaining kinds are all button classes.
    const auto &button = *static_cast<QAbstractButton *>(data.widget);
    // A push button with a text is measured each time: its icon or menu may have changed.
    const bool mayReuse = kind != ControlKind::PushButton || button.text().isEmpty();
    if (mayReuse && data.cachedSizeHint.isValid() && data.sizeHintText == button.text())
        return data.cachedSizeHint;

    auto *buttonOption = qstyleoption_cast<QStyleOptionButton *>(option);
    if (!buttonOption)
        return {};

    if (kind == ControlKind::PushButton) {
        QSize size = pushButtonImageSize(data);
        // No image, or one without a size, falls back to the label.
        if (size.isEmpty())
            size = pushButtonLabelSize(static_cast<const QPushButton &>(button), *buttonOption);
        data.cachedSizeHint = size;
    } else {
        const QString image = data.resolveAttribute(
            indicatorImageKey(&button, checkStateOf(&button)), cGetItemStatus(option->state));
        data.cachedSizeHint = checkBoxSize(button, *buttonOption, image);
    }
    // Stored together with the size, since the reuse test above compares this text with the
    // current one.
    data.sizeHintText = button.text();
    return data.cachedSizeHint;
}
