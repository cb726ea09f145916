/*
 * Runs an object's test slots under a chosen platform plugin and gives the tests their means to
 * paint, measure and send input. runTest() fixes the environment, creates the application and puts
 * failOnWarning() in front of Qt Test's own logger, which stays reachable through testLogger. The
 * pixel helpers build on snapshot() and boundsWhere(), so their coordinates are the widget's own.
 * dragTo() and turnWheel() deliver at once, while when() waits for the event loop.
 */
#include "support/TestSupport.h"

#include <QTemporaryDir>
#include <QTimer>
#include <QWheelEvent>

#include <memory>

namespace {

QtMessageHandler testLogger = nullptr;

/// Neither is the library's fault: what the offscreen platform cannot do, and Qt asking the X
/// server about a window that has just been closed.
bool isPlatformNoise(const QString &message)
{
    return message.startsWith("This plugin does not support")
           || message.contains("XCB error: 3 (BadWindow)");
}

void failOnWarning(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (isPlatformNoise(message))
        return;
    testLogger(type, context, message);
    // Outside a test function there is nothing to fail, so the message is just logged.
    if ((type == QtWarningMsg || type == QtCriticalMsg) && QTest::currentTestFunction())
        QTest::qFail("Qt wrote the warning above", __FILE__, __LINE__);
}

template <typename Predicate>
QRect boundsWhere(const QImage &image, Predicate matches)
{
    // Starts null, so the first match becomes the bounds and no match returns a null rectangle;
    // matches at (2, 3) and (5, 4) give QRect(2, 3, 4, 2).
    QRect bounds;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (matches(image.pixelColor(x, y)))
                bounds |= QRect(x, y, 1, 1);
        }
    }
    return bounds;
}

} // namespace

int runTest(int argc, char *argv[], const char *platform, QObject *(*makeTest)())
{
    // Declared before the application so that the folder outlives it; the variables must be set
    // before Qt starts up.
    const QTemporaryDir runtimeDir;
    qputenv("XDG_RUNTIME_DIR", runtimeDir.path().toLocal8Bit());
    qputenv("QT_QPA_PLATFORM", platform);
    qunsetenv("QT_SCALE_FACTOR");
    const QApplication application(argc, argv);
    QApplication::setStyle("Fusion");
    QApplication::setAttribute(Qt::AA_Use96Dpi);

    const std::unique_ptr<QObject> test(makeTest());
    // Qt Test installs its logger when it starts, and ours has to stand in front of that.
    QTest::qInit(test.get(), argc, argv);
    testLogger = qInstallMessageHandler(failOnWarning);
    const int failures = QTest::qRun();
    qInstallMessageHandler(testLogger);
    QTest::qCleanup();
    return failures;
}

bool showWindow(QWidget *widget)
{
    widget->show();
    return QTest::qWaitForWindowExposed(widget, 30000);
}

QImage snapshot(QWidget *widget)
{
    widget->grab(QRect(0, 0, 1, 1)); // delivers the pending resize and layout events
    QImage image(widget->size(), QImage::Format_RGB32);
    image.fill(Qt::white);
    // Leaves out the window background, so the white fill stays where the widget itself paints
    // nothing.
    widget->render(&image, {}, {}, QWidget::DrawChildren | QWidget::IgnoreMask);
    return image;
}

QColor pixelAt(QWidget *widget, QPoint position)
{
    return snapshot(widget).pixelColor(position);
}

QRect boundsOf(const QImage &image, const QColor &color)
{
    return boundsWhere(image, [&](const QColor &pixel) { return pixel.rgb() == color.rgb(); });
}

QRect inkBoundsOf(const QImage &image, const QColor &color)
{
    // For red, a pixel of (255, 109, 109) still counts and (255, 110, 110) does not.
    constexpr int kTolerance = 110;
    return boundsWhere(image, [&](const QColor &pixel) {
        return qAbs(pixel.red() - color.red()) < kTolerance
               && qAbs(pixel.green() - color.green()) < kTolerance
               && qAbs(pixel.blue() - color.blue()) < kTolerance;
    });
}

void dragTo(QWidget *widget, QPoint position, Qt::MouseButtons buttons)
{
    QMouseEvent move(QEvent::MouseMove, position, widget->mapToGlobal(position), Qt::NoButton,
                     buttons, Qt::NoModifier);
    QApplication::sendEvent(widget, &move);
}

bool turnWheel(QWidget *widget, int delta, QPoint position)
{
    QWheelEvent wheel(position, widget->mapToGlobal(position), {}, {0, delta}, Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(widget, &wheel);
    return wheel.isAccepted();
}

void sendLanguageChange()
{
    QEvent change(QEvent::LanguageChange);
    QApplication::sendEvent(qApp, &change);
    // The application posts the event on to the top-level widgets, so it is flushed here, before
    // the caller checks them.
    QApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
}

void when(std::function<bool()> ready, std::function<void()> action)
{
    constexpr int kPollMs = 5;
    // Each poll is a new single shot, so it also fires inside the nested loop of a blocking call.
    QTimer::singleShot(kPollMs, qApp, [ready = std::move(ready), action = std::move(action)] {
        if (ready())
            action();
        else
            when(ready, action);
    });
}
