/*
 * Drives real and synthetic input into a push button and reads the result back as pixels, size
 * hints, signal counts and events seen by its parent. Before each test function, and each data
 * row, init() installs one skin that gives every state its own background colour, so a single
 * pixel tells which state was painted. Tests that need the true cursor show the button in a
 * window; the others paint it into an image or send events to it directly.
 */
#include "support/TestSupport.h"

#include <Zintra/RUXCustomPushButton.h>

#include <QMenu>
#include <QPainter>
#include <QPointer>

using namespace RUXCustom;

namespace {

/// Notes the input that reaches it from a child.
class Parent : public QWidget
{
public:
    // Event types in order of arrival. The record grows until a test empties it, so it must be
    // cleared between two phases of one test.
    QVector<QEvent::Type> received;

protected:
    void keyPressEvent(QKeyEvent *event) override { received << event->type(); }
    void mousePressEvent(QMouseEvent *event) override { received << event->type(); }
    void mouseReleaseEvent(QMouseEvent *event) override { received << event->type(); }
};

} // namespace

class PushButtonTest : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        TestSkin::use(
            TestSkin::style("RUXCustomPushButton", {{"ObjectParameter", "2"},
                                                    {"FontSize", "14"},
                                                    {"FontColor", "#ff0000"},
                                                    {"BackgroundColor", "#ffffff"},
                                                    {"BackgroundColor:Hover", "#00ff00"},
                                                    {"BackgroundColor:Pressed", "#0000ff"},
                                                    {"BackgroundColor:Disabled", "#808080"}}));
    }

    void namesItsSelector()
    {
        RUXCustomPushButton button(nullptr, RUXCustomPushButton::MiddleBase);
        QCOMPARE(button.cStyleSelector(), "MiddleBase");
        // The cast produces a selector outside the named ones, and its text is expected to be
        // empty.
        button.cSetButtonStyleSelector(RUXCustomPushButton::StyleSelector(7));
        QCOMPARE(button.cStyleSelector(), "");
    }

    void paintsTheStatusOfTheMoment()
    {
        RUXCustomPushButton button;
        button.setGeometry(100, 100, 80, 30);
        QVERIFY(showWindow(&button));
        // The button has no text here, so a pixel near the corner shows plain background. The
        // lambda repaints on each call, which lets QTRY_COMPARE poll it.
        const auto background = [&] { return pixelAt(&button, {2, 2}); };

        // Moving the real cursor delivers hover through the window system, which takes time. The
        // checks after a cursor move therefore retry, while those after a synthetic press compare
        // at once.
        QCursor::setPos(button.mapToGlobal({5, 5}));
        QTRY_COMPARE(background(), QColor(Qt::green));
        QTest::mousePress(&button, Qt::LeftButton);
        QCOMPARE(background(), QColor(Qt::blue));
        QTest::mouseRelease(&button, Qt::LeftButton);

        QCursor::setPos(500, 500);
        QTRY_COMPARE(background(), QColor(Qt::white));
        // The attribute now claims hover while the cursor is still at 500, 500, outside the
        // button. White is expected, so the attribute alone must not decide the status.
        button.setAttribute(Qt::WA_UnderMouse); // as after a leave event that never came
        QCOMPARE(background(), QColor(Qt::white));

        button.setEnabled(false);
        QCOMPARE(background(), QColor("#808080"));
        // A style sheet set on the widget wins over the skin, even in the disabled state.
        button.setStyleSheet("background: #ffff00; border: none");
        QCOMPARE(background(), QColor(Qt::yellow));
    }

    void placesIconAndText_data()
    {
        QTest::addColumn<int>("side");
        QTest::addColumn<QPoint>("direction"); // from the text to the icon
        // Side 0 means that cSetIconAlign() is not called, so this row tests the default.
        QTest::newRow("left by default") << 0 << QPoint(-1, 0);
        QTest::newRow("right") << int(Qt::AlignRight) << QPoint(1, 0);
        QTest::newRow("top") << int(Qt::AlignTop) << QPoint(0, -1);
        QTest::newRow("bottom") << int(Qt::AlignBottom) << QPoint(0, 1);
    }

    void placesIconAndText()
    {
        QFETCH(int, side);
        QFETCH(QPoint, direction);
        RUXCustomPushButton button("HHH");
        button.resize(120, 80);
        button.cSetIcon(TestSkin::image({16, 16}, Qt::blue));
        if (side)
            button.cSetIconAlign(Qt::Alignment(side));

        const QImage image = snapshot(&button);
        const QSize text = button.fontMetrics().boundingRect("HHH").size();
        // The label is the 16 pixel icon, a gap of 4 and the text, stacked along the direction and
        // centred in the 118 x 78 area inside a 1 pixel border. With a text 30 wide, a side label
        // measures 50 x 16 and starts at x 1 + (118 - 50) / 2 = 35.
        const QSize label =
            direction.x() ? QSize(20 + text.width(), 16) : QSize(16, 20 + text.height());
        QPoint expected(1 + (118 - label.width()) / 2, 1 + (78 - label.height()) / 2);
        // A leading icon, left or top, sits 2 pixels into the label, so x 35 becomes 37. A
        // trailing icon ends flush with the label: 35 + 50 - 16 = 69.
        if (direction.x() + direction.y() < 0)
            expected -= direction * 2;
        else
            expected += QPoint(label.width() - 16, label.height() - 16);

        const QRect icon = boundsOf(image, Qt::blue);
        QCOMPARE(icon, QRect(expected, QSize(16, 16)));
        const QRect ink = inkBoundsOf(image, Qt::red);
        QVERIFY(ink.isValid() && !ink.intersects(icon));
        // The dot product keeps the distance along the tested direction, so it is positive only if
        // the icon lies on the expected side of the text.
        QVERIFY(QPoint::dotProduct(icon.center() - ink.center(), direction) > 8);
    }

    void leavesTheContentsToADerivedClass()
    {
        struct Derived : RUXCustomPushButton
        {
            // Returning true reports the contents as painted, so the button must not add its own
            // text. The missing red ink proves that.
            bool cDrawContent(QPainter *painter, QStyleOption *) override
            {
                painter->fillRect(3, 3, 4, 4, Qt::blue);
                return true;
            }
        } button;
        button.setText("Hidden");
        const QImage image = snapshot(&button);
        QCOMPARE(boundsOf(image, Qt::blue), QRect(3, 3, 4, 4));
        QVERIFY(inkBoundsOf(image, Qt::red).isNull());
    }

    void measuresItsImageOrItsLabel()
    {
        RUXCustomPushButton button;
        const auto textSize = [&](const QString &text) {
            return QFontMetrics(button.cFont()).size(Qt::TextShowMnemonic, text);
        };
        // An empty button is measured as if its text were XXXX, which keeps it from shrinking to
        // its margins.
        QCOMPARE(button.sizeHint(), textSize("XXXX") + QSize(10, 6));
        button.setText("Apply now");
        QCOMPARE(button.sizeHint(), textSize("Apply now") + QSize(10, 6));

        button.cSetIcon(TestSkin::image({16, 16}, Qt::blue));
        const int withIcon = button.sizeHint().width();
        // The margin of 10 plus the icon's 16 and its gap of 4 make 30.
        QCOMPARE(withIcon, textSize("Apply now").width() + 30);
        button.setMenu(new QMenu(&button));
        QVERIFY(button.sizeHint().width() > withIcon);

        const QSize withoutImage = button.sizeHint();
        // An image that cannot be loaded must leave the label's size in force, whereas a loaded
        // one replaces it whole, whatever text, icon and menu are set.
        button.cSetBackgroundImage("no such file.png");
        QCOMPARE(button.sizeHint(), withoutImage);
        button.cSetBackgroundImage(TestSkin::image({33, 21}, Qt::blue));
        QCOMPARE(button.sizeHint(), QSize(33, 21));
    }

    void lockRefusesTheMouseForAMoment()
    {
        RUXCustomPushButton button;
        button.cSetControlClickEvent(true);
        QSignalSpy clicks(&button, &QAbstractButton::clicked);

        // No event loop runs between these, so the unlock timer cannot fire.
        const auto click = [&] {
            for (const auto type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
                QMouseEvent event(type, button.rect().center(), Qt::LeftButton, {}, {});
                QApplication::sendEvent(&button, &event);
            }
            return clicks.count();
        };
        QCOMPARE(click(), 1);
        // The second click falls within the lock, so the count stays at 1.
        QCOMPARE(click(), 1);
        // click() does not pass through the mouse events, so the lock does not stop it.
        button.click();
        QCOMPARE(clicks.count(), 2);
        // QTRY_VERIFY runs the event loop between its tries, which lets the unlock timer fire, and
        // each try clicks anew.
        QTRY_VERIFY(click() > 2);

        button.cSetControlClickEvent(false);
        // This click only supplies the baseline. The next one must count at once, with no pause
        // between them.
        const int before = click();
        QCOMPARE(click(), before + 1);
    }

    void passesInputOnToItsParent()
    {
        Parent parent;
        RUXCustomPushButton button(&parent);
        QTest::mouseClick(&button, Qt::LeftButton);
        QCOMPARE(parent.received, {});

        button.cSetIgnoreMouseEvent(true);
        QTest::mouseClick(&button, Qt::LeftButton);
        // Only the press gets through with this setting. The exchange also empties the record for
        // the next phase.
        QCOMPARE(std::exchange(parent.received, {}), {QEvent::MouseButtonPress});

        // Both settings are on from here, and now the release and the arrow key reach the parent
        // too.
        button.cSetControlClickEvent(true);
        QTest::mouseClick(&button, Qt::LeftButton);
        QTest::keyClick(&button, Qt::Key_Left);
        QCOMPARE(parent.received,
                 QVector({QEvent::MouseButtonPress, QEvent::MouseButtonRelease, QEvent::KeyPress}));
    }

    void mayBeDeletedByAReceiver()
    {
        QPointer<RUXCustomPushButton> button = new RUXCustomPushButton;
        button->cSetControlClickEvent(true);
        // The receiver destroys the button while its release event is still being handled, so the
        // button must not touch its own members after the signal. The lock is on to take that path
        // as well, and the QPointer turns null once the object is gone.
        connect(button, &QAbstractButton::clicked, this, [&] { delete button; });
        QTest::mousePress(button.data(), Qt::LeftButton);
        QTest::mouseRelease(button.data(), Qt::LeftButton);
        QVERIFY(!button);
    }
};

ZINTRA_TEST_MAIN(PushButtonTest)
#include "PushButtonTest.moc"
