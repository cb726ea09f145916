#include "datetime/PickerPopup.h"

#include <QMouseEvent>
#include <QPointer>

namespace {

class PickerPopup : public RUXCustomMainWindow
{
public:
    using RUXCustomMainWindow::RUXCustomMainWindow;

protected:
    /// The base would close every other pop-up too, and with a year or month page the calendar.
    void mousePressEvent(QMouseEvent *event) override
    {
        if (rect().contains(event->pos()))
            RUXCustomMainWindow::mousePressEvent(event);
        else
            hide();
    }
};

} // namespace

RUXCustomMainWindow *Picker::makePopup(QWidget *parent, const QString &background)
{
    auto *popup = new PickerPopup(parent);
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
