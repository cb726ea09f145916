#include "views/RUXTipLabel.h"

#include "core/ColorKeys.h"
#include "core/PathMask.h"
#include "views/BalloonGeometry.h"

#include <Zintra/RUXCustom.h>

#include <QApplication>
#include <QMouseEvent>
#include <QScreen>
#include <QStyle>
#include <QTextDocument>

#include <algorithm>

namespace {

constexpr int kFontPoints = 11;
constexpr int kHideDelayMs = 300;
constexpr int kBaseDisplayMs = 10000;
constexpr int kCharactersInBaseTime = 100;
constexpr int kMsPerFurtherCharacter = 40;
constexpr int kTextFlags =
    Qt::AlignTop | Qt::AlignVCenter | Qt::TextExpandTabs | Qt::TextForceLeftToRight;

const QString kLineBreak = QStringLiteral("\r\n");

QColor colorOf(const QString &key)
{
    return RUXCustom::getDataBaseColor(key).color();
}

/// The screen of `pos` if that is on one desktop with the widget's, else the widget's.
const QScreen *screenFor(QPoint pos, const QWidget *widget)
{
    QScreen *home = widget ? widget->screen() : QGuiApplication::primaryScreen();
    const QScreen *sibling = home->virtualSiblingAt(pos);
    return sibling ? sibling : home;
}

} // namespace

RUXTipLabel::RUXTipLabel(const QString &text, QWidget *widget, int msecDisplayTime)
    : QLabel(widget, Qt::ToolTip)
    , tipFont(RUXCustom::globalFontFamily(), kFontPoints)
{
    delete instance;
    instance = this;

    ensurePolished();
    setMargin(1 + style()->pixelMetric(QStyle::PM_ToolTipLabelFrameWidth, nullptr, this));
    setFrameStyle(QFrame::NoFrame);
    setAlignment(Qt::AlignLeft);
    setIndent(1);
    qApp->installEventFilter(this);
    setPalette(QPalette());
    setAutoFillBackground(true);
    setMouseTracking(true);
    setBalloonText(text, msecDisplayTime);
}

RUXTipLabel::~RUXTipLabel()
{
    instance = nullptr;
}

int RUXTipLabel::displayTime(const QString &text, int msecDisplayTime)
{
    if (msecDisplayTime > 0)
        return msecDisplayTime;
    return kBaseDisplayMs
           + kMsPerFurtherCharacter * std::max(0, text.size() - kCharactersInBaseTime);
}

void RUXTipLabel::setBalloonText(const QString &text, int msecDisplayTime)
{
    setFont(tipFont);
    setWordWrap(Qt::mightBeRichText(text));
    setText(text);
    resize(Balloon::sizeAround(sizeHint(), text.count(kLineBreak)));
    restartExpiry(msecDisplayTime);
}

void RUXTipLabel::setTipRect(QWidget *widget, const QRect &rect)
{
    if (!rect.isNull() && !widget) {
        qWarning("RUXCustomToolTip::setTipRect: Cannot pass null widget if rect is set");
        return;
    }
    tipWidget = widget;
    tipRect = rect;
}

void RUXTipLabel::placeBalloon(const QPoint &pos, const QWidget *widget)
{
    move(Balloon::position(size(), pos, screenFor(pos, widget)->geometry()));
}

bool RUXTipLabel::balloonDiffers(const QPoint &pos, const QString &text,
                                 const QObject *object) const
{
    return text != this->text() || object != tipWidget || isOutsideTipRect(pos);
}

void RUXTipLabel::hideLater()
{
    if (!hideTimer.isActive())
        hideTimer.start(kHideDelayMs, this);
}

void RUXTipLabel::hideNow()
{
    close();
    deleteLater();
}

void RUXTipLabel::restartExpiry(int msecDisplayTime)
{
    expireTimer.start(displayTime(text(), msecDisplayTime), this);
    hideTimer.stop();
}

bool RUXTipLabel::isOutsideTipRect(QPoint pos) const
{
    return !tipRect.isNull() && !tipRect.contains(pos);
}

QPainterPath RUXTipLabel::balloonOutline() const
{
    return Balloon::outline(size());
}

void RUXTipLabel::updateMask()
{
    setMask(maskFromPath(size(), balloonOutline()));
}

bool RUXTipLabel::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::FocusIn:
    case QEvent::FocusOut:
    case QEvent::Close:
    case QEvent::WindowActivate:
    case QEvent::WindowDeactivate:
    case QEvent::Wheel:
        hideNow();
        break;
    case QEvent::Leave:
        hideLater();
        break;
    case QEvent::MouseMove:
        if (watched == tipWidget && isOutsideTipRect(static_cast<QMouseEvent *>(event)->pos()))
            hideLater();
        break;
    default:
        break;
    }
    return false;
}

void RUXTipLabel::mouseMoveEvent(QMouseEvent *event)
{
    if (tipRect.isNull())
        return;
    const QPoint global = event->globalPos();
    if (isOutsideTipRect(tipWidget ? tipWidget->mapFromGlobal(global) : global))
        hideLater();
    QLabel::mouseMoveEvent(event);
}

void RUXTipLabel::paintEvent(QPaintEvent * /*event*/)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillRect(rect(), colorOf(ColorKey::kToolTipBackground));

    // The second stroke makes up for what antialiasing takes from the straight parts.
    painter.setPen(colorOf(ColorKey::kToolTipBorder));
    painter.drawPath(balloonOutline());
    painter.drawLines(Balloon::edges(size()));

    painter.setFont(tipFont);
    painter.setPen(colorOf(ColorKey::kToolTipFont));
    const QStringList lines = text().split(kLineBreak);
    for (int i = 0; i < lines.size(); ++i) {
        style()->drawItemText(&painter, Balloon::lineRect(size(), i, lines.size()), kTextFlags,
                              QPalette(), isEnabled(), lines[i]);
    }
}

void RUXTipLabel::resizeEvent(QResizeEvent *event)
{
    updateMask();
    QLabel::resizeEvent(event);
}

void RUXTipLabel::timerEvent(QTimerEvent *event)
{
    if (event->timerId() != hideTimer.timerId() && event->timerId() != expireTimer.timerId())
        return;
    hideTimer.stop();
    expireTimer.stop();
    hideNow();
}
