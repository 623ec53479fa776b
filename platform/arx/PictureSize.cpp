/*
 * Recognises a picture by its first bytes and reads width and height from the place its format
 * gives them. PNG, GIF and BMP have them within the first 26 bytes; only a JPEG needs a further
 * walk through the file.
 */
#include "platform/arx/PictureSize.h"

#include <QFile>
#include <QtEndian>

#include <limits>

namespace {

/// Walks the segments up to the frame header; the thumbnail of a photo lies inside a segment and is skipped.
QSize jpegSize(QFile& file)
{
    // Starts behind the two-byte start marker. Each step advances at least one byte, so a damaged
    // file ends in a short read.
    for (qint64 position = 2; file.seek(position);) {
        const QByteArray segment = file.read(9);
        if (segment.size() < 9 || segment[0] != '\xFF')
            break;
        const auto marker = static_cast<std::uint8_t>(segment[1]);
        const auto number = [&](int offset) { return qFromBigEndian<quint16>(segment.constData() + offset); };
        // These three lie in the range of the frame headers but are none.
        const bool isTable = marker == 0xC4 || marker == 0xC8 || marker == 0xCC;
        // The frame header stores the height at 5 and the width at 7.
        if (marker >= 0xC0 && marker <= 0xCF && !isTable)
            return {number(7), number(5)};
        const bool isPadding = marker == 0xFF;
        // The length includes its own two bytes but not the marker's: a length of 16 advances 18.
        position += isPadding ? 1 : 2 + number(2);
    }
    return {};
}

QSize bmpSize(const char* header)
{
    constexpr quint32 kOldHeaderSize = 12;
    if (qFromLittleEndian<quint32>(header + 14) == kOldHeaderSize)
        return {qFromLittleEndian<quint16>(header + 18), qFromLittleEndian<quint16>(header + 20)};
    // The height is negative when the rows are stored from the top.
    const qint32 height =
        std::max(qFromLittleEndian<qint32>(header + 22), -std::numeric_limits<qint32>::max());
    return {qFromLittleEndian<qint32>(header + 18), std::abs(height)};
}

} // namespace

QSize readPictureSize(const QString& path)
{
    // Reaches to the end of a BMP's height, bytes 22 to 25; shorter files count as no picture.
    constexpr int kHeaderSize = 26;
    QFile file(path);
    if (path.isEmpty() || !file.open(QIODevice::ReadOnly))
        return {};
    const QByteArray header = file.read(kHeaderSize);
    if (header.size() < kHeaderSize)
        return {};

    const char* bytes = header.constData();
    if (header.startsWith("\xFF\xD8"))
        return jpegSize(file);
    if (header.startsWith("\x89PNG"))
        return {qFromBigEndian<qint32>(bytes + 16), qFromBigEndian<qint32>(bytes + 20)};
    if (header.startsWith("GIF8"))
        return {qFromLittleEndian<quint16>(bytes + 6), qFromLittleEndian<quint16>(bytes + 8)};
    return header.startsWith("BM") ? bmpSize(bytes) : QSize();
}
