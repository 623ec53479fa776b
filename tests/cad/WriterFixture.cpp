/*
 * Paints a picture of two flat colours and saves it in the fixture's temporary folder.
 */
#include "tests/cad/WriterFixture.h"

#include <QImage>
#include <QPainter>

QString WriterTest::picture(const QString& name, int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(qRgb(100, 170, 255));
    QPainter painter(&image);
    // Taking height - height / 2 rows leaves no gap at an odd height: 5 rows become 2 blue and 3
    // green.
    painter.fillRect(0, height / 2, width, height - height / 2, qRgb(30, 120, 40));
    painter.end();
    const QString path = folder.filePath(name);
    EXPECT_TRUE(image.save(path));
    return path;
}
