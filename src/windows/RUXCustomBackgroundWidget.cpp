/*
 * Implements a container that holds one central widget, or paints a placeholder image and text
 * while it has none, and turns mouse events into click, double-click and drag signals. The checked
 * flag selects the drawing status, lets a press in the top strip start a drag, and together with a
 * central widget makes a click wait. A release then arms a single-shot timer, which a double click
 * stops. InitData() connects that timer, so it has to run before a delayed click can be reported.
 */
#include <Zintra/RUXCustomBackgroundWidget.h>

#include "core/Layouts.h"
#include "core/Saturation.h"
#include "core/SkinImage.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QTimer>

using namespace RUXCustom;

namespace {

constexpr int kDragStripHeight = 27;
constexpr int kCentralWidgetRadius = 8;

/// Read at first use, as Qt has no answer before the application exists.
int clickDelayMs()
{
    constexpr int kBeyondDoubleClickMs = 200;
    // The wait outlasts the double-click interval, so a second press arrives while the timer of
    // the first release still runs; an interval of 400 ms gives 600 ms.
    static const int delay = QApplication::doubleClickInterval() + kBeyondDoubleClickMs;
    return delay;
}

struct Placeholder
{
    QRect image;
    QRect text;
};

Placeholder layOutPlaceholder(const QRect &area, QSize imageSize)
{
    constexpr int kImageLift = 12;
    constexpr int kTextGap = 8;
    constexpr int kTextHeight = 30;
    const QPoint corner =
        area.center() - QPoint(imageSize.width() / 2, imageSize.height() / 2 + kImageLift);
    return {QRect(corner, imageSize),
            QRect(0, corner.y() + imageSize.height() + kTextGap, area.width(), kTextHeight)};
}

} // namespace

class RUXCustomBackgroundWidgetPrivate
{
public:
    explicit RUXCustomBackgroundWidgetPrivate(RUXCustomBackgroundWidget *container)
        : q(container)
        , clickTimer(new QTimer(container))
    {
    }

    QVBoxLayout *column();
    void paintPlaceholder(QPainter *painter, ItemStatus status) const;

    RUXCustomBackgroundWidget *const q;
    QTimer *const clickTimer;
    // Starts as true, so setChecked(false) in InitData() counts as a change and asks for a
    // repaint.
    bool checked = true;
    QPointer<QWidget> centralWidget;
    QPoint clickPosition;
    QString backgroundImage;
    QString backgroundText;
};

// Deleting a layout of another type leaves the widgets it managed alive, but nothing arranges them
// any more.
QVBoxLayout *RUXCustomBackgroundWidgetPrivate::column()
{
    if (auto *existing = qobject_cast<QVBoxLayout *>(q->layout()))
        return existing;
    delete q->layout(); // a widget can have only one
    return tightColumn(q);
}

void RUXCustomBackgroundWidgetPrivate::paintPlaceholder(QPainter *painter, ItemStatus status) const
{
    // A text without an image is not painted at all.
    if (backgroundImage.isEmpty())
        return;
    const SkinImage image(backgroundImage);
    const Placeholder place = layOutPlaceholder(q->rect(), image.size());
    image.draw(painter, place.image);
    if (backgroundText.isEmpty() || place.text.top() < 0)
        return;

    QPalette palette;
    palette.setColor(QPalette::WindowText, q->cFontColor(status));
    painter->setFont(q->cFont());
    q->style()->drawItemText(painter, place.text, Qt::AlignHCenter | Qt::AlignTop, palette, true,
                             backgroundText, QPalette::WindowText);
}

RUXCustomBackgroundWidget::RUXCustomBackgroundWidget(QWidget *parent)
    : RUXCustomWidget(parent)
    , d(std::make_unique<RUXCustomBackgroundWidgetPrivate>(this))
{
    cSetClassName(QLatin1String(staticMetaObject.className()));
}

RUXCustomBackgroundWidget::~RUXCustomBackgroundWidget() = default;

