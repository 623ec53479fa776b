/*
 * Makes JPEG files of an exact size in bytes, and measures pictures with an outside tool. The
 * picture is encoded in memory first, because only then is it known how much padding it needs.
 */
#include "tests/support/TestPhotos.h"

#include "tests/support/TestSupport.h"

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QTemporaryDir>

void writePhoto(const QString& path, qint64 bytes, QColor colour, QSize size)
{
    QImage picture(size, QImage::Format_RGB32);
    QPainter painter(&picture);
    QLinearGradient shade(0, 0, size.width(), size.height());
    shade.setColorAt(0, colour.lighter(150));
    shade.setColorAt(1, colour.darker(150));
    painter.fillRect(picture.rect(), shade);
    painter.fillRect(QRect(QPoint(), size / 2).translated(size.width() / 4, size.height() / 4), colour);
    painter.end();
    QByteArray jpeg;
    QBuffer buffer(&jpeg);
    buffer.open(QIODevice::WriteOnly);
    ASSERT_TRUE(picture.save(&buffer, "JPG", 90));
    // The smallest comment segment takes 4 bytes, two of marker and two of length, so a picture
    // that already has exactly the wanted size fails too.
    ASSERT_GE(bytes - jpeg.size(), 4) << "the picture alone is larger";

    // Comment segments: a marker, a length that counts itself, and what it says.
    QByteArray comments;
    for (qint64 left = bytes - jpeg.size(); left > 0;) {
        // The length field holds at most 65,535, and the marker adds 2. With 65,540 bytes left, a
        // full segment would leave 3, too few for another, so it shrinks to 65,533 and leaves 7.
        qint64 segment = std::min<qint64>(left, 65'537);
        if (left - segment > 0 && left - segment < 4)
            segment -= 4;
        const qint64 length = segment - 2;
        comments += "\xFF\xFE";
        // JPEG stores lengths with the high byte first.
        comments += char(length >> 8);
        comments += char(length & 0xFF);
        comments += QByteArray(segment - 4, 'c');
        left -= segment;
    }
    // Behind the two bytes of the start-of-image marker, which must stay first.
    jpeg.insert(2, comments);
    writeFile(path, jpeg);
}

QSize identifiedSize(const QString& picture)
{
    QTemporaryDir plain;
    const QString copy = plain.filePath("picture.jpg");
    EXPECT_TRUE(QFile::copy(picture, copy)) << picture.toStdString();
    const QList<QByteArray> sizes = runTool("identify", {"-format", "%w %h", copy}).trimmed().split(' ');
    // Anything but two words of output gives an invalid size, which matches no real picture.
    return sizes.size() == 2 ? QSize(sizes[0].toInt(), sizes[1].toInt()) : QSize();
}
