#pragma once

#include <Zintra/RUXCustomLineWidget.h>

class RUXCustomPushButton;

/// The fonts and small widgets that the picker panels have in common.
namespace Picker {

constexpr int kFontSize = 14;
inline const QString kNumberFamily = QStringLiteral("HelveticaNeue");
inline const QString kHeadingFamily = QStringLiteral("HelveticaNeue-Medium");
inline const QString kWeekdayFamily = QStringLiteral("PingFangSC-Medium");

/// Gives the widget that family in the pickers' size.
void setFont(RUXCustomObject *widget, const QString &family);

RUXCustomLineWidget *makeLine(RUXCustomLineWidget::LineType type, QWidget *parent);
RUXCustomPushButton *makeOkButton(const QString &text, QWidget *parent);

} // namespace Picker
