#pragma once

#include <Zintra/RUXCustomGlobal.h>

#include <QSlider>

/// Qt's slider in the skin's look, reporting focus changes and mouse releases.
///
/// Styled by the sheet "CustomSlider" as it is when the slider is made. To follow a skin change,
/// call `setStyleSheet(RUXCustom::styleSheet(RUXCustom::CustomSlider))`.
class ZINTRA_EXPORT RUXCustomSlider : public QSlider
{
    Q_OBJECT

public:
    /// Vertical, as a QSlider is.
    explicit RUXCustomSlider(QWidget *parent = nullptr);
    explicit RUXCustomSlider(Qt::Orientation orientation, QWidget *parent = nullptr);
    ~RUXCustomSlider() override;

    bool event(QEvent *event) override;

Q_SIGNALS:
    /// A mouse button was released; this comes before sliderReleased().
    void SigSaveParam();
    /// The slider is getting the focus. Qt goes on using it, so a receiver must not delete it.
    void SigForceIn();
    /// It is losing the focus.
    void SigForceOut();

protected:
    void mouseReleaseEvent(QMouseEvent *event) override;
};
