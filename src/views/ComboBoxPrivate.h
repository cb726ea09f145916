#pragma once

#include <Zintra/RUXCustomComboBox.h>
#include <Zintra/RUXCustomMainWindow.h>

#include <QPointer>

class RUXCustomComboBoxPrivate
{
public:
    explicit RUXCustomComboBoxPrivate(bool multi)
        : multiCheck(multi)
    {
    }

    bool hasCustomPopup() const { return customPopupWidget && popupWindow; }
    /// The texts of the checked rows, in the order of their keys.
    QString checkedTexts() const;

    const bool multiCheck;
    int multiCheckValue = 0;
    QMap<int, QString> multiCheckItems;
    /// Counts the builds of the check-box rows, so that one can tell when another has overtaken it.
    unsigned rowBuilds = 0;

    QString customDisplayText;

    QPointer<RUXCustomMainWindow> popupWindow;
    QPointer<QWidget> customPopupWidget;
    /// The window's central widget, which stays when customPopupWidget is taken back.
    QPointer<QWidget> popupContent;
    /// The custom pop-up that is running was opened by a press on the arrow.
    bool arrowDown = false;
};
