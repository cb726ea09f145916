#pragma once

// The whole library. Each of these headers can also be included on its own.

#include <Zintra/RUXCustom.h>
#include <Zintra/RUXCustomAdaptiveStringWidget.h>
#include <Zintra/RUXCustomCheckBox.h>
#include <Zintra/RUXCustomDockTitleBar.h>
#include <Zintra/RUXCustomDockWidget.h>
#include <Zintra/RUXCustomDotSelector.h>
#include <Zintra/RUXCustomDynamicWidget.h>
#include <Zintra/RUXCustomComboBox.h>
#include <Zintra/RUXCustomEvents.h>
#include <Zintra/RUXCustomFileDialogs.h>
#include <Zintra/RUXCustomFolderSelectWidget.h>
#include <Zintra/RUXCustomGlobal.h>
#include <Zintra/RUXCustomLabel.h>
#include <Zintra/RUXCustomLineEdit.h>
#include <Zintra/RUXCustomLineWidget.h>
#include <Zintra/RUXCustomLoadingDialog.h>
#include <Zintra/RUXCustomMainWindow.h>
#include <Zintra/RUXCustomMenu.h>
#include <Zintra/RUXCustomMessageBox.h>
#include <Zintra/RUXCustomObject.h>
#include <Zintra/RUXCustomPushButton.h>
#include <Zintra/RUXCustomQssHelper.h>
#include <Zintra/RUXCustomRadioButton.h>
#include <Zintra/RUXCustomShadowWidget.h>
#include <Zintra/RUXCustomSwitchButton.h>
#include <Zintra/RUXCustomTabCombo.h>
#include <Zintra/RUXCustomSaveDoneHintDlg.h>
#include <Zintra/RUXCustomSelectWidget.h>
#include <Zintra/RUXCustomTextEdit.h>
#include <Zintra/RUXCustomTitleBar.h>
#include <Zintra/RUXCustomToolBar.h>
#include <Zintra/RUXCustomWidget.h>
