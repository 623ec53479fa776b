/*
 * Exports contour lines, triangles and points through CEscribirKML and checks the KML text, the
 * progress and error messages, and the files left behind. Each test fills the fixture's model,
 * sets options in dft and then calls write() for the result alone or written() for the document
 * text. The "InFull" tests compare whole documents, so a change to any line of the output shows up
 * there; the others look for fragments or reduce the document with placemarks(). Options are set
 * again between exports of one test, and each export replaces the document of the one before.
 */
#include "tests/core/language/LoadedLanguage.h"
#include "tests/terrain/kml/KmlFixture.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <cmath>
#include <functional>

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

namespace {

/// The names of the placemarks and their styles, in document order.
QStringList placemarks(const std::string& document)
{
    // The lazy group skips whole lines up to the nearest styleUrl, so a name is paired with the
    // style of its own placemark. Placemarks without a name line directly after the opening tag,
    // as triangles and points are written, do not match.
    static const QRegularExpression placemark(
        "<Placemark>\n<name>([^<]*)</name>\n(?:.*\n)*?<styleUrl>#(\\w+)</styleUrl>");
    QStringList found;
    for (const QRegularExpressionMatch& match : placemark.globalMatch(QString::fromStdString(document)))
        found << match.captured(1) + ' ' + match.captured(2);
    return found;
}

} // namespace

TEST_F(KmlExport, ContourLinesInFull)
{
    // Stays in force until the test ends, so the export runs under it; the numbers must still come
    // out with a decimal point.
    const DecimalCommaLocale locale;
    buildSmallModel();
    _DEFECTOCREARKMLCURVADO& o = dft.crearKMLCurvado;
    o.sumaX = 10;
    o.sumaY = -20;
    o.sumaZ = 2.5;
    o.escalaZ = 2;
    o.describirNormal = true;
    dft.capaCurvado = QString("CURVAS Ñ&");
    dft.capaMaestras = QString("MAESTRAS");

    // The elevation is scaled first and shifted afterwards: 660 * 2 + 2.5 = 1322.5 and 700 * 2 +
    // 2.5 = 1402.5. The camera altitude takes the shift but not the scale, 675.625 + 2.5, and
    // names and descriptions show the unscaled level. The ring already ends on its first point,
    // and that position is written once more after it.
    const std::string expected =
        head("\nNúmero de curvas= 2\ndX= 10.000 dY= -20.000 dZ= 2.500\nHuso= 30") + view(675.625 + 2.5) +
        "<Style id=\"Curves\">\n<LineStyle>\n<color>7f00ffff</color>\n<width>1</width>\n</LineStyle>\n"
        "</Style>\n"
        "<Style id=\"Directors\">\n<LineStyle>\n<color>7f004080</color>\n<width>3</width>\n</LineStyle>\n"
        "</Style>\n"
        "<Placemark>\n<name>660.000 + 2.500</name>\n<visibility>1</visibility>\n"
        "<description>CURVAS Ñ&amp;: 660.000 + 2.500</description>\n<styleUrl>#Curves</styleUrl>\n"
        "<LineString>\n<tessellate>1</tessellate>\n<altitudeMode>absolute</altitudeMode>\n<coordinates>\n" +
        position(440020, 4479990, 1322.5) + position(440060, 4480000, 1322.5) +
        position(440100, 4479985, 1322.5) +
        "</coordinates>\n</LineString>\n</Placemark>\n"
        "<Placemark>\n<name>700.000 + 2.500</name>\n<visibility>1</visibility>\n"
        "<description>MAESTRAS: 700.000 + 2.500</description>\n<styleUrl>#Directors</styleUrl>\n"
        "<LineString>\n<tessellate>1</tessellate>\n<altitudeMode>absolute</altitudeMode>\n<coordinates>\n" +
        position(440040, 4480040, 1402.5) + position(440060, 4480050, 1402.5) +
        position(440055, 4480060, 1402.5) + position(440040, 4480040, 1402.5) +
        position(440040, 4480040, 1402.5) +
        "</coordinates>\n</LineString>\n</Placemark>\n</Document>\n</kml>\n";
    EXPECT_EQ(written(Form::Contours), expected);
    // written() turns "\r\n" into "\n", so the line ends on disk have to be checked on the raw
    // file.
    EXPECT_TRUE(readFile(kml).startsWith("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<kml "));
}

