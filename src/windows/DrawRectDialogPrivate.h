/*
 * Holds the state that the dialog's layout and pointer code share. The rectangle exists twice:
 * `virtualRect` in the host's coordinates and the drawing widget's own in pixels, and a drag
 * changes the pixels first and derives the other from them.
 */
#pragma once

#include "platform/CursorConfinement.h"
#include "windows/DrawRectCanvas.h"
#include "windows/DrawRectGeometry.h"

#include <Zintra/RUXCustomDrawRectDialog.h>

#include <QBasicTimer>
#include <QPointer>

#include <optional>

class RUXCustomDrawRectDialogPrivate
{
public:
    explicit RUXCustomDrawRectDialogPrivate(RUXCustomDrawRectDialog *dialog);

    // RUXCustomDrawRectDialog.cpp
    bool hasChildren() const { return drawingWidget && scrollArea; }
    // Needs hasChildren(). It is built anew at each call, so it follows the current range and
    // widget size.
    DrawRect::Scale scale() const { return {range, drawingWidget->size()}; }
    void placeRect();
    void applyZoom();
    void applyViewportPos();

    // DrawRectPointer.cpp
    QPoint pointerPos() const;
    void updateHover();
    /// Whether anything has changed.
    bool updateHandles();
    void updateZones(QPoint pointer);
    /// False if the host destroyed the dialog on hearing of the step.
    [[nodiscard]] bool dragStep();
    void endPress();

    RUXCustomDrawRectDialog *const q;
    const QPointer<CDrawRectWidget> drawingWidget;
    const QPointer<CDrawRectScrollArea> scrollArea;
    QColor handleColor;

    DrawRect::VirtualRect range;
    DrawRect::VirtualRect virtualRect;
    QSize minimumSize{0, 0};

    float zoomX = 1;
    float zoomY = 1;
    float viewportX = 0.5;
    float viewportY = 0.5;
    bool viewportSetWhileHidden = false;

    QBasicTimer pollTimer;
    bool drawingMode = false;
    bool hovered = false;
    bool pressed = false;
    // Moves along with each drag step, but stays at the press in drawing mode.
    QPoint pressPos;
    std::optional<CursorConfinement> confinement;
    DrawRect::Zones zones = DrawRect::NoZone;
    DrawRect::Handles handles;
    // Lets updateHandles() notice a moved rectangle even if all its handles are out of view.
    QRect rectOfHandles;
};
