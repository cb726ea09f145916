/*
 * Paints a slider from its widget's style values and the state in the option, and reports through
 * the same option where the handles and the groove came to lie. For each paint cDrawSlider()
 * builds a SliderPainter, whose constructor picks the colours, loads the first handle's image and
 * measures the layout; draw() then paints the parts in order. The object's background colour
 * serves as a working value for the groove's segments and is put back afterwards.
 */
#include "core/BoxPainter.h"
#include "core/Fonts.h"
#include "core/Saturation.h"
#include "core/SkinImage.h"
#include "core/SliderLayout.h"

#include <Zintra/RUXCustom.h>
#include <Zintra/RUXCustomObject.h>
#include <Zintra/RUXCustomSliderStyleOption.h>

#include <QPainter>
#include <QPainterPath>
#include <QWidget>

#include <algorithm>

using namespace RUXCustom;

namespace {

using Option = RUXCustomSliderStyleOption;

// What is added to the size of a text.
constexpr int kSideRoomPadding = 10;
// Together with the gap of 6 that SliderLayout leaves beside the groove this makes up
// kSideRoomPadding: a text 30 wide gets 40 of side room, 6 of them gap and 34 its box.
constexpr int kEndTextPadding = 4;
constexpr int kTextRoomPadding = 6;
// Two more than the height in kBalloonPadding, so a balloon whose number is as tall as "100" ends
// 2 pixels above the band.
constexpr int kBalloonRoomPadding = 10;
// Of the height, 4 go to the tail, which balloonBody() cuts off again, and 4 stay around the text.
constexpr QSize kBalloonPadding(12, 8);

// The attributes that a slider reads, built on the first call of plain() and shared by all sliders
// from then on.
struct SliderKeys
{
    static const SliderKeys &plain()
    {
        static const SliderKeys keys;
        return keys;
    }

    AttributeKey subPageColor{QStringLiteral("SubPageColor")};
    AttributeKey addPageColor{QStringLiteral("AddPageColor")};
    AttributeKey dotCircleColor{QStringLiteral("DotCircleColor")};
    AttributeKey thickness{QStringLiteral("SliderThickness")};
    AttributeKey handleImage{QStringLiteral("HandleImage")};
    AttributeKey textColor{QStringLiteral("TextTipFontColor")};
    AttributeKey textSize{QStringLiteral("TextTipFontSize")};
    AttributeKey balloonColor{QStringLiteral("ToolTipBackgroundColor")};
    AttributeKey balloonTextColor{QStringLiteral("ToolTipFontColor")};
    AttributeKey balloonTextSize{QStringLiteral("ToolTipFontSize")};
};

struct Balloon
{
    QRect rect;
    // Kept beside the rectangle, which may be pushed sideways while the tail must still point at
    // the handle.
    int anchorX;
    QString text;
};

QPainterPath ellipse(const QRect &rect)
{
    QPainterPath path;
    path.addEllipse(rect);
    return path;
}

/// One paint of a slider.
class SliderPainter
{
public:
    // A reversed slider swaps the two page colours here once, so the drawing methods need not know
    // about the direction. Members are initialised in the order of their declaration, whatever the
    // order of this list.
    SliderPainter(RUXCustomObject &object, RUXCustomObjectData &data, CustomWidgetType type,
                  QPainter *painter, const QRect &rect, Option &option)
        : m_object(object)
        , m_data(data)
        , m_type(type)
        , m_painter(painter)
        , m_option(option)
        , m_subColor(value(option.reverse ? m_keys.addPageColor : m_keys.subPageColor))
        , m_addColor(value(option.reverse ? m_keys.subPageColor : m_keys.addPageColor))
        , m_firstImage(handleImage(Option::FirstHandle, option.handle1Pressed))
        , m_layout(rect, metrics())
    {
    }

