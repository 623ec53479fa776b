// make_sample_trails OUTPUT.trl GPX...
// Imports each GPX file as one trail and writes them all as a trail file, with the map view on the trails.

#include "trail/CLibreriaSendaro.h"

#include <QFile>

#include <cstdio>
#include <span>

namespace {

/// The middle of the box around every track point, at a zoom that shows a few kilometres.
void saveViewOverTrails(CLibreriaSendaro& library)
{
    double south = 90, north = -90, west = 180, east = -180;
    for (const _RUTA& ruta : library.rutas) {
        for (const _TRACKPOINT& point : ruta.trackPoints) {
            south = std::min(south, point.latitud);
            north = std::max(north, point.latitud);
            west = std::min(west, point.longitud);
            east = std::max(east, point.longitud);
        }
    }
    _SENDAROCONFIGURACION& header = library.configuracion;
    header.indiceRutaActiva = 0;
    header.zoomMapa = 14;
    header.latitudMapa = (south + north) / 2;
    header.longitudMapa = (west + east) / 2;
}

} // namespace

int main(int argc, char** argv)
{
    const std::span arguments(argv, argc);
    if (arguments.size() < 3) {
        std::fputs("Usage: make_sample_trails OUTPUT.trl GPX...\n", stderr);
        return 2;
    }
    CLibreriaSendaro library;
    for (const char* gpx : arguments.subspan(2)) {
        if (!library.ImportarFicheroGPX(QFile::decodeName(gpx))) {
            std::fprintf(stderr, "make_sample_trails: cannot read %s\n", gpx);
            return 1;
        }
    }
    saveViewOverTrails(library);
    if (!library.EscribirFicheroRutas(QFile::decodeName(arguments[1]))) {
        std::fprintf(stderr, "make_sample_trails: cannot write %s\n", arguments[1]);
        return 1;
    }
    return 0;
}
