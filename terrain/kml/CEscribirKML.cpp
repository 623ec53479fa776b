// Elements are written in the order of the KML 2.2 schema, which strict readers insist on.

#include "terrain/kml/CEscribirKML.h"

#include "core/base/KmlColor.h"
#include "core/language/LeeString.h"
#include "core/settings/CDirIni.h"
#include "platform/arx/CommandLine.h"
#include "platform/base/NumberText.h"
#include "platform/win/ChildProcess.h"
#include "terrain/kml/CDefectoMDT.h"
#include "terrain/kml/PositionLines.h"
#include "terrain/model/CMDT.h"
#include "terrain/model/MasterLevel.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <cerrno>
#include <cmath>
#include <cstdio>

namespace {

/// Two contour levels closer than this are one level.
constexpr double kSameLevel = 0.0001;
/// A contour line whose ends are closer than this, in X and in Y, is a ring.
constexpr double kClosedRing = 0.0001;
/// Heron's product below this is a triangle without area.
constexpr double kNoArea = 1e-6;

// How many triangles, and how many points, pass between two updates of the progress text. Contour
// lines update it one by one.
constexpr int kTrianglesPerCount = 1000;
constexpr int kPointsPerCount = 10000;

/// What the command line shows for an archiver that could not be run: its exit code, or a code of our own.
constexpr int kArchiverMissing = ENOENT;
constexpr int kArchiverBroken = -1;

bool sameLevel(double a, double b)
{
    return std::fabs(a - b) <= kSameLevel;
}

/// Heron's formula on the three sides.
double heronArea(double a, double b, double c)
{
    // Sides 3, 4 and 5 give s = 6 and a product of 36, so an area of 6. For corners nearly in
    // line, rounding can push the product below zero; the threshold keeps that from the square
    // root and turns areas up to 0.001 into 0.
    const double s = (a + b + c) / 2.0;
    const double product = s * (s - a) * (s - b) * (s - c);
    return product > kNoArea ? std::sqrt(product) : 0.0;
}

/// Leaves out the levels between two written ones: every (n + 1)-th level of lines in ascending order.
class LevelFilter {
public:
    // `first` is the lowest level of the list; as the first reference it is always written.
    LevelFilter(int saltarCurvas, double first) : n_(saltarCurvas), reference_(first), previous_(first) {}

