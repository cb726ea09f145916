#pragma once

#include <QRect>
#include <QString>
#include <QVector>

/// An exhibition's layout file, with its fractions turned into pixels.
struct ExhibitionFile
{
    struct Entry
    {
        QRect rect;
        QString value;
    };

    /// A file that cannot be read has no entries.
    static ExhibitionFile read(const QString &path, QSize gridSize);

    QString background;
    int cellCount = 1;
    QVector<Entry> cells;
    QVector<Entry> texts;      ///< with the text's template
    QVector<Entry> colorRects; ///< with the colour's name
    QVector<Entry> images;     ///< with the file's name; only the top-left corner counts
};
