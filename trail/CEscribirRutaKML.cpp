// Elements are written in the order of the KML schema, which strict readers insist on.

#include "trail/CEscribirRutaKML.h"

#include "core/base/XmlLineWriter.h"
#include "core/settings/CDefectoSendaro.h"
#include "trail/CLibreriaSendaro.h"
#include "trail/PhotoPaths.h"

#include <QUrl>

namespace {

constexpr int kPhotosPerRow = 3;

/// Serves both "/home/a.jpg" and the "C:\a.jpg" of a trail file written on Windows.
std::string fileUrl(QString path)
{
    path.replace(u'\\', u'/');
    return (path.startsWith(u'/') ? "file://" : "file:///") +
           QUrl::toPercentEncoding(path, "/:").toStdString();
}

// Aims the viewer at the centre of the trail's bounding box. A trail without bounds gets no view,
// and the document goes on without one.
void writeView(XmlLineWriter& xml, const CLibreriaSendaro& library, const _RUTA& ruta)
{
    Point3 min{}, max{};
    if (!library.MinMaxRuta(&ruta, min, max))
        return;
    double latitude = 0.0, longitude = 0.0;
    // The centre is taken in plane coordinates and then converted with the trail's own zone. The
    // results come back latitude first, while the KML elements start with longitude.
    library.utm.UTMGeograficas((min[kX] + max[kX]) / 2.0, (min[kY] + max[kY]) / 2.0, ruta.huso, latitude,
                               longitude);

    xml.line("<LookAt>");
    xml.element("longitude", XmlNumber{longitude, 12});
    xml.element("latitude", XmlNumber{latitude, 12});
    xml.element("altitude", XmlNumber{max[kZ], 3});
    xml.element("heading", "0");
    xml.element("tilt", "50");
    // Twice the longer side of the box, in metres: a trail of 300 by 240 m is seen from 600 m.
    xml.element("range", XmlNumber{2.0 * std::max(max[kX] - min[kX], max[kY] - min[kY]), 1});
    xml.element("altitudeMode", "clampToGround");
    xml.line("</LookAt>");
}

// `id` is written straight into the tag and must suit an attribute. The icon is free text from the
// settings, so it goes through XmlText.
void writeIconStyle(XmlLineWriter& xml, std::string_view id, std::string_view color, double scale,
                    double heading, QStringView icon)
{
    xml.line("<Style id=\"", id, "\">");
    xml.line("<IconStyle>");
    xml.element("color", color);
    xml.element("colorMode", "normal");
    xml.element("scale", XmlNumber{scale, 3});
    xml.element("heading", XmlNumber{heading, 3});
    xml.line("<Icon>");
    xml.element("href", XmlText{icon});
    xml.line("</Icon>");
    xml.line("</IconStyle>");
    xml.line("</Style>");
}

// `style` is a reference within the document: a hash sign and the id of a style written by
// writeIconStyle().
void writeStylePair(XmlLineWriter& xml, std::string_view key, std::string_view style)
{
    xml.line("<Pair>");
    xml.element("key", key);
    xml.element("styleUrl", style);
    xml.line("</Pair>");
}

// The ids "Trails" and "Points" are what writeTrack() and writeWayPoint() refer to, so they must
// be changed in both places.
void writeStyles(XmlLineWriter& xml, const CDefectoSendaro& dft)
{
    xml.line("<Style id=\"Trails\">");
    xml.line("<LineStyle>");
    xml.element("color", kmlColor(dft.kmlOpacidadLinea, dft.kmlColorLinea));
    xml.element("width", std::to_string(dft.kmlAnchoLinea));
    xml.line("</LineStyle>");
    xml.line("</Style>");

    writeIconStyle(xml, "PointsNormal", kmlColor(dft.kmlOpacidadNormal, dft.kmlColorNormal),
                   dft.kmlEscalaNormal, dft.kmlRumboNormal, dft.kmlIconoNormal.view());
    writeIconStyle(xml, "PointsHighlighted", kmlColor(dft.kmlOpacidadResaltado, dft.kmlColorResaltado),
                   dft.kmlEscalaResaltado, dft.kmlRumboResaltado, dft.kmlIconoResaltado.view());

    // A viewer shows the normal style and switches to the other while the pointer is over the
    // placemark.
    xml.line("<StyleMap id=\"Points\">");
    writeStylePair(xml, "normal", "#PointsNormal");
    writeStylePair(xml, "highlight", "#PointsHighlighted");
    xml.line("</StyleMap>");
}

void writeDescriptionWithPhotos(XmlLineWriter& xml, QStringView text, std::span<const PhotoSlot> photos)
{
    // CDATA lets the HTML stand unescaped. The text goes through XmlCdata because a "]]>" inside
    // it would end the section early.
    xml.line("<description><![CDATA[", XmlCdata{text}, "<br>",
             R"(<table border="0" cellpadding="0" cellspacing="10" align="center" valign="top">)");
    for (std::size_t i = 0; i < photos.size(); ++i) {
        const QString thumbnail = photos[i].toQString();
        QString photo;
        photoPathOf(thumbnail, photo);

        // A row opens at every third photo and closes after three or at the last one, so none
        // stays open: with four photos, the fourth opens and closes the second row.
        if (i % kPhotosPerRow == 0)
            xml.line("<tr>");
        // The picture shown is the thumbnail; the link around it leads to the full photo.
        xml.line(R"(<td align="center"><a href=")", fileUrl(photo), R"(" target="blank"><img src=")",
                 fileUrl(resolvePhotoPath(thumbnail)), R"("></a></td>)");
        if ((i + 1) % kPhotosPerRow == 0 || i + 1 == photos.size())
            xml.line("</tr>");
    }
    xml.line("</table>]]></description>");
}

