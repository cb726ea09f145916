#pragma once

#include <QTime>
#include <QWidget>

class PickTimeWidget;
class QCustomCalendarWidget;

/// A month calendar beside the time columns, above an OK button.
class PickDateTimeWidget : public QWidget
{
    Q_OBJECT

public:
    explicit PickDateTimeWidget(QWidget *parent);

    QCustomCalendarWidget *GetCalendarWidget() const { return m_calendar; }
    PickTimeWidget *GetTimeWidget() const { return m_timeWidget; }

Q_SIGNALS:
    /// OK was clicked. The panel closes nothing itself.
    void SigSelectTime(QTime time);

private:
    void OnOkClicked();

    QCustomCalendarWidget *const m_calendar;
    PickTimeWidget *const m_timeWidget;
};
