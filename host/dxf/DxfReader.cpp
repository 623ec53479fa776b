#include "host/dxf/DxfReader.h"

#include "platform/arx/AcDb2dPolyline.h"
#include "platform/arx/AcDb3dPolyline.h"
#include "platform/arx/AcDbFace.h"
#include "platform/arx/AcDbHatch.h"
#include "platform/arx/AcDbLine.h"
#include "platform/arx/AcDbPoint.h"
#include "platform/arx/AcDbPolyline.h"
#include "platform/arx/AcDbRasterImage.h"
#include "platform/base/NumberText.h"
#include "platform/base/Unicode.h"

#include <QDir>
#include <QFile>

#include <cmath>

#include <unistd.h>

namespace {

using EntityPointer = std::unique_ptr<AcDbEntity>;

VertexType vertexTypeOf(int flags)
{
    for (const VertexType type :
         {VertexType::kSplineControl, VertexType::kSplineFit, VertexType::kCurveFit}) {
        if (flags & static_cast<int>(type))
            return type;
    }
    return VertexType::kSimple;
}

PolylineFit fitOf(int flags, int curveType)
{
    if (flags & kPolylineSplineFit)
        return curveType == 5 ? PolylineFit::kQuadraticSpline : PolylineFit::kCubicSpline;
    return flags & kPolylineCurveFit ? PolylineFit::kCurve : PolylineFit::kSimple;
}

CadPoint scaled(const CadPoint& vector, double factor)
{
    return {vector[0] * factor, vector[1] * factor, vector[2] * factor};
}

/// A function per kind of record. Those for entities answer null for a form the database cannot hold.
class DxfReader {
public:
    DxfReader(std::string_view content, const QDir& folder) : in_(content), folder_(folder) {}

    ParsedDrawing read()
    {
        std::string_view section;
        for (in_.advance(); in_.type() != "EOF"; in_.advance()) {
            if (in_.type() == "SECTION")
                section = readSectionStart();
            else if (in_.type() == "ENDSEC")
                section = {};
            else if (section == "TABLES" && in_.type() == "LAYER")
                readLayer();
            else if (section == "ENTITIES")
                readEntityOrPart();
            else if (section == "OBJECTS" && in_.type() == "DICTIONARY")
                readDictionary();
            else if (section == "OBJECTS" && in_.type() == "IMAGEDEF")
                readImageDefinition();
        }
        return std::move(drawing_);
    }

private:
    /// The header's variables are groups of this record.
    std::string_view readSectionStart()
    {
        std::string_view variable;
        for (const DxfGroup& group : in_.groups()) {
            if (std::exchange(variable, group.value) == "$ACADVER")
                in_.setVersion(group.value);
        }
        return in_.word(2);
    }

    /// The layers of referenced drawings have a '|' in their names.
    const QString& layerName(int code)
    {
        const auto [entry, isNew] = layerNames_.try_emplace(in_.word(code));
        if (isNew) {
            entry->second = in_.text(code);
            std::ranges::replace_if(entry->second, AcDbLayerTableRecord::isForbiddenInName, u'_');
        }
        return entry->second;
    }

    void readLayer()
    {
        auto layer = std::make_unique<AcDbLayerTableRecord>(layerName(2));
        const int flags = in_.integer(70);
        const int color = std::max(in_.integer(62), -kColorByLayer);
        layer->setColorIndex(std::abs(color));
        layer->off = color < 0;
        layer->frozen = flags & AcDbLayerTableRecord::kFrozen;
        layer->frozenInNewViewports = flags & AcDbLayerTableRecord::kFrozenInNewViewports;
        layer->locked = flags & AcDbLayerTableRecord::kLocked;
        drawing_.layers.push_back(std::move(layer));
    }

    void readEntityOrPart()
    {
        const std::string_view type = in_.type();
        if (type == "VERTEX" && openPolyline_)
            readVertex();
        if (type == "VERTEX" || type == "ATTRIB" || type == "SEQEND")
            return;

        openPolyline_ = nullptr;
        const bool inPaperSpace = in_.integer(67) == 1;
        EntityPointer entity = inPaperSpace ? nullptr : readEntity(type);
        if (!entity) {
            ++drawing_.skipped[fromUtf8(type)];
            return;
        }
        entity->setColorIndex(in_.integer(62, kColorByLayer));
        drawing_.entities.push_back({std::move(entity), layerName(8)});
    }