void RUXCustomBackgroundWidget::InitData()
{
    // The border is drawn by the container itself, so the margin keeps the central widget from
    // covering it.
    const int margin = std::max(0, boundedPixels(cBorderWidth(AllEdge)));
    d->column()->setContentsMargins(margin, margin, margin, margin);
    setChecked(false);

    // Unique, so that running InitData() again does not report each delayed click twice.
    connect(d->clickTimer, &QTimer::timeout, this, &RUXCustomBackgroundWidget::mouseSingleClicked,
            Qt::UniqueConnection);
    d->clickTimer->setSingleShot(true);
}

bool RUXCustomBackgroundWidget::isChecked() const
{
    return d->checked;
}

void RUXCustomBackgroundWidget::setChecked(bool checked)
{
    if (std::exchange(d->checked, checked) != checked)
        update();
}

// The stored widget counts only while it is still a child of this container. Once another parent
// has taken it, the placeholder is painted again and clicks no longer wait.
QWidget *RUXCustomBackgroundWidget::mainCentralWidget() const
{
    QWidget *widget = d->centralWidget;
    return widget && widget->parentWidget() == this ? widget : nullptr;
}

// Replaces the central widget; null leaves just the placeholder. The previous widget is hidden and
// taken out of the layout but stays a child of the container, so it is not deleted here.
void RUXCustomBackgroundWidget::setMainCentralWidget(QWidget *widget)
{
    if (QWidget *previous = mainCentralWidget()) {
        previous->hide();
        d->column()->removeWidget(previous);
    }
    d->centralWidget = widget;
    update();
    if (!widget)
        return;

    if (auto *styled = qobject_cast<RUXCustomWidget *>(widget))
        styled->cSetBorderRadius(kCentralWidgetRadius, AllCorner);
    // Inserting makes the widget a child of the container, which mainCentralWidget() depends on.
    d->column()->insertWidget(0, widget);
    widget->show();
}

void RUXCustomBackgroundWidget::setBackgroundInfo(const QString &image, const QString &text)
{
    d->backgroundImage = image;
    d->backgroundText = text;
    update();
}

void RUXCustomBackgroundWidget::mouseSingleClicked()
{
    // For a direct call from the release handler, this cancels a click still waiting from an
    // earlier release.
    d->clickTimer->stop();
    emit singleClicked(d->clickPosition);
}

void RUXCustomBackgroundWidget::childEvent(QChildEvent *event)
{
    // The placeholder may reach beyond the area that a departing central widget uncovers.
    if (event->removed())
        update();
    RUXCustomWidget::childEvent(event);
}

// Qt passes an ignored event on through the receiver's parent, so each of the three handlers
// accepts its event when a signal has destroyed the container.

void RUXCustomBackgroundWidget::mouseDoubleClickEvent(QMouseEvent *event)
{
    const QPointer<RUXCustomBackgroundWidget> alive(this);
    QWidget::mouseDoubleClickEvent(event); // runs mousePressEvent()
    if (alive && event->button() == Qt::LeftButton) {
        d->clickTimer->stop();
        emit afterMouseDoubleClick();
    }
    event->setAccepted(!alive);
}

void RUXCustomBackgroundWidget::mousePressEvent(QMouseEvent *event)
{
    const QPointer<RUXCustomBackgroundWidget> alive(this);
    QWidget::mousePressEvent(event);
    // The strip covers the rows 0 to 26: a press at y = 26 starts a drag, one at y = 27 does not.
    if (event->button() == Qt::LeftButton && event->y() < kDragStripHeight && d->checked)
        emit startDragFrame(event->globalPos());
    if (!alive)
        event->accept();
}

void RUXCustomBackgroundWidget::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return;

    const QPointer<RUXCustomBackgroundWidget> alive(this);
    // Stored because the timer may report the click long after this event is gone.
    d->clickPosition = event->globalPos();
    if (d->checked && mainCentralWidget())
        d->clickTimer->start(clickDelayMs());
    else
        mouseSingleClicked();
    if (alive)
        QWidget::mouseReleaseEvent(event);
}

void RUXCustomBackgroundWidget::paintEvent(QPaintEvent * /*event*/)
{
    const ItemStatus status = d->checked ? Pressed : Normal;
    QPainter painter(this);
    cDrawBackground(&painter, rect(), status);
    cDrawBorder(&painter, rect(), status);
    if (!mainCentralWidget())
        d->paintPlaceholder(&painter, status);
}
