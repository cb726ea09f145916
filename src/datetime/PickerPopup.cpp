#include "datetime/PickerPopup.h"

#include <QPointer>

RUXCustomMainWindow *Picker::makePopup(QWidget *parent, const QString &background)
{
    auto *popup = new RUXCustomMainWindow(parent);
    popup->setAttribute(Qt::WA_TranslucentBackground);
    popup->cSetTitleVisible(false);
    popup->cSetBorderWidth(0);
    popup->cSetBackgroundColor(background);
    return popup;
}

bool Picker::runPopup(RUXCustomMainWindow *popup, QWidget *panel)
{
    const QPointer<RUXCustomMainWindow> alive(popup);
    popup->cSetCentralWidget(panel);
    popup->cPopup();
    if (!alive)
        return false;

    // All its handlers ran inside the loop that has just ended, so none of them is on the stack.
    delete popup;
    return true;
}
