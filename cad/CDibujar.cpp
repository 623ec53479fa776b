/*
 * Turns terrain records into CAD entities and adds them to model space. Each method works under
 * one document lock; the drawing ones build an entity in memory, set its layer and hand it over
 * with append, which takes ownership. Points, lines and faces share writeBatch, which also feeds
 * the progress window, while contour lines, outlines and hatches have loops of their own.
 * InsertImage takes more steps, because an image needs a definition stored in the drawing before
 * it can be placed. Orden only passes on command text.
 */
#include "cad/CDibujar.h"

#include "platform/arx/AcApDocManager.h"
#include "platform/arx/AcCmEntityColor.h"
#include "platform/arx/AcDb3dPolyline.h"
#include "platform/arx/AcDbFace.h"
#include "platform/arx/AcDbHatch.h"
#include "platform/arx/AcDbLine.h"
#include "platform/arx/AcDbPoint.h"
#include "platform/arx/AcDbPolyline.h"
#include "platform/arx/AcDbRasterImage.h"
#include "platform/arx/AcDbRasterImageDef.h"
#include "platform/arx/CommandInterpreter.h"
#include "platform/arx/CommandLine.h"
#include "platform/arx/DrawingDatabase.h"
#include "platform/base/NumberText.h"
#include "terrain/model/MasterLevel.h"

#include <cmath>
#include <vector>

namespace {

/// The progress window is refreshed for one entity in this many.
constexpr int kProgressEvery = 10000;

// With a zScale of 2 the point (10, 20, 5) becomes (10, 20, 10).
CadPoint scaled(const _PUNTOS& point, double zScale)
{
    return {point.punto[kX], point.punto[kY], point.punto[kZ] * zScale};
}

/// Points, lines, faces and hatches say so when their layer is missing, and are written all the same.
void putOnLayer(AcDbEntity& entity, const QString& layer)
{
    if (!entity.setLayer(layer))
        acutPrintf("\n\nCapa imposible de encontrar");
}

/// The texts of one of the batch writers: the first one, and the format of the count of (index, total).
struct BatchTexts {
    // Shown once, before the lock is taken; it is decoded as UTF-8 for the accents in words such
    // as "líneas".
    const char* title;
    const char* count;
};

/// Writes an entity for each record, in one lock; `make` returns null for a record that gives none.
template <class Record, class Make>
ObjectId writeBatch(const LinkedList<Record>& records, const QString& layer, Progress* progress,
                    const BatchTexts& texts, Make make)
{
    const int total = records.size();
    if (progress)
        progress->EscribirTexto(QString::fromUtf8(texts.title));

    const DocumentLock lock;
    BlockRecord* modelSpace = workingDatabase().openModelSpaceForWrite();
    if (!modelSpace)
        return {};
    ObjectId last;
    int index = 0;
    for (const Record& record : records) {
        // Written before the entity is made, so 25000 records show the counts 0, 10000 and 20000.
        if (progress && index % kProgressEvery == 0)
            progress->EscribirTexto1(formatText(texts.count, index, total));
        // Counted before the skip below, so that records without an entity still move the progress
        // on.
        ++index;
        auto entity = make(record);
        if (!entity)
            continue;
        putOnLayer(*entity, layer);
        // The entity has been given away here, so its id is read through the pointer that append
        // returns. A failed append or a skipped record leaves the id of the last entity that was
        // written.
        if (const AcDbEntity* appended = modelSpace->append(std::move(entity)))
            last = appended->id();
    }
    return last;
}

/// Whether the last point of a contour line returns to its first, in plan.
bool returnsToStart(const LinkedList<_PUNTOS>& points)
{
    // The test is strict and made for each axis: ends 0.00005 apart in X and equal in Y count as
    // closed, ends 0.0002 apart do not. The list must not be empty, which the caller ensures by
    // asking for two points first.
    constexpr double kTolerance = 0.0001;
    const Point3& first = points.first()->punto;
    const Point3& last = points.last()->punto;
    return std::fabs(last[kX] - first[kX]) < kTolerance && std::fabs(last[kY] - first[kY]) < kTolerance;
}

/// Through the plan positions of the first `count` points.
std::unique_ptr<AcDbPolyline> levelPolyline(const LinkedList<_PUNTOS>& points, std::size_t count,
                                            double elevation)
{
    // A `count` below the number of points is how a closing point that repeats the first is left
    // out. The points' own Z is ignored in favour of the one elevation.
    auto polyline = std::make_unique<AcDbPolyline>(count);
    polyline->elevation = elevation;
    std::size_t index = 0;
    for (const _PUNTOS& point : points) {
        if (index == count)
            break;
        // Bulge 0 makes the segment straight.
        polyline->addVertexAt(index++, {point.punto[kX], point.punto[kY]}, 0.0, -1.0, -1.0);
    }
    return polyline;
}

} // namespace

