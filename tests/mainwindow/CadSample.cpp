#include "tests/mainwindow/CadSample.h"

#include "core/geometry/CGeoUTM.h"
#include "core/settings/CDefectoSendaro.h"
#include "platform/map/MapWidget.h"
#include "platform/map/tiles/MapProviderTable.h"
#include "tests/mainwindow/SavedFiles.h"
#include "tests/support/MapTiles.h"
#include "tests/terrain/support/SampleTerrain.h"
#include "trail/CLibreriaSendaro.h"
#include "trail/PhotoPaths.h"

#include <QDir>
#include <QFileInfo>
#include <QJsonDocument>
#include <QPainter>
#include <QRegularExpression>

#include <cmath>
#include <numbers>

namespace {

constexpr int kMaxTileZoom = 19;

/// A photo of its own colour with a darker band, so that a picture the wrong way up shows.
void writePhoto(const QString& path, QColor colour)
{
    QImage image(240, 180, QImage::Format_RGB32);
    image.fill(colour);
    QPainter(&image).fillRect(0, 0, 240, 40, colour.darker(250));
    writeFile(path, {});
    EXPECT_TRUE(image.save(path, "jpg"));
}

} // namespace

CadSample::CadSample(const QString& folder) : folder_(folder)
{
    tracks = {{}, {{{40.4185, -3.7040}, 702.0, 690.5}}};
    for (int i = 0; i < 6; ++i) {
        const double lat = 40.4195 + 0.0008 * i + 0.0003 * (i % 2);
        const double lng = -3.7105 + 0.0014 * i;
        tracks[0].push_back({{lat, lng}, 650.0 + 6 * i, 640.25 + 6 * i});
    }
    wayPoints = {{{{40.4205, -3.7080}, 660.0, 651.0}, {{40.4228, -3.7050}, 668.0, 659.0}},
                 {{{40.4190, -3.7033}, 705.0, 694.0}}};
    const QColor colours[] = {QColor(200, 60, 40), QColor(40, 150, 70), QColor(60, 90, 210)};
    for (int i = 0; i < 3; ++i) {
        photos << QDir(folder).filePath(QString("photos/IMG_%1.jpg").arg(i + 1));
        writePhoto(photos.last(), colours[i]);
    }

    // The tiles of a view larger than any map window of the tests, at both zoom levels they use.
    const MapProvider local = MapProvider::localFolder(QDir(folder).filePath("tiles"), kMaxTileZoom);
    MapWidget map;
    map.SetProvider(local);
    map.resize(2400, 1800);
    map.SetPosition(kCentre);
    for (const int zoom : {15, 16}) {
        map.SetZoom(zoom);
        makeTilesOfView(QDir(folder).filePath("tiles"), map);
    }
    writeFile(MapProviderTable::userFile(),
              QString(R"({"YahooMapProvider": {"url": "%1"}})").arg(local.urlTemplate).toUtf8());
}

QString CadSample::writeTrailFile(const QString& name, int zoom, int active)
{
    const CGeoUTM utm;
    CLibreriaSendaro library;
    library.configuracion.zoomMapa = zoom;
    library.configuracion.latitudMapa = kCentre.lat;
    library.configuracion.longitudMapa = kCentre.lng;
    library.configuracion.indiceRutaActiva = active;
    const auto place = [&](auto& point, const SamplePoint& sample) {
        point.latitud = sample.at.lat;
        point.longitud = sample.at.lng;
        point.zGPS = sample.zGPS;
        point.zMDT = sample.zMDT;
        std::int16_t zone = 30;
        utm.GeograficasUTM(sample.at.lat, sample.at.lng, point.x, point.y, zone, true);
    };
    ids_.clear();
    for (std::size_t trail = 0; trail < tracks.size(); ++trail) {
        _RUTA* ruta = library.IncluyeDato(library.rutas);
        ids_.push_back(ruta->id);
        ruta->nombre = QString(trail == 0 ? "Ridge" : "Lookout");
        ruta->huso = 30;
        for (const SamplePoint& sample : tracks[trail])
            place(*CLibreriaSendaro::IncluyeDato(ruta->trackPoints), sample);
        for (const SamplePoint& sample : wayPoints[trail]) {
            _WAYPOINT& point = *CLibreriaSendaro::IncluyeDato(ruta->wayPoints);
            place(point, sample);
            point.nombre = QString("Flag");
        }
    }
    _WAYPOINT& withPhotos = *library.rutas.first()->wayPoints.last();
    for (int slot = 0; slot < photos.size(); ++slot)
        withPhotos.fotos[slot] = thumbnailPathOf(photos[slot]);
    const QString path = QDir(folder_).filePath(name);
    EXPECT_TRUE(library.EscribirFicheroRutas(path));
    return path;
}

bool CadSample::buildModel(CVoronoi& model)
{
    if (!triangulate(model, tileGrid(40, 30, -3.715, 40.412)) || !model.CalcularCurvasDeNivel2(20.0, nullptr))
        return false;
    model.configuracion.huso = 30;
    return !model.curvasNivel.empty();
}