    void draw()
    {
        // Has to come first, since it sets the handle rectangles above which the balloons are
        // placed.
        drawSliderGroove();
        if (showsTexts(Option::TextAtEnds))
            drawTextsAtEnds();
        if (m_option.showToolTip)
            drawBalloons();
        if (showsTexts(Option::TextBelow))
            drawTextsBelow();
    }

private:
    QString value(const AttributeKey &key, ItemStatus status = Normal) const
    {
        return m_data.resolveAttribute(key, status);
    }

    bool showsTexts(Option::TextTipPosition position) const
    {
        return m_option.showTextTip && m_option.textTipPosition == position;
    }

    SkinImage handleImage(Option::Handle handle, bool pressed) const
    {
        // Being disabled outweighs a press and being the current handle.
        if (m_data.widget->testAttribute(Qt::WA_Disabled))
            return SkinImage(value(m_keys.handleImage, Disabled));
        // The current handle keeps the pressed look even while it is not held down.
        const bool active = pressed || m_option.currentHandle == handle;
        return SkinImage(value(m_keys.handleImage, active ? Pressed : Normal));
    }

    /// Completed from the widget's font, as QPainter does it, so that it measures what is drawn.
    QFont font(const AttributeKey &sizeKey) const
    {
        return pixelFont(globalFontFamily(), value(sizeKey).toInt()).resolve(m_data.widget->font());
    }

    /// The size of the first text tip, which stands for all of them.
    QSize textTipSize() const
    {
        // Without any texts "High" is measured, so the room does not shrink to the padding alone.
        // Later texts that are longer than the first get no extra room.
        const QString probe = m_option.textTips.value(0, QStringLiteral("High"));
        return QFontMetrics(font(m_keys.textSize)).boundingRect(probe).size();
    }

    SliderMetrics metrics() const
    {
        SliderMetrics metrics;
        // The number comes from a style file: text that is no number gives 0, and the bounds keep
        // later sums from overflowing.
        metrics.thickness = boundedLength(value(m_keys.thickness).toInt());
        // Only the first handle counts; the second is later aligned to its top.
        metrics.handleHeight = m_firstImage.size().height();
        if (showsTexts(Option::TextAtEnds))
            metrics.sideRoom = textTipSize().width() + kSideRoomPadding;
        if (showsTexts(Option::TextBelow))
            metrics.textRoom = textTipSize().height() + kTextRoomPadding;
        if (m_option.showToolTip) {
            // The room for balloons depends on the font but not on the values, so the slider's
            // parts do not move while a value changes.
            const QFontMetrics numbers(font(m_keys.balloonTextSize));
            metrics.balloonRoom =
                numbers.boundingRect(QStringLiteral("100")).height() + kBalloonRoomPadding;
        }
        return metrics;
    }

    void drawSliderGroove()
    {
        // Remembered because drawSegment() overwrites the object's background colour; the last
        // line of this method puts it back.
        const QString background = value(BoxKeys::plain().backgroundColor);
        const int x1 = m_layout.xAt(m_option.position1);
        // The option carries these results out to the caller, and drawBalloons() reads the handle
        // rectangle from it too.
        m_option.handle1Rect = m_layout.handle(x1, m_firstImage.size());
        m_option.grooveStartX = m_layout.grooveStart();
        m_option.grooveEndX = m_layout.grooveEnd();

        m_painter->setRenderHint(QPainter::Antialiasing);
        if (m_type == TwoHandleSliderWidget || m_type == ProcessSliderWidget)
            drawTwoValues(x1, m_layout.xAt(m_option.position2));
        else
            drawOneValue(x1);
        m_object.cSetBackgroundColor(background);
    }

    void drawOneValue(int x)
    {
        // With a groove from 2 to 102 and x at 52, the first colour covers pixels 2 to 51 and the
        // second 52 to 101. The handle is painted last, over the seam and the dots.
        drawSegment(m_layout.grooveStart(), x, m_subColor);
        drawSegment(x, m_layout.grooveEnd(), m_addColor);
        if (m_type == DotSliderWidget)
            drawDots();
        m_firstImage.draw(m_painter, m_option.handle1Rect);
    }

