/*
 * Turns square height tiles of one degree into patches of samples, in two passes run by a `Load`
 * that lives for one call. The local pass reads the tiles under the requested box and notes their
 * titles; the download pass then fetches, unpacks and reads those that the server's list offers
 * and the first pass did not note. Both passes end in the same reading step, which shares one band
 * buffer and appends a patch to the loader only once it is complete. The first failure ends the
 * run.
 */
#include "terrain/tiles/CMalla.h"

#include "core/settings/CDirIni.h"
#include "platform/arx/CommandLine.h"
#include "platform/base/HugePages.h"
#include "terrain/tiles/CInternet.h"
#include "terrain/tiles/TileArchive.h"
#include "terrain/tiles/TileProgress.h"
#include "terrain/tiles/TileSquare.h"

#include <QDir>

#include <cmath>
#include <fcntl.h>
#include <new>

namespace {

/// What an archive may hold beyond an uncompressed tile: its headers and a few notes.
constexpr qint64 kArchiveAllowance = 1024 * 1024;

QSet<QString> parseTileList(std::string_view text)
{
    constexpr std::size_t shortestName = 8;
    // The explicit length keeps the leading NUL, at which a plain literal would end.
    constexpr std::string_view separators("\0\n\r\f", 4);

    QSet<QString> names;
    for (std::size_t start = 0;;) {
        const std::size_t end = text.find('\r', start);
        // Text after the last CR is ignored: "N42W004.hgt.zip", CR, LF, "N42W005" gives one name.
        // When only separators follow a name, `start` becomes npos, the next search finds nothing
        // and the loop ends here too.
        if (end == text.npos || end - start < shortestName)
            return names;
        names.insert(fromNarrow(text.substr(start, end - start)));
        start = text.find_first_not_of(separators, end);
    }
}

bool canEnter(const QString& folder)
{
    const QFileInfo info(folder);
    // On a folder, the execute permission is what allows the files inside to be reached.
    return info.isDir() && info.isExecutable();
}

} // namespace

/// One run of LeerDatos().
class CMalla::Load {
public:
    Load(CMalla& loader, const _DEFECTODATOSTOPOGRAFICOS& request, const _DEFECTODIRDATOSTOPOGRAFICOS& places,
         Progress* window)
        : loader_(loader), request_(request), byQuadrant_(loader.formato == kFormatSRTM3),
          folder_((byQuadrant_ ? places.dirSRTM3 : places.dirSRTM1).toQString()),
          server_((byQuadrant_ ? places.urlSRTM3 : places.urlSRTM1).toQString()),
          tileBytes_(qint64{2} * loader.nfilas * loader.ncolumnas), progress_(window)
    {
    }

    Result run();

private:
    Result readLocalTiles();
    Result readFolder(const QDir& folder);
    Result fetchMissingTiles();
    Result fetchTile(TileSquare square);
    Result readTile(TileSquare square, const QString& path, const QString& shownAs);
    void askForTile(QFile& file) const;
    bool fill(_MGRID& patch, QFile& file);
    qint64 bandBytes() const { return qint64{2} * std::min(kBandRows, loader_.nfilas) * loader_.ncolumnas; }

    /// Rows read at a time: their samples for all columns fit the processor's cache.
    static constexpr int kBandRows = 128;

    CMalla& loader_;
    const _DEFECTODATOSTOPOGRAFICOS& request_;
    const bool byQuadrant_; ///< SRTM3 tiles and archives lie in sub-folders, here and on the server.
    const QString folder_;
    const QString server_;
    const qint64 tileBytes_;
    TileProgress progress_;
    std::unique_ptr<char[]> buffer_;
    // Titles taken from the folders in this run, which the download pass leaves out.
    QSet<QString> localTitles_;
};

CMalla::Result CMalla::Load::run()
{
    if (!loader_.hasTiles())
        return Done;
    if (QDir::isRelativePath(folder_) && QDir::currentPath().isEmpty())
        return NoWorkingFolder;

    progress_.startLocalPass(folder_);
    // One buffer serves every tile of both passes, so it must exist before the first tile is read.
    // For SRTM3 it takes 2 * 128 * 1201 = 307,456 bytes.
    buffer_ = makeLargeArray<char>(std::size_t(bandBytes()));
    if (!buffer_)
        return NoMemoryForBuffer;
    const Result result = readLocalTiles();
    // Downloads start only after a local pass without failure, and only if the request asks for
    // them.
    return result == Done && request_.descargarParches ? fetchMissingTiles() : result;
}

