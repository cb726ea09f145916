/*
 * Turns a widget's resolved style values into painting calls for one rectangle. The constructor
 * refreshes the values and gathers widths and radii; after that the drawing methods look at the
 * data's flags to see which attributes are set and resolve these for the item's status. The
 * background goes down before the border, and both follow the same rounded outline. The drawing
 * methods report whether they drew, which lets a caller fall back to native painting.
 */
#include "core/BoxPainter.h"

#include "core/AttributeNames.h"
#include "core/Saturation.h"
#include "core/SkinImage.h"

#include <Zintra/RUXCustom.h>

#include <QPainter>
#include <qdrawutil.h>

using namespace RUXCustom;

namespace {

/// Switches a render hint on for a scope.
class RenderHintScope
{
    // A copy would put the hint back a second time, perhaps in the middle of another scope.
    Q_DISABLE_COPY_MOVE(RenderHintScope)

public:
    RenderHintScope(QPainter *painter, QPainter::RenderHint hint)
        : m_painter(painter)
        , m_hint(hint)
        , m_wasOn(painter->testRenderHint(hint))
    {
        // The old setting was read in the initialiser list, before this line changes it, so nested
        // scopes unwind correctly.
        painter->setRenderHint(hint);
    }
    ~RenderHintScope() { m_painter->setRenderHint(m_hint, m_wasOn); }

private:
    QPainter *m_painter;
    QPainter::RenderHint m_hint;
    bool m_wasOn;
};

/// borderClipPath(), remembered for the next box of the same shape: they come in runs, and the
/// painter keeps with a path what it has worked out about it.
const QPainterPath &outlineOf(const QRect &rect, const BorderWidths &widths,
                              const BorderRadii &radii)
{
    // One entry is kept for all callers, so the returned reference shows another outline after a
    // call with a different shape; use it at once. There is no lock, so painting has to stay on
    // one thread.
    static struct
    {
        QRect rect;
        BorderWidths widths{};
        BorderRadii radii;
        QPainterPath outline;
    } last;
    if (rect != last.rect || widths != last.widths || radii != last.radii)
        last = {rect, widths, radii, borderClipPath(rect, widths, radii)};
    return last.outline;
}

/// Qt reads past the end of an image that is cut further in than it reaches.
QMargins boundedTo(const QMargins &margins, QSize size)
{
    return {qBound(0, margins.left(), size.width()), qBound(0, margins.top(), size.height()),
            qBound(0, margins.right(), size.width()), qBound(0, margins.bottom(), size.height())};
}

} // namespace

// References to the data and the keys are kept, so both must outlive this object. The refresh
// comes before the flags are read. Without its flag, a width stays 0 and a radius stays an invalid
// size, which means a square corner.
BoxPainter::BoxPainter(RUXCustomObjectData &data, const QRect &rect, ItemStatus status,
                       const BoxKeys &keys)
    : m_data(data)
    , m_keys(keys)
    , m_rect(rect)
    , m_status(status)
{
    data.refreshValues();
    if (data.hasFlag(ParamBorderWidth))
        m_widths = lengths(keys.borderWidth);
    if (data.hasFlag(ParamBorderRadius)) {
        const std::array<int, 4> radii = lengths(keys.borderRadius);
        for (size_t corner = 0; corner < radii.size(); ++corner)
            m_radii[corner] = QSize(radii[corner], radii[corner]);
    }
}

/// The length of each edge or corner: its own value, or else the one for all four.
std::array<int, 4> BoxPainter::lengths(const std::array<AttributeKey, 5> &keys) const
{
    // The fifth key is the one for all four. An own value of "0" is not empty and so wins: with
    // "4" for all and "0" for the left, the result is 0 on the left and 4 elsewhere, before
    // boundedPixels() is applied.
    const int common = value(keys.back()).toInt();
    std::array<int, 4> result{};
    for (size_t i = 0; i < result.size(); ++i) {
        const QString own = value(keys[i]);
        result[i] = boundedPixels(own.isEmpty() ? common : own.toInt());
    }
    return result;
}

/// The rectangle to which a gradient on that edge is scaled.
QRect BoxPainter::edgeStrip(BorderEdge edge) const
{
    const int width = m_widths[edge];
    switch (edge) {
    case Left:
        return {m_rect.left(), m_rect.top(), width, m_rect.height()};
    case Right:
        return {m_rect.right() - width, m_rect.top(), width, m_rect.height()};
    case Top:
        return {m_rect.left(), m_rect.top(), m_rect.width(), width};
    default:
        return {m_rect.left(), m_rect.bottom() - width, m_rect.width(), width};
    }
}

BorderParameter BoxPainter::border() const
{
    // Without a border colour the brushes stay default ones, which paint nothing, but the widths
    // and radii are still handed on.
    BorderParameter border{m_widths, m_radii, {}};
    if (!m_data.hasFlag(ParamBorderColor))
        return border;

    // The common colour is converted once with no rectangle; an edge's own colour is converted
    // with the strip of that edge.
    const QBrush common = string2Brush(value(m_keys.borderColor[AllEdge]));
    for (const BorderEdge edge : {Left, Right, Top, Bottom}) {
        const QString own = value(m_keys.borderColor[edge]);
        border.colours[edge] = own.isEmpty() ? common : string2Brush(own, edgeStrip(edge));
    }
    return border;
}