    EntityPointer readEntity(std::string_view type)
    {
        if (type == "POINT")
            return std::make_unique<AcDbPoint>(in_.point(10));
        if (type == "LINE")
            return std::make_unique<AcDbLine>(in_.point(10), in_.point(11));
        if (type == "3DFACE")
            return readFace();
        if (type == "LWPOLYLINE")
            return readLightweightPolyline();
        if (type == "POLYLINE")
            return readHeavyPolyline();
        if (type == "HATCH")
            return readHatch();
        return type == "IMAGE" ? readImage() : nullptr;
    }

    /// A flat entity has coordinates of its own plane. False unless that is level; a mirrored entity is seen
    /// from below, which turns its X, its elevation and its arcs around.
    bool readPlane()
    {
        constexpr double kTolerance = 1e-9;
        const CadPoint normal = in_.point(210, {0.0, 0.0, 1.0});
        side_ = normal[2] < 0 ? -1.0 : 1.0;
        return std::hypot(normal[0], normal[1]) < kTolerance;
    }

    EntityPointer readFace() const
    {
        const CadPoint third = in_.point(12);
        auto face = std::make_unique<AcDbFace>(in_.point(10), in_.point(11), third,
                                               in_.find(13) ? in_.point(13) : third);
        face->hiddenEdges = in_.integer(70);
        return face;
    }

    EntityPointer readLightweightPolyline()
    {
        if (!readPlane())
            return nullptr;
        const double width = in_.real(43) > 0 ? in_.real(43) : -1.0;
        std::vector<PolylineVertex> vertices;
        for (const DxfGroup& group : in_.groups()) {
            if (group.code == 10)
                vertices.push_back({.startWidth = width, .endWidth = width});
            if (!vertices.empty())
                readVertexGroup(group, vertices.back());
        }

        auto polyline = std::make_unique<AcDbPolyline>(vertices.size());
        for (const PolylineVertex& vertex : vertices) {
            polyline->addVertexAt(polyline->numVerts(), {vertex.position[0], vertex.position[1]},
                                  vertex.bulge, vertex.startWidth, vertex.endWidth);
        }
        polyline->elevation = side_ * in_.real(38);
        polyline->setClosed(in_.integer(70) & kPolylineClosed);
        polyline->linetypeGeneration = in_.integer(70) & kPolylineLinetypeGeneration;
        return polyline;
    }

    void readVertexGroup(const DxfGroup& group, PolylineVertex& vertex) const
    {
        if (group.code == 10)
            vertex.position[0] = side_ * group.real();
        else if (group.code == 20)
            vertex.position[1] = group.real();
        else if (group.code == 30)
            vertex.position[2] = group.real();
        else if (group.code == 40)
            vertex.startWidth = group.real();
        else if (group.code == 41)
            vertex.endWidth = group.real();
        else if (group.code == 42)
            vertex.bulge = side_ * group.real();
    }

    EntityPointer readHeavyPolyline()
    {
        constexpr int kMeshes = 16 | 64;
        const int flags = in_.integer(70);
        std::unique_ptr<HeavyPolyline> polyline;
        if (flags & kPolyline3d) {
            side_ = 1.0;
            polyline = std::make_unique<AcDb3dPolyline>();
        } else if (!(flags & kMeshes) && readPlane()) {
            auto level = std::make_unique<AcDb2dPolyline>();
            level->elevation = side_ * in_.real(30);
            level->linetypeGeneration = flags & kPolylineLinetypeGeneration;
            polyline = std::move(level);
        } else {
            return nullptr;
        }
        polyline->fit = fitOf(flags, in_.integer(75));
        if (flags & kPolylineClosed)
            polyline->makeClosed();
        openPolyline_ = polyline.get();
        return polyline;
    }

    void readVertex()
    {
        PolylineVertex vertex{.type = vertexTypeOf(in_.integer(70))};
        for (const DxfGroup& group : in_.groups())
            readVertexGroup(group, vertex);
        openPolyline_->vertices.push_back(vertex);
    }