CMalla::Result CMalla::Load::readLocalTiles()
{
    if (!canEnter(folder_))
        return NoTileFolder;
    for (const char* quadrant : {"N/E", "N/W", "S/E", "S/W"}) {
        // A missing quadrant marks a folder that holds its tiles directly.
        const QString subFolder = QDir(folder_).filePath(quadrant);
        // The loop reaches its end only when all four quadrants can be entered; the first that
        // cannot hands over to the folder itself, and the patches read until then stay.
        if (!canEnter(subFolder))
            return readFolder(folder_);
        if (const Result result = readFolder(subFolder); result != Done)
            return result;
    }
    return Done;
}

CMalla::Result CMalla::Load::readFolder(const QDir& folder)
{
    for (const QString& name : folder.entryList({"*.hgt"}, QDir::Files | QDir::System, QDir::Name)) {
        const QString title = QFileInfo(name).completeBaseName();
        const std::optional<TileSquare> square = TileSquare::fromTitle(title);
        // Files whose name gives no square, or whose square lies outside the box, are passed over
        // without an error.
        if (!square || !square->overlaps(request_))
            continue;
        progress_.localFile(name);
        // A square that already has a patch is not read again, whichever folder holds the second
        // copy.
        if (loader_.ExisteParche(square->west, square->south))
            continue;
        localTitles_.insert(title);
        if (const Result result = readTile(*square, folder.filePath(name), name); result != Done)
            return result;
    }
    return Done;
}

// Names are built from the squares and only looked up in the list, so nothing the list holds ever reaches a
// path, an address or an argument.
CMalla::Result CMalla::Load::fetchMissingTiles()
{
    progress_.startDownloadPass();
    for (const TileSquare square : TileSquare::under(request_)) {
        const QString title = square.title();
        // The list holds archive names and the local set bare titles, so "N42W004" is looked up as
        // "N42W004.hgt.zip" in the first and as it stands in the second.
        if (!loader_.ExisteArchivoInternet(title + ".hgt.zip") || localTitles_.contains(title))
            continue;
        if (const Result result = fetchTile(square); result != Done)
            return result;
    }
    return Done;
}

// Archives are kept under "zip/" and the unpacked tile goes where the local pass looks, so a later
// load finds it without a download. For SRTM1, "zip/N42W004.hgt.zip" becomes "N42W004.hgt"
// directly in the tile folder.
CMalla::Result CMalla::Load::fetchTile(TileSquare square)
{
    const QString tile = square.title() + ".hgt";
    const QString archive = tile + ".zip";
    const QString tileFolder = byQuadrant_ ? square.quadrant() + '/' : QString();
    const QString archiveFolder = "zip/" + tileFolder;
    const QDir root(folder_);

    progress_.fetchedFile(tile);
    // Compression can hardly make a tile larger than its own bytes, so the tile size plus the
    // allowance bounds the download.
    const CInternet internet(tileBytes_ + kArchiveAllowance);
    if (internet.GetFile(server_ + '/' + archiveFolder, root.filePath(archiveFolder), archive, true) !=
        CInternet::Saved)
        return DownloadFailed;

    const QString tilePath = root.filePath(tileFolder + tile);
    if (!unpackTile(root.filePath(archiveFolder + archive), tilePath, tileBytes_))
        return CannotOpenTile;
    progress_.showCounts(0);
    return readTile(square, tilePath, tilePath);
}

CMalla::Result CMalla::Load::readTile(TileSquare square, const QString& path, const QString& shownAs)
{
    // Opened first, so that the disk reads while the samples' memory is prepared; a file that cannot be
    // opened still counts only after the memory.
    QFile file(path);
    const bool opened = file.open(QIODevice::ReadOnly | QIODevice::Unbuffered);
    if (opened)
        askForTile(file);

    std::unique_ptr<_MGRID> patch(new (std::nothrow) _MGRID);
    if (!patch)
        return NoMemoryForPatch;
    patch->xMin = square.west;
    patch->yMin = square.south;
    patch->xMax = square.west + 1;
    patch->yMax = square.south + 1;
    patch->fichero = shownAs;
    patch->paso = request_.step();
    // Both outer rows are counted when the step divides evenly: 1201 rows at step 3 give 1200 / 3
    // + 1 = 401. At step 7 the division rounds down and gives 172.
    patch->nfilas = (loader_.nfilas - 1) / patch->paso + 1;
    patch->ncolumnas = (loader_.ncolumnas - 1) / patch->paso + 1;
    patch->puntos = makeLargeArray<_MPUNTO>(std::size_t(patch->sampleCount()));
    if (!patch->puntos)
        return NoMemoryForSamples;

    if (!opened)
        return CannotOpenTile;
    // A longer file is accepted, but only its first `tileBytes_` bytes are read.
    if (file.size() < tileBytes_)
        return TileTooShort;
    if (!fill(*patch, file))
        return TileTooShort;
    // Ownership passes to the list only here; any earlier return frees the unfinished patch.
    loader_.parches_.append(std::move(patch));
    return Done;
}

