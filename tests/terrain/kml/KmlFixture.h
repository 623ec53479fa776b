/*
 * Provides the model, options, paths and expected-text builders shared by the KML and KMZ tests. A
 * test fills the model, adjusts dft and calls write(), which runs a fresh CEscribirKML, or
 * written(), which also validates and returns the document. position(), view() and head() build
 * the expected fragments from plain numbers, so they know nothing of the options: the caller
 * applies shifts and scales first.
 */
#pragma once

#include "core/geometry/CGeoUTM.h"
#include "platform/base/NumberText.h"
#include "terrain/kml/CDefectoMDT.h"
#include "terrain/kml/CEscribirKML.h"
#include "terrain/model/CMDT.h"
#include "tests/support/TestSupport.h"

#include <QDir>
#include <QTemporaryDir>

constexpr std::int16_t kZone = 30;

/// The progress window, as a list of what it was told.
struct RecordedProgress : Progress {
    // The prefix records which of the two text lines was set, so one list keeps the order across
    // both.
    void EscribirTexto(const QString& text) override { texts.push_back("1: " + text); }
    void EscribirTexto1(const QString& text) override { texts.push_back("2: " + text); }
    QStringList texts;
};

enum class Form { Contours, Triangles, Points };

class KmlExport : public testing::Test {
protected:
    // All three forms write to the same archive path. The ".kml" is kept by default because
    // written() reads it after the export. The interval of 5 and a director at every fifth line
    // make directors of the multiples of 25.
    KmlExport()
    {
        model.configuracion.huso = kZone;
        dft.crearKMLCurvado.fichero = kmz;
        dft.crearKMLTriangulacion.fichero = kmz;
        dft.crearKMLPuntos.fichero = kmz;
        dft.crearKMLCurvado.borrarKML = false;
        dft.crearKMLTriangulacion.borrarKML = false;
        dft.crearKMLPuntos.borrarKML = false;
        dft.equidistancia = 5;
        dft.cadaMaestra = 5;
    }

    /// Three points, the triangle between them, an open contour line at 660 and a ring at 700.
    void buildSmallModel()
    {
        _PUNTOS* a = CMDT::IncluyeDato(model.puntos, 440000.0, 4480000.0, 650.25);
        _PUNTOS* b = CMDT::IncluyeDato(model.puntos, 440100.0, 4480000.0, 655.5);
        _PUNTOS* c = CMDT::IncluyeDato(model.puntos, 440040.0, 4480090.0, 701.0);
        CMDT::IncluyeDato(model.triangulos, CMDT::IncluyeDato(model.lineas, a, b),
                          CMDT::IncluyeDato(model.lineas, a, c), CMDT::IncluyeDato(model.lineas, b, c));
        addContour(660, {{440010, 4480010}, {440050, 4480020}, {440090, 4480005}});
        addContour(700, {{440030, 4480060}, {440050, 4480070}, {440045, 4480080}, {440030, 4480060}});
        // Must follow the last point added. The middle of this model is (440050, 4480045,
        // 675.625), which view() and its callers rely on; the contour lines lie within the extent
        // of the three points and do not move it.
        model.MaximosCoordenadas(&model.puntos, nullptr, &model.curvasNivel);
    }

    void addContour(double level, std::initializer_list<std::array<double, 2>> points)
    {
        // Each point of the line takes the level as its elevation.
        _CURVASNIVEL* line = CMDT::IncluyeDato(model.curvasNivel, level);
        for (const auto& [x, y] : points)
            CMDT::IncluyeDato(line->inicio, x, y, level);
    }

    bool write(Form form, Progress* progress = nullptr)
    {
        CEscribirKML writer(&model);
        switch (form) {
        case Form::Contours:
            return writer.EscribirCurvasDeNivel(&dft, progress);
        case Form::Triangles:
            return writer.EscribirTriangulacion(&dft, progress);
        case Form::Points:
            return writer.EscribirPuntos(&dft, progress);
        }
        // Not reached for the three forms; it gives the function a value on every path.
        return false;
    }

    /// The document with "\n" line ends, once a strict parser has accepted it.
    std::string written(Form form)
    {
        // An ASSERT cannot be used in a function that returns a value, so a failed export is
        // recorded and the steps below still run. They need borrarKML to be off.
        EXPECT_TRUE(write(form));
        runTool("xmllint", {"--noout", kml});
        return readFile(kml).replace("\r\n", "\n").toStdString();
    }

    /// A position line as the document should hold it, converted here on its own.
    std::string position(double x, double y, double z, bool hayford = false) const
    {
        double latitude = 0.0, longitude = 0.0;
        CGeoUTM(hayford).UTMGeograficas(x, y, kZone, latitude, longitude);
        // KML puts the longitude before the latitude. The elevation is printed as given, already
        // scaled and shifted.
        return formatUtf8("%1.16lf,%1.16lf,%1.3lf\n", longitude, latitude, z);
    }

    std::string view(double altitude, bool hayford = false) const
    {
        double latitude = 0.0, longitude = 0.0;
        CGeoUTM(hayford).UTMGeograficas(440050, 4480045, kZone, latitude, longitude);
        return formatUtf8("<LookAt>\n<longitude>%1.6lf</longitude>\n<latitude>%1.6lf</latitude>\n"
                          "<altitude>%1.3lf</altitude>\n<heading>0</heading>\n<tilt>50</tilt>\n"
                          "<range>200.0</range>\n<altitudeMode>absolute</altitudeMode>\n</LookAt>\n",
                          longitude, latitude, altitude);
    }

    // The description goes in as it is, so special characters must already be escaped by the
    // caller.
    std::string head(const std::string& description) const
    {
        return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<kml xmlns=\"http://www.opengis.net/kml/2.2\">\n"
               "<Document>\n<name>" +
               kmzText + "</name>\n<open>0</open>\n<description>" + description + "</description>\n";
    }

    // Members are initialised in order of declaration, so the folder must stand before the paths
    // made from it. The space and the ampersand in the file name test quoting for the archiver and
    // escaping in XML; kmzText is the path as the document shows it.
    QTemporaryDir folder;
    const QString kmz = folder.filePath("terreno & co.kmz");
    const std::string kmzText = toUtf8(folder.filePath("terreno &amp; co.kmz"));
    const QString kml = folder.filePath("terreno & co.kml");
    CMDT model;
    CDefectoMDT dft;
    CapturedCommandLine commandLine;
};

/// Everything in a folder, hidden entries and folders too.
inline QStringList filesIn(const QTemporaryDir& folder)
{
    // Hidden entries and folders count because the archive is packed in a hidden temporary folder
    // beside its target, and a leftover one must show up.
    return QDir(folder.path()).entryList(QDir::Files | QDir::Hidden | QDir::AllDirs | QDir::NoDotAndDotDot);
}
