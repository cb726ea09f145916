/*
 * Gives each colour-table key one shared constant, so that code refers to a key by a checked name
 * instead of repeating its text. A macro puts the common prefix before each name and is undefined
 * again at the end of the namespace. The constants hold key names, not colours; a colour has to be
 * looked up through the key.
 */
#pragma once

#include <QString>

/// Every colour-table key that the library names, and so every key that a skin must define. Each
/// serves both as a style value and as the name for RUXCustom::getDataBaseColor().
namespace ColorKey {

// The two adjacent literals are joined by the compiler, so the argument must itself be a quoted
// literal and not a variable. "Font_Gray" becomes "RUX_DB_COLOR_RUXCustom_Font_Gray". New keys
// belong above the #undef.
#define ZINTRA_COLOR_KEY(name) QStringLiteral("RUX_DB_COLOR_RUXCustom_" name)

// The inline constants are one object each across all the source files that include them. A
// constant can be renamed with the code that uses it, but changing the quoted text changes the key
// that skins have to define.
inline const QString kAdaptiveBackground = ZINTRA_COLOR_KEY("Adaptive_Background");
// White is part of the key's name; the colour itself is whatever the table holds for it.
inline const QString kBackgroundWhite = ZINTRA_COLOR_KEY("Background_White");
inline const QString kBarLineBackground = ZINTRA_COLOR_KEY("BarLine_Background");
inline const QString kButtonBackground = ZINTRA_COLOR_KEY("Button_Background");
inline const QString kButtonFont = ZINTRA_COLOR_KEY("Button_Font");
inline const QString kCalendarBackground = ZINTRA_COLOR_KEY("Calendar_Background");
inline const QString kCalendarBackgroundInclude = ZINTRA_COLOR_KEY("Calendar_Background_Include");
inline const QString kCalendarFontWhite = ZINTRA_COLOR_KEY("Calendar_Font_White");
// The four CancelBtn keys are independent entries: nothing here derives the Dis, Hover or Pressed
// one from the plain one.
inline const QString kCancelBtnBackground = ZINTRA_COLOR_KEY("CancelBtn_Background");
inline const QString kCancelBtnBackgroundDis = ZINTRA_COLOR_KEY("CancelBtn_Background_Dis");
inline const QString kCancelBtnBackgroundHover = ZINTRA_COLOR_KEY("CancelBtn_Background_Hover");
inline const QString kCancelBtnBackgroundPressed = ZINTRA_COLOR_KEY("CancelBtn_Background_Pressed");
// These keys have Hover and Pressed forms but no Dis form, unlike the CancelBtn set.
inline const QString kComboBoxFont = ZINTRA_COLOR_KEY("ComboBox_Font");
inline const QString kComboBoxFontHover = ZINTRA_COLOR_KEY("ComboBox_Font_Hover");
inline const QString kComboBoxFontPressed = ZINTRA_COLOR_KEY("ComboBox_Font_Pressed");
inline const QString kCurrDateBackground = ZINTRA_COLOR_KEY("CurrDate_Background");
inline const QString kCurrDateFont = ZINTRA_COLOR_KEY("CurrDate_Font");
inline const QString kDateBtnBackground = ZINTRA_COLOR_KEY("DateBtn_Background");
inline const QString kDateBtnFont = ZINTRA_COLOR_KEY("DateBtn_Font");
inline const QString kDockTitleBarLabelFont = ZINTRA_COLOR_KEY("DockTitleBarLabel_Font");
// A separate key from kTitleBarBackground below, despite the similar ending.
inline const QString kDockTitleBarBackground = ZINTRA_COLOR_KEY("DockTitleBar_Background");
inline const QString kDockWidgetBackground = ZINTRA_COLOR_KEY("DockWidget_Background");
inline const QString kDrawRectColor = ZINTRA_COLOR_KEY("DrawRect_Color");
inline const QString kFontBlack = ZINTRA_COLOR_KEY("Font_Black");
inline const QString kFontGray = ZINTRA_COLOR_KEY("Font_Gray");
inline const QString kFontLittleBlack = ZINTRA_COLOR_KEY("Font_LittleBlack");
inline const QString kFontMidBlack = ZINTRA_COLOR_KEY("Font_MidBlack");
inline const QString kLineBackground = ZINTRA_COLOR_KEY("Line_Background");
inline const QString kLoadingBackground = ZINTRA_COLOR_KEY("Loading_Background");
inline const QString kLoadingFont = ZINTRA_COLOR_KEY("Loading_Font");
inline const QString kMessageBackground = ZINTRA_COLOR_KEY("Message_Background");
inline const QString kMessageFont = ZINTRA_COLOR_KEY("Message_Font");
inline const QString kPickDateBackgroundGray = ZINTRA_COLOR_KEY("PickDate_Background_Gray");
inline const QString kPickDateBackgroundWhite = ZINTRA_COLOR_KEY("PickDate_Background_White");
// Here the plain key is joined by a Dis form alone.
inline const QString kPickDateFont = ZINTRA_COLOR_KEY("PickDate_Font");
inline const QString kPickDateFontDis = ZINTRA_COLOR_KEY("PickDate_Font_Dis");
inline const QString kSaveDoneHintDlgBackground = ZINTRA_COLOR_KEY("SaveDoneHintDlg_Background");
inline const QString kSelectDateBackground = ZINTRA_COLOR_KEY("SelectDate_Background");
inline const QString kSelectDateFont = ZINTRA_COLOR_KEY("SelectDate_Font");
inline const QString kTableWidgetInterRectColor = ZINTRA_COLOR_KEY("TableWidget_InterRect_Color");
inline const QString kTableWidgetOutRectColor = ZINTRA_COLOR_KEY("TableWidget_OutRect_Color");
// There is an H and a V key but no plain one to fall back on.
inline const QString kTitleBarLineBackgroundH = ZINTRA_COLOR_KEY("TitleBarLine_Background_H");
inline const QString kTitleBarLineBackgroundV = ZINTRA_COLOR_KEY("TitleBarLine_Background_V");
inline const QString kTitleBarBackground = ZINTRA_COLOR_KEY("TitleBar_Background");
inline const QString kTitleBarBackgroundCustom = ZINTRA_COLOR_KEY("TitleBar_Background_Custom");
inline const QString kToolBarBackground = ZINTRA_COLOR_KEY("ToolBar_Background");
inline const QString kToolTipBackground = ZINTRA_COLOR_KEY("ToolTip_Background");
inline const QString kToolTipBorder = ZINTRA_COLOR_KEY("ToolTip_Border");
inline const QString kToolTipFont = ZINTRA_COLOR_KEY("ToolTip_Font");

#undef ZINTRA_COLOR_KEY

} // namespace ColorKey
