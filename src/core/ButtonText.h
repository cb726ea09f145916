#pragma once

#include <QStyle>

/// The gap between the indicator image of a check box or radio button and its text.
constexpr int kIndicatorGap = 10;
/// The gap between a button's icon and its text.
constexpr int kIconGap = 4;

/// The text flags that show or hide a mnemonic's underline, as the style wants it.
inline int mnemonicFlags(const QStyle *style, const QStyleOption *option, const QWidget *widget)
{
    return style->styleHint(QStyle::SH_UnderlineShortcut, option, widget)
               ? Qt::TextShowMnemonic
               : Qt::TextShowMnemonic | Qt::TextHideMnemonic;
}