/// Opens a placemark up to its geometry. `plainText` describes a record that has no photos.
template <class Record>
void openPlacemark(XmlLineWriter& xml, const Record& record, QStringView plainText, std::string_view style)
{
    xml.line("<Placemark>");
    xml.element("name", XmlText{record.nombre.view()});
    xml.element("visibility", "1");
    // The used slots are read from the front of the array, so their count is also the length of
    // the span. With photos, the record's own description is written and `plainText` is ignored.
    if (const int count = usedSlots(record.fotos))
        writeDescriptionWithPhotos(xml, record.descripcion.view(), std::span(record.fotos).first(count));
    else
        xml.element("description", XmlText{plainText});
    xml.element("styleUrl", style);
}

// Takes a list or a span. KML wants longitude before latitude, no spaces within a position and
// white space between positions, which the line breaks provide.
template <class Points>
void writeCoordinates(XmlLineWriter& xml, const Points& points)
{
    xml.element("altitudeMode", "clampToGround");
    xml.line("<coordinates>");
    for (const auto& point : points)
        xml.line(XmlNumber{point.longitud, 16}, ",", XmlNumber{point.latitud, 16}, ",",
                 XmlNumber{point.zGPS, 3});
    xml.line("</coordinates>");
}

void writeTrack(XmlLineWriter& xml, const _RUTA& ruta)
{
    openPlacemark(xml, ruta, ruta.descripcion.view(), "#Trails");
    xml.line("<LineString>");
    // Makes the line follow the ground between its points; without it, a long segment could cut
    // through a hill.
    xml.element("tessellate", "1");
    writeCoordinates(xml, ruta.trackPoints);
    xml.line("</LineString>");
    xml.line("</Placemark>");
}

void writeWayPoint(XmlLineWriter& xml, const _WAYPOINT& point)
{
    // Used only for a way point without photos; with photos, the name appears in the placemark's
    // name alone.
    const QString text = point.nombre.toQString() + "\r\n" + point.descripcion.toQString();
    openPlacemark(xml, point, text, "#Points");
    xml.line("<Point>");
    // A span of one reuses the code for lists without copying the point or following its links to
    // the next ones.
    writeCoordinates(xml, std::span(&point, 1));
    xml.line("</Point>");
    xml.line("</Placemark>");
}

} // namespace

bool CEscribirRutaKML::EscribirRuta(const _RUTA* ruta) const
{
    if (!ruta)
        return false;
    XmlLineWriter xml(dft->kmlFichero.toQString());
    xml.line(R"(<kml xmlns="http://www.opengis.net/kml/2.2">)");
    xml.line("<Document>");
    xml.element("name", XmlText{dft->kmlFichero.view()});
    xml.element("open", "0");
    xml.element("description", "Trail");
    // The view and the styles must come before the first placemark.
    writeView(xml, *lib, *ruta);
    writeStyles(xml, *dft);
    writeTrack(xml, *ruta);
    for (const _WAYPOINT& point : ruta->wayPoints)
        writeWayPoint(xml, point);
    xml.line("</Document>");
    xml.line("</kml>");
    // The writes above are not checked one by one, so this result alone tells whether the document
    // was written.
    return xml.commit();
}

// The output comes first here but second in photoPathOf().
bool CEscribirRutaKML::DameNombreOriginal(QString& photo, const QString& thumbnail)
{
    return photoPathOf(thumbnail, photo);
}
