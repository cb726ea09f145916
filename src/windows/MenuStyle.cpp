/*
 * Fixes a menu's margins, item sizes and two behaviour hints by constants, and passes other
 * queries on to QCommonStyle. The item size builds on the contents that the caller has measured,
 * so the text still decides the width.
 */
#include "windows/MenuStyle.h"

#include <QStyleOption>

namespace {

constexpr int kHorizontalMargin = 3;
constexpr int kVerticalMargin = 6;
constexpr int kItemExtraWidth = 65;
constexpr int kItemHeight = 30;
constexpr int kSeparatorExtraHeight = 12;

} // namespace

int CMenuStyle::pixelMetric(PixelMetric metric, const QStyleOption *option,
                            const QWidget *widget) const
{
    switch (metric) {
    case PM_MenuHMargin:
        return kHorizontalMargin;
    case PM_MenuVMargin:
        return kVerticalMargin;
    default:
        return QCommonStyle::pixelMetric(metric, option, widget);
    }
}

QSize CMenuStyle::sizeFromContents(ContentsType type, const QStyleOption *option,
                                   const QSize &contents, const QWidget *widget) const
{
    if (type != CT_MenuItem)
        return QCommonStyle::sizeFromContents(type, option, contents, widget);

    // The cast gives null for an option that is missing or of another type, and the item then
    // counts as an ordinary one. A separator with contents of 100 by 4 becomes 165 by 16; an
    // ordinary item is 30 high whatever it holds.
    const auto *item = qstyleoption_cast<const QStyleOptionMenuItem *>(option);
    const bool separator = item && item->menuItemType == QStyleOptionMenuItem::Separator;
    return {contents.width() + kItemExtraWidth,
            separator ? contents.height() + kSeparatorExtraHeight : kItemHeight};
}

int CMenuStyle::styleHint(StyleHint hint, const QStyleOption *option, const QWidget *widget,
                          QStyleHintReturn *returnData) const
{
    if (hint == SH_Menu_AllowActiveAndDisabled || hint == SH_Menu_MouseTracking)
        return 1;
    return QCommonStyle::styleHint(hint, option, widget, returnData);
}
