#pragma once

#include <Zintra/RUXCustomSliderStyleOption.h>
#include <Zintra/RUXCustomWidget.h>

#include <QList>

class RUXCustomDrawSliderPrivate;

/// A horizontal slider over 64-bit values, painted from style attributes; the base of the dot,
/// process and two-handle sliders.
///
/// All four are styled as "RUXCustomDrawSlider":
///  - the groove by SliderThickness, SubPageColor (the filled part) and AddPageColor (the rest).
///    Its parts take the border attributes, which also apply to the widget as a whole;
///  - the handles by HandleImage (Normal, Pressed, Disabled);
///  - the dots by DotCircleColor and SubPageColor;
///  - the texts by TextTipFontColor and TextTipFontSize;
///  - the balloons by ToolTipBackgroundColor, ToolTipFontColor and ToolTipFontSize.
///
/// Dots, texts and balloons understand only the colours that QColor does, so no colour keys. The
/// first paint turns BackgroundColor into a value set from code.
///
/// A slider has no size hint, so give it a height. It answers to the mouse only, and passes the
/// mouse events on to its parent as well. A release anywhere moves the handle there. No setter
/// emits a signal or limits a value: a value outside the range is drawn at the nearer end.
class ZINTRA_EXPORT RUXCustomDrawSlider : public RUXCustomWidget
{
    Q_OBJECT

public:
    enum ShowTextPosition : int {
        /// Two texts beside the groove. The first sets the room for both.
        TextAtEnds = RUXCustomSliderStyleOption::TextAtEnds,
        /// Any number of texts, spread out under the groove.
        TextBelow = RUXCustomSliderStyleOption::TextBelow
    };

    explicit RUXCustomDrawSlider(QWidget *parent = nullptr);
    /// The slider is horizontal whatever the orientation.
    explicit RUXCustomDrawSlider(Qt::Orientation, QWidget *parent = nullptr);
    ~RUXCustomDrawSlider() override;

    /// 0 to 100 unless set. A range wider than 50000 switches the standard stages on, in place of
    /// any others, and a narrower one does not switch them off again.
    void cSetRange(qint64 min, qint64 max);
    /// Gives each stage an equal share of the groove. `stages` are their starts as offsets from the
    /// minimum, ascending from 0; only the first 1000 count. None means {0, 5000, 50000}.
    void cSetEnableMultiStage(bool enable, QList<qint64> stages = {});
    /// The mouse sets whole steps from the minimum. A step below 1 acts as 1.
    void cSetSignleStep(qint64 step);

    void cSetValue(qint64 value);
    qint64 cValue() const;

    /// Swaps the groove's two colours; the values still rise from left to right.
    void cSetReverse(bool reverse);
    /// Shows the value in a balloon above the handle.
    void cSetShowToolTip(bool show);
    void cSetShowTextTip(bool show, const QStringList &texts = {},
                         ShowTextPosition position = TextAtEnds);

Q_SIGNALS:
    /// The mouse has given a handle this new value.
    void valueChanged(qlonglong value);
    /// Comes before the valueChanged() of the same release, but cValue() is already the new value.
    void sliderRelease();

protected:
    /// Brings the handles' positions up to date with the values, before each paint.
    virtual void initStyleOption();

    void mouseMoveEvent(QMouseEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    friend class RUXCustomDotSlider;
    friend class RUXCustomProcessSlider;
    friend class RUXCustomTwoHandleSlider;

    const std::unique_ptr<RUXCustomDrawSliderPrivate> d;
};

/// A slider with a row of dots on its groove and "Low", "Middle" and "High" below it.
///
/// The handle does not snap to the dots unless the step says so. A language change brings the
/// three texts back in place of any others.
class ZINTRA_EXPORT RUXCustomDotSlider : public RUXCustomDrawSlider
{
public:
    explicit RUXCustomDotSlider(QWidget *parent = nullptr);
    ~RUXCustomDotSlider() override;

    /// 5 unless set; fewer than 2 show none.
    void cSetDotCount(int count);

protected:
    void changeEvent(QEvent *event) override;
};

/// A slider with a balloon and a white dot that only code moves. The groove is filled between the
/// dot and the handle, also while the dot is hidden.
class ZINTRA_EXPORT RUXCustomProcessSlider : public RUXCustomDrawSlider
{
public:
    explicit RUXCustomProcessSlider(QWidget *parent = nullptr);
    ~RUXCustomProcessSlider() override;

    void cInitValue(qint64 dot, qint64 handle);

    void cSetHandleValue(qint64 value);
    qint64 cHandleValue() const;

    /// 100 unless set.
    void cSetDotValue(qint64 value);
    qint64 cDotValue() const;
    /// Takes effect at the next paint.
    void cSetShowDot(bool show);

protected:
    void initStyleOption() override;
};

/// A slider with two handles, which may pass each other, and a balloon for each.
///
/// The handle pressed last is the current one: it and its balloon have the Pressed look. A click
/// on the groove does nothing.
class ZINTRA_EXPORT RUXCustomTwoHandleSlider : public RUXCustomDrawSlider
{
public:
    explicit RUXCustomTwoHandleSlider(QWidget *parent = nullptr);
    ~RUXCustomTwoHandleSlider() override;

    void cInitValue(qint64 first, qint64 second);

    /// Moves the handle that is now the lower one; of two equal ones, the first.
    void cSetLittleValue(qint64 value);
    qint64 cLittleValue() const;
    /// Moves the handle that is now the higher one; of two equal ones, the first.
    void cSetLargeValue(qint64 value);
    qint64 cLargeValue() const;

    /// One step, within the range and without a signal.
    void cIncreaseCurrentHandle();
    void cDecreaseCurrentHandle();

protected:
    void initStyleOption() override;

    void mouseMoveEvent(QMouseEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
};
