#include <Zintra/RUXCustomSpinBox.h>

#include "controls/EditSignals.h"

#include <Zintra/RUXCustom.h>
#include <Zintra/RUXCustomEvents.h>

#include <QWheelEvent>

RUXCustomSpinBox::RUXCustomSpinBox(QWidget *parent, RUXCustom::CommonStyleSelector selector)
    : QSpinBox(parent)
    , RUXCustomQssHelper(this)
{
    RUXCustomQssHelper::cSetStyleSelector(selector);
    setStyleSheet(RUXCustom::styleSheet(RUXCustom::CustomSpinBox));
}

RUXCustomSpinBox::~RUXCustomSpinBox() = default;

QLineEdit *RUXCustomSpinBox::cInterLineEdit() const
{
    return lineEdit();
}

bool RUXCustomSpinBox::event(QEvent *event)
{
    return !emitFocusSignal(this, event) || QSpinBox::event(event);
}

void RUXCustomSpinBox::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        cLanguageChange();
    QSpinBox::changeEvent(event);
}

void RUXCustomSpinBox::customEvent(QEvent *event)
{
    if (event->type() == RUXChangeSkinEvent::EventType)
        setStyleSheet(RUXCustom::styleSheet(RUXCustom::CustomSpinBox));
}

void RUXCustomSpinBox::keyPressEvent(QKeyEvent *event)
{
    cRespondHotKey(event);
    QSpinBox::keyPressEvent(event);
}

void RUXCustomSpinBox::mouseReleaseEvent(QMouseEvent *event)
{
    if (emitSaveSignal(this))
        QSpinBox::mouseReleaseEvent(event);
}

void RUXCustomSpinBox::wheelEvent(QWheelEvent *event)
{
    event->ignore();
}
