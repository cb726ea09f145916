#pragma once

#include <QString>

/// The attribute names that more than one class uses. A name that belongs to one class is a
/// constant in that class's source file.
namespace Attribute {

inline const QString kAlignment = QStringLiteral("Alignment");
inline const QString kBackgroundColor = QStringLiteral("BackgroundColor");
inline const QString kBackgroundImage = QStringLiteral("BackgroundImage");
inline const QString kBaseBackgroundImage = QStringLiteral("BaseBackgroundImage");
inline const QString kBorderColor = QStringLiteral("BorderColor");
inline const QString kBorderImage = QStringLiteral("BorderImage");
inline const QString kBorderRadius = QStringLiteral("BorderRadius");
inline const QString kBorderWidth = QStringLiteral("BorderWidth");
inline const QString kFontColor = QStringLiteral("FontColor");
inline const QString kFontFamily = QStringLiteral("FontFamily");
inline const QString kFontSize = QStringLiteral("FontSize");
inline const QString kIcon = QStringLiteral("Icon");
inline const QString kIconAlignment = QStringLiteral("IconAlignment");
inline const QString kObjectParameter = QStringLiteral("ObjectParameter");
inline const QString kWidgetHeight = QStringLiteral("WidgetHeight");
inline const QString kWidgetWidth = QStringLiteral("WidgetWidth");

} // namespace Attribute
