#pragma once

#include <Zintra/RUXCustomGlobal.h>

#include <QBrush>
#include <QColor>
#include <QLinearGradient>
#include <QRect>
#include <QStringList>

class QKeyEvent;
class QLayout;
class QWidget;

/// The process-wide side of the library: the style database, fonts and language, style strings
/// and hot keys. Call all of it from the GUI thread. Nothing here reports a failure: what cannot
/// be read or found gives an empty result.
namespace RUXCustom {

/// \name Style database
/// The first use reads the host's ":/Zintra/QSS/CustomStyleSheet.xml".
///@{

/// Reads one more style file over those read before. A path is read once, and counts as read even
/// if that failed. Widgets that have already resolved their values follow at changeSkin().
ZINTRA_EXPORT void addXmlPath(const QString &path);

/// Reads every style file again and sends a RUXChangeSkinEvent to every widget. Call it after
/// replacing the files behind the paths, then call setLanguage(): each style file makes the
/// Chinese font family the current one.
ZINTRA_EXPORT void changeSkin();

/// One value of a top-level class exactly as stored, without any fall-back.
ZINTRA_EXPORT QString attributeValue(const QString &className, QString attributeName,
                                     const QString &selector = QStringLiteral("Default"),
                                     const QStringList &qualifiers = {});

/// The brush of a colour-table entry, named in any case, with or without "RUX_DB_COLOR_". A
/// gradient is scaled to `rect`. Unlike the other functions, this one reads no style file.
ZINTRA_EXPORT QBrush getDataBaseColor(const QString &name, const QRect &rect = QRect());

/// The skin's Qt style sheet of that type, with the font families filled in. All sheets are read
/// at the first call; the reference is good until the next changeSkin().
ZINTRA_EXPORT const QString &styleSheet(StyleSheetType type);
///@}

/// \name Language and fonts
///@{

/// Stores the language and makes its font family, if it has one, the current family. Widgets
/// follow when Qt reports a language change, so install the translator after this call.
ZINTRA_EXPORT void setLanguage(Language language);
ZINTRA_EXPORT Language language();

/// Stores the family of that language. Widgets take it at the next setLanguage() of that language,
/// and style sheets, which are built once a skin, at the next changeSkin(). A style file that names
/// a family for that language replaces the stored one whenever it is read: a file added later with
/// addXmlPath(), and every file of the skin at each changeSkin(), which reads them all again. With
/// a skin that names its families, the host's family therefore lasts until the next changeSkin().
ZINTRA_EXPORT void setGlobalFontFamily(Language language, const QString &family);
/// Asking for a language without a family stores the empty family for it.
ZINTRA_EXPORT QString globalFontFamily(Language language);
/// The family that widgets take now.
ZINTRA_EXPORT QString globalFontFamily();
///@}

/// \name Style strings
///@{

/// Reads a colour key, a "#" code, an "rgba(…)" colour, a "qlineargradient(…)" or an image path.
/// A gradient's coordinates are fractions of `rect`, if that is valid.
ZINTRA_EXPORT QBrush string2Brush(const QString &value, const QRect &rect = QRect());
/// Invalid where string2Brush() gives no brush.
ZINTRA_EXPORT QColor string2Color(const QString &value);
/// Reads "qlineargradient(x1:0; y1:0; x2:0; y2:1**stop:0 #ffffff;stop:1 #000000;)".
ZINTRA_EXPORT QLinearGradient string2Gradient(const QString &text, const QRect &rect = QRect(),
                                              bool *ok = nullptr);

ZINTRA_EXPORT QString color2String(const QColor &color);
/// Pixel coordinates are written as fractions of the largest, which keeps the direction.
ZINTRA_EXPORT QString gradient2String(const QLinearGradient &gradient);
/// A linear gradient as such, any other brush as its colour.
ZINTRA_EXPORT QString brush2String(const QBrush &brush);

/// Empty for Normal.
ZINTRA_EXPORT QString itemStatus2String(ItemStatus status);
ZINTRA_EXPORT QString borderEdge2String(BorderEdge edge);
ZINTRA_EXPORT QString borderCorner2String(BorderCorner corner);
ZINTRA_EXPORT QString commonStyleSelector(CommonStyleSelector selector);
///@}

/// \name Hot keys
/// A registered combination, pressed in one of the library's input widgets or windows, reaches the
/// main dialog as a RUXHotKeyEvent, at most once in 200 ms.
///@{

/// An id may have several combinations; of several ids with the same one, the lowest is reported.
/// The modifiers must match exactly, Qt::KeypadModifier included.
ZINTRA_EXPORT void registerHotKey(int id, Qt::KeyboardModifiers modifiers, Qt::Key key);
ZINTRA_EXPORT void unRegisterHotKey(int id);
ZINTRA_EXPORT void clearHotKey();

/// Reports the key press if it is a hot key, and then accepts it. The library's widgets call this
/// themselves; a host calls it from the key handlers of its own widgets.
ZINTRA_EXPORT void activeHotKey(QKeyEvent *event);
/// False while a modal window, a loading dialog or a save-done hint suspends the hot keys.
ZINTRA_EXPORT bool enableActiveShortcut();

/// The receiver of hot keys and the parent of loading dialogs. Null once it is destroyed.
ZINTRA_EXPORT void setMainDialog(QWidget *dialog);
ZINTRA_EXPORT QWidget *mainDialog();
///@}

/// A box layout without margins, spacing or parent.
ZINTRA_EXPORT QLayout *createLayout(Qt::Orientation orientation);
/// Takes `child` out of `layout`, however deeply it is nested. The caller then owns it.
ZINTRA_EXPORT void removeChildLayoutItem(QLayout *layout, QLayout *child);

/// The whole file as UTF-8 text; empty if it cannot be read or is no regular file (a named pipe or
/// a device, which could block or never end).
ZINTRA_EXPORT QString readFileContent(const QString &path);

/// The version and the build date, as in "V2.0.0_20220819".
ZINTRA_EXPORT QString version();

} // namespace RUXCustom
