#pragma once

#include "core/BorderEdges.h"
#include "core/MixinData.h"

/// Paints the background and the border of one rectangle from a widget's values. It lives for one
/// paint: the border's widths and radii are gathered when it is made.
class BoxPainter
{
public:
    BoxPainter(RUXCustomObjectData &data, const QRect &rect, RUXCustom::ItemStatus status,
               const BoxKeys &keys = BoxKeys::plain());

    /// Whether a background colour or image was drawn.
    bool drawBackground(QPainter *painter) const;
    /// Whether a border image or the edges were drawn.
    bool drawBorder(QPainter *painter) const;
    /// Both; whether either drew something.
    bool draw(QPainter *painter) const;
    void drawColorRects(QPainter *painter) const;

    BorderParameter border() const;

private:
    QString value(const AttributeKey &key) const { return m_data.resolveAttribute(key, m_status); }
    std::array<int, 4> lengths(const std::array<AttributeKey, 5> &keys) const;
    QRect edgeStrip(RUXCustom::BorderEdge edge) const;
    Qt::Alignment imageAlignment() const;
    void fillBackground(QPainter *painter) const;
    void drawBorderImage(QPainter *painter) const;

    const RUXCustomObjectData &m_data;
    const BoxKeys &m_keys;
    QRect m_rect;
    RUXCustom::ItemStatus m_status;
    BorderWidths m_widths{};
    BorderRadii m_radii;
};
