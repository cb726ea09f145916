/*
 * Reads a whole file into memory and, for text, decodes it as UTF-8. The type check comes before
 * the open, since opening a pipe could already block.
 */
#include "core/FileContent.h"

#include <Zintra/RUXCustom.h>

#include <QFile>
#include <QFileInfo>

bool isRegularFile(const QString &path)
{
    return QFileInfo(path).isFile();
}

QByteArray readFileBytes(const QString &path)
{
    if (!isRegularFile(path))
        return {};
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QString RUXCustom::readFileContent(const QString &path)
{
    return QString::fromUtf8(readFileBytes(path));
}
