#pragma once

#include <Zintra/ZintraExport.h>

/// The enumerations that the whole library shares.
namespace RUXCustom {

/// The state a value applies to. A status without a value falls back to Normal.
enum ItemStatus : int { Normal, Hover, Pressed, Disabled };

enum BorderEdge : int { Left, Right, Top, Bottom, AllEdge };

enum BorderCorner : int { LeftTop, RightTop, LeftBottom, RightBottom, AllCorner };

/// The selectors that most classes know. Each stands for the selector string of its name.
enum CommonStyleSelector : int { Default, GrayWhite, DarkBlack };

/// The Qt style sheets of a skin. A style file's "QSS" element names each by the enumerator's name.
enum StyleSheetType : int {
    CustomGroupBox,
    CustomHeaderView,
    CustomLineEdit,
    CustomListView,
    CustomScrollBar,
    CustomSlider,
    CustomSpinBox,
    CustomDoubleSpinBox,
    CustomTabBar,
    CustomTableView,
    CustomTreeWidget
};

enum Language : int { Zh_cn, En_us };

/// Chooses the painter of RUXCustomObject::cDrawWidget().
enum CustomWidgetType : int {
    CheckBoxWidget,
    PushButtonWidget,
    RadioButtonWidget,
    ComboBoxWidget,
    PlainWidget,
    DrawSliderWidget,
    DotSliderWidget,
    TwoHandleSliderWidget,
    ProcessSliderWidget
};

/// The bits of a widget's flag word, which say what is painted at all. A style file sets them with
/// the attribute "ObjectParameter", as a decimal number; most typed setters set their own bit.
enum ObjectParameter : int {
    ParamBackgroundImage = 0x1,
    ParamBackgroundColor = 0x2,
    ParamBorderWidth = 0x4,
    ParamBorderRadius = 0x8,
    ParamBorderColor = 0x10,
    ParamBorderImage = 0x20,
    ParamBaseBackgroundImage = 0x40,
    ParamPrivateFontFamily = 0x80, ///< Language changes leave the font family alone.
    ParamColorRect = 0x100
};

constexpr ObjectParameter operator|(ObjectParameter a, ObjectParameter b)
{
    return ObjectParameter(int(a) | int(b));
}

} // namespace RUXCustom