void CadSample::writeModelFile(const QString& trailFile, int trail) const
{
    CVoronoi model;
    ASSERT_TRUE(buildModel(model));
    const QString path =
        QDir(QFileInfo(trailFile).path())
            .filePath(QString("DTMs/%1_%2.mdt").arg(QFileInfo(trailFile).fileName()).arg(ids_[trail]));
    QDir().mkpath(QFileInfo(path).path());
    ASSERT_TRUE(model.EscribirArchivoMDT(path, nullptr));
}

void CadSample::writeSettings(const QString& trailFile, bool modelShown) const
{
    changeSettings([&](CDefectoSendaro& settings) {
        settings.proveedorMapa = kProvider;
        settings.ficheroRutas = trailFile;
        settings.dirDatos = QFileInfo(trailFile).path();
        settings.dirImagenes = imagesFolder();
        settings.ventanaPrincipal = {10, 10, 1210, 910};
        settings.posicionDivision = 850;
        settings.sumaCotaCartesianas = kOffset;
        settings.verDatosMDT = modelShown;
    });
}

QString CadSample::imagesFolder() const
{
    const QString folder = QDir(folder_).filePath("images");
    QDir().mkpath(folder);
    return folder;
}

ReadDrawing ReadDrawing::read(const QString& dxf)
{
    const QByteArray json =
        runTool("/usr/bin/python3", {sourcePath("tests/mainwindow/dump_drawing.py"), dxf});
    const QJsonObject all = QJsonDocument::fromJson(json).object();
    ReadDrawing drawing{all["layers"].toObject(), {}, all["definitions"].toArray()};
    for (const QJsonValue entity : all["entities"].toArray())
        drawing.entities.push_back(entity.toObject());
    return drawing;
}

std::vector<QJsonObject> ReadDrawing::on(const QString& layer, const QString& type) const
{
    std::vector<QJsonObject> found;
    for (const QJsonObject& entity : entities) {
        if (entity["layer"].toString() == layer && (type.isEmpty() || entity["type"].toString() == type))
            found.push_back(entity);
    }
    return found;
}

int ReadDrawing::count(const QString& type) const
{
    return int(std::ranges::count_if(entities, [&](const QJsonObject& e) { return e["type"] == type; }));
}

std::array<double, 3> vectorOf(const QJsonObject& entity, const char* key)
{
    const QJsonArray values = entity[key].toArray();
    return {values[0].toDouble(), values[1].toDouble(), values[2].toDouble()};
}

std::vector<std::array<double, 3>> pointsOf(const QJsonObject& entity)
{
    std::vector<std::array<double, 3>> points;
    for (const QJsonValue point : entity["points"].toArray()) {
        const QJsonArray xyz = point.toArray();
        points.push_back({xyz[0].toDouble(), xyz[1].toDouble(), xyz[2].toDouble()});
    }
    return points;
}

std::array<double, 2> webMercatorPixel(LatLng position, int zoom)
{
    const double size = 256.0 * std::exp2(zoom);
    const double phi = position.lat * std::numbers::pi / 180.0;
    return {(position.lng + 180.0) / 360.0 * size,
            (1.0 - std::asinh(std::tan(phi)) / std::numbers::pi) / 2.0 * size};
}

std::vector<std::array<double, 2>> cs2csUtm(const std::vector<LatLng>& positions, int zone)
{
    QByteArray input;
    for (const LatLng position : positions)
        input += QString("%1 %2\n").arg(position.lng, 0, 'f', 12).arg(position.lat, 0, 'f', 12).toUtf8();
    const QStringList lines = QString(runTool("/usr/bin/cs2cs",
                                              {"+proj=longlat", "+datum=WGS84", "+to", "+proj=utm",
                                               QString("+zone=%1").arg(zone), "+datum=WGS84", "-f", "%.4f"},
                                              input))
                                  .split('\n', Qt::SkipEmptyParts);
    std::vector<std::array<double, 2>> utm;
    for (const QString& line : lines) {
        const QStringList fields = line.split(QRegularExpression("\\s+"), Qt::SkipEmptyParts);
        utm.push_back({fields.value(0).toDouble(), fields.value(1).toDouble()});
    }
    EXPECT_EQ(utm.size(), positions.size());
    return utm;
}

double geodMetresPerPixel(LatLng position, int zoom)
{
    // The latitude one pixel further north, from the inverse of the formula above.
    const double size = 256.0 * std::exp2(zoom);
    const double y = webMercatorPixel(position, zoom)[1] - 1.0;
    const double north =
        std::atan(std::sinh(std::numbers::pi * (1.0 - 2.0 * y / size))) * 180.0 / std::numbers::pi;
    const QByteArray line = QString("%1 %2 %3 %2\n")
                                .arg(position.lat, 0, 'f', 12)
                                .arg(position.lng, 0, 'f', 12)
                                .arg(north, 0, 'f', 12)
                                .toUtf8();
    const QStringList fields =
        QString(runTool("/usr/bin/geod", {"+ellps=WGS84", "-I", "+units=m", "-f", "%.9f"}, line))
            .split(QRegularExpression("\\s+"), Qt::SkipEmptyParts);
    return fields.value(2).toDouble();
}

int primaryColourIndex(std::uint32_t rgb)
{
    switch (rgb) {
    case 0x0000FF:
        return 1; // red
    case 0x00FF00:
        return 3; // green
    case 0xFF0000:
        return 5; // blue
    default:
        ADD_FAILURE() << "not a primary colour: " << rgb;
        return 0;
    }
}