ObjectId CDibujar::DibujarGrupoPuntos(const LinkedList<_PUNTOS>& puntos, const QString& capa, double escalaZ,
                                      Progress* progress)
{
    const BatchTexts texts{"Proceso de dibujar los puntos:\n     Dibujando los puntos seleccionados...",
                           "Dibujando el punto %1d de %1d"};
    return writeBatch(puntos, capa, progress, texts, [&](const _PUNTOS& punto) {
        return std::make_unique<AcDbPoint>(scaled(punto, escalaZ));
    });
}

ObjectId CDibujar::DibujarGrupoLineas(const LinkedList<_LINEAS>& lineas, const QString& capa, double escalaZ,
                                      Progress* progress)
{
    // Returns before writeBatch would put its title in the progress window.
    if (lineas.empty())
        return {};
    const BatchTexts texts{"Proceso de dibujar las líneas:\n     Dibujando las lineas seleccionadas...",
                           "Dibujando la línea %1d de %1d"};
    return writeBatch(lineas, capa, progress, texts, [&](const _LINEAS& linea) -> std::unique_ptr<AcDbLine> {
        // Null makes writeBatch count the edge but write nothing; the ends are compared before Z
        // is scaled.
        if (linea.p1->punto == linea.p2->punto)
            return nullptr;
        return std::make_unique<AcDbLine>(scaled(*linea.p1, escalaZ), scaled(*linea.p2, escalaZ));
    });
}

ObjectId CDibujar::DibujarGrupoCaras3D(const LinkedList<_TRIANGULOS>& triangulos, const QString& capa,
                                       double escalaZ, Progress* progress)
{
    const BatchTexts texts{"Proceso de dibujar caras 3D:\n     Dibujando las caras3D seleccionadas...",
                           "Dibujando la cara3D %1d de %1d"};
    return writeBatch(triangulos, capa, progress, texts, [&](const _TRIANGULOS& triangulo) {
        // The first two edges start at the vertex they share.
        const CadPoint shared = scaled(*triangulo.e1->p1, escalaZ);
        // A face has four corners, so the shared vertex is given twice to make a triangle. With e1
        // from A to B and e2 from A to C the corners are A, C, B, A, and the third edge is not
        // needed.
        return std::make_unique<AcDbFace>(shared, scaled(*triangulo.e2->p2, escalaZ),
                                          scaled(*triangulo.e1->p2, escalaZ), shared);
    });
}

