#pragma once

#include "terrain/tiles/CMalla.h"
#include "tests/core/settings/ScopedVariable.h"
#include "tests/support/TestSupport.h"

#include <QDir>

inline _DEFECTODATOSTOPOGRAFICOS box(double west, double south, double east, double north)
{
    return {.xMin = west, .yMin = south, .xMax = east, .yMax = north};
}

/// The height in a row from the north and a column from the west. It is not symmetric, and takes every
/// 16-bit value: the void stands in the north-west corner.
inline int heightAt(int row, int column)
{
    return (row * 7919 + column * 31) % 65536 - 32768;
}

inline QByteArray tileBytes(int side)
{
    QByteArray bytes(qsizetype{2} * side * side, '\0');
    char* out = bytes.data();
    for (int row = 0; row < side; ++row) {
        for (int column = 0; column < side; ++column) {
            *out++ = static_cast<char>(heightAt(row, column) >> 8);
            *out++ = static_cast<char>(heightAt(row, column));
        }
    }
    return bytes;
}

inline testing::AssertionResult holdsTile(const _MGRID* patch, int side, int step = 1)
{
    for (int i = 0; i < patch->ncolumnas; ++i) {
        for (int j = 0; j < patch->nfilas; ++j) {
            const _MPUNTO sample = CMalla::MPunto(patch, i, j);
            if (sample.z != float(heightAt(side - 1 - j * step, i * step)) || sample.marcas != 0)
                return testing::AssertionFailure() << "column " << i << ", row " << j;
        }
    }
    return testing::AssertionSuccess();
}

inline QStringList filesRead(const CMalla& loader)
{
    QStringList files;
    for (const _MGRID* patch = loader.primero(); patch; patch = patch->siguiente)
        files << patch->fichero.toQString();
    return files;
}

struct RecordedProgress : Progress {
    QStringList texts, counts;

    void EscribirTexto(const QString& text) override { texts << text; }
    void EscribirTexto1(const QString& text) override { counts << text; }
};

/// Empty tile lists and tile folders. Tests that are not about the samples use tiles of a few samples a side.
class TileFixture : public testing::Test {
protected:
    static constexpr int kSmall = 11;

    TileFixture()
    {
        for (const char* list : {"SRTM1.TXT", "SRTM3.TXT"})
            writeFile(install.filePath("Talvo/") + list, {});
        srtm1.mkpath("zip");
        for (const QString quadrant : {"N/E", "N/W", "S/E", "S/W"}) {
            srtm3.mkpath(quadrant);
            srtm3.mkpath("zip/" + quadrant);
        }
    }

    static CMalla smallLoader(int format = kFormatSRTM3) { return {format, true, 2, 360.0, kSmall, kSmall}; }

    QTemporaryDir install, root;
    ScopedVariable programFiles{"ProgramFiles", install.path()};
    // Names that a shell or a careless argument list would trip over.
    QDir srtm1{root.filePath("it's \"ñ\" $(x); -y/SRTM1")};
    QDir srtm3{root.filePath("it's \"ñ\" $(x); -y/SRTM3")};
    _DEFECTODIRDATOSTOPOGRAFICOS places{srtm1.path(), srtm3.path(), {}, {}};
    CapturedCommandLine commandLine;
};
