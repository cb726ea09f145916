/*
 * Checks how check boxes and radio buttons paint, measure themselves and react to clicks. A test
 * skin gives each state an indicator image of one plain colour, so a single pixel or the bounds of
 * a colour tell which image was drawn and where. The tests then compare sizes with the image, gap
 * and text they are made of, or with stock Qt buttons where the skin gives way to them. A last
 * test deletes the box from within its own signals.
 */
#include "support/TestSupport.h"

#include <Zintra/RUXCustomCheckBox.h>
#include <Zintra/RUXCustomRadioButton.h>

#include <QBoxLayout>
#include <QPointer>

namespace {

/// Square indicators: unchecked blue, checked green, partial cyan, each `side` pixels large.
void useIndicators(int side)
{
    const auto image = [&](const QColor &color) { return TestSkin::image({side, side}, color); };
    // Some combinations are left out on purpose, such as a pressed image for the checked state, so
    // that the tests can see which image stands in.
    const TestSkin::Texts attributes{{"FontSize", "12"},
                                     {"FontColor", "#ff0000"},
                                     {"BackgroundImage:unchecked", image(Qt::blue)},
                                     {"BackgroundImage:unchecked:Pressed", image(Qt::magenta)},
                                     {"BackgroundImage:checked", image(Qt::green)},
                                     {"BackgroundImage:checked:Disabled", image(Qt::yellow)},
                                     {"BackgroundImage:partiallyChecked", image(Qt::cyan)}};
    TestSkin::use(TestSkin::style("RUXCustomCheckBox", attributes)
                  + TestSkin::style("RUXCustomCheckBox", {{"FontSize", "60"}}, "Large")
                  + TestSkin::style("RUXCustomRadioButton", attributes));
}

QSize textSize(const QAbstractButton &button)
{
    // Measured with the mnemonic flag, so the ampersand in "&Label" adds no width.
    return button.style()
        ->itemTextRect(button.fontMetrics(), QRect(), Qt::TextShowMnemonic, false, button.text())
        .size();
}

bool clickToggles(QAbstractButton *button, QPoint position)
{
    // Compares with the state before, so it works from either state, and a click changes the state
    // for the checks that follow.
    const bool before = button->isChecked();
    QTest::mouseClick(button, Qt::LeftButton, {}, position);
    return button->isChecked() != before;
}

} // namespace

