#pragma once

#include <Zintra/RUXCustomDrawRectDialog.h>

#include <QPointer>

/// A picture that zooms with the wheel, and a rectangle dialog that is kept exactly over it.
class CropView : public QWidget
{
public:
    explicit CropView(const QString &picture);

    RUXCustomDrawRectDialog *dialog() const { return m_dialog; }

    void adjust();
    void draw();
    void finish();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;

private:
    /// Where the picture is painted, in its own proportions.
    QRect frame() const;
    void zoomAt(QPoint globalPos, int delta);
    void alignDialog();

    const QString m_picture;
    const QPointer<RUXCustomDrawRectDialog> m_dialog;
    qreal m_zoom = 1;
    QPointF m_corner; ///< of the part that shows, as fractions of the picture
};
