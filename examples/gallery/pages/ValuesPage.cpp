/*
 * Fills one gallery page with widgets that hold numbers: painted sliders, plain sliders, spin
 * boxes and checkable group boxes. fillValuesPage calls the helpers in turn. makeSlider and
 * makePlainSlider do the set-up that sliders share, including the signals the page watches, and
 * their callers then set ranges, values and sizes. addSpinBoxes is one template used for both the
 * whole-number and the floating-point box.
 */
#include "Pages.h"

#include <Zintra/RUXCustom.h>
#include <Zintra/RUXCustomGroupBox.h>
#include <Zintra/RUXCustomSlider.h>
#include <Zintra/RUXCustomSliderSpinBox.h>
#include <Zintra/RUXCustomSpinBox.h>

#include <QBoxLayout>

namespace {

/// A painted slider has no size hint: its height must hold its balloons or texts.
template <typename Slider>
Slider *makeSlider(Page *page, int height)
{
    // Returning the concrete type lets callers use setters that only that slider has. The signals
    // below are named through RUXCustomDrawSlider, so `Slider` must be that class or derive from
    // it.
    auto *slider = new Slider;
    slider->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    slider->setFixedHeight(height);
    page->watch(slider, &RUXCustomDrawSlider::valueChanged);
    page->watch(slider, &RUXCustomDrawSlider::sliderRelease);
    return slider;
}

void addPaintedSliders(Page *page)
{
    auto *volume = makeSlider<RUXCustomDrawSlider>(page, 32);
    volume->cSetShowTextTip(true, {Page::tr("Silent"), Page::tr("Loud")});
    volume->cSetValue(65);
    auto *locked = makeSlider<RUXCustomDrawSlider>(page, 32);
    locked->cSetValue(40);
    locked->cSetStyleSelector("Muted");
    locked->setEnabled(false);
    // Overrides the expanding width from makeSlider and leaves the rest of the row to the other
    // slider.
    locked->setFixedWidth(96);
    page->addCard("RUXCustomDrawSlider")->addRow({volume, locked});

    auto *quality = makeSlider<RUXCustomDotSlider>(page, 40);
    quality->cSetSignleStep(25); // from dot to dot
    quality->cSetValue(25);
    page->addCard("RUXCustomDotSlider")->addRow({quality});

    auto *balance = makeSlider<RUXCustomProcessSlider>(page, 44);
    balance->cSetRange(-50, 50);
    balance->cInitValue(0, 24);
    page->addCard("RUXCustomProcessSlider")->addRow({balance});

    auto *price = makeSlider<RUXCustomTwoHandleSlider>(page, 44);
    // The range is set before the two values, so 120 and 380 are given when 0 to 500 already
    // holds.
    price->cSetRange(0, 500);
    price->cSetSignleStep(10);
    price->cInitValue(120, 380);
    page->addCard("RUXCustomTwoHandleSlider")->addRow({price});
}

void addSliderSpinBox(Page *page)
{
    auto *exposure = new RUXCustomSliderSpinBox;
    exposure->cSetRange(0, 1000000); // in stages: the first third of the groove is 0 to 5000
    exposure->cSetInc(100);
    exposure->cSetValue(20000);
    exposure->cSetSpinBoxWidth(96);
    exposure->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    page->watch(exposure, &RUXCustomSliderSpinBox::sigValueChanged);
    page->watch(exposure, &RUXCustomSliderSpinBox::sigReleaseValueChanged);
    page->addCard("RUXCustomSliderSpinBox")->addRow({exposure});
}

RUXCustomSlider *makePlainSlider(Page *page, int value)
{
    auto *slider = new RUXCustomSlider(Qt::Horizontal);
    slider->setValue(value);
    page->watch(slider, &RUXCustomSlider::SigSaveParam);
    // Runs at later skin changes only, not now. The slider is the context object, so the
    // connection ends with it and the plain pointer in the lambda stays valid.
    QObject::connect(page, &Page::skinChanged, slider, [slider] {
        slider->setStyleSheet(RUXCustom::styleSheet(RUXCustom::CustomSlider));
    });
    return slider;
}

void addPlainSliders(Page *page)
{
    RUXCustomSlider *locked = makePlainSlider(page, 40);
    locked->setEnabled(false);
    locked->setFixedWidth(96);
    RUXCustomSlider *upright = makePlainSlider(page, 70);
    // makePlainSlider builds horizontal sliders, so this one is turned afterwards.
    upright->setOrientation(Qt::Vertical);
    upright->setFixedHeight(48);
    page->addCard("RUXCustomSlider")->addRow({makePlainSlider(page, 70), locked, upright});
}

template <typename SpinBox, typename Number>
void addSpinBoxes(Page *page, Number value, Number maximum)
{
    // Captures by reference, which holds because the lambda is used only before this function
    // returns.
    const auto box = [&](RUXCustom::CommonStyleSelector selector, bool enabled) {
        auto *result = new SpinBox(nullptr, selector);
        // The maximum must come before the value, because a spin box cuts a value to its range.
        // Qt's double spin box starts with a maximum of 99.99, and 4294967296 would not survive
        // that.
        result->setMaximum(maximum);
        result->setValue(value);
        result->setEnabled(enabled);
        result->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        page->watch(result, &SpinBox::SigForceIn);
        page->watch(result, &SpinBox::SigForceOut);
        page->watch(result, &SpinBox::SigSaveParam);
        return result;
    };
    // The title comes from the meta-object, so it names whichever class the template is used with.
    page->addCard(SpinBox::staticMetaObject.className())
        ->addRow({box(RUXCustom::GrayWhite, true), box(RUXCustom::DarkBlack, true),
                  box(RUXCustom::GrayWhite, false)});
}

void addGroupBoxes(Page *page)
{
    const auto group = [&](int index, const QString &title, bool checked) {
        auto *box = new RUXCustomGroupBox(title);
        box->SetIndex(index);
        // As with QGroupBox, a box must be checkable before its state can be set, and it becomes
        // checked by default. The order here is what lets "Reduce noise" start unchecked.
        box->setCheckable(true);
        box->setChecked(checked);
        box->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
        (new QHBoxLayout(box))->addWidget(makePlainSlider(page, 30));
        page->watch(box, &RUXCustomGroupBox::Toggled);
        return box;
    };
    page->addCard("RUXCustomGroupBox", Card::Full)
        ->addRow({group(0, Page::tr("Sharpen"), true), group(1, Page::tr("Reduce noise"), false)});
}

} // namespace

void fillValuesPage(Page *page)
{
    addPaintedSliders(page);
    addSliderSpinBox(page);
    addPlainSliders(page);
    addSpinBoxes<RUXCustomSpinBox>(page, 12, 99);
    // `Number` becomes double here. The value is 2 to the power of 32, more than a 32-bit integer
    // can hold.
    addSpinBoxes<RUXCustomDoubleSpinBox>(page, 4294967296.0, 9e9);
    addGroupBoxes(page);
}
