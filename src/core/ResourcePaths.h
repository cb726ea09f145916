/*
 * Gives the paths in Qt's resource system one place, as inline constants that all including
 * sources share.
 */
#pragma once

#include <QString>

/// Every resource that the library opens, and so every resource that a host must supply.
namespace Resource {

// changeSkin() loads this file first, before it loads again the paths that were loaded earlier.
inline const QString kDefaultStyleFile = QStringLiteral(":/Zintra/QSS/CustomStyleSheet.xml");

// Lookup in the resource system heeds case, so the capital in "Ask.png" matters as much as the
// small letters of its neighbours.
inline const QString kHintAsk = QStringLiteral(":/Zintra/Hint/Ask.png");
inline const QString kHintError = QStringLiteral(":/Zintra/Hint/error.png");
inline const QString kHintFigure = QStringLiteral(":/Zintra/Hint/figure.png");
inline const QString kHintInformation = QStringLiteral(":/Zintra/Hint/information.png");
inline const QString kHintSuccess = QStringLiteral(":/Zintra/Hint/success.png");
inline const QString kHintWarning = QStringLiteral(":/Zintra/Hint/warning.png");

inline const QString kSortAscending = QStringLiteral(":/Zintra/tool/sortAscending_click.png");
inline const QString kSortDescending = QStringLiteral(":/Zintra/tool/sortDescending_click.png");

inline const QString kLoadingAnimation = QStringLiteral(":/Zintra/dialog/Loading.gif");

} // namespace Resource
