#pragma once

#include <Zintra/RUXCustomGlobal.h>

#include <QStringList>
#include <QStyleOption>

/// The whole state of a painted slider: the option that RUXCustomObject::cDrawWidget() needs for
/// the four slider types.
///
/// The painter places the handles by their positions and uses the values only for the balloons.
/// It writes back where it has put the groove and the handles, for the slider's mouse handling.
class RUXCustomSliderStyleOption : public QStyleOption
{
public:
    enum Handle : int { NoHandle = -1, FirstHandle, SecondHandle };
    enum TextTipPosition : int { TextAtEnds, TextBelow };

    int widgetType = RUXCustom::DrawSliderWidget;
    bool reverse = false; ///< Swaps the groove's two colours.
    bool showTextTip = false;
    bool showToolTip = false; ///< Value balloons above the handles.
    bool handle1Pressed = false;
    bool showDot = true; ///< The process slider's marker.
    int textTipPosition = TextAtEnds;
    int currentHandle = NoHandle;
    qint64 minimum = 0;
    qint64 maximum = 100;
    qint64 value = 0;
    qint64 singleStep = 1;
    double position1 = 0; ///< From 0 to 1 along the groove.
    int grooveStartX = 0; ///< Written by the painter.
    int grooveEndX = 0;   ///< Written by the painter.
    QRect handle1Rect;    ///< Written by the painter; it reaches up to the top of a balloon.
    QStringList textTips;
    int dotCount = 5;
    bool handle2Pressed = false;
    qint64 value2 = 100; ///< Of the second handle, or of the process slider's marker.
    double position2 = 1;
    QRect handle2Rect; ///< Written by the painter, like `handle1Rect`.
};
