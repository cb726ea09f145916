#pragma once

#include <Zintra/RUXCustom.h>
#include <Zintra/RUXCustomEvents.h>

#include <QCoreApplication>
#include <QWidget>

/// Registers a hot key and counts its reports, as the main dialog. Mind that a report within 200 ms
/// of the one before is dropped.
class HotKeyCatcher : public QWidget
{
public:
    explicit HotKeyCatcher(Qt::Key key)
    {
        RUXCustom::setMainDialog(this);
        RUXCustom::registerHotKey(1, Qt::NoModifier, key);
    }
    ~HotKeyCatcher() override { RUXCustom::clearHotKey(); }

    int reports()
    {
        QCoreApplication::sendPostedEvents(this);
        return m_reports;
    }

protected:
    void customEvent(QEvent *event) override
    {
        if (event->type() == RUXHotKeyEvent::EventType)
            ++m_reports;
    }

private:
    int m_reports = 0;
};