    void drawTwoValues(int x1, int x2)
    {
        // The handles may have crossed, so the filled part runs between whichever is lower and
        // higher. std::minmax returns references, which stay valid here because x1 and x2 are
        // parameters; passing temporaries would leave them dangling.
        const auto [low, high] = std::minmax(x1, x2);
        drawSegment(low, high, m_subColor);
        drawSegment(m_layout.grooveStart(), low, m_addColor);
        drawSegment(high, m_layout.grooveEnd(), m_addColor);

        // The current handle is painted last, so that it lies on top where the two overlap.
        const bool firstOnTop = m_option.currentHandle == Option::FirstHandle;
        if (!firstOnTop)
            m_firstImage.draw(m_painter, m_option.handle1Rect);
        // A type with a second value but no second handle marks that value with a white dot as
        // wide as the groove is thick.
        if (m_type == TwoHandleSliderWidget)
            drawSecondHandle(x2);
        else if (m_option.showDot)
            m_painter->fillPath(ellipse(m_layout.marker(x2)), Qt::white);
        if (firstOnTop)
            m_firstImage.draw(m_painter, m_option.handle1Rect);
    }

    /// A segment is a background, so that it takes any colour string and the slider's border.
    void drawSegment(int from, int to, const QString &color)
    {
        // At position 0 the handle's x equals the groove's start, which leaves the segment before
        // it empty; a box there could still show a border.
        if (from >= to)
            return;
        m_object.cSetBackgroundColor(color);
        BoxPainter(m_data, m_layout.segment(from, to), Normal).draw(m_painter);
    }

    void drawDots()
    {
        const QVector<QRect> rings = m_layout.dotRings(m_option.dotCount);
        // Unlike the segments, which take any colour string, the dots need one that QColor can
        // parse.
        const QBrush filling{QColor(m_subColor)};
        m_painter->setPen(QColor(value(m_keys.dotCircleColor)));
        for (const QRect &ring : rings) {
            m_painter->drawPath(ellipse(ring));
            // Only rings that start right of the handle's left edge are filled. With that edge at
            // 40 and rings at 2, 25, 48, 71 and 94, the last three are.
            if (ring.left() > m_option.handle1Rect.left())
                m_painter->fillPath(ellipse(m_layout.dotFilling(ring)), filling);
        }
    }

    void drawSecondHandle(int x)
    {
        const SkinImage image = handleImage(Option::SecondHandle, m_option.handle2Pressed);
        m_option.handle2Rect = m_layout.handle(x, image.size());
        // Images of different height thus share their upper edge.
        m_option.handle2Rect.moveTop(m_option.handle1Rect.top());
        image.draw(m_painter, m_option.handle2Rect);
    }

    void drawTextsAtEnds()
    {
        // Measured from the first text, so both ends get boxes of equal width.
        const int width = textTipSize().width() + kEndTextPadding;
        m_painter->setFont(font(m_keys.textSize));
        drawSliderText(m_layout.textBeforeGroove(width), Qt::AlignRight | Qt::AlignVCenter, 0);
        drawSliderText(m_layout.textAfterGroove(width), Qt::AlignLeft | Qt::AlignVCenter, 1);
    }

    void drawTextsBelow()
    {
        m_painter->setFont(font(m_keys.textSize));
        const int count = m_option.textTips.size();
        for (int i = 0; i < count; ++i) {
            const SliderLayout::Text place = m_layout.textBelow(i, count);
            drawSliderText(place.rect, place.alignment, i);
        }
    }

    void drawSliderText(const QRect &rect, Qt::Alignment alignment, int index)
    {
        // value() gives an empty string for an index without a text, so a list with fewer texts
        // than places is fine.
        drawText(rect, alignment, m_option.textTips.value(index), value(m_keys.textColor));
    }

    Balloon balloonAbove(const QRect &handle, qint64 number) const
    {
        const QString text = QString::number(number);
        // Measures with the painter's current font, so the caller must have set the balloon font
        // before.
        const QSize size = m_painter->fontMetrics().boundingRect(text).size() + kBalloonPadding;
        const int anchorX = handle.center().x();
        return {m_layout.balloon(anchorX, size), anchorX, text};
    }

