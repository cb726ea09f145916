/*
 * Photographs the gallery page by page, with each scene that a page has registered, in every
 * pairing of skin and language. Nested event loops let the windows paint between the steps.
 * Failures here are reported through qWarning, so they meet Qt's own warnings in countWarnings,
 * and that one count decides what takeScreenshots returns.
 */
#include "Screenshots.h"

#include "GalleryWindow.h"
#include "Pages.h"

#include <QApplication>
#include <QDir>
#include <QEventLoop>
#include <QPainter>
#include <QPointer>
#include <QScreen>
#include <QTimer>

#include <cstdio>

namespace {

constexpr int kSettleMs = 50;
// Time from starting a scene to its picture, in which its windows must have opened and painted.
constexpr int kSceneMs = 400;

int warnings = 0;

void countWarnings(QtMsgType type, const QMessageLogContext &, const QString &message)
{
    std::fprintf(stderr, "%s\n", qPrintable(message));
    // On a busy machine Qt may ask the X server about a window that has just been closed.
    if (type != QtDebugMsg && type != QtInfoMsg && !message.contains("XCB error: 3 (BadWindow)"))
        ++warnings;
}

void wait(int milliseconds)
{
    QEventLoop loop;
    QTimer::singleShot(milliseconds, &loop, &QEventLoop::quit);
    loop.exec();
}

/// The windows that show above the gallery, each after the window that opened it.
QVector<QPointer<QWidget>> windowsAbove(const QWidget &gallery)
{
    // QPointer, because closing one window may delete others in the list.
    QVector<QPointer<QWidget>> windows;
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (widget->isVisible() && widget != &gallery)
            windows.append(widget);
    }
    // Counts the steps up the parent chain: a window without a parent has 1, a dialog directly
    // under it 2, and one opened from that dialog 3 or more.
    const auto depth = [](const QWidget *widget) {
        int result = 0;
        for (; widget; widget = widget->parentWidget())
            ++result;
        return result;
    };
    std::sort(windows.begin(), windows.end(),
              [&](const QWidget *a, const QWidget *b) { return depth(a) < depth(b); });
    return windows;
}

/// Put together from the widgets, so that the picture does not depend on the desktop.
void saveScreenshot(QWidget &gallery, const QString &path)
{
    QVector<QPointer<QWidget>> windows = windowsAbove(gallery);
    windows.prepend(&gallery);
    // Windows may reach beyond the gallery, so the picture covers them all. With the gallery at x
    // 100 and a dialog at x 80, the area starts at 80 and the gallery is drawn 20 further in.
    QRect area;
    for (const QWidget *window : qAsConst(windows))
        area |= window->geometry();

    // Sized in device pixels: at a ratio of 2, an area of 1126 x 714 takes 2252 x 1428. Painting
    // then goes on in logical coordinates.
    QImage picture(area.size() * gallery.devicePixelRatioF(), QImage::Format_ARGB32_Premultiplied);
    picture.setDevicePixelRatio(gallery.devicePixelRatioF());
    picture.fill(Qt::transparent);
    for (QWidget *window : qAsConst(windows)) {
        const QPixmap content = window->grab();
        QPainter painter(&picture);
        painter.translate(window->geometry().topLeft() - area.topLeft());
        // Opacity and mask belong to the window rather than its grabbed contents, so they are
        // applied by hand.
        painter.setOpacity(window->windowOpacity());
        if (!window->mask().isEmpty())
            painter.setClipRegion(window->mask());
        painter.drawPixmap(0, 0, content);
    }
    if (!picture.save(path))
        qWarning() << "Cannot write" << path;
}

void photographScene(QWidget &gallery, const Page::Scene &scene, const QString &path)
{
    // A scene that blocks is photographed and closed from inside its own event loop.
    bool done = false;
    // Started before open(), which may not return until its windows are closed. The lambda refers
    // to locals, so the loop below must keep this function running until done is set.
    QTimer::singleShot(kSceneMs, Qt::PreciseTimer, [&] {
        const QVector<QPointer<QWidget>> windows = windowsAbove(gallery);
        if (windows.isEmpty())
            qWarning() << "Nothing opened for" << path;
        saveScreenshot(gallery, path);
        // The innermost window closes first, so that nested dialogs end their event loops in
        // order.
        for (auto window = windows.rbegin(); window != windows.rend(); ++window) {
            if (*window)
                (*window)->close();
        }
        done = true;
    });
    scene.open();
    // A scene that does not block waits here for the timer; one that did gets a last pause to
    // settle.
    do {
        wait(kSettleMs);
    } while (!done);
}

void photographPages(GalleryWindow &window, const QString &prefix, const QString &onlyPage)
{
    for (int index = 0; index < int(std::size(kPages)); ++index) {
        const QString id = kPages[index].id;
        if (!onlyPage.isEmpty() && onlyPage != id)
            continue;
        const Page *page = window.showPage(index);
        wait(kSettleMs);
        saveScreenshot(window, prefix + id + ".png");
        for (const Page::Scene &scene : page->scenes())
            photographScene(window, scene, prefix + id + '-' + scene.name + ".png");
    }
}

} // namespace

bool takeScreenshots(GalleryWindow &window, const QString &folder, const QString &onlyPage)
{
    qInstallMessageHandler(countWarnings);
    QDir().mkpath(folder);
    QCursor::setPos(window.screen()->geometry().bottomRight()); // nothing is to look hovered

    for (const SampleSkin::Palette skin : {SampleSkin::Light, SampleSkin::Dark}) {
        for (const RUXCustom::Language language : {RUXCustom::En_us, RUXCustom::Zh_cn}) {
            // The pages are built in the other skin, so that the pictures show how they follow.
            window.setSkin(skin == SampleSkin::Light ? SampleSkin::Dark : SampleSkin::Light);
            window.setLanguage(language);
            window.setSkin(skin);
            // The ids of page and scene are appended to this, which gives names such as
            // dark-zh-buttons.png.
            const QString prefix = QString(skin == SampleSkin::Light ? "light-" : "dark-")
                                   + (language == RUXCustom::En_us ? "en-" : "zh-");
            photographPages(window, QDir(folder).filePath(prefix), onlyPage);
        }
    }
    return warnings == 0;
}