// The value is a number made of Qt::Alignment bits, resolved for Normal whatever the item's
// status. 129 is 1 + 128, left and vertically centred. The mask drops bits that do not place an
// image, such as AlignJustify.
Qt::Alignment BoxPainter::imageAlignment() const
{
    static const AttributeKey key(Attribute::kAlignment);
    constexpr Qt::Alignment kPlacing =
        Qt::AlignLeft | Qt::AlignRight | Qt::AlignTop | Qt::AlignBottom | Qt::AlignCenter;
    const QString alignment = m_data.resolveAttribute(key, Normal);
    return alignment.isEmpty() ? Qt::AlignCenter : kPlacing & alignment.toInt();
}

void BoxPainter::fillBackground(QPainter *painter) const
{
    const QBrush brush = string2Brush(value(m_keys.backgroundColor), m_rect);
    const QPainterPath &outline = outlineOf(m_rect, m_widths, m_radii);
    if (outline.isEmpty()) {
        painter->fillRect(m_rect, brush);
        return;
    }
    const RenderHintScope smooth(painter, QPainter::Antialiasing);
    painter->fillPath(outline, brush);
}

// A colour rules out the base image, and the background image goes on top of either. The base
// image does not count in the result: with it alone this returns false, and a caller that has a
// native fallback will use it.
bool BoxPainter::drawBackground(QPainter *painter) const
{
    const bool hasColor = m_data.hasFlag(ParamBackgroundColor);
    if (hasColor)
        fillBackground(painter);
    else if (m_data.hasFlag(ParamBaseBackgroundImage))
        SkinImage(value(m_keys.baseBackgroundImage)).draw(painter, m_rect);

    const bool hasImage = m_data.hasFlag(ParamBackgroundImage);
    if (hasImage)
        SkinImage(value(m_keys.backgroundImage)).drawAligned(painter, m_rect, imageAlignment());
    return hasColor || hasImage;
}

void BoxPainter::drawBorderImage(QPainter *painter) const
{
    const SkinImage image(value(m_keys.borderImage));
    if (image.isNull())
        return;

    // The clip and the hint below must not reach whatever is painted next; the null check comes
    // earlier, so save() and restore() stay paired.
    painter->save();
    if (const QPainterPath outline = borderClipPath(m_rect, m_widths, m_radii); !outline.isEmpty())
        painter->setClipPath(outline, Qt::IntersectClip);
    painter->setRenderHint(QPainter::SmoothPixmapTransform);
    const QMargins margins(m_widths[Left], m_widths[Top], m_widths[Right], m_widths[Bottom]);
    const QPixmap &pixmap = image.pixmap();
    // The cuts are in the pixmap's device pixels, the target margins in logical ones. A border 4
    // wide on a pixmap of ratio 2 cuts 8 pixels in. The second bound is needed because the scaling
    // can push a cut past the pixmap's size again.
    const QMargins cuts = boundedTo(margins, pixmap.size()) * pixmap.devicePixelRatio();
    qDrawBorderPixmap(painter, m_rect, boundedTo(margins, m_rect.size()), pixmap, pixmap.rect(),
                      boundedTo(cuts, pixmap.size()));
    painter->restore();
}

bool BoxPainter::drawBorder(QPainter *painter) const
{
    if (m_data.hasFlag(ParamBorderImage)) {
        drawBorderImage(painter);
        return true;
    }
    if (m_data.hasFlag(ParamBorderWidth)) {
        const RenderHintScope smooth(painter, QPainter::Antialiasing);
        drawBorderEdges(painter, m_rect, border());
        return true;
    }
    return false;
}

bool BoxPainter::draw(QPainter *painter) const
{
    // Both calls are made before the results are joined; written as one || expression, a drawn
    // background would skip the border.
    const bool hasBackground = drawBackground(painter);
    const bool hasBorder = drawBorder(painter);
    return hasBackground || hasBorder;
}

void BoxPainter::drawColorRects(QPainter *painter) const
{
    if (!m_data.hasFlag(ParamColorRect) || m_data.colorRects.isEmpty())
        return;

    // Zero widths put the outline on the outer edge of the rectangle instead of the middle of the
    // border.
    const QPainterPath outline = borderClipPath(m_rect, {}, m_radii);
    const QRegion shape = outline.isEmpty() ? m_rect : QRegion(outline.toFillPolygon().toPolygon());
    for (const ColorRect &colorRect : m_data.colorRects) {
        // A rectangle that sticks out of the box is skipped whole, not trimmed; those inside are
        // still cut by the rounded corners.
        if (!m_rect.contains(colorRect.rect))
            continue;
        QPainterPath visible;
        visible.addRegion(shape & colorRect.rect);
        painter->fillPath(visible, colorRect.brush);
    }
}
