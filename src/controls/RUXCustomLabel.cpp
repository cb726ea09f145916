/*
 * A label whose colours, font and picture come from skin attributes and follow the mouse.
 * refreshLabelStyle() looks up the values for one status and runs on entering, on leaving, on a
 * new selector and on a skin change; cNotifyUpdateValue() applies a single changed value. Both put
 * colours into the palette through the private class, which remembers them so that changeEvent()
 * can put them back.
 */
#include <Zintra/RUXCustomLabel.h>

#include "core/AttributeNames.h"
#include "core/SkinImage.h"

#include <Zintra/RUXCustom.h>
#include <Zintra/RUXCustomEvents.h>

#include <QMap>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>

class RUXCustomLabelPrivate
{
public:
    using Brushes = QMap<QPalette::ColorRole, QBrush>;

    // Merges the brushes into those remembered: a role given again takes the new brush, and a role
    // left out keeps its old one.
    void setBrushes(QLabel *label, const Brushes &brushes)
    {
        brushesSoFar.insert(brushes);
        putIntoPalette(label, brushes);
    }
    void restoreBrushes(QLabel *label) const { putIntoPalette(label, brushesSoFar); }

private:
    static void putIntoPalette(QLabel *label, const Brushes &brushes)
    {
        // Works on a copy of the palette, so roles not named here keep what the label has now.
        QPalette palette = label->palette();
        for (auto brush = brushes.begin(); brush != brushes.end(); ++brush)
            palette.setBrush(brush.key(), brush.value());
        label->setPalette(palette);
    }

    Brushes brushesSoFar;
};

RUXCustomLabel::RUXCustomLabel(QWidget *parent)
    : RUXCustomLabel(QString(), parent)
{
}

RUXCustomLabel::RUXCustomLabel(const QString &text, QWidget *parent)
    : QLabel(text, parent)
    , RUXCustomObject(this)
    , d(std::make_unique<RUXCustomLabelPrivate>())
{
    cSetClassName(QLatin1String(staticMetaObject.className()));
    cResetAllValue();
}

RUXCustomLabel::~RUXCustomLabel() = default;

void RUXCustomLabel::cDisplayElidedText()
{
    // The shortened text replaces the full one, which is not kept: after the label widens, the
    // caller must set the full text again.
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
    // Only Normal values are applied at once; a Hover value is looked up when the mouse enters.
    if (status != RUXCustom::Normal)
        return;

    if (name == Attribute::kFontColor) {
        const QColor color = RUXCustom::string2Color(value);
        d->setBrushes(this, {{foregroundRole(), color}, {QPalette::Text, color}});
    } else if (name == Attribute::kBackgroundColor) {
        d->setBrushes(this, {{backgroundRole(), RUXCustom::string2Brush(value)}});
        // Without this a child widget does not paint its background role.
        setAutoFillBackground(true);
    } else if (name == Attribute::kBackgroundImage) {
        setAlignment(Qt::AlignCenter);
        setPixmap(SkinImage(value).pixmap());
    }
}

void RUXCustomLabel::refreshLabelStyle(RUXCustom::ItemStatus status)
{
    setFont(cFont(status));

    RUXCustomLabelPrivate::Brushes brushes;
    bool found = false;
    if (const QBrush background = cBackgroundColor(status, rect(), {}, &found); found)
        brushes.insert(backgroundRole(), background);
    if (const QColor foreground = cFontColor(status, {}, &found); found)
        brushes.insert(foregroundRole(), foreground);
    d->setBrushes(this, brushes);

    // A status without a picture keeps the pixmap already shown.
    if (const SkinImage picture(cBackgroundImage(status)); !picture.isNull())
        setPixmap(picture.pixmap());
}

void RUXCustomLabel::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        cLanguageChange();
    // When an ancestor sets its style sheet again, as many do for a new skin, Qt puts back the
    // palette that the label had when the sheet was first applied.
    if (event->type() == QEvent::StyleChange)
        d->restoreBrushes(this);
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
    // A receiver of clicked() may delete the label, and the base class must not be called then.
    const QPointer<RUXCustomLabel> alive(this);
    emit clicked();
    if (alive)
        QLabel::mouseReleaseEvent(event);
}

void RUXCustomLabel::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    cDrawBorder(&painter, rect());
    // QLabel opens its own painter on the same widget, and Qt allows one at a time, so this one
    // must end first. The border lies under the text and picture.
    painter.end();
    QLabel::paintEvent(event);
}
