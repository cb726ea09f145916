#pragma once

#include <QString>

#include <initializer_list>

namespace Selector {

inline const QString kDefault = QStringLiteral("Default");
inline const QString kGrayWhite = QStringLiteral("GrayWhite");
inline const QString kDarkBlack = QStringLiteral("DarkBlack");

/// The selector string of a class's selector enum, given the names in the enum's order. Any other
/// value gives the empty string.
inline QString nameOf(int value, std::initializer_list<QString> names)
{
    return value >= 0 && value < int(names.size()) ? names.begin()[value] : QString();
}

} // namespace Selector
