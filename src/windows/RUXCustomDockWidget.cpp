/*
 * Gives a dock widget frameless window flags and a background from the colour table, and keeps
 * presses, releases and moves of the mouse from QDockWidget. The constructor with a title
 * delegates to the other one, which does the whole setup.
 */
#include <Zintra/RUXCustomDockWidget.h>

#include "core/ColorKeys.h"

#include <Zintra/RUXCustom.h>

#include <QEvent>

RUXCustomDockWidget::RUXCustomDockWidget(const QString &title, QWidget *parent,
                                         Qt::WindowFlags flags)
    : RUXCustomDockWidget(parent, flags)
{
    setWindowTitle(title);
}

RUXCustomDockWidget::RUXCustomDockWidget(QWidget *parent, Qt::WindowFlags flags)
    : QDockWidget(parent, flags)
    , RUXCustomQssHelper(this)
{
    const QColor background = RUXCustom::getDataBaseColor(ColorKey::kDockWidgetBackground).color();
    setStyleSheet(QStringLiteral("RUXCustomDockWidget{background-color: %1;"
                                 "outline:0px;border:0px;margin:0px;padding:0px;}"
                                 "QDockWidget::title{height:31px;}")
                      .arg(background.name()));
    setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
}

RUXCustomDockWidget::~RUXCustomDockWidget() = default;

bool RUXCustomDockWidget::event(QEvent *event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseMove:
        // Returning true skips QDockWidget's own dragging, while the ignored event can still go to
        // a parent if the dock is not a window.
        event->ignore();
        return true;
    default:
        return QDockWidget::event(event);
    }
}
