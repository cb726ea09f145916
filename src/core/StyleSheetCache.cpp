/*
 * Hands out the text of the QSS files by style sheet type, from a cache filled in one go at the
 * first request after a start or a clear. Building it takes the file paths from the style database
 * and puts the two global font families in place of their markers. After a change of paths or
 * fonts the cache must be cleared, or the old text stays.
 */
#include "core/StyleSheetCache.h"

#include "core/StyleDatabase.h"

#include <Zintra/RUXCustom.h>

using namespace RUXCustom;

namespace {

/// The tags of a style file's "QSS" element, in the order of StyleSheetType.
constexpr std::array<const char *, CustomTreeWidget + 1> kSheetTags = {
    "CustomGroupBox",  "CustomHeaderView", "CustomLineEdit",  "CustomListView",
    "CustomScrollBar", "CustomSlider",     "CustomSpinBox",   "CustomDoubleSpinBox",
    "CustomTabBar",    "CustomTableView",  "CustomTreeWidget"};

/// Either empty or complete.
QMap<int, QString> styleSheetCache;

void buildStyleSheetCache()
{
    const QMap<QString, QString> &paths = loadedStyleDatabase().definitions.qssPaths;
    const QString chineseFamily = globalFontFamily(Zh_cn);
    const QString englishFamily = globalFontFamily(En_us);

    for (int type = 0; type < int(kSheetTags.size()); ++type) {
        QString sheet = readFileContent(paths.value(QLatin1String(kSheetTags[type])));
        sheet.replace(QLatin1String("##ZhcnFontFamily##"), chineseFamily);
        sheet.replace(QLatin1String("##EnusFontFamily##"), englishFamily);
        styleSheetCache.insert(type, sheet);
    }
}

} // namespace

void clearStyleSheetCache()
{
    styleSheetCache.clear();
}

const QString &RUXCustom::styleSheet(StyleSheetType type)
{
    static const QString noSheet;
    if (styleSheetCache.isEmpty())
        buildStyleSheetCache();
    // A type outside the table gives the empty text. The reference returned otherwise leads into
    // the cache and ends with clearStyleSheetCache().
    const auto sheet = styleSheetCache.constFind(type);
    return sheet != styleSheetCache.cend() ? *sheet : noSheet;
}