void CMalla::Load::askForTile(QFile& file) const
{
    // The system takes a request for a few megabytes at most, so the whole tile is asked for in pieces.
    constexpr qint64 kRequest = qint64{4} << 20;
    // An SRTM1 tile takes seven requests, the last one shorter, and an SRTM3 tile one. They are
    // only advice to the system, so their result is not checked.
    for (qint64 offset = 0; offset < tileBytes_; offset += kRequest)
        posix_fadvise(file.handle(), offset, std::min(kRequest, tileBytes_ - offset), POSIX_FADV_WILLNEED);
}

/// Band after band of rows, so that the disk reads the next while the samples of one are taken, and no copy
/// of the whole file is made.
bool CMalla::Load::fill(_MGRID& patch, QFile& file)
{
    const qint64 rowBytes = qint64{2} * loader_.ncolumnas;
    for (int first = 0; first < loader_.nfilas; first += kBandRows) {
        // The last band is usually shorter: 1201 rows make nine bands of 128 and one of 49.
        const int count = std::min(kBandRows, loader_.nfilas - first);
        if (file.read(buffer_.get(), count * rowBytes) != count * rowBytes)
            return false;
        fillFromRows(patch, {buffer_.get(), first, count, loader_.nfilas, loader_.ncolumnas});
        // The patch takes the rows that lie a multiple of its step north of the southern one.
        const int done = first + count;
        // Rows are counted from the north but the step from the south, so the first row taken may
        // lie below the top. With 1201 rows and step 7 it is row 1200 % 7 = 3, and the first band
        // of 128 yields (127 - 3) / 7 + 1 = 18 rows.
        const int offset = (loader_.nfilas - 1) % patch.paso;
        const std::int64_t rowsTaken = done > offset ? (done - 1 - offset) / patch.paso + 1 : 0;
        progress_.samplesTaken(rowsTaken * patch.ncolumnas);
    }
    progress_.tileDone(patch.sampleCount());
    return true;
}

CMalla::CMalla(int _formato, bool _Geograficas, int _Elipsoide, double _Intervalo, int _nfilas,
               int _ncolumnas)
    : formato(_formato), geograficas(_Geograficas), elipsoide(_Elipsoide), intervalo(_Intervalo),
      nfilas(_nfilas), ncolumnas(_ncolumnas)
{
    // The result is not needed: without a list nothing is offered for download, and local tiles
    // still load.
    LeerFicheroParchesInternetTXT();
}

CMalla::Result CMalla::LeerDatos(const _DEFECTODATOSTOPOGRAFICOS& ddt,
                                 const _DEFECTODIRDATOSTOPOGRAFICOS& dir, Progress* progress)
{
    return Load(*this, ddt, dir, progress).run();
}

std::int64_t CMalla::CuantosPuntosTotal() const
{
    // The sum needs 64 bits: 166 full SRTM1 tiles of 12,967,201 samples already exceed a 32-bit
    // int.
    std::int64_t total = 0;
    for (const _MGRID& patch : parches_)
        total += patch.sampleCount();
    return total;
}

bool CMalla::ExisteParche(double xMin, double yMin) const
{
    // In degrees: enough to absorb rounding, and far less than the one degree between neighbouring
    // corners.
    constexpr double tolerance = 0.0001;
    return std::ranges::any_of(parches_, [&](const _MGRID& patch) {
        return std::abs(patch.xMin - xMin) < tolerance && std::abs(patch.yMin - yMin) < tolerance;
    });
}

bool CMalla::LeerFicheroParchesInternetTXT()
{
    // Cleared first, so that every failure below leaves an empty list instead of the previous one.
    parchesInternet_.clear();
    if (!hasTiles())
        return false;

    QFile file(
        QDir(CDirIni::sharedInstallFolder()).filePath(formato == kFormatSRTM3 ? "SRTM3.TXT" : "SRTM1.TXT"));
    if (!file.exists()) {
        acutPrintf("\nFile not found: %s", qUtf8Printable(file.fileName()));
        return false;
    }
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const std::string text = file.readAll().toStdString();
    // A read that breaks off can still return its first part, which must not pass for the whole
    // list.
    if (file.error() != QFile::NoError)
        return false;
    parchesInternet_ = parseTileList(text);
    return true;
}
