#pragma once

#include <QImage>
#include <QVector>

/// An endlessly looping GIF of opaque frames of one size. Qt reads the format but cannot write it.
QByteArray encodeGif(const QVector<QImage> &frames, int frameMs);
