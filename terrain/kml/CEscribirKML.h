#pragma once

#include "core/base/Progress.h"
#include "core/base/XmlLineWriter.h"
#include "core/geometry/CGeoUTM.h"
#include "core/geometry/CGeometria.h"

#include <optional>
#include <string>

class CDefectoMDT;
class CMDT;

/// Writes the terrain model as a KML 2.2 document of its contour lines, its triangles or its points, and
/// packs that into a KMZ archive with the zip archiver. Positions are the model's UTM coordinates, in the
/// zone and on the ellipsoid of its configuration, plus the offsets of the options.
///
/// The document is the KMZ's path with ".kml" for its suffix. It is written line by line and replaces an
/// older one only once complete; the KMZ is replaced only when the archiver succeeded.
class CEscribirKML {
public:
    explicit CEscribirKML(const CMDT* _mdt);
    virtual ~CEscribirKML();

    // Each writes the KMZ in the `fichero` of its option record in `dft`, with the refreshed box of the
    // model. False, with a message on the command line, when the model has no data of the form or when the
    // document or the archive could not be written. `progress` may be null.

    bool EscribirCurvasDeNivel(const CDefectoMDT* dft, Progress* progress = nullptr);
    bool EscribirTriangulacion(const CDefectoMDT* dft, Progress* progress = nullptr);
    bool EscribirPuntos(const CDefectoMDT* dft, Progress* progress = nullptr);

    /// Packs the document of the KMZ `Nombre` into it, as its only member, and then deletes the document
    /// when `borrarKML` is set. False when the archiver cannot be found, cannot start or fails: the document
    /// then stays, and so does an older KMZ.
    bool ConvertirKMZ(const QString& Nombre, bool borrarKML);

    /// The document of the KMZ `Nombre`: its file name's last suffix replaced by ".kml", or ".kml" appended
    /// to a name without one. A KMZ named ".kml" keeps its name and gets a second ".kml", so that packing
    /// never overwrites the document. Empty for an empty path.
    static QString DameNombreKML(const QString& Nombre);

private:
    struct Offsets {
        double sumaX, sumaY, sumaZ, escalaZ;
    };

    bool AbrirDocumento(const QString& kmz, const QString& resumen);
    void EscribirVista(double sumaZ);
    void EscribirLineaPosicion(const Point3& punto, double z, const Offsets& offsets);
    void EscribirLineaPosicion(double longitud, double latitud, double z);
    std::int16_t huso() const;
    bool CerrarDocumento(const QString& kmz, bool borrarKML, Progress* progress, QString& texto);
    QString Resumen(const QString& etiqueta, int cuantos, const Offsets& offsets) const;

    void EscribirEstilosCurvas(const CDefectoMDT& dft);
    void EscribirEstilosTriangulos(const CDefectoMDT& dft);
    void EscribirEstilosPuntos(const CDefectoMDT& dft);
    void EscribirPlacemarksCurvas(const CDefectoMDT& dft, Progress* progress);
    void EscribirPlacemarksTriangulos(const CDefectoMDT& dft, Progress* progress);
    void EscribirPlacemarksPuntos(const CDefectoMDT& dft, Progress* progress);

    std::optional<XmlLineWriter> fichero; ///< The document, open only during one write.
    std::string linea;                    ///< A position line being made.
    const CMDT* mdt;
    CGeometria geometria;
    CGeoUTM geoUTM;
};
