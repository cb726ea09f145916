#pragma once

// What the core's painters and size hints need to know about the controls built on them.

#include <Qt>

class AttributeKey;
class QWidget;

enum class ControlKind { CheckBox, RadioButton, PushButton, Other };

ControlKind controlKind(const QWidget *widget);

/// The check state of a check box or radio button.
Qt::CheckState checkStateOf(const QWidget *widget);

/// The key of "BackgroundImage" with the suffix that the widget has for that state. A widget that
/// is neither a check box nor a radio button has none.
const AttributeKey &indicatorImageKey(const QWidget *widget, Qt::CheckState state);
