#include <Zintra/RUXCustomLabel.h>

#include "core/AttributeNames.h"
#include "core/SkinImage.h"

#include <Zintra/RUXCustom.h>
#include <Zintra/RUXCustomEvents.h>

#include <QMouseEvent>
#include <QPainter>
#include <QPointer>

RUXCustomLabel::RUXCustomLabel(QWidget *parent)
    : RUXCustomLabel(QString(), parent)
{
}

RUXCustomLabel::RUXCustomLabel(const QString &text, QWidget *parent)
    : QLabel(text, parent)
    , RUXCustomObject(this)
{
    cSetClassName(QLatin1String(staticMetaObject.className()));
    cResetAllValue();
}

RUXCustomLabel::~RUXCustomLabel() = default;

void RUXCustomLabel::cDisplayElidedText()
{
    setText(fontMetrics().elidedText(text(), Qt::ElideRight, width()));
}

void RUXCustomLabel::cSetStyleSelector(const QString &selector)
{
    RUXCustomObject::cSetStyleSelector(selector);
    refreshLabelStyle(RUXCustom::Normal);
}

void RUXCustomLabel::cNotifyUpdateValue(const QString &name, const QString &value,
                                        RUXCustom::ItemStatus status)
{
    if (status != RUXCustom::Normal)
        return;

    QPalette colors = palette();
    if (name == Attribute::kFontColor) {
        const QColor color = RUXCustom::string2Color(value);
        colors.setBrush(foregroundRole(), color);
        colors.setBrush(QPalette::Text, color);
        setPalette(colors);
    } else if (name == Attribute::kBackgroundColor) {
        colors.setBrush(backgroundRole(), RUXCustom::string2Brush(value));
        setPalette(colors);
        setAutoFillBackground(true);
    } else if (name == Attribute::kBackgroundImage) {
        setAlignment(Qt::AlignCenter);
        setPixmap(SkinImage(value).pixmap());
    }
}

void RUXCustomLabel::refreshLabelStyle(RUXCustom::ItemStatus status)
{
    setFont(cFont(status));

    QPalette colors = palette();
    bool found = false;
    if (const QBrush background = cBackgroundColor(status, rect(), {}, &found); found)
        colors.setBrush(backgroundRole(), background);
    if (const QColor foreground = cFontColor(status, {}, &found); found)
        colors.setBrush(foregroundRole(), foreground);
    setPalette(colors);

    if (const SkinImage picture(cBackgroundImage(status)); !picture.isNull())
        setPixmap(picture.pixmap());
}

void RUXCustomLabel::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        cLanguageChange();
    QLabel::changeEvent(event);
}

void RUXCustomLabel::customEvent(QEvent *event)
{
    cCustomEvent(event);
    if (event->type() == RUXChangeSkinEvent::EventType)
        refreshLabelStyle(RUXCustom::Normal);
}

void RUXCustomLabel::enterEvent(QEvent *event)
{
    refreshLabelStyle(RUXCustom::Hover);
    QLabel::enterEvent(event);
}

void RUXCustomLabel::keyPressEvent(QKeyEvent *event)
{
    cRespondHotKey(event);
    QLabel::keyPressEvent(event);
}

void RUXCustomLabel::leaveEvent(QEvent *event)
{
    refreshLabelStyle(RUXCustom::Normal);
    QLabel::leaveEvent(event);
}

void RUXCustomLabel::mouseReleaseEvent(QMouseEvent *event)
{
    const QPointer<RUXCustomLabel> alive(this);
    emit clicked();
    if (alive)
        QLabel::mouseReleaseEvent(event);
}

void RUXCustomLabel::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    cDrawBorder(&painter, rect());
    painter.end();
    QLabel::paintEvent(event);
}
