#pragma once

#include <QPolygon>
#include <QRect>
#include <QVector>

/// What a slider has to make room for, in pixels. A part that is not shown takes 0.
struct SliderMetrics
{
    int thickness = 0;
    int handleHeight = 0;
    int sideRoom = 0; ///< On either side, for the texts at the ends.
    int balloonRoom = 0;
    int textRoom = 0; ///< For the texts below.
};

/// Where the parts of a painted slider lie: the groove and the handles in a band, which stands in
/// the middle of the slider together with the balloons above and the texts below it.
class SliderLayout
{
public:
    SliderLayout(const QRect &rect, const SliderMetrics &metrics);

    int grooveStart() const { return m_band.left() + 2; }
    int grooveEnd() const { return m_band.right() - 1; }
    /// The x of a position between 0 and 1.
    int xAt(double position) const;

    /// The groove from `from` up to, but without, `to`.
    QRect segment(int from, int to) const;
    QRect handle(int x, QSize size) const;
    QRect marker(int x) const;
    QVector<QRect> dotRings(int count) const;
    QRect dotFilling(const QRect &ring) const;

    QRect textBeforeGroove(int width) const;
    QRect textAfterGroove(int width) const;
    struct Text
    {
        QRect rect;
        Qt::Alignment alignment;
    };
    Text textBelow(int index, int count) const;

    /// Centred above `anchorX`, but not before the start of the groove.
    QRect balloon(int anchorX, QSize size) const;
    void keepBeforeGrooveEnd(QRect &balloon) const;
    /// Pushes two balloons apart, and both back where they would pass the end of the groove.
    void separate(QRect &leftBalloon, QRect &rightBalloon) const;

private:
    int grooveLength() const { return grooveEnd() - grooveStart(); }
    int centerY() const { return m_band.top() + m_band.height() / 2; }
    QRect textBesideGroove(int left, int width) const;

    QRect m_rect;
    QRect m_band;
    int m_thickness;
    int m_balloonTop;
};

/// A balloon's box without the tail, which holds its text.
QRect balloonBody(const QRect &balloon);
/// The box and a tail that points down at `anchorX`.
QPolygon balloonOutline(const QRect &balloon, int anchorX);
