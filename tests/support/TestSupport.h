#pragma once

#include "support/TestSkin.h"

#include <QApplication>
#include <QSignalSpy>
#include <QTest>
#include <QWidget>

#include <functional>

/// The main() of a test. Any Qt warning fails the test function in which it is written.
#define ZINTRA_TEST_MAIN(TestClass)                                                                \
    int main(int argc, char *argv[])                                                               \
    {                                                                                              \
        return runTest(argc, argv, ZINTRA_TEST_PLATFORM,                                           \
                       []() -> QObject * { return new TestClass; });                               \
    }

int runTest(int argc, char *argv[], const char *platform, QObject *(*makeTest)());

/// Shows the widget as a window and waits until it is on the screen.
[[nodiscard]] bool showWindow(QWidget *widget);

/// What the widget paints, on white.
QImage snapshot(QWidget *widget);
QColor pixelAt(QWidget *widget, QPoint position);
/// The bounding rectangle of the pixels of exactly that colour.
QRect boundsOf(const QImage &image, const QColor &color);
/// The bounding rectangle of the pixels near that colour, which finds antialiased text.
QRect inkBoundsOf(const QImage &image, const QColor &color);

/// A mouse move with buttons held, which QTest::mouseMove() cannot send to a widget.
void dragTo(QWidget *widget, QPoint position, Qt::MouseButtons buttons = Qt::LeftButton);
/// Turns the wheel by `delta` (120 a notch); returns whether the widget accepted that.
bool turnWheel(QWidget *widget, int delta, QPoint position = {1, 1});
/// Delivers what Qt sends to every widget when the host installs a translator.
void sendLanguageChange();

/// Runs `action` from the event loop as soon as `ready` holds: the way into a blocking call.
void when(std::function<bool()> ready, std::function<void()> action);
