// The controls that Qt paints from a style sheet: spin boxes, the plain slider and the group box.

#include "support/TestSupport.h"

#include <Zintra/RUXCustom.h>
#include <Zintra/RUXCustomDoubleSpinBox.h>
#include <Zintra/RUXCustomEvents.h>
#include <Zintra/RUXCustomGroupBox.h>
#include <Zintra/RUXCustomSlider.h>
#include <Zintra/RUXCustomSpinBox.h>

#include <QPointer>

using namespace RUXCustom;

namespace {

// Installs one rule text for four controls by putting each Qt class name in place of Self: for the
// tag SpinBox, the sheet CustomSpinBox selects QSpinBox. The text is copied for each tag because
// replace() changes the string in place.
void useSheets(const QString &rules)
{
    TestSkin::Texts sheets;
    for (const QString tag : {"SpinBox", "DoubleSpinBox", "Slider", "GroupBox"})
        sheets.insert("Custom" + tag, QString(rules).replace("Self", 'Q' + tag));
    TestSkin::use({}, {}, sheets);
}

// Sends the event straight to the widget, so no window has to be shown or active.
void sendFocus(QWidget *widget, QEvent::Type type)
{
    QFocusEvent event(type, Qt::TabFocusReason);
    QApplication::sendEvent(widget, &event);
}

// Pairs each signal with the event that should cause it, then checks that the other two events do
// not, and that a receiver may delete the control during the signal.
template <typename Control>
void checkSignals()
{
    QWidget parent;
    // The unary plus turns each lambda into a plain function pointer. Without it the pairs would
    // differ in type and the list could not be deduced.
    const auto triggers = {
        std::pair(
            &Control::SigForceIn, +[](QWidget *it) { sendFocus(it, QEvent::FocusIn); }),
        std::pair(
            &Control::SigForceOut, +[](QWidget *it) { sendFocus(it, QEvent::FocusOut); }),
        std::pair(
            &Control::SigSaveParam, +[](QWidget *it) { QTest::mouseRelease(it, Qt::LeftButton); })};

    for (const auto &[signal, trigger] : triggers) {
        const QPointer<Control> control = new Control(&parent);
        const QSignalSpy spy(control.data(), signal);
        // All three events are sent, so a count of 1 means that the signal answers its own event
        // and neither of the others.
        for (const auto &each : triggers)
            each.second(control);
        QCOMPARE(spy.count(), 1);

        // The receiver now deletes the sender in the middle of its event handler, which must not
        // use the control after emitting.
        QObject::connect(control, signal, &parent, [&] { delete control; });
        trigger(control);
        QVERIFY(!control);
    }
}

template <typename SpinBox>
void checkWheelAndKeys()
{
    struct Dialog : QWidget
    {
        void customEvent(QEvent *event) override
        {
            // Once set, the flag stays set, whatever other events follow.
            gotHotKey |= event->type() == RUXHotKeyEvent::EventType;
        }
        bool gotHotKey = false;
    } dialog;
    setMainDialog(&dialog);
    registerHotKey(1, Qt::NoModifier, Qt::Key_F5);

    SpinBox box;
    // The wheel event must be left unaccepted and the value unchanged. Had the wheel made a step,
    // the Up key would lead to 2 and not to 1.
    QVERIFY(!turnWheel(&box, 120));
    QTest::keyClick(&box, Qt::Key_Up);
    QCOMPARE(box.text(), "1");
    // Tried again and again, because the hot key before it blocks this one for a moment.
    QTRY_VERIFY((QTest::keyClick(&box, Qt::Key_F5), dialog.gotHotKey));
}

} // namespace

// Runs the shared template checks for each control type, then tests what is particular to single
// controls and how they follow skin and language.
class SheetControlsTest : public QObject
{
    Q_OBJECT

private slots:
    void reportFocusAndReleasesEvenToADeletingReceiver()
    {
        checkSignals<RUXCustomSpinBox>();
        checkSignals<RUXCustomDoubleSpinBox>();
        checkSignals<RUXCustomSlider>();
    }

    void spinBoxesRefuseTheWheelAndReportHotKeys()
    {
        checkWheelAndKeys<RUXCustomSpinBox>();
        checkWheelAndKeys<RUXCustomDoubleSpinBox>();
    }

