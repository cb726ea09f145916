#pragma once

#include <QByteArray>

/// Whether `path` names a file that can be read to its end: a regular file or a Qt resource. A
/// named pipe would wait for a writer, and a device such as /dev/zero never ends, so both count
/// as unreadable, as a folder does.
bool isRegularFile(const QString &path);

/// The whole file; empty if it cannot be read or is no regular file.
QByteArray readFileBytes(const QString &path);
