#pragma once

// The whole library. Each of these headers can also be included on its own.

#include <Zintra/RUXCustom.h>
#include <Zintra/RUXCustomCalendar.h>
#include <Zintra/RUXCustomCheckBox.h>
#include <Zintra/RUXCustomEvents.h>
#include <Zintra/RUXCustomGlobal.h>
#include <Zintra/RUXCustomLabel.h>
#include <Zintra/RUXCustomLineWidget.h>
#include <Zintra/RUXCustomMainWindow.h>
#include <Zintra/RUXCustomMenu.h>
#include <Zintra/RUXCustomObject.h>
#include <Zintra/RUXCustomPushButton.h>
#include <Zintra/RUXCustomQssHelper.h>
#include <Zintra/RUXCustomRadioButton.h>
#include <Zintra/RUXCustomTitleBar.h>
#include <Zintra/RUXCustomWidget.h>
