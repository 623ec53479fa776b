/*
 * Checks the KML written for a trail, by its text and through outside programs. The settings name
 * the output file, and written() exports a trail there, has xmllint parse it and returns the text
 * for comparison. Other tests then run ogrinfo or an XPath query on the same file, so written()
 * has to come first.
 */
#include "core/settings/CDefectoSendaro.h"
#include "trail/CEscribirRutaKML.h"
#include "tests/trail/TrailTest.h"

#include <QRegularExpression>

using testing::HasSubstr;

namespace {

class Kml : public TrailTest {
protected:
    Kml() { settings.kmlFichero = path; }

    /// The document with "\n" line ends, once a strict parser has accepted it.
    std::string written(const _RUTA* ruta)
    {
        // The extra parentheses keep the macro from taking the comma inside the braces as the end
        // of its argument.
        EXPECT_TRUE((CEscribirRutaKML{&lib, &settings}.EscribirRuta(ruta)));
        runTool("xmllint", {"--noout", path});
        return readFile(path).replace("\r\n", "\n").toStdString();
    }

    /// Two points 0.02 degrees apart along the central meridian, and a way point between them.
    _RUTA* sampleTrail()
    {
        _RUTA* ruta = addTrail({{-3, 40.49, 650.5}, {-3, 40.51, 700}});
        // The plane coordinates have to agree with the degrees, since the viewing range expected
        // below fits the distance between the points.
        for (_TRACKPOINT& point : ruta->trackPoints)
            lib.utm.GeograficasUTM(point.latitud, point.longitud, point.x, point.y, ruta->huso, true);
        ruta->nombre = u"100%s & Peña";
        _WAYPOINT* point = addWayPoint(ruta, {-3, 40.5, 812.25});
        lib.utm.GeograficasUTM(point->latitud, point->longitud, point->x, point->y, ruta->huso, true);
        point->nombre = u"Top";
        point->descripcion = u"<wind>";
        return ruta;
    }

    // The ampersand makes the file name, which the document repeats as its own name, need
    // escaping.
    const QString path = folder.filePath("a&b.kml");
    CDefectoSendaro settings;
};

} // namespace

TEST(KmlColor, IsOpacityThenBlueGreenRed)
{
    EXPECT_EQ(kmlColor(0, 0), "00000000");
    EXPECT_EQ(kmlColor(255, 0xFFFFFF), "ffffffff");
    EXPECT_EQ(kmlColor(15, 0x00FF00), "0f00ff00");
    EXPECT_EQ(kmlColor(200, 0x0000FF), "c80000ff");
    // The opacity is reduced to its low byte, so -1 gives ff, and the top byte 7F of the colour is
    // dropped.
    EXPECT_EQ(kmlColor(-1, 0x7F123456), "ff123456");
}

TEST_F(Kml, HoldsTheViewTheStylesAndThePlacemarksInSchemaOrder)
{
    const DecimalCommaLocale locale;
    settings.kmlIconoResaltado = u"http://i/?a&b";
    const std::string text = written(sampleTrail());

    EXPECT_THAT(text,
                HasSubstr("a&amp;b.kml</name>\n<open>0</open>\n<description>Trail</description>\n<LookAt>\n"
                          "<longitude>-3.000000000000</longitude>\n<latitude>40.5000000"));
    // 0.02 degrees of latitude are about 2220 m, and the range of 4440.0 is twice that. The
    // altitude is the way point's, the highest of the three.
    EXPECT_THAT(text, HasSubstr(R"(<altitude>812.250</altitude>
<heading>0</heading>
<tilt>50</tilt>
<range>4440.0</range>
<altitudeMode>clampToGround</altitudeMode>
</LookAt>
<Style id="Trails">
<LineStyle>
<color>c8ff0000</color>
<width>5</width>
)"));
    EXPECT_THAT(text, HasSubstr(R"(<Style id="PointsHighlighted">
<IconStyle>
<color>ff0000ff</color>
<colorMode>normal</colorMode>
<scale>2.000</scale>
<heading>0.000</heading>
<Icon>
<href>http://i/?a&amp;b</href>
)"));
    // The way point comes last, and its description repeats the name on a line above its own text.
    EXPECT_THAT(text, testing::EndsWith(R"(<Placemark>
<name>Top</name>
<visibility>1</visibility>
<description>Top
&lt;wind&gt;</description>
<styleUrl>#Points</styleUrl>
<Point>
<altitudeMode>clampToGround</altitudeMode>
<coordinates>
-3.0000000000000000,40.5000000000000000,812.250
</coordinates>
</Point>
</Placemark>
</Document>
</kml>
)"));
}

TEST_F(Kml, IsReadByGdal)
{
    written(sampleTrail());
    const std::string features = runTool("ogrinfo", {"-ro", "-al", "-q", path}).toStdString();
    EXPECT_THAT(features, HasSubstr("Name (String) = 100%s & Peña\n"));
    EXPECT_THAT(features, HasSubstr("LINESTRING Z (-3 40.49 650.5,-3 40.51 700)"));
    EXPECT_THAT(features, HasSubstr("POINT Z (-3 40.5 812.25)"));
}

TEST_F(Kml, PhotosStandThreeToARow)
{
    const std::pair<int, QString> cases[] = {
        {1, "tr td /tr /table"}, {3, "tr td td td /tr /table"}, {4, "tr td td td /tr tr td /tr /table"}};
    for (const auto& [count, expected] : cases) {
        _RUTA* ruta = addTrail();
        std::fill_n(ruta->fotos.begin(), count, u"/p/min/a_min.jpg");
        QStringList tags;
        // The pattern picks out row starts and ends, cell starts and the table's end. With four
        // photos the first row closes after three cells and a second one holds the last.
        for (const auto& match : QRegularExpression("<(/?tr|td|/table)").globalMatch(fromUtf8(written(ruta))))
            tags << match.captured(1);
        EXPECT_EQ(tags.join(' '), expected);
    }
}

TEST_F(Kml, PhotoDescriptionsSurviveAnyTextAndPath)
{
    _WAYPOINT* point = addWayPoint(addTrail());
    point->descripcion = u"a]]>b";
    // The links lead to the full photo, so "min/" and "_min" are removed from the path. The odd
    // characters have to be percent-encoded, and "]]>" must not end the text early.
    point->fotos = {u"/p q/min/ñ\"#%&]]>_min.jpg", u"C:\\fotos\\min\\a_min.jpg"};
    written(lib.rutas.first());

    // The third description in the document is the way point's. string() returns it with the XML
    // escaping undone, as a KML reader would see it.
    const std::string html =
        runTool("xmllint", {"--xpath", "string((//*[local-name()='description'])[3])", path}).toStdString();
    EXPECT_THAT(html, testing::StartsWith("a]]>b<br><table "));
    EXPECT_THAT(html,
                HasSubstr(R"(<a href="file:///p%20q/%C3%B1%22%23%25%26%5D%5D%3E.jpg" target="blank">)"));
    EXPECT_THAT(html, HasSubstr(R"(<td align="center"><a href="file:///C:/fotos/a.jpg" target="blank">)"
                                R"(<img src="file:///C:/fotos/min/a_min.jpg"></a></td>)"));
}

TEST_F(Kml, AnEmptyTrailHasNoViewAndABadPathFails)
{
    // Without points there is nothing to aim the view at, so the element is left out.
    EXPECT_THAT(written(addTrail()), testing::Not(HasSubstr("<LookAt>")));
    settings.kmlFichero = folder.filePath("missing/a.kml");
    EXPECT_FALSE((CEscribirRutaKML{&lib, &settings}.EscribirRuta(lib.rutas.first())));
}
