/*
 * Joins the styling of RUXCustomObject to QWidget and QFrame by routing Qt's handlers to it:
 * custom events go to cCustomEvent(), and painting covers the whole widget through cDrawWidget().
 */
#include <Zintra/RUXCustomWidget.h>

#include <QPainter>

RUXCustomWidget::RUXCustomWidget(QWidget *parent)
    : QWidget(parent)
    , RUXCustomObject(this)
{
    // Names this very class, so a subclass is styled as this one until it sets its own name.
    cSetClassName(QLatin1String(staticMetaObject.className()));
}

RUXCustomWidget::~RUXCustomWidget() = default;

void RUXCustomWidget::cExecKeyPressEvent(QKeyEvent *event)
{
    keyPressEvent(event);
}

void RUXCustomWidget::customEvent(QEvent *event)
{
    cCustomEvent(event);
}

void RUXCustomWidget::paintEvent(QPaintEvent * /*event*/)
{
    QPainter painter(this);
    cDrawWidget(RUXCustom::PlainWidget, &painter, rect(), nullptr);
}

RUXCustomFrame::RUXCustomFrame(QWidget *parent)
    : QFrame(parent)
    , RUXCustomObject(this)
{
    cSetClassName(QLatin1String(staticMetaObject.className()));
    setFrameShape(QFrame::NoFrame);
}

RUXCustomFrame::~RUXCustomFrame() = default;

void RUXCustomFrame::customEvent(QEvent *event)
{
    cCustomEvent(event);
}

void RUXCustomFrame::paintEvent(QPaintEvent * /*event*/)
{
    QPainter painter(this);
    cDrawWidget(RUXCustom::PlainWidget, &painter, rect(), nullptr);
    // Comes after the plain box, which would otherwise cover it.
    cDrawColorRect(&painter, rect());
}