bool CDibujar::DibujarCURVASNIVEL(const LinkedList<_CURVASNIVEL>& curvas, double equidistancia,
                                  int directoras, const QString& capaNormal, const QString& capaDirectora,
                                  double escalaZ, Progress* progress)
{
    if (curvas.empty())
        return true;
    if (progress) {
        const QString title = QString::fromUtf8(
            "Proceso de dibujar las curvas de nivel:\n     Dibujando las curvas de nivel...");
        progress->EscribirTexto(title);
        // The first record is shown as the lowest level and the last as the highest, so the
        // caption holds only for a list in rising order.
        progress->EscribirTexto(title + formatText("\n     Z mínima= %1.3lf   Z máxima= %1.3lf",
                                                   curvas.first()->cota, curvas.last()->cota));
    }

    const DocumentLock lock;
    BlockRecord* modelSpace = workingDatabase().openModelSpaceForWrite();
    if (!modelSpace)
        return true;
    for (const _CURVASNIVEL& curva : curvas) {
        if (progress)
            progress->EscribirTexto1(formatText("Dibujando curva de nivel %1.3lf", curva.cota));
        // One point makes no line, and returnsToStart needs a first and a last point to read.
        const std::size_t count = curva.inicio.size();
        if (count < 2)
            continue;
        const bool closed = returnsToStart(curva.inicio);
        // For points A, B, C, A the repeated A is dropped: three vertices are written, and the
        // closed flag draws the side from C back to A. Keeping it would add a side of almost no
        // length.
        auto polyline = levelPolyline(curva.inicio, closed ? count - 1 : count, curva.cota * escalaZ);
        polyline->setClosed(closed);
        // The level is tested as recorded, not as drawn: with an equidistance of 10, `directoras`
        // of 5 and a Z scale of 2, level 50 is drawn at elevation 100 and goes to the director
        // layer because 50 is a multiple of 5 times 10.
        polyline->setLayer(isMasterLevel(curva.cota, equidistancia, directoras) ? capaDirectora : capaNormal);
        modelSpace->append(std::move(polyline));
    }
    return true;
}

bool CDibujar::DibujarCONTORNOS(const LinkedList<_CONTORNOS>& contornos, const QString& capa, bool en3D,
                                double cota2D, double escalaZ)
{
    if (contornos.empty())
        return true;

    const DocumentLock lock;
    BlockRecord* modelSpace = workingDatabase().openModelSpaceForWrite();
    if (!modelSpace)
        return true;
    for (const _CONTORNOS& contorno : contornos) {
        const int count = contorno.inicio.size();
        if (count < 2)
            continue;
        std::unique_ptr<AcDbEntity> entity;
        if (en3D) {
            std::vector<CadPoint> points;
            points.reserve(count);
            for (const _PUNTOS& punto : contorno.inicio)
                points.push_back(scaled(punto, escalaZ));
            auto polyline = std::make_unique<AcDb3dPolyline>(points);
            // Closing follows the record's flag in both branches, not a comparison of the end
            // points as for contour lines, so every point stays a vertex.
            if (contorno.cerrado)
                polyline->makeClosed();
            entity = std::move(polyline);
        } else {
            // The marker is compared exactly, so callers should pass the constant itself. Either
            // elevation is scaled afterwards: a `cota2D` of 50 with a Z scale of 2 is drawn at
            // 100.
            const double elevation = cota2D == kCotaPrimerPunto ? contorno.inicio.first()->punto[kZ] : cota2D;
            auto polyline = levelPolyline(contorno.inicio, count, elevation * escalaZ);
            polyline->setClosed(contorno.cerrado);
            entity = std::move(polyline);
        }
        entity->setLayer(capa);
        modelSpace->append(std::move(entity));
    }
    return true;
}

