#pragma once

#include <Zintra/RUXCustomDrawSlider.h>

#include <QEvent>
#include <QPointer>

/// Emits a painted slider's signals from one of its mouse handlers, where any receiver may delete
/// the slider.
class SliderSignals
{
    Q_DISABLE_COPY_MOVE(SliderSignals)

public:
    SliderSignals(RUXCustomDrawSlider *slider, QEvent *event)
        : m_slider(slider)
        , m_event(event)
    {
    }

    ~SliderSignals()
    {
        // Qt would ask the deleted slider for the parent that gets the ignored event next.
        if (!m_slider)
            m_event->accept();
    }

    bool sliderIsAlive() const { return !m_slider.isNull(); }

    void reportMove(bool changed, qint64 value) const
    {
        m_slider->update();
        if (changed)
            emit m_slider->valueChanged(value);
    }

    /// `value` is the slider's own, read after the receivers of sliderRelease() have run.
    void reportRelease(bool changed, const qint64 &value) const
    {
        m_slider->update();
        emit m_slider->sliderRelease();
        if (m_slider && changed)
            emit m_slider->valueChanged(value);
    }

private:
    const QPointer<RUXCustomDrawSlider> m_slider;
    QEvent *const m_event;
};
