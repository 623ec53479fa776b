#pragma once

#include "core/base/KmlColor.h"

#include <QString>

class CDefectoSendaro;
class CLibreriaSendaro;
struct _RUTA;

/// Writes one trail as a KML 2.2 document: its track, its way points and tables of their photos.
class CEscribirRutaKML {
public:
    // Set both before writing; the writer owns neither.
    const CLibreriaSendaro* lib = nullptr;
    const CDefectoSendaro* dft = nullptr;

    /// Writes to the settings' `kmlFichero` with the settings' styles. A failure leaves the previous file.
    bool EscribirRuta(const _RUTA* ruta) const;

    /// The photo of a thumbnail; see photoPathOf().
    static bool DameNombreOriginal(QString& photo, const QString& thumbnail);
};
