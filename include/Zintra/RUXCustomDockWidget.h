#pragma once

#include <Zintra/RUXCustomQssHelper.h>

#include <QDockWidget>

/// A frameless dock widget that the user cannot drag; RUXCustomDockTitleBar is its title bar.
///
/// Its background is the colour that the key RUXCustom_DockWidget_Background has at construction;
/// a skin change leaves it. Whatever flags it is given, it starts as a frameless window, so one
/// made with its main window as the parent floats until setFloating(false). It passes mouse
/// presses, moves and releases on to its parent; a double click on the title still floats or docks
/// it.
class ZINTRA_EXPORT RUXCustomDockWidget : public QDockWidget, public RUXCustomQssHelper
{
    Q_OBJECT

public:
    explicit RUXCustomDockWidget(const QString &title, QWidget *parent = nullptr,
                                 Qt::WindowFlags flags = {});
    explicit RUXCustomDockWidget(QWidget *parent = nullptr, Qt::WindowFlags flags = {});
    ~RUXCustomDockWidget() override;

protected:
    bool event(QEvent *event) override;
};
