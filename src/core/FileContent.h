#pragma once

#include <QByteArray>

/// The whole file; empty if it cannot be read.
QByteArray readFileBytes(const QString &path);
