#pragma once

#include <QString>

#include <cstdint>
#include <string>

class CDefectoSendaro;
class CLibreriaSendaro;
struct _RUTA;

/// KML's "aabbggrr" of an opacity (0 to 255) and a colour 0x00BBGGRR.
std::string kmlColor(int opacity, std::uint32_t color);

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