/// The check box and the radio button, which share their painter and size hint.
class CheckBoxTest : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs this before each test function, so a skin changed by one test does not reach
    // the next.
    void init() { useIndicators(20); }

    void namesItsSelector()
    {
        using Box = RUXCustomCheckBox;
        QCOMPARE(Box().cStyleSelector(), "GrayWhite");
        QCOMPARE(Box(nullptr, Box::GraySwitch).cStyleSelector(), "GraySwitch");
        QCOMPARE(Box(nullptr, Box::DarkSwitch).cStyleSelector(), "DarkSwitch");
        // A value outside the enumeration must give an empty selector.
        QCOMPARE(Box(nullptr, Box::StyleSelector(9)).cStyleSelector(), "");
        QCOMPARE(RUXCustomRadioButton().cStyleSelector(), "Default");
    }

    void showsTheImageOfItsStateAndStatus()
    {
        const auto indicator = [](QWidget &button) { return pixelAt(&button, {10, 10}); };
        RUXCustomCheckBox box;
        RUXCustomRadioButton radio;
        for (QAbstractButton *button : std::initializer_list<QAbstractButton *>{&box, &radio}) {
            QCOMPARE(indicator(*button), QColor(Qt::blue));
            button->setDown(true);
            QCOMPARE(indicator(*button), QColor(Qt::magenta));
            button->setChecked(true); // has no pressed image of its own
            QCOMPARE(indicator(*button), QColor(Qt::green));
            button->setEnabled(false);
            QCOMPARE(indicator(*button), QColor(Qt::yellow));
        }
        // The box is still disabled here, and the partial state has no disabled image, so its
        // plain one is expected.
        box.setCheckState(Qt::PartiallyChecked);
        QCOMPARE(indicator(box), QColor(Qt::cyan));
    }

    void placesIndicatorAndText()
    {
        RUXCustomCheckBox box;
        box.setFixedSize(100, 40);
        // Without a text the indicator is centred: (100 - 20) / 2 = 40 across and (40 - 20) / 2 =
        // 10 down.
        QCOMPARE(boundsOf(snapshot(&box), Qt::blue), QRect(40, 10, 20, 20));

        // Slack for the blank space a font may leave beside a letter. The text starts at 20 + 10 =
        // 30, but its first coloured pixel can lie slightly further in.
        constexpr int kBearing = 2;
        box.setText("HH");
        QCOMPARE(boundsOf(snapshot(&box), Qt::blue), QRect(0, 10, 20, 20));
        const int left = inkBoundsOf(snapshot(&box), Qt::red).left();
        QVERIFY(left >= 30 && left <= 30 + kBearing);

        box.setLayoutDirection(Qt::RightToLeft);
        // Mirrored: the indicator fills 80 to 99, and after the gap of 10 the text ends at 69.
        QCOMPARE(boundsOf(snapshot(&box), Qt::blue), QRect(80, 10, 20, 20));
        const int right = inkBoundsOf(snapshot(&box), Qt::red).right();
        QVERIFY(right <= 69 && right >= 69 - kBearing);
        // The place that reacts to the mouse must be mirrored along with the image.
        QVERIFY(clickToggles(&box, {90, 20}));
    }

    void fallsBackToQtWithoutAnImage()
    {
        TestSkin::use("");
        RUXCustomCheckBox box;
        QCheckBox stock;
        box.setFixedSize(61, 41);
        const QImage unchecked = snapshot(&box);
        box.setChecked(true);
        QVERIFY(snapshot(&box) != unchecked);
        QCOMPARE(snapshot(&box).copy(0, 0, 20, 41), unchecked.copy(0, 0, 20, 41)); // it is centred

        box.setText("Label");
        stock.setText("Label");
        // With the same font, the two size hints can differ only by what the box itself adds.
        stock.setFont(box.font());
        QCOMPARE(box.sizeHint(), stock.sizeHint() + QSize(6, 0));
        QVERIFY(clickToggles(&box, {30, 20}));
    }

    void isAStockButtonUnderAStyleSheet()
    {
        // Takes temporaries, which live until the call has returned.
        const auto compare = [](QAbstractButton &&ours, QAbstractButton &&stock) {
            stock.setFont(ours.font());
            for (QAbstractButton *button : {&ours, &stock}) {
                button->setText("A long label");
                button->setStyleSheet("color: green");
                button->setFixedSize(100, 30);
            }
            QCOMPARE(ours.sizeHint(), stock.sizeHint());
            QCOMPARE(snapshot(&ours), snapshot(&stock));
            // This point is on the text. A check box with a skin image would ignore it, but under
            // a style sheet the stock behaviour applies.
            QVERIFY(clickToggles(&ours, {40, 15}));
        };
        compare(RUXCustomCheckBox(), QCheckBox());
        compare(RUXCustomRadioButton(), QRadioButton());
    }

    void togglesOnlyOnItsImageIfItHasAText()
    {
        RUXCustomCheckBox box;
        box.resize(100, 40);
        // Without a text even a corner far from the indicator toggles.
        QVERIFY(clickToggles(&box, {98, 1}));

        box.setText("Label");
        // The indicator fills x 0 to 19 and y 10 to 29. This is its last pixel; the next two
        // clicks fall one pixel to the right of it and one below.
        QVERIFY(clickToggles(&box, {19, 29}));
        QVERIFY(!clickToggles(&box, {20, 20}));
        QVERIFY(!clickToggles(&box, {10, 30}));

        // Two toggles have left the box unchecked, so this replaces the image in use. One that
        // cannot be loaded leaves no place to click.
        box.cSetBackgroundImage("no such file.png", RUXCustom::Normal, {"unchecked"});
        QVERIFY(!clickToggles(&box, {1, 20}));

        RUXCustomRadioButton radio("Label");
        radio.resize(100, 40);
        // A radio button reacts over its whole area, even with a text.
        QVERIFY(clickToggles(&radio, {98, 1}));
    }

    void reportsOnlyChangesByTheMouse()
    {
        RUXCustomCheckBox box;
        box.setTristate();
        QVector<int> states;
        connect(&box, &RUXCustomCheckBox::sigStateChanged, [&](int state) { states << state; });

        // The states run from unchecked to partial to checked and round again. Two left clicks are
        // reported, the right click does nothing, and the space key completes the round
        // unreported, as does setChecked() after it.
        QTest::mouseClick(&box, Qt::LeftButton);
        QTest::mouseClick(&box, Qt::LeftButton);
        QTest::mouseClick(&box, Qt::RightButton);
        QTest::keyClick(&box, Qt::Key_Space);
        QCOMPARE(box.checkState(), Qt::Unchecked);
        box.setChecked(true);
        QCOMPARE(states, QVector<int>({Qt::PartiallyChecked, Qt::Checked}));
    }

    void measuresImageIconAndText()
    {
        RUXCustomCheckBox box("&Label");
        // The 30 is the image's 20 and a gap of 10; the image is also taller than the text.
        QCOMPARE(box.sizeHint(), QSize(textSize(box).width() + 30, 20));

        box.setIcon(QIcon(TestSkin::image({24, 24}, Qt::black)));
        box.setIconSize({24, 24});
        box.setText("Another");
        // The icon adds its 24 and a gap of 4, and now sets the height.
        QCOMPARE(box.sizeHint(), QSize(textSize(box).width() + 28 + 30, 24));

        // Without a text the gap goes too, which leaves the bare image.
        QCOMPARE(RUXCustomRadioButton().sizeHint(), QSize(20, 20));
    }

    void sizeHintFollowsSkinAndSelectorButNotState()
    {
        QWidget form;
        auto *box = new RUXCustomCheckBox("Label");
        auto *layout = new QHBoxLayout(&form);
        // Without margins the layout's hint is that of the box alone.
        layout->setContentsMargins({});
        layout->addWidget(box);
        QCOMPARE(layout->sizeHint().height(), 20);

        useIndicators(30);
        QCOMPARE(layout->sizeHint().height(), 30);

        // The box forgets its size hint here, while the layout still has it.
        box->cSetFontColor("#000000");
        useIndicators(40);
        QCOMPARE(layout->sizeHint().height(), 40);

        box->cSetStyleSelector("Large");
        // The text at font size 60 is now taller than the 40-pixel indicator.
        QVERIFY(layout->sizeHint().height() >= 60);

        // Far larger than the unchecked image. If the hint followed the state, the form would jump
        // with each toggle.
        box->cSetBackgroundImage(TestSkin::image({99, 99}, Qt::red), RUXCustom::Normal,
                                 {"checked"});
        const QSize unchecked = box->sizeHint();
        box->setChecked(true);
        QCOMPARE(box->sizeHint(), unchecked);
    }

    void mayBeDeletedByAReceiver()
    {
        // Generic, as the two signals differ in type. Both are emitted during the release, so the
        // box is deleted while it still handles that event and must not touch itself afterwards.
        const auto clickAndDeleteOn = [](auto signal) {
            QWidget parent;
            QPointer<RUXCustomCheckBox> box = new RUXCustomCheckBox(&parent);
            connect(box, signal, [&] { delete box; });
            QTest::mousePress(box.data(), Qt::LeftButton);
            QTest::mouseRelease(box.data(), Qt::LeftButton);
            QVERIFY(!box);
        };
        clickAndDeleteOn(&QAbstractButton::clicked);
        clickAndDeleteOn(&RUXCustomCheckBox::sigStateChanged);
    }
};

ZINTRA_TEST_MAIN(CheckBoxTest)
#include "CheckBoxTest.moc"
