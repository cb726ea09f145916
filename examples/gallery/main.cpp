/*
 * Starts the gallery in the light skin, then either runs it or, with --screenshots, writes the
 * pictures and leaves with 0 for success and 1 for failure.
 */
#include "GalleryWindow.h"
#include "Screenshots.h"

#include <QApplication>
#include <QCommandLineParser>

int main(int argc, char *argv[])
{
    // High-DPI scaling has to be switched on before the application object exists.
    QApplication::setAttribute(Qt::AA_EnableHighDpiScaling);
    QApplication::setAttribute(Qt::AA_UseHighDpiPixmaps);
    const QApplication application(argc, argv);

    const QCommandLineOption screenshots("screenshots", "Write pictures into <dir> and quit.",
                                         "dir");
    const QCommandLineOption page("page", "With --screenshots: only the page <id>.", "id");
    QCommandLineParser options;
    options.setApplicationDescription("Every Zintra widget, live.");
    options.addHelpOption();
    options.addOptions({screenshots, page});
    options.process(application);

    SampleSkin::apply(SampleSkin::Light);
    GalleryWindow window;
    window.show();

    // takeScreenshots runs event loops of its own, so this path does without exec().
    if (options.isSet(screenshots))
        return takeScreenshots(window, options.value(screenshots), options.value(page)) ? 0 : 1;
    return QApplication::exec();
}
