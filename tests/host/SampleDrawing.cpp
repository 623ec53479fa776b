/*
 * Fills the test drawing with layers, a picture, and entities whose coordinates and colours other
 * tests rely on. drawSample makes the layers first, because the entities name them, then adds the
 * picture, the simple entities, the polylines and a hatch. The picture is painted and saved to the
 * temporary folder, then referred to by a definition that the image entity shares through its id.
 */
#include "tests/host/SampleDrawing.h"

#include "platform/arx/AcDb2dPolyline.h"
#include "platform/arx/AcDb3dPolyline.h"
#include "platform/arx/AcDbFace.h"
#include "platform/arx/AcDbHatch.h"
#include "platform/arx/AcDbLine.h"
#include "platform/arx/AcDbPoint.h"
#include "platform/arx/AcDbPolyline.h"
#include "platform/arx/AcDbRasterImage.h"
#include "platform/arx/AcDbRasterImageDef.h"

#include <QImage>
#include <QPainter>

void SampleDrawing::drawSample()
{
    addLayer("TRAILS Z15", 1);
    addLayer("Cañada 山", 3, [](auto& layer) { layer.locked = true; });
    addLayer("PHOTOS", 0);
    addLayer("HIDDEN", 6, [](auto& layer) { layer.off = layer.frozen = true; });

    drawPicture();
    // The sum is not exactly 0.3 in binary, so writing it with too few digits would change it.
    append(std::make_unique<AcDbPoint>(CadPoint{100, 95, 0.1 + 0.2}));
    append(std::make_unique<AcDbLine>(CadPoint{0, 100, 1}, CadPoint{80, 100, -2.5}), "TRAILS Z15");
    // Reaches x = 4,000,000 on a layer that is off and frozen. Were it counted in the extents, the
    // view would centre near x = 2,000,000 instead of 100.
    append(std::make_unique<AcDbLine>(CadPoint{0, 80, 0}, CadPoint{4e6, 80, 1e-9}), "HIDDEN");
    const CadPoint shared{0, 50, 10};
    // The fourth corner repeats the first, which makes the face a triangle.
    append(std::make_unique<AcDbFace>(shared, CadPoint{60, 50, 20}, CadPoint{30, 90, 30}, shared),
           "Cañada 山");
    drawPolylines();

    auto hatch = std::make_unique<AcDbHatch>();
    // The first loop repeats its starting point at the end; the second has a single point and
    // encloses nothing.
    hatch->loops = {{{160, 60}, {160, 100}, {200, 80}, {160, 60}}, {{150, 50}}};
    hatch->setColorIndex(5);
    append(std::move(hatch), "TRAILS Z15");
}

/// Sky above grass, with a sun at the top left.
void SampleDrawing::drawPicture()
{
    QImage picture(160, 80, QImage::Format_RGB32);
    picture.fill(qRgb(100, 170, 255));
    QPainter painter(&picture);
    painter.fillRect(0, 50, 160, 30, qRgb(30, 120, 40));
    painter.fillRect(10, 10, 20, 20, qRgb(255, 220, 0));
    // The painter must let go of the picture before it is saved.
    painter.end();
    ASSERT_TRUE(picture.save(folder.filePath("view.png")));

    const DocumentLock lock;
    auto definition = std::make_unique<AcDbRasterImageDef>();
    ASSERT_TRUE(definition->setSourceFileName(folder.filePath("view.png")));
    database.createImageDictionary();
    auto image = std::make_unique<AcDbRasterImage>();
    image->setImageDefId(database.addImageDefinition("view123", std::move(definition)));
    // 160 by 80 pixels cover 80 by 40 units, two pixels to a unit. The sun, at pixels 10 to 30
    // from the top left, lies at x 5 to 15 and y 25 to 35.
    image->setOrientation({0, 0, 0}, {80, 0, 0}, {0, 40, 0});
    image->displayOptions |= AcDbRasterImage::kTransparent;
    // The reactor is made once the image is in the drawing, through the id that append returns.
    database.openForWrite<AcDbRasterImage>(append(std::move(image), "PHOTOS"))->createReactor();
}

void SampleDrawing::drawPolylines()
{
    auto ring = std::make_unique<AcDbPolyline>();
    ring->addVertexAt(0, {90, 50});
    // A bulge of 1 is a half circle: from (120, 50) to (120, 80) it has radius 15 and passes
    // through (135, 65). The width tapers from 0.5 to 0.25.
    ring->addVertexAt(1, {120, 50}, 1.0, 0.5, 0.25);
    ring->addVertexAt(2, {120, 80});
    ring->elevation = 120;
    ring->setClosed(true);
    ring->setColorIndex(31);
    append(std::move(ring));

    auto spline = std::make_unique<AcDb2dPolyline>();
    spline->elevation = 7.5;
    spline->fit = PolylineFit::kQuadraticSpline;
    // The first and last control points coincide with the ends of the fitted curve, so both kinds
    // of vertex occur at the same place.
    spline->vertices = {{{90, 0, 0}, VertexType::kSplineControl},
                        {{90, 0, 0}, VertexType::kSplineFit},
                        {{110, 30, 0}, VertexType::kSplineFit},
                        {{130, 0, 0}, VertexType::kSplineFit},
                        {{130, 0, 0}, VertexType::kSplineControl}};
    spline->setColorIndex(4);
    append(std::move(spline));

    auto trail =
        std::make_unique<AcDb3dPolyline>(std::vector<CadPoint>{{140, 0, 5}, {160, 40, 6}, {200, 10, 7}});
    trail->makeClosed();
    append(std::move(trail), "TRAILS Z15");
}
