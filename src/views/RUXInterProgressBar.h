#pragma once

#include <QProgressBar>

/// The bar of a progress cell: a thin rounded track with the percentage to its right.
class RUXInterProgressBar : public QProgressBar
{
public:
    explicit RUXInterProgressBar(QWidget *parent);

    /// The number that the bar shows. It passes 100 in a range that lies far below 0.
    qint64 percent() const;

protected:
    void paintEvent(QPaintEvent *event) override;
};
