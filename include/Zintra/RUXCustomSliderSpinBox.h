#pragma once

#include <Zintra/RUXCustomDoubleSpinBox.h>
#include <Zintra/RUXCustomDrawSlider.h>

class RUXCustomSliderSpinBoxPrivate;

/// A process slider and a spin box side by side, editing one 64-bit value.
///
/// Styled as "RUXCustomWidget"; the selector is handed to the two children. Call cSetRange()
/// first. The spin box counts when it is committed: by Enter, by losing the focus or by a click on
/// an arrow. It holds a double, and a change in it beyond the twelfth digit goes unnoticed.
class ZINTRA_EXPORT RUXCustomSliderSpinBox : public RUXCustomWidget
{
    Q_OBJECT

public:
    explicit RUXCustomSliderSpinBox(QWidget *parent = nullptr,
                                    RUXCustom::CommonStyleSelector selector = RUXCustom::DarkBlack);
    ~RUXCustomSliderSpinBox() override;

    /// Emits no signal. A value outside the range is kept, though the children show the nearer end.
    void cSetValue(qint64 value);
    qint64 cGetValue() const;

    /// A reversed range is ignored. With a negative minimum the slider marks 0 and is filled from
    /// there. For wide ranges see RUXCustomDrawSlider::cSetRange().
    void cSetRange(qint64 min, qint64 max);
    /// The step of both the slider and the spin box.
    void cSetInc(qint64 step);
    /// 85 unless set.
    void cSetSpinBoxWidth(int width);

    RUXCustomDrawSlider *getSlider() const;
    RUXCustomDoubleSpinBox *getSpinBox() const;

Q_SIGNALS:
    /// The user has set the value. It also comes at every release of the slider, and once more
    /// after sigReleaseValueChanged() if that release moved the handle.
    void sigValueChanged();
    /// The user has finished: the slider was released, or a new number committed.
    void sigReleaseValueChanged();

private:
    const std::unique_ptr<RUXCustomSliderSpinBoxPrivate> d;
};