    void drawBalloons()
    {
        m_painter->setFont(font(m_keys.balloonTextSize));
        Balloon first = balloonAbove(m_option.handle1Rect, m_option.value);
        if (m_type == TwoHandleSliderWidget) {
            drawBalloonPair(first, balloonAbove(m_option.handle2Rect, m_option.value2));
        } else {
            // A single balloon has no neighbour to give way to and needs only to be kept inside
            // the groove's end.
            m_layout.keepBeforeGrooveEnd(first.rect);
            drawSliderToolTip(first, Normal);
        }
        // A press on a balloon is to grab its handle.
        m_option.handle1Rect.setTop(first.rect.top());
        // Both balloons start at the same top, so the first one's serves for both. setTop() leaves
        // the lower edge alone: a handle from 44 to 59 with its balloon at 20 then reaches from 20
        // to 59.
        m_option.handle2Rect.setTop(first.rect.top());
    }

    void drawBalloonPair(Balloon first, Balloon second)
    {
        // Digits can differ in height; equal heights put both tails on one level.
        second.rect.setHeight(first.rect.height());
        // The balloon of the smaller value goes to the left, even where both handles share the
        // same x. Equal values leave the first balloon on the left.
        if (m_option.value2 < m_option.value)
            m_layout.separate(second.rect, first.rect);
        else
            m_layout.separate(first.rect, second.rect);

        // The current handle's balloon is painted last and in the pressed colours. Where the first
        // handle is not the current one, the second counts as current.
        const bool firstIsCurrent = m_option.currentHandle == Option::FirstHandle;
        drawSliderToolTip(firstIsCurrent ? second : first, Normal);
        drawSliderToolTip(firstIsCurrent ? first : second, Pressed);
    }

    void drawSliderToolTip(const Balloon &balloon, ItemStatus status)
    {
        QPainterPath outline;
        // The outline does not repeat its first point, since filling a path closes it.
        outline.addPolygon(balloonOutline(balloon.rect, balloon.anchorX));
        m_painter->fillPath(outline, QColor(value(m_keys.balloonColor, status)));
        drawText(balloonBody(balloon.rect), Qt::AlignCenter, balloon.text,
                 value(m_keys.balloonTextColor, status));
    }

    void drawText(const QRect &rect, Qt::Alignment alignment, const QString &text,
                  const QString &colorName)
    {
        // drawItemText() takes its colour from a palette role rather than from the pen, so a
        // palette is made to carry it.
        QPalette palette;
        palette.setColor(QPalette::WindowText, QColor(colorName));
        // Passing true for enabled keeps the style from giving the text its own disabled look, as
        // the colour is already chosen.
        m_data.widget->style()->drawItemText(m_painter, rect, int(alignment), palette, true, text,
                                             QPalette::WindowText);
    }

    // Declared first, because value() reads the keys while the members below are being
    // initialised.
    const SliderKeys &m_keys = SliderKeys::plain();
    RUXCustomObject &m_object;
    RUXCustomObjectData &m_data;
    const CustomWidgetType m_type;
    QPainter *const m_painter;
    // A reference and not a copy, so that the rectangles written during painting reach the caller.
    Option &m_option;
    const QString m_subColor;
    const QString m_addColor;
    const SkinImage m_firstImage;
    const SliderLayout m_layout; // last: it is measured from the members above
};

} // namespace

void RUXCustomObject::cDrawSlider(CustomWidgetType type, QPainter *painter, const QRect &rect,
                                  QStyleOption *option, QWidget *widget)
{
    // The record has no option type of its own, but the options of Qt's controls do.
    if (!option || option->version <= 0 || option->type != QStyleOption::SO_Default || !widget)
        return;
    // The cast relies on the caller passing a RUXCustomSliderStyleOption; the test above turns
    // away only null pointers and the options of Qt's own controls.
    SliderPainter(*this, *m_objectData, type, painter, rect, *static_cast<Option *>(option)).draw();
}
