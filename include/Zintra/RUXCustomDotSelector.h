#pragma once

#include <Zintra/RUXCustomWidget.h>

class RUXCustomDotSelectorPrivate;

/// A row of dots joined by bars, one of them current: a page indicator.
///
/// Styled as "RUXCustomDotSelector" by NormalDotColor, SelectDotColor, NormalDotRadius,
/// SelectDotRadius, LintColor (the bars) and LineThickness. These colours are what QColor reads,
/// such as "#3155d9" or "gray", and cannot be colour keys. A click moves the current dot without a
/// signal.
class ZINTRA_EXPORT RUXCustomDotSelector : public RUXCustomWidget
{
    Q_OBJECT

public:
    explicit RUXCustomDotSelector(QWidget *parent = nullptr);
    ~RUXCustomDotSelector() override;

    void cSetDotNumber(int count);
    /// An index outside the row marks no dot.
    void cSetCurrentDot(int index);
    int cCurrentDot() const;

    void cSetLintColor(const QString &color);
    void cSetLineThickness(int thickness);
    /// The current dot is a ring in the colour `select`; the others are filled with `normal`.
    void cSetDotColor(const QString &normal, const QString &select);
    void cSetDotRadius(int normal, int select);

    QSize sizeHint() const override;

protected:
    void cNotifyUpdateValue(const QString &name, const QString &value,
                            RUXCustom::ItemStatus status) override;

    void mouseReleaseEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    const std::unique_ptr<RUXCustomDotSelectorPrivate> d;
};