ObjectId CDibujar::DibujarHatch(const LinkedList<_CONTORNOS>& contornos, std::uint32_t color,
                                const QString& capa, const Point3* origen, double factor)
{
    auto hatch = std::make_unique<AcDbHatch>();

    const DocumentLock lock;
    putOnLayer(*hatch, capa);
    constexpr std::uint32_t kWhite = 0xFFFFFF;
    // The program shows index 9 as white (defacadcol), and so writes white as 9 rather than the nearest 7.
    constexpr int kWhiteIndex = 9;
    // Red is the lowest byte: 0x0000FF is looked up as (255, 0, 0).
    hatch->setColorIndex(
        color == kWhite ? kWhiteIndex
                        : AcCmEntityColor::lookUpACI(color & 0xFF, color >> 8 & 0xFF, color >> 16 & 0xFF));
    hatch->elevation = 0.0;

    const Point3 origin = origen ? *origen : Point3{};
    for (const _CONTORNOS& contorno : contornos) {
        if (contorno.inicio.empty())
            continue;
        AcDbHatch::Loop& loop = hatch->loops.emplace_back();
        loop.reserve(contorno.inicio.size());
        // The shift comes before the factor: with an origin X of 100 and a factor of 2, X 150
        // becomes 100.
        for (const _PUNTOS& punto : contorno.inicio)
            loop.push_back(
                {(punto.punto[kX] - origin[kX]) * factor, (punto.punto[kY] - origin[kY]) * factor});
    }
    // Evaluated once all the loops are in, and before append takes the hatch away.
    hatch->evaluateHatch();

    BlockRecord* modelSpace = workingDatabase().openModelSpaceForWrite();
    const AcDbEntity* appended = modelSpace ? modelSpace->append(std::move(hatch)) : nullptr;
    return appended ? appended->id() : ObjectId{};
}

bool CDibujar::InsertImage(const QString& path, const QString& nombre, const Point3& origen,
                           std::array<double, 2>& u, std::array<double, 2>& v, const QString& capa)
{
    const DocumentLock lock;
    auto definition = std::make_unique<AcDbRasterImageDef>();
    if (!definition->setSourceFileName(path)) {
        acutPrintf("\nCould not create setSourceFileName\n");
        return false;
    }
    const double width = definition->size().width();
    const double height = definition->size().height();
    // An exact 0 means that the side is not given. For a picture of 400 by 200 and a v[1] of 50,
    // u[0] becomes 100. When both are 0 both stay 0, a frame without an area. The arrays are the
    // caller's, so a filled-in size remains there even when a later step fails.
    if (u[0] == 0)
        u[0] = v[1] * width / height;
    if (v[1] == 0)
        v[1] = u[0] * height / width;

    // The frame is checked before anything enters the drawing, so that a refused one leaves no trace.
    auto image = std::make_unique<AcDbRasterImage>();
    if (!image->setOrientation(origen, {u[0], u[1], 0.0}, {v[0], v[1], 0.0})) {
        acutPrintf("\nSet Orientation failed.");
        return false;
    }
    definition->load();

    // Made on first use, since a drawing may have no image dictionary yet.
    if (!AcDbRasterImageDef::imageDictionary() && !AcDbRasterImageDef::createImageDictionary()) {
        acutPrintf("\nCould not create dictionary\n");
        return false;
    }
    // A definition already stored under `nombre` wins. The one built above is then discarded on
    // return, though its size has already served to complete the frame.
    ObjectId definitionId = AcDbRasterImageDef::imageDictionary()->find(nombre);
    if (!definitionId)
        definitionId = workingDatabase().addImageDefinition(nombre, std::move(definition));
    if (!definitionId) {
        acutPrintf("\nCould not open dictionary\n");
        return false;
    }

    if (!image->setImageDefId(definitionId)) {
        acutPrintf("\nCould not create setImageDefId\n");
        return false;
    }
    // A missing layer is only reported; the image is still placed.
    if (!image->setLayer(capa))
        acutPrintf("\n\nCapa imposible de encontrar \"%s\"", qUtf8Printable(capa));
    // Added to the options the image already has, which stay set.
    image->displayOptions |= AcDbRasterImage::kShow | AcDbRasterImage::kTransparent;

    BlockRecord* modelSpace = workingDatabase().openModelSpaceForWrite();
    AcDbRasterImage* placed = modelSpace ? modelSpace->append(std::move(image)) : nullptr;
    if (!placed)
        return false;
    // The reactor ties the image to its definition, so it is made only once the image belongs to
    // the drawing.
    placed->createReactor();
    return true;
}

bool CDibujar::Orden(const QString& texto)
{
    const DocumentLock lock;
    // The text is only queued here, so the result says nothing about whether the command succeeds.
    typeCommand(texto);
    return true;
}
