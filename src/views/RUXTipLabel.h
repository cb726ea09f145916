#pragma once

#include <QBasicTimer>
#include <QLabel>
#include <QPointer>

/// The window of the balloon tool tip. There is at most one: a new one deletes the one before. It
/// closes and deletes itself when its time is up or the user turns to something else.
class RUXTipLabel : public QLabel
{
public:
    static inline RUXTipLabel *instance = nullptr;

    RUXTipLabel(const QString &text, QWidget *widget, int msecDisplayTime);
    ~RUXTipLabel() override;

    /// How long `text` is shown: `msecDisplayTime` if that is above 0, else long enough to read it.
    static int displayTime(const QString &text, int msecDisplayTime);

    void setBalloonText(const QString &text, int msecDisplayTime);
    /// The balloon hides once the cursor leaves `rect` of `widget`, unless that is null.
    void setTipRect(QWidget *widget, const QRect &rect);
    /// `pos` is global.
    void placeBalloon(const QPoint &pos, const QWidget *widget);
    /// Whether that is another tip than the one shown. `pos` is in the coordinates of `object`.
    bool balloonDiffers(const QPoint &pos, const QString &text, const QObject *object) const;

    void hideLater();
    void hideNow();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void timerEvent(QTimerEvent *event) override;

private:
    void restartExpiry(int msecDisplayTime);
    bool isOutsideTipRect(QPoint pos) const;
    QPainterPath balloonOutline() const;
    void updateMask();

    const QFont tipFont;
    QBasicTimer hideTimer;
    QBasicTimer expireTimer;
    QPointer<QWidget> tipWidget;
    QRect tipRect;
};
