/*
 * Draws a triangulated terrain with its contour lines, a way-point flag and a photo through the
 * writer, then checks on screen that they land where their coordinates say. The layers are created
 * first, since each drawing call names one of them. After the zoom the frame is saved as a
 * picture, and single pixels of the view are compared with the expected colours.
 */
#include "cad/CCapas.h"
#include "host/commands/DrawingCommands.h"
#include "host/window/FrameWindow.h"
#include "host/window/PlanProjection.h"
#include "tests/cad/WriterFixture.h"
#include "tests/terrain/support/SampleTerrain.h"

#include <QSplitter>
#include <QTest>

namespace {

class WriterWindow : public WriterTest {
protected:
    WriterWindow()
    {
        frame.resize(1000, 700);
        frame.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&frame));
    }

    /// Whether the colour shows within a pixel of the point.
    bool shows(const CadPoint& at, QRgb color) const
    {
        // The projection is built from the view's present size, so the result fits the pixels that
        // the grab below returns.
        const QPoint pixel = PlanProjection(view->size()).toPixel(at).toPoint();
        const QImage image = view->grab(QRect(pixel - QPoint(1, 1), QSize(3, 3))).toImage();
        // Walks the 3 by 3 grab row by row: i = 5 is column 2 of row 1. The margin of one pixel
        // absorbs rounding in the projection.
        for (int i = 0; i < 9; ++i) {
            if (image.pixel(i % 3, i / 3) == color)
                return true;
        }
        return false;
    }

    FrameWindow frame;
    // Must stay declared after frame, as its initialiser searches the frame's children.
    QWidget* view = frame.findChild<QSplitter*>()->widget(0);
};

TEST_F(WriterWindow, EveryKindShowsInTheHostsWindow)
{
    CVoronoi model;
    ASSERT_TRUE(triangulate(model, uniformPoints(400)));
    ASSERT_TRUE(model.CalcularCurvasDeNivel2(10.0, nullptr));

    CCapas layers;
    layers.CrearCapa("3DFACE", 8, "");
    layers.CrearCapa("INTERPOLATED", 31, "");
    layers.CrearCapa("DIRECTORS", 54, "");
    layers.CrearCapa("WAYPOINTS", 1, "");
    layers.CrearCapa("PHOTOS", 0, "");
    writer.DibujarGrupoCaras3D(model.triangulos, "3DFACE", 1.0, nullptr);
    writer.DibujarCURVASNIVEL(model.curvasNivel, 10.0, 5, "INTERPOLATED", "DIRECTORS", 1.0, nullptr);

    // A way-point flag as the drawing commands make it: a filled triangle on top of a pole.
    const double x = 400'900;
    const double y = 4'400'900;
    const double h = 300;
    LinkedList<_CONTORNOS> fill;
    addPolyline(fill,
                {{x, y + 2 * h / 3, 0}, {x, y + h, 0}, {x + h / 3, y + 5 * h / 6, 0}, {x, y + 2 * h / 3, 0}});
    writer.DibujarHatch(fill, 0x0000FF, "WAYPOINTS", nullptr, 1.0);
    LinkedList<_CONTORNOS> outline;
    addPolyline(outline, {{x, y, 0},
                          {x, y + 2 * h / 3, 0},
                          {x, y + h, 0},
                          {x + h / 3, y + 5 * h / 6, 0},
                          {x, y + 2 * h / 3, 0}});
    writer.DibujarCONTORNOS(outline, "WAYPOINTS", false, 0.0, 1.0);

    // A width of 600 at the picture's 160 by 120 shape gives a height of 450, so its colours meet
    // 225 above the origin; the probes below, at 100 and 400, fall on either side.
    std::array<double, 2> u{600, 0};
    std::array<double, 2> v{0, 0};
    ASSERT_TRUE(writer.InsertImage(picture("photo.png", 160, 120), "photo1", {401'900, 4'400'000, 0}, u, v,
                                   "PHOTOS"));

    zoomExtents();
    QTest::qWait(1);
    frame.grab().save(artefactPath("cad/every-kind.png"));

    // At this height the flag reaches from x to x + 100, so the probe at x + 30 is clear of its
    // edges.
    EXPECT_TRUE(shows({x + h / 10, y + 5 * h / 6, 0}, qRgb(255, 0, 0))) << "inside the flag";
    EXPECT_TRUE(shows({402'200, 4'400'100, 0}, qRgb(30, 120, 40))) << "the bottom of the photo";
    EXPECT_TRUE(shows({402'200, 4'400'400, 0}, qRgb(100, 170, 255))) << "the top of the photo";
}

} // namespace
