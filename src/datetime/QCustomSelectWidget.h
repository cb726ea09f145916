#pragma once

#include <Zintra/RUXCustomWidget.h>

#include <QDate>

class CustomSelectPrivate;

/// The page of twenty years or twelve months that the month calendar lays over itself.
class QCustomSelectWidget : public RUXCustomWidget
{
    Q_OBJECT

public:
    enum PageType : int { YearPage, MonthPage };

    QCustomSelectWidget(PageType type, QWidget *parent);
    ~QCustomSelectWidget() override;

    /// Opens the page at a valid date. What lies outside the bounds looks disabled, but can still
    /// be chosen.
    void SetDateRange(const QDate &date, const QDate &minimum, const QDate &maximum);

Q_SIGNALS:
    /// OK was clicked. The page closes nothing itself.
    void SigSelectDate(QDate selectDate);

private:
    const std::unique_ptr<CustomSelectPrivate> d;
};
