#include "core/FileContent.h"

#include <Zintra/RUXCustom.h>

#include <QFile>

QByteArray readFileBytes(const QString &path)
{
    // QFile warns about an empty name.
    if (path.isEmpty())
        return {};
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QString RUXCustom::readFileContent(const QString &path)
{
    return QString::fromUtf8(readFileBytes(path));
}