    // Remembers what it has seen, so it has to be asked once for every line, in list order. With n
    // = 1 and levels 0, 0.5, 1, 1.5 and 2, level 0 is the reference, 0.5 brings the counter to 1
    // and is left out, 1 brings it to 2 and becomes the new reference, and so on: 0, 1 and 2 are
    // written.
    bool keeps(double level)
    {
        // One level may have several lines; those that share the level last written are written
        // too.
        if (n_ == 0 || sameLevel(level, reference_))
            return true;
        // A further line of a level already left out must not advance the counter, or levels with
        // many lines would shift the spacing.
        if (sameLevel(level, previous_))
            return false;
        previous_ = level;
        if (++counter_ != n_ + 1)
            return false;
        counter_ = 0;
        reference_ = level;
        return true;
    }

private:
    int n_;
    double reference_;
    double previous_;
    int counter_ = 0;
};

/// A position line "%1.16lf,%1.16lf,%1.3lf" with its line end.
void appendPosition(std::string& text, double longitud, double latitud, double z)
{
    appendFixed(text, longitud, 16);
    text += ',';
    appendFixed(text, latitud, 16);
    text += ',';
    appendFixed(text, z, 3);
    text += "\r\n";
}

// The fixed lines of the placemarks.
const XmlLines kPlacemark{"<Placemark>", "<visibility>1</visibility>"};
// The end blocks also close the Placemark, so each needs a kPlacemark, or an opening written by
// hand, before it.
const XmlLines kLineStringStart{"<LineString>", "<tessellate>1</tessellate>",
                                "<altitudeMode>absolute</altitudeMode>", "<coordinates>"};
const XmlLines kLineStringEnd{"</coordinates>", "</LineString>", "</Placemark>"};
// The style reference opens this block, and that of the points, so that the optional description
// can be written between kPlacemark and it, where the schema wants it.
const XmlLines kTriangleStart{"<styleUrl>#Triangles</styleUrl>",
                              "<Polygon>",
                              "<tessellate>1</tessellate>",
                              "<altitudeMode>absolute</altitudeMode>",
                              "<outerBoundaryIs>",
                              "<LinearRing>",
                              "<coordinates>"};
const XmlLines kTriangleEnd{"</coordinates>", "</LinearRing>", "</outerBoundaryIs>", "</Polygon>",
                            "</Placemark>"};
const XmlLines kPointStart{"<styleUrl>#Points</styleUrl>", "<Point>", "<altitudeMode>absolute</altitudeMode>",
                           "<coordinates>"};
const XmlLines kPointEnd{"</coordinates>", "</Point>", "</Placemark>"};

/// The triangles, their edges and the table of lines lie all over the memory. While one triangle is written
/// the next three are fetched a step each: the record of the third, the edges of the second, the lines of the
/// corners of the first, each from what the step before brought.
void prefetchAhead(const _TRIANGULOS& triangulo, const PositionLines& positions)
{
    const _TRIANGULOS* next = triangulo.siguiente;
    if (!next)
        return;
    for (const _PUNTOS* corner : next->vertices())
        positions.prefetch(corner);
    const _TRIANGULOS* second = next->siguiente;
    if (!second)
        return;
    // A prefetch is a hint that changes no data and does not fault on a bad address, so this
    // function affects speed alone, never the document.
    __builtin_prefetch(second->e1);
    __builtin_prefetch(second->e2);
    if (second->siguiente)
        __builtin_prefetch(second->siguiente);
}

// The number may be an exit code of zip, an errno value or kArchiverBroken; the printed line does
// not say which.
void printArchiverError(int code)
{
    acutPrintf("\nerror= %1d", code);
    acutPrintf("\n--------------");
}

} // namespace

// The exports dereference the model without a test, so it must not be null and has to live as long
// as they run.
CEscribirKML::CEscribirKML(const CMDT* _mdt) : mdt(_mdt) {}

CEscribirKML::~CEscribirKML() = default;

// Names the document that is written first and then packed. "ruta.kmz" and "ruta" both give
// "ruta.kml". A name that already ends in ".kml" gets a second one, "ruta.kml.kml", because the
// document and the archive must not be the same file.
QString CEscribirKML::DameNombreKML(const QString& Nombre)
{
    if (Nombre.isEmpty())
        return {};
    const qsizetype nameStart = Nombre.lastIndexOf(u'/') + 1;
    const qsizetype dot = Nombre.lastIndexOf(u'.');
    // The dot has to lie inside the file name and not start it: "dir.v2/ruta" becomes
    // "dir.v2/ruta.kml", not "dir.kml", and ".kmz" becomes ".kmz.kml". Without a slash nameStart
    // is 0, and without a dot `dot` is -1, so both cases fit the same test.
    if (dot <= nameStart)
        return Nombre + ".kml";
    if (QStringView(Nombre).sliced(dot).compare(u".kml", Qt::CaseInsensitive) == 0)
        return Nombre + ".kml";
    return Nombre.left(dot) + ".kml";
}

// The document

