/*
 * Draws one straight line, solid or dashed, along the whole widget. Direction and dashing are
 * stored as skin attributes, and paintEvent() reads them on each paint; the thickness is not
 * stored but is the widget's own size across the line.
 */
#include <Zintra/RUXCustomLineWidget.h>

#include <QPainter>

namespace {

const QString kLineType = QStringLiteral("LineType");
const QString kIsDottedLine = QStringLiteral("IsDottedLine");

// In multiples of the line's thickness.
constexpr qreal kDash = 3;
constexpr qreal kGap = 2;

} // namespace

RUXCustomLineWidget::RUXCustomLineWidget(QWidget *parent)
    : QWidget(parent)
    , RUXCustomObject(this)
{
    cSetClassName(QStringLiteral("RUXCustomLineWidget"));
}

RUXCustomLineWidget::~RUXCustomLineWidget() = default;

void RUXCustomLineWidget::cSetLineType(LineType type)
{
    cSetAttributeValue(kLineType, QString::number(type));
}

void RUXCustomLineWidget::cSetIsDottedLine(bool dotted)
{
    cSetAttributeValue(kIsDottedLine, QString::number(int(dotted)));
}

void RUXCustomLineWidget::customEvent(QEvent *event)
{
    cCustomEvent(event);
}

void RUXCustomLineWidget::paintEvent(QPaintEvent * /*event*/)
{
    const bool vertical = cAttributeValue(kLineType).toInt() == VerticalLine;
    const int thickness = vertical ? width() : height();
    const int length = vertical ? height() : width();
    const int middle = thickness / 2;

    QPen pen(cBackgroundColor(), thickness, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin);
    if (cAttributeValue(kIsDottedLine).toInt() != 0) {
        pen.setStyle(Qt::CustomDashLine);
        // Qt counts dashes in pen widths, and a square cap adds half a width at each end: at
        // thickness 2 a dash of 3 paints 8 pixels instead of 6, and the gap of 2 shrinks from 4
        // pixels to 2.
        if (length >= thickness)
            pen.setDashPattern({kDash, kGap});
    }

    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(pen);
    painter.drawLine(vertical ? QLine(middle, 0, middle, length)
                              : QLine(0, middle, length, middle));
}
