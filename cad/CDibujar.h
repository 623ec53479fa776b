#pragma once

#include "core/base/Progress.h"
#include "platform/arx/ObjectId.h"
#include "terrain/model/TerrainRecords.h"

#include <QString>

#include <array>
#include <cstdint>

/// Writes the program's geometry into model space of the current drawing. Each call locks the document and
/// opens model space once, however many entities it writes, and keeps nothing afterwards. Layers must exist
/// (CCapas::CrearCapa); a `Progress*` may be null. Z is multiplied by `escalaZ`; X and Y are written as
/// given. Failures are told on the command line.
class CDibujar {
public:
    /// The 2D elevation that stands for "at the elevation of the polyline's first point".
    static constexpr double kCotaPrimerPunto = 1000000.0;

    CDibujar() = default;
    virtual ~CDibujar() = default;
    Q_DISABLE_COPY_MOVE(CDibujar)

    /// Returns the id of the last entity written: null when there was none.
    ObjectId DibujarGrupoPuntos(const LinkedList<_PUNTOS>& puntos, const QString& capa, double escalaZ,
                                Progress* progress);
    /// Skips an edge whose ends are equal in X, Y and Z.
    ObjectId DibujarGrupoLineas(const LinkedList<_LINEAS>& lineas, const QString& capa, double escalaZ,
                                Progress* progress);
    ObjectId DibujarGrupoCaras3D(const LinkedList<_TRIANGULOS>& triangulos, const QString& capa,
                                 double escalaZ, Progress* progress);

    /// Lightweight polylines at their level; a line at a multiple of `directoras` equidistances goes to the
    /// director layer. A line whose last point returns to its first is closed instead.
    bool DibujarCURVASNIVEL(const LinkedList<_CURVASNIVEL>& curvas, double equidistancia, int directoras,
                            const QString& capaNormal, const QString& capaDirectora, double escalaZ,
                            Progress* progress);

    /// 3D polylines through the points, or level ones at `cota2D` (see kCotaPrimerPunto). Records of fewer
    /// than two points are skipped.
    bool DibujarCONTORNOS(const LinkedList<_CONTORNOS>& contornos, const QString& capa, bool en3D,
                          double cota2D, double escalaZ);

    /// One solid hatch at elevation 0 with an outer loop per record: the plan points less `origen` (none: the
    /// drawing's origin), times `factor`. `color` is 0x00BBGGRR, drawn with the nearest colour index.
    ObjectId DibujarHatch(const LinkedList<_CONTORNOS>& contornos, std::uint32_t color, const QString& capa,
                          const Point3* origen, double factor);

    /// Places a picture file with its lower left corner at `origen`: `u` is its bottom edge and `v` its left
    /// edge. When u[0] or v[1] is 0 it follows from the other and the picture's aspect, and is returned. The
    /// definition is kept in the drawing's image dictionary under `nombre`; one already there is used as it
    /// is. A picture that cannot be read, or a frame without an area, leaves the drawing as it was.
    bool InsertImage(const QString& path, const QString& nombre, const Point3& origen,
                     std::array<double, 2>& u, std::array<double, 2>& v, const QString& capa);

    /// Types a command text, as in "_zoom _e "; it runs once the current command has returned.
    bool Orden(const QString& texto);
};
