#include <Zintra/RUXCustomDoubleSpinBox.h>

#include "controls/EditSignals.h"
#include "core/Saturation.h"

#include <Zintra/RUXCustom.h>
#include <Zintra/RUXCustomEvents.h>

#include <QWheelEvent>

#include <cmath>

RUXCustomDoubleSpinBox::RUXCustomDoubleSpinBox(QWidget *parent,
                                               RUXCustom::CommonStyleSelector selector)
    : QDoubleSpinBox(parent)
    , RUXCustomQssHelper(this)
{
    RUXCustomQssHelper::cSetStyleSelector(selector);
    setStyleSheet(RUXCustom::styleSheet(RUXCustom::CustomDoubleSpinBox));
    setDecimals(0);
}

RUXCustomDoubleSpinBox::~RUXCustomDoubleSpinBox() = default;

QLineEdit *RUXCustomDoubleSpinBox::cInterLineEdit() const
{
    return lineEdit();
}

QString RUXCustomDoubleSpinBox::textFromValue(double value) const
{
    return QString::number(saturated<qint64>(std::round(value)));
}

bool RUXCustomDoubleSpinBox::event(QEvent *event)
{
    return !emitFocusSignal(this, event) || QDoubleSpinBox::event(event);
}

void RUXCustomDoubleSpinBox::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        cLanguageChange();
    QDoubleSpinBox::changeEvent(event);
}

void RUXCustomDoubleSpinBox::customEvent(QEvent *event)
{
    if (event->type() == RUXChangeSkinEvent::EventType)
        setStyleSheet(RUXCustom::styleSheet(RUXCustom::CustomDoubleSpinBox));
}

void RUXCustomDoubleSpinBox::keyPressEvent(QKeyEvent *event)
{
    cRespondHotKey(event);
    QDoubleSpinBox::keyPressEvent(event);
}

void RUXCustomDoubleSpinBox::mouseReleaseEvent(QMouseEvent *event)
{
    if (emitSaveSignal(this))
        QDoubleSpinBox::mouseReleaseEvent(event);
}

void RUXCustomDoubleSpinBox::wheelEvent(QWheelEvent *event)
{
    event->ignore();
}
