#pragma once

#include <Zintra/RUXCustomGlobal.h>

#include <QDialog>

#include <memory>

class RUXCustomDrawRectDialogPrivate;

/// A see-through window, laid over a part of the screen, in which the user draws, moves and resizes
/// one rectangle: a selection in a picture that the host shows below it, say.
///
/// The rectangle is in the host's own, virtual coordinates, such as the picture's pixels. Its edges
/// take the BorderColor:AllEdge of the style class "CDrawRectWidget". Its corner handles take the
/// colour key "RUXCustom_DrawRect_Color", once, when the dialog is made.
///
/// The pointer is looked at five times a second, and at the release. The cursor shape is set on the
/// parent widget too, and stays there when the dialog hides. On X11 the window is see-through only
/// under a compositing manager.
class ZINTRA_EXPORT RUXCustomDrawRectDialog : public QDialog
{
    Q_OBJECT

public:
    explicit RUXCustomDrawRectDialog(QWidget *parent = nullptr);
    ~RUXCustomDrawRectDialog() override;

    /// \name Virtual coordinates
    ///@{
    /// What the whole show area stands for, from the next time that the rectangle is placed.
    /// Without a positive size, one unit is one pixel.
    void cSetVirtualMaxRange(int x, int y, int width, int height);
    void cGetVirtualMaxRange(int &x, int &y, int &width, int &height) const;
    /// The smallest rectangle that the user can make.
    void cSetVirtualMinRange(int width, int height);
    /// Emits no signal.
    void cSetVirtualRect(int x, int y, int width, int height);
    void cGetVirtualRect(int &x, int &y, int &width, int &height) const;
    ///@}

    /// \name View
    ///@{
    /// The area to draw over, in global coordinates. The window is 4 pixels larger all round.
    void cSetShowArea(const QRect &area);
    /// At least 1. Follow it with cSetViewportPos().
    void cSetZoomInRatio(float x, float y);
    /// The centre of the part that shows, as fractions of the range. Ignored outside 0 to 1.
    void cSetViewportPos(float x, float y);
    void cGetViewportPos(float &x, float &y) const;
    ///@}

    /// The colour of both the edges and the handles.
    void cSetDrawRectColor(const QColor &color);

    /// While on, a press draws a new rectangle. The release switches it off.
    void cSetDrawingMode(const bool &on);
    bool cDrawingMode() const;

    /// \name The left button
    /// For a host to hand on the clicks that fall through the window. The pointer is confined to
    /// the dialog from an accepted press until the release, or until the dialog hides.
    ///@{
    bool cDoMousePress(const QPoint &globalPos);
    void cDoMouseRelease();
    bool cIsMousePressed() const;
    ///@}

    void done(int result) override;

Q_SIGNALS:
    /// The dialog neither zooms nor scrolls by itself. The position is global.
    void cSigWheelEvent(QPoint oPoint, int nDelta);
    /// After every step of a drag, whether or not the pointer has moved.
    void cSigDrawRectChange();
    /// These two are for a host to emit; the dialog never does.
    void cSigFinish();
    void cSigCancel();

protected:
    void contextMenuEvent(QContextMenuEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void timerEvent(QTimerEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;

private:
    const std::unique_ptr<RUXCustomDrawRectDialogPrivate> d;
};
