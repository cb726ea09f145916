#pragma once

#include <QStringList>

class QFontMetrics;

/// Cuts `text` into the longest lines that are at most `width` pixels wide, at any character but
/// never inside a surrogate pair. A line holds at least one character, however wide that is.
QStringList wrapAnywhere(const QString &text, const QFontMetrics &metrics, int width);
