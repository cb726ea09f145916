#pragma once

#include <Zintra/RUXCustomWidget.h>

class RUXCustomShadowWidgetPrivate;

/// A see-through panel that leaves 18 pixels around an inner widget for that widget's drop shadow.
///
/// The panel paints nothing. Put the content into cShadowWidget(), which is styled as
/// "RUXCustomWidget", and give that a background: the shadow is cast by whatever it paints.
class ZINTRA_EXPORT RUXCustomShadowWidget : public RUXCustomWidget
{
public:
    explicit RUXCustomShadowWidget(QWidget *parent = nullptr);
    ~RUXCustomShadowWidget() override;

    RUXCustomWidget *cShadowWidget() const;

    /// Only the overload with two numbers moves the shadow: from (0, 0), by up to 2000 pixels.
    void cSetShadowOffset(int dx, int dy);
    using RUXCustomWidget::cSetShadowOffset;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    const std::unique_ptr<RUXCustomShadowWidgetPrivate> d;
};