TEST_F(KmlExport, ContourNamesAndDescriptionsFollowTheOptions)
{
    buildSmallModel();
    _DEFECTOCREARKMLCURVADO& o = dft.crearKMLCurvado;
    // A zero shift leaves the " + " part out, while a negative one keeps the plus sign in front of
    // its own sign: "660.000 + -1.000". The two description flags act separately, one for ordinary
    // lines and one for directors. The absent texts include the layer name because the document
    // head has a description of its own.
    const struct {
        bool normal, director;
        double sumaZ;
        std::vector<std::string> present, absent;
    } cases[] = {
        {false,
         false,
         0,
         {"<name>660.000</name>", "<name>700.000</name>"},
         {"<description>CURVADO", "<description>MAESTRAS", " + "}},
        {false, true, 0, {"<description>MAESTRAS: 700.000</description>"}, {"<description>CURVADO"}},
        {true,
         false,
         -1,
         {"<description>CURVADO: 660.000 + -1.000</description>", "<name>700.000 + -1.000</name>"},
         {"<description>MAESTRAS"}},
    };
    for (const auto& c : cases) {
        o.describirNormal = c.normal;
        o.describirDirectora = c.director;
        o.sumaZ = c.sumaZ;
        const std::string document = written(Form::Contours);
        for (const std::string& text : c.present)
            EXPECT_THAT(document, HasSubstr(text));
        for (const std::string& text : c.absent)
            EXPECT_THAT(document, Not(HasSubstr(text)));
    }
}

TEST_F(KmlExport, TrianglesInFull)
{
    buildSmallModel();
    _DEFECTOCREARKMLTRIANGULACION& o = dft.crearKMLTriangulacion;
    o.sumaX = -100;
    o.sumaY = 50;
    o.escalaZ = 1.5;
    o.describirTriangulos = true;
    o.opacidadLinea = 300; // masked to 44
    // The plan area of the corners (0, 0), (100, 0), (40, 90), and the area in space from a cross product.
    const double plan = 4500.0;
    // From the first corner the edges are (100, 0, 5.25) and (40, 90, 50.75). Their cross product
    // is (-472.5, -4865, 9000), and half its length is the area. The elevations are the model's
    // own: the scale of 1.5 changes the drawn corners but not the reported areas.
    const double space = std::sqrt(472.5 * 472.5 + 4865.0 * 4865.0 + 9000.0 * 9000.0) / 2.0;
    const std::string areas =
        formatUtf8("Superficie reducida= %1.3lf m2\nSuperficie geométrica= %1.3lf m2", plan, space);

    std::string corners;
    // The corner order is taken from the triangle itself, since it need not be the order in which
    // the points were added. The first corner comes again at the end because a KML ring must be
    // closed.
    const auto vertices = model.triangulos.first()->vertices();
    for (const _PUNTOS* corner : {vertices[0], vertices[1], vertices[2], vertices[0]})
        corners += position(corner->punto[kX] - 100, corner->punto[kY] + 50, corner->punto[kZ] * 1.5);
    // The opacity 300 keeps its low byte, 300 - 256 = 44, which is the leading 2c of the line
    // colour; KML writes colours as alpha, blue, green, red.
    const std::string expected =
        head(areas + "\nNúmero de triángulos= 1\ndX= -100.000 dY= 50.000 dZ= 0.000\nHuso= 30") +
        view(675.625) +
        "<Style id=\"Triangles\">\n<LineStyle>\n<color>2cfaf5c0</color>\n<width>1</width>\n</LineStyle>\n"
        "<PolyStyle>\n<color>7facf4f9</color>\n</PolyStyle>\n</Style>\n"
        "<Placemark>\n<visibility>1</visibility>\n<description>" +
        areas +
        "</description>\n<styleUrl>#Triangles</styleUrl>\n<Polygon>\n<tessellate>1</tessellate>\n"
        "<altitudeMode>absolute</altitudeMode>\n<outerBoundaryIs>\n<LinearRing>\n<coordinates>\n" +
        corners +
        "</coordinates>\n</LinearRing>\n</outerBoundaryIs>\n</Polygon>\n</Placemark>\n</Document>\n</kml>\n";
    EXPECT_EQ(written(Form::Triangles), expected);

    // With descriptions off the element is left out altogether, so the style follows the
    // visibility directly.
    o.describirTriangulos = false;
    EXPECT_THAT(written(Form::Triangles), HasSubstr("<visibility>1</visibility>\n<styleUrl>#Triangles"));
}