bool CEscribirKML::AbrirDocumento(const QString& kmz, const QString& resumen)
{
    // `fichero` holds a writer only from here until CerrarDocumento(). The functions that write
    // between the two dereference it without a test, so none may run after this one has returned
    // false.
    fichero.emplace(DameNombreKML(kmz));
    if (!fichero->isOpen()) {
        fichero.reset();
        acutPrintf("\n%s: \"%s\"",
                   qUtf8Printable(LeeString("No se ha podido abrir el fichero escpecificado")),
                   qUtf8Printable(kmz));
        return false;
    }
    XmlLineWriter& xml = *fichero;
    xml.line(R"(<kml xmlns="http://www.opengis.net/kml/2.2">)");
    xml.line("<Document>");
    xml.element("name", XmlText{kmz});
    xml.element("open", "0");
    xml.element("description", XmlText{resumen});
    return true;
}

// Has to run before any placemark is written: it sets the ellipsoid of geoUTM, and the conversions
// of the positions rely on that setting without repeating it.
void CEscribirKML::EscribirVista(double sumaZ)
{
    geoUTM.CambiarElipsoide(mdt->configuracion.elipsoide != 0);
    const Point3& minimo = mdt->minimo;
    const Point3& maximo = mdt->maximo;
    const double dx = maximo[kX] - minimo[kX];
    const double dy = maximo[kY] - minimo[kY];
    double latitud = 0.0, longitud = 0.0;
    geoUTM.UTMGeograficas(minimo[kX] + dx / 2.0, minimo[kY] + dy / 2.0, huso(), latitud, longitud);

    XmlLineWriter& xml = *fichero;
    xml.line("<LookAt>");
    xml.element("longitude", XmlNumber{longitud, 6});
    xml.element("latitude", XmlNumber{latitud, 6});
    // Half-way up the model, raised by the offset: elevations from 100 to 300 with sumaZ 50 give
    // 250.
    xml.element("altitude", XmlNumber{minimo[kZ] + (maximo[kZ] - minimo[kZ]) / 2.0 + sumaZ, 3});
    xml.element("heading", "0");
    xml.element("tilt", "50");
    // Twice the longer side, to get the whole model into view: 400 by 300 metres is seen from 800.
    xml.element("range", XmlNumber{2.0 * (dx < dy ? dy : dx), 1});
    xml.element("altitudeMode", "absolute");
    xml.line("</LookAt>");
}

// The plan offsets are metres, so they are added before the conversion to degrees. `z` is written
// as it comes: the caller has already applied the scale and the vertical offset.
void CEscribirKML::EscribirLineaPosicion(const Point3& punto, double z, const Offsets& offsets)
{
    double latitud = 0.0, longitud = 0.0;
    geoUTM.UTMGeograficas(punto[kX] + offsets.sumaX, punto[kY] + offsets.sumaY, huso(), latitud, longitud);
    EscribirLineaPosicion(longitud, latitud, z);
}

void CEscribirKML::EscribirLineaPosicion(double longitud, double latitud, double z)
{
    // appendPosition() only appends, so the last line has to be cleared first. The buffer is a
    // member so that its memory is reused from one position to the next.
    linea.clear();
    appendPosition(linea, longitud, latitud, z);
    fichero->lines(linea);
}

std::int16_t CEscribirKML::huso() const
{
    return static_cast<std::int16_t>(mdt->configuracion.huso);
}

// Ends the elements that AbrirDocumento() left open and packs the document. True means that the
// KMZ itself is in place. `progress` may be null; `texto` grows by one line only when it is not.
bool CEscribirKML::CerrarDocumento(const QString& kmz, bool borrarKML, Progress* progress, QString& texto)
{
    if (progress) {
        progress->EscribirTexto1(LeeString("Creando archivo \".kmz\"..."));
        texto += formatText("\n     %s...",
                            qUtf8Printable(LeeString("Preparando fichero \".kml\" para compresión")));
        progress->EscribirTexto(texto);
    }
    fichero->line("</Document>");
    fichero->line("</kml>");
    // The writer is committed and destroyed before the packing, because zip reads the document
    // from the disk and must find all of it there.
    const bool written = fichero->commit();
    fichero.reset();
    // A document that did not reach the disk whole is not packed: the older KMZ is worth more.
    return written && ConvertirKMZ(kmz, borrarKML);
}

// The label brings its own "= ". The text starts with a line break, which lets
// EscribirTriangulacion() put the two areas in front of it.
QString CEscribirKML::Resumen(const QString& etiqueta, int cuantos, const Offsets& offsets) const
{
    return formatText("\n%s%1d\ndX= %1.3lf dY= %1.3lf dZ= %1.3lf\n%s= %1d", qUtf8Printable(etiqueta), cuantos,
                      offsets.sumaX, offsets.sumaY, offsets.sumaZ, qUtf8Printable(LeeString("Huso")),
                      mdt->configuracion.huso);
}

// Contour lines

bool CEscribirKML::EscribirCurvasDeNivel(const CDefectoMDT* dft, Progress* progress)
{
    const _DEFECTOCREARKMLCURVADO& opciones = dft->crearKMLCurvado;
    const LinkedList<_CURVASNIVEL>& curvas = mdt->curvasNivel;
    // The steps below use the first and the last line without a test, so an empty list has to end
    // here, before a file is created.
    if (curvas.empty()) {
        acutPrintf("\n%s", qUtf8Printable(LeeString("No hay curvas en el fichero")));
        return false;
    }
    const QString kmz = opciones.fichero.toQString();
    const Offsets offsets{opciones.sumaX, opciones.sumaY, opciones.sumaZ, opciones.escalaZ};
    if (!AbrirDocumento(kmz, Resumen(LeeString("Número de curvas= "), curvas.size(), offsets)))
        return false;
    // The view comes before the styles and the styles before the placemarks, as the schema orders
    // the children of a Document.
    EscribirVista(opciones.sumaZ);
    EscribirEstilosCurvas(*dft);

    // The lowest and highest levels are read from the ends of the list, which relies on its
    // ascending order, as the level filter does.
    QString texto =
        LeeString("Proceso para escribir las curvas de nivel en un fichero \"KMZ\":\n"
                  "     Escribiendo las curvas de nivel...") +
        formatText("\n     %s= %1.3lf   %s= %1.3lf", qUtf8Printable(LeeString("Z mínima")),
                   curvas.first()->cota, qUtf8Printable(LeeString("Z máxima")), curvas.last()->cota);
    if (progress)
        progress->EscribirTexto(texto);
    EscribirPlacemarksCurvas(*dft, progress);
    return CerrarDocumento(kmz, opciones.borrarKML, progress, texto);
}

void CEscribirKML::EscribirEstilosCurvas(const CDefectoMDT& dft)
{
    const _DEFECTOCREARKMLCURVADO& opciones = dft.crearKMLCurvado;
    XmlLineWriter& xml = *fichero;
    // Writes one shared line style. The ids given to it below are what the placemarks refer to as
    // "#Curves" and "#Directors", so a change has to be made in both places.
    const auto style = [&](std::string_view id, int opacidad, RgbValue color, int ancho) {
        xml.line("<Style id=\"", id, "\">");
        xml.line("<LineStyle>");
        xml.element("color", kmlColor(opacidad, color));
        xml.element("width", std::to_string(ancho));
        xml.line("</LineStyle>");
        xml.line("</Style>");
    };
    style("Curves", opciones.opacidadNormal, opciones.colorNormal, opciones.anchoNormal);
    style("Directors", opciones.opacidadDirectora, opciones.colorDirectora, opciones.anchoDirectora);
}

void CEscribirKML::EscribirPlacemarksCurvas(const CDefectoMDT& dft, Progress* progress)
{
    const _DEFECTOCREARKMLCURVADO& opciones = dft.crearKMLCurvado;
    const Offsets offsets{opciones.sumaX, opciones.sumaY, opciones.sumaZ, opciones.escalaZ};
    const QString escribiendo = LeeString("Escribiendo la curva de nivel");
    const QString normal = dft.capaCurvado.toQString();
    const QString directora = dft.capaMaestras.toQString();
    XmlLineWriter& xml = *fichero;

    LevelFilter filter(opciones.saltarCurvas, mdt->curvasNivel.first()->cota);
    for (const _CURVASNIVEL& curva : mdt->curvasNivel) {
        const double v = curva.cota;
        if (progress)
            progress->EscribirTexto1(formatText("%s %1.3lf", qUtf8Printable(escribiendo), v));
        // The filter is asked first, so that a line with fewer than two points still counts as a
        // level although it cannot be drawn.
        if (!filter.keeps(v) || curva.inicio.size() < 2)
            continue;

        xml.line("<Placemark>");
        // The name keeps the level of the model and shows the offset beside it, as in "120.000 +
        // 5.000", instead of their sum.
        if (opciones.sumaZ != 0.0)
            xml.line("<name>", XmlNumber{v, 3}, " + ", XmlNumber{opciones.sumaZ, 3}, "</name>");
        else
            xml.element("name", XmlNumber{v, 3});
        xml.element("visibility", "1");
        // Decided on the level of the model, before scale and offset, so moving the drawing does
        // not change which lines are directors.
        const bool esDirectora = isMasterLevel(v, dft.equidistancia, dft.cadaMaestra);
        if (esDirectora ? opciones.describirDirectora : opciones.describirNormal) {
            const XmlText etiqueta{esDirectora ? directora : normal};
            if (opciones.sumaZ != 0.0)
                xml.line("<description>", etiqueta, ": ", XmlNumber{v, 3}, " + ",
                         XmlNumber{opciones.sumaZ, 3}, "</description>");
            else
                xml.line("<description>", etiqueta, ": ", XmlNumber{v, 3}, "</description>");
        }
        xml.element("styleUrl", esDirectora ? "#Directors" : "#Curves");
        xml.lines(kLineStringStart);
        // Scaled first, then shifted: level 120 with escalaZ 2 and sumaZ 5 is drawn at 245. All
        // points of the line get this height, whatever their own Z.
        const double z = v * offsets.escalaZ + offsets.sumaZ;
        for (const _PUNTOS& punto : curva.inicio)
            EscribirLineaPosicion(punto.punto, z, offsets);
        const Point3& primero = curva.inicio.first()->punto;
        const Point3& ultimo = curva.inicio.last()->punto;
        // The ends of a ring may differ by a hair; writing the first point once more closes it
        // exactly. A line whose ends lie further apart stays open.
        if (std::fabs(ultimo[kX] - primero[kX]) < kClosedRing &&
            std::fabs(ultimo[kY] - primero[kY]) < kClosedRing)
            EscribirLineaPosicion(primero, z, offsets);
        xml.lines(kLineStringEnd);
    }
}

// Triangles

bool CEscribirKML::EscribirTriangulacion(const CDefectoMDT* dft, Progress* progress)
{
    const _DEFECTOCREARKMLTRIANGULACION& opciones = dft->crearKMLTriangulacion;
    if (mdt->triangulos.empty()) {
        acutPrintf("\n%s", qUtf8Printable(LeeString("No hay triangulación en el fichero")));
        return false;
    }
    const QString kmz = opciones.fichero.toQString();
    const Offsets offsets{opciones.sumaX, opciones.sumaY, opciones.sumaZ, opciones.escalaZ};
    double reducida = 0.0, geometrica = 0.0;
    // Computed before the document is opened, because the summary at its head already contains
    // both areas.
    mdt->CalculaAreaTriangulacion(reducida, geometrica);
    const QString resumen =
        formatText("%s%1.3lf m2\n%s%1.3lf m2", qUtf8Printable(LeeString("Superficie reducida= ")), reducida,
                   qUtf8Printable(LeeString("Superficie geométrica= ")), geometrica) +
        Resumen(LeeString("Número de triángulos= "), mdt->triangulos.size(), offsets);
    if (!AbrirDocumento(kmz, resumen))
        return false;
    EscribirVista(opciones.sumaZ);
    EscribirEstilosTriangulos(*dft);

    QString texto = LeeString("Proceso para escribir los triángulos a un fichero \"KMZ\":\n"
                              "     Escribiendo los triángulos...");
    if (progress)
        progress->EscribirTexto(texto);
    EscribirPlacemarksTriangulos(*dft, progress);
    return CerrarDocumento(kmz, opciones.borrarKML, progress, texto);
}

// One style serves all triangles, under the id that kTriangleStart refers to. The line settings
// draw the edges, the polygon settings the fill.
void CEscribirKML::EscribirEstilosTriangulos(const CDefectoMDT& dft)
{
    const _DEFECTOCREARKMLTRIANGULACION& opciones = dft.crearKMLTriangulacion;
    XmlLineWriter& xml = *fichero;
    xml.line("<Style id=\"Triangles\">");
    xml.line("<LineStyle>");
    xml.element("color", kmlColor(opciones.opacidadLinea, opciones.colorLinea));
    xml.element("width", std::to_string(opciones.anchoLinea));
    xml.line("</LineStyle>");
    xml.line("<PolyStyle>");
    xml.element("color", kmlColor(opciones.opacidadRelleno, opciones.colorRelleno));
    xml.line("</PolyStyle>");
    xml.line("</Style>");
}

void CEscribirKML::EscribirPlacemarksTriangulos(const CDefectoMDT& dft, Progress* progress)
{
    const _DEFECTOCREARKMLTRIANGULACION& opciones = dft.crearKMLTriangulacion;
    const Offsets offsets{opciones.sumaX, opciones.sumaY, opciones.sumaZ, opciones.escalaZ};
    const QString escribiendo = LeeString("Escribiendo el triángulo");
    const QString reducida = LeeString("Superficie reducida= ");
    const QString geometrica = LeeString("Superficie geométrica= ");
    const int cuantos = mdt->triangulos.size();
    // Each point is a corner of some six triangles, and its conversion is the bulk of the work.
    const PositionLines positions(mdt->puntos, [&](std::string& text, const _PUNTOS& punto) {
        // The same sum, conversion and format as in EscribirLineaPosicion(), which writes the
        // corners that the table lacks. The two have to stay alike, or a shared corner could be
        // written at two different places and leave a gap between neighbouring triangles.
        double latitud = 0.0, longitud = 0.0;
        geoUTM.UTMGeograficas(punto.punto[kX] + offsets.sumaX, punto.punto[kY] + offsets.sumaY, huso(),
                              latitud, longitud);
        appendPosition(text, longitud, latitud, punto.punto[kZ] * offsets.escalaZ + offsets.sumaZ);
    });
    XmlLineWriter& xml = *fichero;

    int indice = 0;
    for (const _TRIANGULOS& triangulo : mdt->triangulos) {
        // Tested before the index is raised, so the text appears at 0, 1000, 2000 and so on,
        // beginning with the first triangle.
        if (progress && indice % kTrianglesPerCount == 0)
            progress->EscribirTexto1(
                formatText("%s %1d / %1d", qUtf8Printable(escribiendo), indice, cuantos));
        ++indice;

        prefetchAhead(triangulo, positions);
        const auto vertices = triangulo.vertices();
        const Point3& a = vertices[0]->punto;
        const Point3& b = vertices[1]->punto;
        const Point3& c = vertices[2]->punto;
        xml.lines(kPlacemark);
        if (opciones.describirTriangulos) {
            // Both areas come from the model's own coordinates: offsets and vertical scale move
            // the drawn triangle but leave these figures alone. The first uses the reduced
            // distances, the second the geometric ones.
            const double plana =
                heronArea(geometria.distancia_reducida(a, b), geometria.distancia_reducida(a, c),
                          geometria.distancia_reducida(b, c));
            const double espacial =
                heronArea(geometria.distancia_geometrica(a, b), geometria.distancia_geometrica(a, c),
                          geometria.distancia_geometrica(b, c));
            xml.line("<description>", XmlText{reducida}, XmlNumber{plana, 3}, " m2\n", XmlText{geometrica},
                     XmlNumber{espacial, 3}, " m2</description>");
        }
        xml.lines(kTriangleStart);
        // The ring closes on its first corner.
        for (const _PUNTOS* corner : {vertices[0], vertices[1], vertices[2], vertices[0]}) {
            // An empty line means that the table has none for this corner; it is then converted on
            // the spot.
            if (const std::string_view line = positions.find(corner); !line.empty())
                xml.lines(line);
            else
                EscribirLineaPosicion(corner->punto, corner->punto[kZ] * offsets.escalaZ + offsets.sumaZ,
                                      offsets);
        }
        xml.lines(kTriangleEnd);
    }
}

// Points

bool CEscribirKML::EscribirPuntos(const CDefectoMDT* dft, Progress* progress)
{
    // Takes the same course as the contour lines and the triangles: check for content, open, view,
    // styles, placemarks, close and pack. A document that cannot be opened ends it early.
    const _DEFECTOCREARKMLPUNTOS& opciones = dft->crearKMLPuntos;
    if (mdt->puntos.empty()) {
        acutPrintf("\n%s", qUtf8Printable(LeeString("No hay puntos en el fichero")));
        return false;
    }
    const QString kmz = opciones.fichero.toQString();
    const Offsets offsets{opciones.sumaX, opciones.sumaY, opciones.sumaZ, opciones.escalaZ};
    if (!AbrirDocumento(kmz, Resumen(LeeString("Número de puntos= "), mdt->puntos.size(), offsets)))
        return false;
    EscribirVista(opciones.sumaZ);
    EscribirEstilosPuntos(*dft);

    QString texto = LeeString("Proceso para escribir los puntos a un fichero \"KMZ\":\n"
                              "     Escribiendo los puntos...");
    if (progress)
        progress->EscribirTexto(texto);
    EscribirPlacemarksPuntos(*dft, progress);
    return CerrarDocumento(kmz, opciones.borrarKML, progress, texto);
}

void CEscribirKML::EscribirEstilosPuntos(const CDefectoMDT& dft)
{
    const _DEFECTOCREARKMLPUNTOS& opciones = dft.crearKMLPuntos;
    XmlLineWriter& xml = *fichero;
    const auto style = [&](std::string_view id, bool usarColor, int opacidad, RgbValue color, double escala,
                           double rumbo, const SettingText& icono) {
        xml.line("<Style id=\"", id, "\">");
        xml.line("<IconStyle>");
        // Without a colour element KML falls back to opaque white, which leaves the icon in its
        // own colours.
        if (usarColor)
            xml.element("color", kmlColor(opacidad, color));
        xml.element("colorMode", "normal");
        xml.element("scale", XmlNumber{escala, 3});
        xml.element("heading", XmlNumber{rumbo, 3});
        xml.line("<Icon>");
        xml.element("href", XmlText{icono.toQString()});
        xml.line("</Icon>");
        xml.line("</IconStyle>");
        xml.line("</Style>");
    };
    style("PointsNormal", opciones.usarColorNormal != 0, opciones.opacidadNormal, opciones.colorNormal,
          opciones.escalaNormal, opciones.rumboNormal, opciones.iconoNormal);
    style("PointsHighlighted", opciones.usarColorResaltado != 0, opciones.opacidadResaltado,
          opciones.colorResaltado, opciones.escalaResaltado, opciones.rumboResaltado,
          opciones.iconoResaltado);

    // "normal" and "highlight" are the two states that KML defines for a style map; the viewer
    // changes to the second while the pointer is over the icon.
    const auto pair = [&](std::string_view key, std::string_view url) {
        xml.line("<Pair>");
        xml.element("key", key);
        xml.element("styleUrl", url);
        xml.line("</Pair>");
    };
    // The placemarks name only this map, through kPointStart, and the map leads on to the two
    // styles written above.
    xml.line("<StyleMap id=\"Points\">");
    pair("normal", "#PointsNormal");
    pair("highlight", "#PointsHighlighted");
    xml.line("</StyleMap>");
}

void CEscribirKML::EscribirPlacemarksPuntos(const CDefectoMDT& dft, Progress* progress)
{
    const _DEFECTOCREARKMLPUNTOS& opciones = dft.crearKMLPuntos;
    const Offsets offsets{opciones.sumaX, opciones.sumaY, opciones.sumaZ, opciones.escalaZ};
    const QString escribiendo = LeeString("Escribiendo el punto");
    const int cuantos = mdt->puntos.size();
    XmlLineWriter& xml = *fichero;

    // The points are converted a batch at a time, which lets the conversions overlap, and then written.
    constexpr std::size_t kBatch = 256;
    // Parallel arrays: the same index stands for the same point in all of them.
    const _PUNTOS* lote[kBatch];
    double x[kBatch], y[kBatch], latitud[kBatch], longitud[kBatch];
    int indice = 0;
    const _PUNTOS* siguiente = mdt->puntos.first();
    while (siguiente) {
        std::size_t n = 0;
        // Stops at a full batch or at the end of the list, and leaves `siguiente` on the first
        // point of the next batch. 600 points make batches of 256, 256 and 88.
        for (; n < kBatch && siguiente; ++n, siguiente = siguiente->siguiente) {
            lote[n] = siguiente;
            x[n] = siguiente->punto[kX] + offsets.sumaX;
            y[n] = siguiente->punto[kY] + offsets.sumaY;
        }
        // Only the first `n` entries are filled; in a short last batch the rest still hold the
        // points of the batch before, or nothing at all.
        geoUTM.UTMGeograficas(x, y, n, huso(), latitud, longitud);

        for (std::size_t i = 0; i < n; ++i) {
            // `indice` runs on across the batches, so the interval does not depend on the batch
            // size.
            if (progress && indice % kPointsPerCount == 0)
                progress->EscribirTexto1(
                    formatText("%s %1d / %1d", qUtf8Printable(escribiendo), indice, cuantos));
            ++indice;

            const Point3& p = lote[i]->punto;
            xml.lines(kPlacemark);
            // The description gives the coordinates of the model, whereas the position below
            // carries the offsets and the vertical scale.
            if (opciones.describirXYZ)
                xml.line("<description>X= ", XmlNumber{p[kX], 3}, "\nY= ", XmlNumber{p[kY], 3},
                         "\nZ= ", XmlNumber{p[kZ], 3}, "</description>");
            xml.lines(kPointStart);
            EscribirLineaPosicion(longitud[i], latitud[i], p[kZ] * offsets.escalaZ + offsets.sumaZ);
            xml.lines(kPointEnd);
        }
    }
}

// Packing

bool CEscribirKML::ConvertirKMZ(const QString& Nombre, bool borrarKML)
{
    // Must be the name that AbrirDocumento() wrote to, hence the same function. Being absolute it
    // begins with a slash, so zip cannot mistake a file name with a leading dash for an option.
    const QString document = QFileInfo(DameNombreKML(Nombre)).absoluteFilePath();
    const QFileInfo kmz(Nombre);
    const QString zip = CDirIni::sharedProgram({"zip"});
    if (zip.isEmpty()) {
        printArchiverError(kArchiverMissing);
        return false;
    }

    // zip adds to an archive that exists, so it packs into a new one beside the KMZ, which replaces the KMZ
    // only once complete. The document goes to the archive's root (-j) under its own name, and the name is
    // never taken as a pattern (-nw).
    QTemporaryDir staging(QDir(kmz.absolutePath()).filePath('.' + kmz.fileName() + ".XXXXXX"));
    // Creation fails, for instance, in a folder that cannot be written to. Once created, the
    // folder is removed with whatever it holds on every way out of this function, so a failed run
    // leaves no half-made archive.
    if (!staging.isValid()) {
        printArchiverError(kArchiverBroken);
        return false;
    }
    const QString archive = staging.filePath("packed.kmz");
    const ProcessResult result = ChildProcess::run(zip, {"-q", "-j", "-X", "-nw", archive, document});
    if (!result.succeeded()) {
        // An exit code means something only when zip ran to its own end; any other outcome is
        // shown as kArchiverBroken.
        printArchiverError(result.status == ProcessResult::Status::Exited ? result.exitCode
                                                                          : kArchiverBroken);
        return false;
    }
    // The staging folder lies beside the KMZ and so normally on the same file system, which
    // rename() needs. It replaces an older KMZ in one step: a reader finds either the old archive
    // or the new one.
    if (std::rename(QFile::encodeName(archive).constData(),
                    QFile::encodeName(kmz.absoluteFilePath()).constData()) != 0) {
        printArchiverError(errno);
        return false;
    }
    // Reached only with the KMZ in place. After any failure above the document stays on the disk,
    // even when its removal was asked for.
    if (borrarKML)
        QFile::remove(document);
    return true;
}
