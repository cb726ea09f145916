// The painting operations of RUXCustomObject that all its widgets share.

#include "core/BoxPainter.h"
#include "core/PathMask.h"
#include "core/Saturation.h"

#include <Zintra/RUXCustomObject.h>

#include <QWidget>

#include <algorithm>
#include <optional>

using namespace RUXCustom;

namespace {

/// The keys for a list of qualifiers, built only if there are any.
class QualifiedKeys
{
public:
    // Without qualifiers nothing is built and operator* returns the shared plain keys.
    explicit QualifiedKeys(const QStringList &qualifiers)
    {
        if (!qualifiers.isEmpty())
            m_built.emplace(qualifiers);
    }
    // The reference may point into this object, which therefore has to outlive its use; the
    // callers keep it in a local variable next to the painter.
    const BoxKeys &operator*() const { return m_built ? *m_built : BoxKeys::plain(); }

private:
    std::optional<BoxKeys> m_built;
};

using CornerRadii = std::array<int, 4>;

// Runs clockwise from the end of the top left corner. Each corner is a quadratic curve whose
// control point is the corner of the rectangle itself. For 100 x 40 and radii of 8, the top edge
// goes from (8, 0) to (92, 0) and then curves to (100, 8). A radius of 0 leaves a square corner.
// The radii are indexed by BorderCorner.
QPainterPath maskOutline(QSize size, const CornerRadii &radii)
{
    const int width = size.width();
    const int height = size.height();

    QPainterPath path;
    path.moveTo(radii[LeftTop], 0);
    path.lineTo(width - radii[RightTop], 0);
    path.quadTo(width, 0, width, radii[RightTop]);
    path.lineTo(width, height - radii[RightBottom]);
    path.quadTo(width, height, width - radii[RightBottom], height);
    path.lineTo(radii[LeftBottom], height);
    path.quadTo(0, height, 0, height - radii[LeftBottom]);
    path.lineTo(0, radii[LeftTop]);
    path.quadTo(0, 0, radii[LeftTop], 0);
    path.closeSubpath();
    return path;
}

/// Buttons come in runs of one shape, which then share one mask.
QRegion roundedMask(QSize size, const CornerRadii &radii)
{
    static struct
    {
        QSize size;
        CornerRadii radii{};
        QRegion mask;
    } last;
    // Only the latest shape is kept, so any change of size or radius builds a new mask. The
    // initial QSize is invalid, so the first real size cannot match by accident.
    if (size != last.size || radii != last.radii)
        last = {size, radii, maskFromPath(size, maskOutline(size, radii), QPainter::Antialiasing)};
    return last.mask;
}

} // namespace

void RUXCustomObject::cDrawWidget(CustomWidgetType type, QPainter *painter, const QRect &rect,
                                  QStyleOption *option)
{
    // Comes before the dispatch, because the painting methods read the resolved values and flags.
    m_objectData->refreshValues();
    QWidget *widget = m_objectData->widget;
    switch (type) {
    case CheckBoxWidget:
    case RadioButtonWidget:
        cDrawCheckBox(type, painter, rect, option, widget);
        break;
    case PushButtonWidget:
        cDrawPushButton(type, painter, rect, option, widget);
        break;
    case ComboBoxWidget:
        cDrawComboBox(type, painter, rect, option, widget);
        break;
    case DrawSliderWidget:
    case DotSliderWidget:
    case TwoHandleSliderWidget:
    case ProcessSliderWidget:
        cDrawSlider(type, painter, rect, option, widget);
        break;
    default:
        // Types without a painter of their own get just the box, in Normal status whatever the
        // option says.
        BoxPainter(*m_objectData, rect, Normal).draw(painter);
        break;
    }
}

bool RUXCustomObject::cDrawBackground(QPainter *painter, const QRect &rect, ItemStatus status,
                                      const QStringList &qualifiers)
{
    const QualifiedKeys keys(qualifiers);
    return BoxPainter(*m_objectData, rect, status, *keys).drawBackground(painter);
}

bool RUXCustomObject::cDrawBorder(QPainter *painter, const QRect &rect, ItemStatus status,
                                  const QStringList &qualifiers)
{
    const QualifiedKeys keys(qualifiers);
    return BoxPainter(*m_objectData, rect, status, *keys).drawBorder(painter);
}

void RUXCustomObject::cDrawColorRect(QPainter *painter, const QRect &rect)
{
    BoxPainter(*m_objectData, rect, Normal).drawColorRects(painter);
}

// Each of the three output pointers may be null to skip that part. One that is given must have
// room for all the elements of the matching array in BorderParameter.
void RUXCustomObject::cGetBorderParameter(int *widths, QSize *radii, QBrush *colours,
                                          const QRect &rect, ItemStatus status,
                                          const QStringList &qualifiers) const
{
    const QualifiedKeys keys(qualifiers);
    const BorderParameter border = BoxPainter(*m_objectData, rect, status, *keys).border();
    if (widths)
        std::copy(border.widths.begin(), border.widths.end(), widths);
    if (radii)
        std::copy(border.radii.begin(), border.radii.end(), radii);
    if (colours)
        std::copy(border.colours.begin(), border.colours.end(), colours);
}

ItemStatus RUXCustomObject::cGetItemStatus(QStyle::State state) const
{
    // The order of the tests sets the priority: disabled beats pressed, and pressed beats hover.
    // An enabled button that is both sunken and under the mouse is Pressed.
    if (!state.testFlag(QStyle::State_Enabled))
        return Disabled;
    if (state.testFlag(QStyle::State_Sunken))
        return Pressed;
    return state.testFlag(QStyle::State_MouseOver) ? Hover : Normal;
}

void RUXCustomObject::cResizeEvent()
{
    QWidget *widget = m_objectData->widget;
    // Without the radius flag the widget's present mask is left alone.
    if (!widget || !cHasParameter(ParamBorderRadius))
        return;

    const int common = cBorderRadius(AllCorner);
    CornerRadii radii{};
    for (const BorderCorner corner : {LeftTop, RightTop, LeftBottom, RightBottom}) {
        // A corner's own radius wins if it is above 0, otherwise the common one applies. With a
        // common radius of 6 and 10 for LeftTop, the corners get 10, 6, 6 and 6.
        const int own = cBorderRadius(corner);
        radii[corner] = boundedPixels(own > 0 ? own : common);
    }
    widget->setMask(roundedMask(widget->size(), radii));
}