TEST_F(KmlExport, ADegenerateTriangleHasNoArea)
{
    // The three points rise evenly along one straight line, so both the plan area and the area in
    // space are zero. A square root of a value that rounding has pushed just below zero would give
    // "nan" here instead of 0.000.
    _PUNTOS* a = CMDT::IncluyeDato(model.puntos, 440000.0, 4480000.0, 10.0);
    _PUNTOS* b = CMDT::IncluyeDato(model.puntos, 440050.0, 4480050.0, 20.0);
    _PUNTOS* c = CMDT::IncluyeDato(model.puntos, 440100.0, 4480100.0, 30.0);
    CMDT::IncluyeDato(model.triangulos, CMDT::IncluyeDato(model.lineas, a, b),
                      CMDT::IncluyeDato(model.lineas, a, c), CMDT::IncluyeDato(model.lineas, b, c));
    model.MaximosCoordenadas(&model.puntos);
    dft.crearKMLTriangulacion.describirTriangulos = true;

    EXPECT_THAT(written(Form::Triangles),
                HasSubstr("<description>Superficie reducida= 0.000 m2\nSuperficie geométrica= 0.000 m2"
                          "</description>"));
}

TEST_F(KmlExport, PointsInFull)
{
    buildSmallModel();
    // Selects the ellipsoid that position() and view() use when their last argument is true; the
    // two must agree or every coordinate differs.
    model.configuracion.elipsoide = 1;
    _DEFECTOCREARKMLPUNTOS& o = dft.crearKMLPuntos;
    o.sumaX = 0.5;
    o.sumaZ = -1;
    o.escalaZ = 2;
    o.describirXYZ = true;
    o.usarColorResaltado = 7;
    // The ampersand and angle brackets must reach the document as entities, or it would not parse
    // as XML.
    o.iconoNormal = u"http://i/a.png?x=1&y=<2>";

    std::string placemarks;
    // Descriptions give the stored coordinates, positions the shifted and scaled ones. The first
    // point is described with Z= 650.250 and placed at 650.25 * 2 - 1 = 1299.5.
    for (const Point3& p :
         {Point3{440000, 4480000, 650.25}, Point3{440100, 4480000, 655.5}, Point3{440040, 4480090, 701}}) {
        placemarks +=
            formatUtf8("<Placemark>\n<visibility>1</visibility>\n"
                       "<description>X= %1.3lf\nY= %1.3lf\nZ= %1.3lf</description>\n"
                       "<styleUrl>#Points</styleUrl>\n<Point>\n<altitudeMode>absolute</altitudeMode>\n"
                       "<coordinates>\n",
                       p[kX], p[kY], p[kZ]) +
            position(p[kX] + 0.5, p[kY], p[kZ] * 2 - 1, true) + "</coordinates>\n</Point>\n</Placemark>\n";
    }
    // The normal style has no colour line because its colour option is still unset, while the
    // highlighted one was given a colour above. The style map joins the two under the name that
    // the placemarks refer to.
    const std::string expected =
        head("\nNúmero de puntos= 3\ndX= 0.500 dY= 0.000 dZ= -1.000\nHuso= 30") + view(675.625 - 1, true) +
        "<Style id=\"PointsNormal\">\n<IconStyle>\n<colorMode>normal</colorMode>\n<scale>0.700</scale>\n"
        "<heading>0.000</heading>\n<Icon>\n<href>http://i/a.png?x=1&amp;y=&lt;2&gt;</href>\n</Icon>\n"
        "</IconStyle>\n</Style>\n"
        "<Style "
        "id=\"PointsHighlighted\">\n<IconStyle>\n<color>ff0000ff</color>\n<colorMode>normal</colorMode>\n"
        "<scale>1.000</scale>\n<heading>0.000</heading>\n<Icon>\n"
        "<href>http://maps.google.com/mapfiles/kml/pal4/icon49.png</href>\n</Icon>\n</IconStyle>\n</Style>\n"
        "<StyleMap id=\"Points\">\n<Pair>\n<key>normal</key>\n<styleUrl>#PointsNormal</styleUrl>\n</Pair>\n"
        "<Pair>\n<key>highlight</key>\n<styleUrl>#PointsHighlighted</styleUrl>\n</Pair>\n</StyleMap>\n" +
        placemarks + "</Document>\n</kml>\n";
    EXPECT_EQ(written(Form::Points), expected);

    // The same model is exported again with only the options changed: a colour line now appears in
    // the normal style, and a negative heading is written as it is.
    o.describirXYZ = false;
    o.usarColorNormal = 1;
    o.rumboNormal = -45.5;
    const std::string plain = written(Form::Points);
    EXPECT_THAT(plain, HasSubstr("<Style id=\"PointsNormal\">\n<IconStyle>\n<color>7fff0000</color>\n"));
    EXPECT_THAT(plain, HasSubstr("<heading>-45.500</heading>"));
    EXPECT_THAT(plain, Not(HasSubstr("<description>X=")));
}

