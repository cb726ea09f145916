#include <Zintra/RUXCustomSliderSpinBox.h>

#include "controls/HalfUp.h"
#include "core/Layouts.h"
#include "core/Saturation.h"

#include <QPointer>

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

constexpr int kSpinBoxWidth = 85;
constexpr int kGap = 15;

} // namespace

class RUXCustomSliderSpinBoxPrivate : public QObject
{
    Q_DISABLE_COPY_MOVE(RUXCustomSliderSpinBoxPrivate)

public:
    RUXCustomSliderSpinBoxPrivate(RUXCustomSliderSpinBox *box,
                                  RUXCustom::CommonStyleSelector selector);
    ~RUXCustomSliderSpinBoxPrivate() override;

    /// Runs `action`, in which the host may delete the box, with one of the flags below set.
    /// Returns whether the box is still there.
    template <typename Action>
    bool whileSet(bool &flag, Action action)
    {
        const QPointer<QObject> alive(this);
        const bool before = std::exchange(flag, true);
        action();
        if (alive)
            flag = before;
        return !alive.isNull();
    }

    bool showInSpinBox();
    void showInSlider() const;

    /// The box itself is writing into the spin box, whose signals the host may have connected.
    bool updating = false;
    /// The box is passing on a signal of the spin box.
    bool committing = false;
    qint64 minimum = 0;
    qint64 maximum = 0;
    qint64 value = 0;
    RUXCustomSliderSpinBox *const owner;
    const QPointer<RUXCustomProcessSlider> slider;
    const QPointer<RUXCustomDoubleSpinBox> spinBox;

private:
    void onSliderValueChanged(qint64 newValue);
    void onSliderReleased();
    void onSpinBoxCommitted();
    qint64 spinBoxValue() const;
};

RUXCustomSliderSpinBoxPrivate::RUXCustomSliderSpinBoxPrivate(
    RUXCustomSliderSpinBox *box, RUXCustom::CommonStyleSelector selector)
    : owner(box)
    , slider(new RUXCustomProcessSlider(box))
    , spinBox(new RUXCustomDoubleSpinBox(box, selector))
{
    slider->cSetStyleSelector(selector);
    slider->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    slider->cSetDotValue(0);
    slider->cSetShowToolTip(false);
    spinBox->setFixedWidth(kSpinBoxWidth);
    spinBox->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);

    QHBoxLayout *row = tightRow(box);
    row->addWidget(slider);
    row->addSpacing(kGap);
    row->addWidget(spinBox);

    using Self = RUXCustomSliderSpinBoxPrivate;
    connect(slider, &RUXCustomDrawSlider::valueChanged, this, &Self::onSliderValueChanged);
    connect(slider, &RUXCustomDrawSlider::sliderRelease, this, &Self::onSliderReleased);
    connect(spinBox, &RUXCustomDoubleSpinBox::SigSaveParam, this, &Self::onSpinBoxCommitted);
    connect(spinBox, &QAbstractSpinBox::editingFinished, this, &Self::onSpinBoxCommitted);
}

RUXCustomSliderSpinBoxPrivate::~RUXCustomSliderSpinBoxPrivate()
{
    // Qt's spin box goes on working after its signals, so it has to outlive the one it is sending.
    if (spinBox && (updating || committing)) {
        spinBox->blockSignals(true);
        spinBox->setParent(nullptr);
        spinBox->deleteLater();
    }
}

bool RUXCustomSliderSpinBoxPrivate::showInSpinBox()
{
    return !spinBox || whileSet(updating, [this] { spinBox->setValue(double(value)); });
}

void RUXCustomSliderSpinBoxPrivate::showInSlider() const
{
    if (slider)
        slider->cSetValue(value);
}

void RUXCustomSliderSpinBoxPrivate::onSliderValueChanged(qint64 newValue)
{
    if (updating)
        return;
    value = newValue;
    if (showInSpinBox())
        emit owner->sigValueChanged();
}

void RUXCustomSliderSpinBoxPrivate::onSliderReleased()
{
    const QPointer<QObject> alive(this);
    onSliderValueChanged(slider->cValue());
    if (alive)
        emit owner->sigReleaseValueChanged();
}

void RUXCustomSliderSpinBoxPrivate::onSpinBoxCommitted()
{
    if (updating || qFuzzyCompare(spinBox->value(), double(value)))
        return;
    value = spinBoxValue();
    showInSlider();
    if (whileSet(committing, [this] { emit owner->sigValueChanged(); }))
        whileSet(committing, [this] { emit owner->sigReleaseValueChanged(); });
}

qint64 RUXCustomSliderSpinBoxPrivate::spinBoxValue() const
{
    // As a double, an end of a wide range may have been rounded to a number outside it.
    for (const qint64 end : {minimum, maximum}) {
        if (spinBox->value() == double(end))
            return end;
    }
    return roundedHalfUp(spinBox->value());
}

RUXCustomSliderSpinBox::RUXCustomSliderSpinBox(QWidget *parent,
                                               RUXCustom::CommonStyleSelector selector)
    : RUXCustomWidget(parent)
    , d(std::make_unique<RUXCustomSliderSpinBoxPrivate>(this, selector))
{
}

RUXCustomSliderSpinBox::~RUXCustomSliderSpinBox() = default;

void RUXCustomSliderSpinBox::cSetValue(qint64 value)
{
    d->value = value;
    if (d->showInSpinBox())
        d->showInSlider();
}

qint64 RUXCustomSliderSpinBox::cGetValue() const
{
    return d->value;
}

void RUXCustomSliderSpinBox::cSetRange(qint64 min, qint64 max)
{
    if (max < min)
        return;
    d->minimum = min;
    d->maximum = max;
    if (d->slider) {
        d->slider->cSetRange(min, max);
        d->slider->cSetShowDot(min < 0);
        d->slider->cSetDotValue(std::max<qint64>(min, 0));
    }
    if (d->spinBox)
        d->whileSet(d->updating, [&] { d->spinBox->setRange(double(min), double(max)); });
}

void RUXCustomSliderSpinBox::cSetInc(qint64 step)
{
    if (d->slider)
        d->slider->cSetSignleStep(step);
    if (d->spinBox)
        d->spinBox->setSingleStep(double(step));
}

void RUXCustomSliderSpinBox::cSetSpinBoxWidth(int width)
{
    if (d->spinBox)
        d->spinBox->setFixedWidth(boundedLength(width));
}

RUXCustomDrawSlider *RUXCustomSliderSpinBox::getSlider() const
{
    return d->slider;
}

RUXCustomDoubleSpinBox *RUXCustomSliderSpinBox::getSpinBox() const
{
    return d->spinBox;
}
