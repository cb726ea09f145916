/*
 * Turns enum values into text: statuses, edges and corners into name strings, and style choices
 * into selector constants. The functions keep no state and differ only in what they return for a
 * value without a case of its own.
 */
#include "core/SelectorNames.h"

#include <Zintra/RUXCustom.h>

QString RUXCustom::itemStatus2String(ItemStatus status)
{
    switch (status) {
    case Hover:
        return QStringLiteral("Hover");
    case Pressed:
        return QStringLiteral("Pressed");
    case Disabled:
        return QStringLiteral("Disabled");
    default:
        // Normal ends here too, so an empty string means "no status name" rather than an error.
        return {};
    }
}

QString RUXCustom::borderEdge2String(BorderEdge edge)
{
    switch (edge) {
    case Left:
        return QStringLiteral("Left");
    case Right:
        return QStringLiteral("Right");
    case Top:
        return QStringLiteral("Top");
    case Bottom:
        return QStringLiteral("Bottom");
    default:
        // AllEdge and any value that is no single edge share this name.
        return QStringLiteral("AllEdge");
    }
}

QString RUXCustom::borderCorner2String(BorderCorner corner)
{
    switch (corner) {
    case LeftTop:
        return QStringLiteral("LeftTop");
    case RightTop:
        return QStringLiteral("RightTop");
    case LeftBottom:
        return QStringLiteral("LeftBottom");
    case RightBottom:
        return QStringLiteral("RightBottom");
    default:
        return QStringLiteral("AllCorner");
    }
}

QString RUXCustom::commonStyleSelector(CommonStyleSelector selector)
{
    switch (selector) {
    case GrayWhite:
        return Selector::kGrayWhite;
    case DarkBlack:
        return Selector::kDarkBlack;
    default:
        // Any choice but the two above falls back to the default selector.
        return Selector::kDefault;
    }
}