TEST_F(KmlExport, SkippedLevelsAndShortLines)
{
    for (const double level : {100, 105, 110, 115})
        addContour(level, {{440000, 4480000}, {440010, 4480000}});
    // A single point makes no line. With one level skipped after each one written, 120 would be
    // next after 110, so its absence is due to its length and not to the skipping.
    addContour(120, {{440000, 4480000}});
    model.MaximosCoordenadas(&model.puntos, nullptr, &model.curvasNivel);

    // Skipping one level keeps every second line from 100 on. A director is a multiple of 5 * 5 =
    // 25, which 100 is and 105, 110 and 115 are not.
    const struct {
        int skipped;
        QStringList written;
    } cases[] = {
        {0, {"100.000 Directors", "105.000 Curves", "110.000 Curves", "115.000 Curves"}},
        {1, {"100.000 Directors", "110.000 Curves"}},
    };
    for (const auto& c : cases) {
        dft.crearKMLCurvado.saltarCurvas = c.skipped;
        EXPECT_EQ(placemarks(written(Form::Contours)), c.written) << c.skipped;
    }
}

TEST_F(KmlExport, DirectorLevelsOfEitherSign)
{
    // A level close enough to a multiple of 25 counts as a director. 24.9999995 / 5 is just under
    // 5, so cutting off the fraction would give 4 and the wrong style. The lines are written in
    // the order they were added, not sorted by level.
    for (const double level : {100.0, -25.0, 24.9999995, -49.9999995, 105.0})
        addContour(level, {{440000, 4480000}, {440010, 4480000}});
    model.MaximosCoordenadas(&model.puntos, nullptr, &model.curvasNivel);

    EXPECT_THAT(placemarks(written(Form::Contours)),
                ElementsAre("100.000 Directors", "-25.000 Directors", "25.000 Directors", "-50.000 Directors",
                            "105.000 Curves"));
}

TEST_F(KmlExport, AnEmptyModelWritesNothing)
{
    // Only the contour message has a translation, so the other two must come out in their source
    // language.
    const LoadedLanguage language{{"No hay curvas en el fichero", "There are no contour lines"}};
    const std::pair<Form, QString> cases[] = {{Form::Contours, "\nThere are no contour lines"},
                                              {Form::Triangles, "\nNo hay triangulación en el fichero"},
                                              {Form::Points, "\nNo hay puntos en el fichero"}};
    for (const auto& [form, message] : cases) {
        // Messages from the previous form would otherwise still be in the captured text.
        commandLine.text.clear();
        EXPECT_FALSE(write(form));
        EXPECT_EQ(commandLine.text, message);
        EXPECT_EQ(filesIn(folder), QStringList());
    }
}

