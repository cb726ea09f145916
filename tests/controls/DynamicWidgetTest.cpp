/*
 * Checks a widget that plays a series of frames, cut from one pixmap or taken from a list. The
 * frames are plain red, green and blue, so shownFrame() can tell from a snapshot which one is on
 * show, and play() collects these indexes tick by tick. play() hooks into the animation's own
 * QTimer, which it finds as a child object. The remaining tests cover the frame size, the
 * interval, input that is ignored, and deletion from within a signal.
 */
#include "support/TestSupport.h"

#include <Zintra/RUXCustomDynamicWidget.h>

#include <QPainter>
#include <QPointer>
#include <QTimer>

using Animation = RUXCustomDynamicWidget;

namespace {

const QVector<QColor> kColors{Qt::red, Qt::green, Qt::blue};
constexpr QSize kFrame(10, 6);
// One hour: long enough that no tick comes during a test, and easy to tell from the interval of 1
// used elsewhere.
constexpr int kNeverMs = 3'600'000;

/// One frame of each colour, `step` apart, and one pixel to spare.
QPixmap strip(QPoint step = {kFrame.width(), 0})
{
    // For a step of (10, 0) this is (20, 0) + (1, 0), so the strip is 31 x 6. The spare pixel
    // makes the length indivisible by three; it stays black, so a frame that included it would not
    // be of one colour.
    const QPoint last = step * 2 + step / step.manhattanLength();
    QPixmap pixmap(kFrame + QSize(last.x(), last.y()));
    pixmap.fill(Qt::black);
    QPainter painter(&pixmap);
    for (int i = 0; i < kColors.size(); ++i)
        painter.fillRect(QRect(step * i, kFrame), kColors[i]);
    return pixmap;
}

/// The index of the frame that fills the widget; -1 if none does.
int shownFrame(Animation &animation)
{
    const QImage image = snapshot(&animation);
    const QColor color = image.pixelColor(0, 0);
    // A frame that is cut at the wrong place or does not fill the widget shows a second colour,
    // and the bounds of the first then fall short of the image.
    return boundsOf(image, color) == image.rect() ? kColors.indexOf(color) : -1;
}

/// Plays until that many ticks have passed or the animation ends; returns the frames shown.
QVector<int> play(Animation &animation, int ticks)
{
    // Needs an animation that really starts: the loop is left only from within a tick, so without
    // one exec() would not return.
    QVector<int> shown;
    QEventLoop loop;
    auto *timer = animation.findChild<QTimer *>();
    // Slots run in the order of their connection, so the widget's own handler, connected earlier,
    // has already moved on to the new frame. The loop is the context object, which ends the
    // connection when play() returns.
    QObject::connect(timer, &QTimer::timeout, &loop, [&] {
        shown << shownFrame(animation);
        if (shown.size() == ticks)
            animation.stop();
        // Covers both ways to end: stop() above, and an animation that stopped its timer after the
        // last frame.
        if (!timer->isActive())
            loop.quit();
    });
    animation.startClockwise();
    loop.exec();
    return shown;
}

} // namespace

class DynamicWidgetTest : public QObject
{
    Q_OBJECT

private slots:
    void playsOnce_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QPixmap>("source");
        QTest::newRow("horizontal") << int(Animation::PixmapHorizontal) << strip();
        QTest::newRow("vertical") << int(Animation::PixmapVertical) << strip({0, kFrame.height()});
        QTest::newRow("list") << int(Animation::PixmapList) << QPixmap();
    }

    void playsOnce()
    {
        QFETCH(int, type);
        QFETCH(QPixmap, source);
        // Six pixmaps for an animation of three frames: the list type must stop after the third,
        // and the strip types must ignore the list.
        QList<QPixmap> longerList;
        for (const QColor &color : kColors + kColors)
            longerList << QPixmap(TestSkin::image(kFrame, color));

        QWidget parent;
        Animation animation(&parent);
        QSignalSpy finished(&animation, &Animation::clockwiseFinished);
        animation.move(5, 5);
        animation.setPixmapType(Animation::PixmapType(type));
        animation.setPixmapList(longerList);
        animation.setAnimation(source, 3, 1);
        // Setting the animation moves the widget from (5, 5) to its parent's origin and gives it
        // the size of one frame.
        QCOMPARE(animation.geometry(), QRect({0, 0}, kFrame));
        QCOMPARE(shownFrame(animation), 0);

        // From here on the frames have to be scaled up, or shownFrame() would return -1.
        animation.resize(kFrame * 3);
        QCOMPARE(play(animation, 9), QVector({0, 1, 2}));
        QCOMPARE(finished.count(), 1);
        // After its end the animation starts again at frame 0.
        QCOMPARE(play(animation, 9), QVector({0, 1, 2}));
    }

    void loopsAndGoesOnWhereItStopped()
    {
        Animation animation;
        QSignalSpy finished(&animation, &Animation::clockwiseFinished);
        animation.setLoop(true);
        animation.setAnimation(strip(), 3, -5);
        // Neither the wrap from 2 to 0 nor the stop() after the fourth tick counts as finished.
        // The interval of -5 must still produce ticks.
        QCOMPARE(play(animation, 4), QVector({0, 1, 2, 0}));
        QCOMPARE(finished.count(), 0);

        animation.setLoop(false);
        QCOMPARE(play(animation, 9), QVector({1, 2}));
    }

    void keepsTheFirstIntervalAndIgnoresTooFewFrames()
    {
        Animation animation;
        animation.startClockwise();
        animation.stop();
        // With no frames the call is ignored as a whole. Had it set the interval, 1 would be the
        // first one and would be kept.
        animation.setAnimation(strip(), 0, 1);
        animation.setAnimation(strip(), 3, kNeverMs);
        animation.setAnimation(strip(), 3, 1);
        const QTimer *timer = animation.findChild<QTimer *>();
        QCOMPARE(timer->interval(), kNeverMs);
        QVERIFY(!timer->isActive());

        animation.setAnimation(strip(), -1, 1);
        animation.setPixmapType(Animation::PixmapList);
        // One pixmap where two frames are asked for: had the call been taken, the widget would be
        // 3 x 3 and blue.
        animation.setPixmapList({QPixmap(TestSkin::image({3, 3}, Qt::blue))});
        animation.setAnimation({}, 2, 1);
        QCOMPARE(animation.size(), kFrame);
        QCOMPARE(shownFrame(animation), 0);
    }

    void measuresFramesInDeviceIndependentPixels()
    {
        QWidget parent;
        Animation animation(&parent);
        QPixmap dense = strip();
        dense.setDevicePixelRatio(2);
        animation.setAnimation(dense, 3, 1);
        // At a ratio of 2 a frame of 10 x 6 pixels measures 5 x 3.
        QCOMPARE(animation.size(), kFrame / 2);

        animation.setAnimation(strip(), 100, 1); // more frames than pixels
        QCOMPARE(animation.width(), 0);
    }

    void mayBeDeletedByAReceiver()
    {
        QPointer<Animation> animation = new Animation;
        connect(animation, &Animation::clockwiseFinished, [&] { delete animation; });
        // A null pixmap still counts as two frames, so the timer runs and the end is reported. The
        // receiver deletes the widget inside that signal, and the widget must not touch its
        // members afterwards.
        animation->setAnimation(QPixmap(), 2, 1);
        animation->startClockwise();
        QTRY_VERIFY(!animation);
    }
};

ZINTRA_TEST_MAIN(DynamicWidgetTest)
#include "DynamicWidgetTest.moc"
