/*
 * Checks how the picture box of the image viewer paints: a wide picture fills the width, keeps its
 * proportions and is centred on azure, and a file that cannot be read leaves only azure. The tests
 * grab the painted box as an image and compare single pixels.
 */
#include "controls/ImagesViewer.h"
#include "tests/support/TestSupport.h"

#include <QTest>

namespace {

const QColor kAzure(240, 255, 255);

TEST(ImagesViewer, AWidePictureIsScaledToTheWidthAndCentredBetweenAzureBands)
{
    ImagesViewer viewer;
    viewer.resize(200, 200);
    viewer.show();
    // Layout is complete only once the window is exposed, and the box's size is compared next.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&viewer));
    PictureBox& box = *viewer.pictureBox1;
    EXPECT_EQ(box.geometry(), viewer.rect());
    EXPECT_EQ(box.focusPolicy(), Qt::NoFocus);
    EXPECT_EQ(box.frameShadow(), QFrame::Sunken);

    QImage picture(400, 100, QImage::Format_RGB32);
    picture.fill(QColor(200, 30, 30));
    box.setImage(picture);
    const QImage shown = box.grab().toImage();
    EXPECT_TRUE(shown.save(artefactPath("toolstrips/photo-box.png")));

    // Down the middle column: azure, the picture a quarter as high as it is wide, azure again.
    const QRect inside = box.contentsRect();
    const int column = inside.center().x();
    // Stays -1 until a row that is not azure is met, so the assertion after the loop fails if no
    // picture was painted.
    int top = -1, bottom = -1;
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
        const QColor colour = shown.pixelColor(column, y);
        if (colour == kAzure)
            continue;
        // Exact equality rules out blended rows at the edges of the picture.
        EXPECT_EQ(colour, QColor(200, 30, 30)) << y;
        if (top < 0)
            top = y;
        bottom = y;
    }
    ASSERT_GE(top, 0);
    const int height = bottom - top + 1;
    // An inside width of 196 would give 49 rows; one row of rounding is allowed.
    EXPECT_NEAR(height, inside.width() / 4, 1);
    EXPECT_NEAR(top - inside.top(), inside.bottom() - bottom, 1);
    // Across, the picture fills the box.
    EXPECT_EQ(shown.pixelColor(inside.left(), inside.center().y()), QColor(200, 30, 30));
    EXPECT_EQ(shown.pixelColor(inside.right(), inside.center().y()), QColor(200, 30, 30));
}

// A good picture is loaded first, so the failed load has something to clear.
TEST(ImagesViewer, AFileThatIsNoPictureLeavesTheBoxEmpty)
{
    const QTemporaryDir folder;
    writeFile(folder.filePath("photo.jpg"), "not a picture");
    ImagesViewer viewer;
    viewer.resize(120, 80);
    PictureBox& box = *viewer.pictureBox1;
    EXPECT_TRUE(box.Load(sourcePath("resources/toolstrips/buttonSave.png")));
    EXPECT_FALSE(box.image().isNull());
    for (const QString& path : {folder.filePath("photo.jpg"), folder.filePath("missing.jpg")}) {
        EXPECT_FALSE(box.Load(path));
        EXPECT_TRUE(box.image().isNull());
        const QImage shown = box.grab().toImage();
        EXPECT_EQ(shown.pixelColor(box.contentsRect().center()), kAzure);
    }
}

} // namespace
