#include "core/ResourcePaths.h"
#include "core/SkinImage.h"
#include "core/StyleDatabase.h"
#include "core/StyleSheetCache.h"

#include <Zintra/RUXCustom.h>
#include <Zintra/RUXCustomEvents.h>

#include <QApplication>
#include <QPointer>
#include <QWidget>

#include <utility>
#include <vector>

namespace {

void reloadStyleFiles()
{
    StyleDatabase &database = ensureStyleDatabase();
    const QStringList paths = std::exchange(database.loadedPaths, {});
    database.definitions = {};
    database.answers = {};
    clearStyleSheetCache();
    SkinImage::forgetAll();

    loadStyleFile(Resource::kDefaultStyleFile);
    for (const QString &path : paths)
        loadStyleFile(path);
}

void notifyWidgets()
{
    // A receiver may delete widgets that come after it.
    const QWidgetList all = QApplication::allWidgets();
    const std::vector<QPointer<QWidget>> widgets(all.begin(), all.end());

    RUXChangeSkinEvent event;
    for (const QPointer<QWidget> &widget : widgets) {
        // Qt forgets the rules of a replaced style sheet only if the widget has been polished; one
        // that is yet to be shown would keep them for its children.
        if (widget && !widget->styleSheet().isEmpty())
            widget->ensurePolished();
        if (widget)
            QCoreApplication::sendEvent(widget, &event);
    }
}

} // namespace

void RUXCustom::changeSkin()
{
    reloadStyleFiles();
    notifyWidgets();
}