    void sliderSavesBeforeItIsReleased()
    {
        RUXCustomSlider slider(Qt::Horizontal);
        slider.resize(200, 20);
        bool wasDown = false;
        connect(&slider, &RUXCustomSlider::SigSaveParam, this,
                [&] { wasDown = slider.isSliderDown(); });
        // The value is still at its minimum, so a press near the left end takes hold of the handle
        // and the slider is down.
        QTest::mouseClick(&slider, Qt::LeftButton, {}, {5, 10});
        QVERIFY(wasDown);
        QVERIFY(!slider.isSliderDown());
    }

    void doubleSpinBoxShowsWholeNumbers_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("text");
        // Halves round away from zero, in both directions.
        QTest::newRow("a half") << 2.5 << "3";
        QTest::newRow("a negative half") << -2.5 << "-3";
        QTest::newRow("no negative zero") << -0.4 << "0";
        // Adding 0.5 and cutting off would fail here: the sum lies midway between two doubles and
        // rounds to the even one, ending in 498.
        QTest::newRow("odd, with no bit for a half") << 4503599627370497.0 << "4503599627370497";
        // Values beyond the 64-bit integer range stop at its limits, and infinity is treated
        // likewise.
        QTest::newRow("too large") << 1e300 << "9223372036854775807";
        QTest::newRow("too small") << -qInf() << "-9223372036854775808";
        QTest::newRow("not a number") << qQNaN() << "0";
    }

    void doubleSpinBoxShowsWholeNumbers()
    {
        QFETCH(double, value);
        const RUXCustomDoubleSpinBox box;
        QTEST(box.textFromValue(value), "text");
    }

    void groupBoxReportsItsIndex()
    {
        RUXCustomGroupBox box("Title");
        box.setCheckable(true);
        const QSignalSpy spy(&box, &RUXCustomGroupBox::Toggled);
        // A group box becomes checked when made checkable, so the first Space unchecks it. It
        // reports -1 because no index has been set yet.
        QTest::keyClick(&box, Qt::Key_Space);
        box.SetIndex(3);
        QTest::keyClick(&box, Qt::Key_Space);
        QCOMPARE(spy, QList<QVariantList>({{-1, false}, {3, true}}));
    }

    void allButTheSliderFollowTheSkin()
    {
        useSheets("Self { font-size: 11px }");
        RUXCustomSpinBox spinBox;
        RUXCustomDoubleSpinBox doubleSpinBox;
        RUXCustomGroupBox groupBox;
        RUXCustomSlider slider;
        QCOMPARE(spinBox.styleSheet(), "QSpinBox { font-size: 11px }");
        QCOMPARE(doubleSpinBox.styleSheet(), "QDoubleSpinBox { font-size: 11px }");
        QCOMPARE(groupBox.styleSheet(), "QGroupBox { font-size: 11px }");

        // The controls already exist, so this shows who rereads the sheet. The slider keeps the
        // text it took when it was constructed.
        useSheets("Self { font-size: 12px }");
        QCOMPARE(spinBox.styleSheet(), "QSpinBox { font-size: 12px }");
        QCOMPARE(doubleSpinBox.styleSheet(), "QDoubleSpinBox { font-size: 12px }");
        QCOMPARE(groupBox.styleSheet(), "QGroupBox { font-size: 12px }");
        QCOMPARE(slider.styleSheet(), "QSlider { font-size: 11px }");
    }

    void rulesSelectOnSelectorAndLanguage()
    {
        // The three rules weigh the same in the cascade, so the last one that matches wins. That
        // is why the language rule later overrides both selector rules.
        useSheets(R"(Self[StyleSelector="GrayWhite"] { font-size: 11px }
                     Self[StyleSelector="DarkBlack"] { font-size: 12px }
                     Self[LanguageString="Zh_cn"] { font-size: 13px })");
        RUXCustomSpinBox spinBox;
        RUXCustomDoubleSpinBox doubleSpinBox(nullptr, DarkBlack);
        RUXCustomGroupBox groupBox;
        const QWidgetList widgets{&spinBox, &doubleSpinBox, &groupBox};
        // The sheet's font is applied on polishing, which otherwise waits until the widget is
        // shown.
        for (const QWidget *widget : widgets)
            widget->ensurePolished();
        QCOMPARE(spinBox.font().pixelSize(), 11);
        QCOMPARE(doubleSpinBox.font().pixelSize(), 12);

        setGlobalFontFamily(Zh_cn, "Another family");
        // The language has to be set before the change is announced, since the widgets match the
        // rules anew on that event.
        setLanguage(Zh_cn);
        sendLanguageChange();
        for (const QWidget *widget : widgets)
            QCOMPARE(widget->font().pixelSize(), 13);
    }
};

ZINTRA_TEST_MAIN(SheetControlsTest)
#include "SheetControlsTest.moc"
