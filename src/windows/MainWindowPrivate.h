#pragma once

#include "core/BorderEdges.h"
#include "windows/ResizeCursor.h"

#include <Zintra/RUXCustomLineWidget.h>
#include <Zintra/RUXCustomMainWindow.h>
#include <Zintra/RUXCustomPushButton.h>
#include <Zintra/RUXCustomTitleBar.h>
#include <Zintra/RUXCustomWidget.h>

#include <QBasicTimer>
#include <QBoxLayout>
#include <QEventLoop>
#include <QPointer>
#include <QScrollArea>

class RUXCustomMainWindowPrivate
{
public:
    static constexpr int kNoResult = -1;

    explicit RUXCustomMainWindowPrivate(RUXCustomMainWindow *window)
        : owner(window)
    {
    }

    // RUXCustomMainWindow.cpp
    void createChildren();
    void layOutContent(QWidget *central) const;
    void rebuild();
    void endPopupRun() const;

    // MainWindowLook.cpp
    int number(const QString &attribute) const;
    BorderParameter border() const;
    void applyScrollAreaSheet() const;
    void refreshSkin();
    void updateFrameMargins() const;
    void updateTitleStrip() const;
    void updateMask();

    // MainWindowButtonBar.cpp
    void createButtonBar();
    RUXCustomPushButton *createBarButton() const;
    void setBarButtonText(RUXCustomPushButton *button, const QString &text) const;
    void translateButtons() const;
    void styleAsMain(RUXCustomPushButton *button) const;
    void styleAsSub(RUXCustomPushButton *button) const;
    /// The custom buttons if they are switched on, and OK and Cancel likewise.
    QList<QPointer<RUXCustomPushButton>> shownCustomButtons() const;
    QList<RUXCustomPushButton *> shownStandardButtons() const;
    void rebuildButtonBar() const;
    void addBarButtons() const;

    // MainWindowResizing.cpp
    RUXCustomMainWindow::StrechEdge updateZone(QPoint globalPosition);
    void beginStretch(QPoint globalPosition);
    void stretchTo(QPoint globalPosition) const;
    void endStretch() const;
    void pollCursor();
    void stopWatchingEdges();

    // MainWindowLevels.cpp
    void scheduleRaise(int milliseconds);
    void raiseTopLeverWindows();
    void leaveLevels() const;

    RUXCustomMainWindow *const owner;
    /// Whether the next show has to rebuild.
    bool dirty = true;
    bool scrollEnabled = false;
    bool masked = false;
    /// Shared with a running exec(), which may outlive the window.
    const std::shared_ptr<int> result = std::make_shared<int>(kNoResult);
    QPointer<QEventLoop> popupLoop;
    QBasicTimer raiseTimer;
    QList<QPointer<RUXCustomWidget>> keyPressWidgets;

    RUXCustomFrame *frame = nullptr;
    RUXCustomTitleBar *titleBar = nullptr;
    QVBoxLayout *contentLayout = nullptr;
    QScrollArea *scrollArea = nullptr;

    bool barEnabled = false;
    RUXCustomMainWindow::Buttons buttons;
    Qt::AlignmentFlag buttonAlignment = Qt::AlignRight;
    int mainButton = 0;
    RUXCustomLineWidget *separator = nullptr;
    RUXCustomWidget *buttonBar = nullptr;
    QHBoxLayout *barLayout = nullptr;
    RUXCustomPushButton *okButton = nullptr;
    RUXCustomPushButton *cancelButton = nullptr;
    QList<QPointer<RUXCustomPushButton>> customButtons;

    RUXCustomMainWindow::StrechEdges stretchEdges;
    QSize minimumStretchSize;
    QList<QPointer<QWidget>> stretchIgnoreWidgets;
    QBasicTimer cursorTimer;
    ResizeCursor resizeCursor;
};
