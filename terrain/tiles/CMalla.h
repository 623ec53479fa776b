#pragma once

#include "core/base/LinkedList.h"
#include "core/base/Progress.h"
#include "terrain/tiles/TilePatch.h"
#include "terrain/tiles/TileRequest.h"

#include <QSet>

/// Loads the height tiles of one format that lie under a box, from the tile folders and then from the server.
class CMalla : public ListLinks<CMalla> {
public:
    enum Result : int {
        Done = 0,
        NoWorkingFolder = 1, ///< Only a relative tile folder needs one.
        NoTileFolder = 2,
        NoMemoryForBuffer = 3,
        NoMemoryForPatch = 4,
        NoMemoryForSamples = 5,
        CannotOpenTile = 6, ///< Also when a fetched archive gave no tile.
        TileTooShort = 7,
        DownloadFailed = 20,
    };

    /// SRTM3 is (1, true, 2, 3.0, 1201, 1201) and SRTM1 (2, true, 2, 1.0, 3601, 3601); any other format loads
    /// nothing. Reads the format's tile list.
    CMalla(int _formato, bool _Geograficas, int _Elipsoide, double _Intervalo, int _nfilas, int _ncolumnas);

    /// Appends a patch for each tile under the box of `ddt`, a request for this loader's format. A failure
    /// stops the load and keeps the patches completed before it. A null `progress` shows nothing.
    Result LeerDatos(const _DEFECTODATOSTOPOGRAFICOS& ddt, const _DEFECTODIRDATOSTOPOGRAFICOS& dir,
                     Progress* progress);

    /// The first patch; the others follow it in the order they were read.
    const _MGRID* primero() const { return parches_.first(); }

    /// The sample in column `_i` from the west and row `_j` from the south, both inside the patch.
    static _MPUNTO MPunto(const _MGRID* Gtr, int _i, int _j)
    {
        return Gtr->puntos[std::size_t(_i) * std::size_t(Gtr->nfilas) + std::size_t(_j)];
    }

    int Cuantos() const { return parches_.size(); }
    std::int64_t CuantosPuntosTotal() const;

    /// Whether a patch has this south-west corner.
    bool ExisteParche(double xMin, double yMin) const;

    /// Frees every patch.
    void LiberarMemoria() { parches_.clear(); }

    /// Reads the names of the archives that the server offers from "SRTM3.TXT" or "SRTM1.TXT" in the shared
    /// install folder: one per line, each ended by CR, up to the first line of fewer than 8 characters.
    bool LeerFicheroParchesInternetTXT();

    /// Whether the tile list holds exactly this name, such as "N42W004.hgt.zip".
    bool ExisteArchivoInternet(const QString& fileName) const { return parchesInternet_.contains(fileName); }

    const int formato;
    const bool geograficas;
    const int elipsoide;
    const double intervalo; ///< Seconds of arc between the samples of a tile.
    const int nfilas;       ///< Of a tile file.
    const int ncolumnas;

private:
    class Load;

    bool hasTiles() const { return formato == kFormatSRTM3 || formato == kFormatSRTM1; }

    LinkedList<_MGRID> parches_;
    QSet<QString> parchesInternet_;
};