TEST_F(KmlExport, ADocumentThatCannotBeCreatedFails)
{
    buildSmallModel();
    // The subfolder is never created, so the document beside this archive cannot be opened. The
    // message names the path from the options, not that of the ".kml".
    const QString missing = folder.filePath("missing/a.kmz");
    dft.crearKMLPuntos.fichero = missing;
    EXPECT_FALSE(write(Form::Points));
    EXPECT_EQ(commandLine.text, "\nNo se ha podido abrir el fichero escpecificado: \"" + missing + "\"");
}

TEST_F(KmlExport, ADocumentThatCannotBeCompletedIsNeitherPackedNorKept)
{
    buildSmallModel();
    writeFile(kmz, "older archive");
    dft.crearKMLPuntos.borrarKML = true;
    {
        const FileSizeLimit fullDisk(100);
        EXPECT_FALSE(write(Form::Points));
    }
    EXPECT_EQ(readFile(kmz), "older archive");
    // The half-written ".kml" has to be gone, while the older archive keeps its place and its
    // content.
    EXPECT_EQ(filesIn(folder), QStringList{"terreno & co.kmz"});
}

TEST_F(KmlExport, ProgressTexts)
{
    buildSmallModel();
    // The number in front tells which of the two text lines was set. When the document is ready
    // the first line is set again, to its earlier text with one more line added, which is why it
    // closes each list.
    const QString packing = "2: Creando archivo \".kmz\"...";
    const QString prepared = "\n     Preparando fichero \".kml\" para compresión...";
    const QString contours =
        "1: Proceso para escribir las curvas de nivel en un fichero \"KMZ\":\n"
        "     Escribiendo las curvas de nivel...\n     Z mínima= 660.000   Z máxima= 700.000";
    const QString triangles = "1: Proceso para escribir los triángulos a un fichero \"KMZ\":\n"
                              "     Escribiendo los triángulos...";
    const QString points =
        "1: Proceso para escribir los puntos a un fichero \"KMZ\":\n     Escribiendo los puntos...";
    // Contours report every line by its level. Triangles and points report a count that starts at
    // 0, and a model as small as this one gets just that first report.
    const std::pair<Form, QStringList> cases[] = {
        {Form::Contours,
         {contours, "2: Escribiendo la curva de nivel 660.000", "2: Escribiendo la curva de nivel 700.000",
          packing, contours + prepared}},
        {Form::Triangles, {triangles, "2: Escribiendo el triángulo 0 / 1", packing, triangles + prepared}},
        {Form::Points, {points, "2: Escribiendo el punto 0 / 3", packing, points + prepared}},
    };
    for (const auto& [form, texts] : cases) {
        RecordedProgress progress;
        EXPECT_TRUE(write(form, &progress));
        EXPECT_EQ(progress.texts, texts);
    }
}

// Only a ".kmz" suffix is replaced, in either case; otherwise ".kml" is added. So "model.KML"
// becomes "model.KML.kml" and never names the same file as the archive. Dots in folder names do
// not count, nor does the leading dot of a hidden file, and an empty path stays empty.
TEST(KmlDocumentPath, ReplacesOnlyTheSuffixOfTheFileName)
{
    const std::pair<QString, QString> cases[] = {
        {"/out/model.kmz", "/out/model.kml"},
        {"/out/model.KMZ", "/out/model.kml"},
        {"/out/model", "/out/model.kml"},
        {"/home/a.b/model", "/home/a.b/model.kml"},
        {"/home/a.b/model.x.kmz", "/home/a.b/model.x.kml"},
        {"/out/.kmz", "/out/.kmz.kml"},
        {"/out/model.KML", "/out/model.KML.kml"},
        {"model.kmz", "model.kml"},
        {"", ""},
    };
    for (const auto& [kmz, kml] : cases)
        EXPECT_EQ(CEscribirKML::DameNombreKML(kmz), kml) << qPrintable(kmz);
}
