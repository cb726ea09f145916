/*
 * Builds a GIF in memory: a header, a block that makes it loop, then each frame with its delay,
 * its own colour table and its pixels. encodeGif() sets the stream to little-endian, which
 * writeFrame() relies on for its 16-bit numbers. pixelCodes() turns a frame into one run of codes,
 * which writeFrame() cuts into blocks with a length byte in front.
 */
#include "GifWriter.h"

#include <QDataStream>

namespace {

constexpr int kColors = 256;

/// The pixels as LZW codes that compress nothing: clearing the code table before it outgrows nine
/// bits lets every pixel be its own code.
QByteArray pixelCodes(const QImage &indexed)
{
    constexpr int kClear = kColors;
    constexpr int kEnd = kColors + 1;
    constexpr int kCodeBits = 9;
    // A decoder adds one entry for each code after the first since a clear, so 250 codes fill the
    // table from 258 to 507 entries, below the 512 at which codes grow to ten bits.
    constexpr int kCodesBetweenClears = 250;

    QByteArray bytes;
    quint32 pending = 0;
    int pendingBits = 0;
    const auto put = [&](quint32 code) {
        pending |= code << pendingBits;
        // Up to seven bits wait here for the next code; the last append writes what is left,
        // padded with zeros.
        for (pendingBits += kCodeBits; pendingBits >= 8; pendingBits -= 8, pending >>= 8)
            bytes.append(char(pending));
    };
    for (int i = 0; i < indexed.width() * indexed.height(); ++i) {
        if (i % kCodesBetweenClears == 0)
            put(kClear);
        put(indexed.pixelIndex(i % indexed.width(), i / indexed.width()));
    }
    put(kEnd);
    return bytes.append(char(pending));
}

void writeFrame(QDataStream &out, const QImage &frame, int frameMs)
{
    constexpr int kMaxBlock = 255;
    const QImage indexed = frame.convertToFormat(QImage::Format_Indexed8, Qt::ThresholdDither);

    // Graphic control extension: the delay, in hundredths of a second.
    out << quint8(0x21) << quint8(0xf9) << quint8(4) << quint8(0) << quint16(frameMs / 10)
        << quint16(0);
    // Image descriptor, with a colour table of its own.
    out << quint8(0x2c) << quint32(0) << quint16(frame.width()) << quint16(frame.height())
        << quint8(0x87);
    for (int i = 0; i < kColors; ++i) {
        // The table must have 256 entries, so value() fills a shorter one up with black.
        const QRgb color = indexed.colorTable().value(i);
        out << quint8(qRed(color)) << quint8(qGreen(color)) << quint8(qBlue(color));
    }

    out << quint8(8); // bits per pixel
    const QByteArray codes = pixelCodes(indexed);
    for (int start = 0; start < codes.size(); start += kMaxBlock) {
        const QByteArray block = codes.mid(start, kMaxBlock);
        out << quint8(block.size());
        out.writeRawData(block.data(), block.size());
    }
    out << quint8(0);
}

} // namespace

QByteArray encodeGif(const QVector<QImage> &frames, int frameMs)
{
    constexpr char kSignature[] = "GIF89a";
    constexpr char kLoopForever[] = "\x21\xff\x0bNETSCAPE2.0\x03\x01\0\0\0";

    QByteArray gif;
    QDataStream out(&gif, QIODevice::WriteOnly);
    out.setByteOrder(QDataStream::LittleEndian);
    out.writeRawData(kSignature, sizeof kSignature - 1);
    // The first frame sets the size, so the list must not be empty.
    out << quint16(frames.first().width()) << quint16(frames.first().height()) << quint8(0)
        << quint16(0);
    out.writeRawData(kLoopForever, sizeof kLoopForever - 1);
    for (const QImage &frame : frames)
        writeFrame(out, frame, frameMs);
    out << quint8(0x3b);
    return gif;
}