    EntityPointer readHatch()
    {
        constexpr int kPolylineLoop = 2;
        const bool solid = in_.integer(70) == 1;
        if (!solid || !readPlane())
            return nullptr;
        auto hatch = std::make_unique<AcDbHatch>();
        hatch->elevation = side_ * in_.real(30);
        // Groups 10 and 20 also occur before the first loop and after group 75, which follows the last.
        for (const DxfGroup& group : in_.groups()) {
            if (group.code == 75)
                break;
            if ((group.code == 92 && !(group.integer() & kPolylineLoop)) ||
                (group.code == 42 && group.real() != 0))
                return nullptr;
            if (group.code == 92)
                hatch->loops.emplace_back();
            else if (group.code == 10 && !hatch->loops.empty())
                hatch->loops.back().push_back({side_ * group.real(), 0.0});
            else if (group.code == 20 && !hatch->loops.empty() && !hatch->loops.back().empty())
                hatch->loops.back().back()[1] = group.real();
        }
        return hatch;
    }

    EntityPointer readImage()
    {
        auto image = std::make_unique<AcDbRasterImage>();
        const CadPoint pixels = in_.point(13);
        if (!image->setOrientation(in_.point(10), scaled(in_.point(11), pixels[0]),
                                   scaled(in_.point(12), pixels[1])))
            return nullptr;
        image->displayOptions = in_.integer(70, image->displayOptions);
        drawing_.definitionOfImage[image.get()] = in_.word(340);
        return image;
    }

    void readDictionary()
    {
        std::string_view name;
        for (const DxfGroup& group : in_.groups()) {
            if (group.code == 3)
                name = group.value;
            else if (group.code == 350 || group.code == 360)
                drawing_.objectNames[group.value] = in_.decode(name);
            drawing_.hasImageDictionary |= name == "ACAD_IMAGE_DICT";
        }
    }

    void readImageDefinition()
    {
        const auto pixels = [this](int code) {
            return static_cast<int>(std::clamp(in_.real(code), 0.0, 1e9));
        };
        // A relative path starts at the drawing.
        const QString path = in_.text(1);
        const QString found = !path.isEmpty() && folder_.exists(path) ? folder_.absoluteFilePath(path) : path;
        drawing_.imageDefinitions.push_back(
            {in_.word(5), std::make_unique<AcDbRasterImageDef>(found, QSize(pixels(10), pixels(20)))});
    }

    DxfInput in_;
    QDir folder_;
    ParsedDrawing drawing_;
    std::unordered_map<std::string_view, QString> layerNames_;
    /// The polyline that VERTEX records belong to.
    HeavyPolyline* openPolyline_ = nullptr;
    /// 1 when the current entity is seen from above, -1 from below.
    double side_ = 1.0;
};

/// A drawing takes a few times the memory of its file; what is read must leave room for it and for the rest.
qint64 largestDrawingFile()
{
    constexpr qint64 kShareOfMemory = 8;
    return qint64{sysconf(_SC_PHYS_PAGES)} * sysconf(_SC_PAGE_SIZE) / kShareOfMemory;
}

} // namespace

SkippedEntities openDxf(const QString& path)
{
    // A device or a pipe never ends, and reading a folder fails only after it has been opened.
    const QFileInfo info(path);
    if (info.isDir())
        throw DxfError("it is a folder");
    if (info.exists() && !info.isFile())
        throw DxfError("it is not a regular file");
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw DxfError(toUtf8(file.errorString()));

    // The records point into the text, so the whole file is held while the drawing is read.
    const qint64 limit = largestDrawingFile();
    const QByteArray content = file.size() <= limit ? file.readAll() : QByteArray();
    if (file.size() > limit || content.size() > limit)
        throw DxfError(formatUtf8("it holds more than the %lld MB that this computer can open",
                                  static_cast<long long>(limit >> 20)));
    if (file.error() != QFile::NoError)
        throw DxfError(toUtf8(file.errorString()));
    const std::string_view text(content.constData(), static_cast<std::size_t>(content.size()));

    ParsedDrawing drawing = DxfReader(text, QFileInfo(path).absoluteDir()).read();
    drawing.install();
    return drawing.skipped;
}
