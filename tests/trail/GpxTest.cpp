/*
 * Checks the import and export of trails as GPX, using a file in the test folder. An input is
 * written to path, imported as a new trail and condensed by summary() into one line to compare;
 * exports go to the same path and are read back as bytes. The text caught by commandLine tells a
 * quiet import from one that reports damage. The programs xmllint and gpsbabel give a second
 * opinion on the exported files.
 */
#include "platform/base/NumberText.h"
#include "tests/trail/TrailTest.h"

using testing::ElementsAre;

namespace {

QByteArray document(const QByteArray& body)
{
    // The declaration names no encoding, so by the XML rules the body counts as UTF-8 unless a
    // byte order mark says otherwise.
    return "<?xml version=\"1.0\"?>\n<gpx version=\"1.1\">" + body + "</gpx>\n";
}

QByteArray track(const QByteArray& points)
{
    return "<trk><trkseg>" + points + "</trkseg></trk>";
}

/// "name|comment W1(lat lon ele name|comment) T1(lat lon ele) ..."
QString summary(const _RUTA& ruta)
{
    const auto texts = [](const auto& record) {
        return record.nombre.toQString() + '|' + record.descripcion.toQString();
    };
    QString text = texts(ruta);
    // Way points are listed first, so the text shows each list's numbering but not how the two
    // were mixed in the file.
    for (const _WAYPOINT& p : ruta.wayPoints)
        text += formatText(" W%d(%.12g %.12g %g ", p.numero, p.latitud, p.longitud, p.zGPS) + texts(p) + ')';
    for (const _TRACKPOINT& p : ruta.trackPoints)
        text += formatText(" T%d(%.12g %.12g %g)", p.numero, p.latitud, p.longitud, p.zGPS);
    return text;
}

class Gpx : public TrailTest {
protected:
    _RUTA& imported(const QByteArray& content)
    {
        writeFile(path, content);
        EXPECT_TRUE(lib.ImportarFicheroGPX(path));
        // If the import added nothing, a fresh trail is returned so that callers still have an
        // object to refer to.
        return lib.rutas.empty() ? *addTrail() : *lib.rutas.last();
    }

    QByteArray exported(const _RUTA* ruta)
    {
        EXPECT_TRUE(lib.ExportarFicheroGPX(ruta, path));
        return readFile(path);
    }

    _RUTA* sampleTrail()
    {
        // Each triple is longitude, latitude and elevation.
        _RUTA* ruta = addTrail({{-3.5, 40.25, 650.5}, {-3.625, 40.5, -12}, {-3.75, 40.75, 0}});
        // Markup characters, "%s" and "]]>" have to come through as plain text, neither as tags
        // nor as a format.
        ruta->nombre = u"Peña <1> & 100%s";
        ruta->descripcion = u"\U0001F3D4 ]]>";
        // The three points cover a space-padded time, one with a fraction and an offset, and none
        // at all, for which the export writes no time element.
        dated(ruta->trackPoints.at(0), u" 9: 5: 3", u" 3/ 5/2011");
        dated(ruta->trackPoints.at(1), u"12:11:12.250+02:00");
        dated(ruta->trackPoints.at(2), u"", u"");
        // Imported points are numbered from 1, so the numbers are set here for the summaries to
        // match after a round trip.
        for (_TRACKPOINT& point : ruta->trackPoints)
            point.numero = point.id;
        _WAYPOINT* wayPoint = addWayPoint(ruta, {-3.125, 40.125, 700});
        wayPoint->numero = 1;
        wayPoint->nombre = u"Fuente";
        wayPoint->descripcion = u"Dry";
        return ruta;
    }

    const QString path = folder.filePath("año.gpx");
    CapturedCommandLine commandLine;
};

} // namespace

TEST_F(Gpx, WhatIsReadWhere)
{
    const QByteArray p1 = R"(<trkpt lat="1" lon="2"><ele> 3.5 </ele></trkpt>)";
    const QByteArray spring = R"(<wpt lat="7" lon="8"><ele>9</ele><name>Spring</name><cmt>Cold</cmt></wpt>)";
    // Tracks and segments are joined into one trail, and a way point after the first track isn't
    // read. A point without a latitude is skipped and takes no number, while a missing longitude
    // counts as 0; "nan" reads as 0 and "2,5" as 2. Prefixed elements are read when the root
    // carries the prefix, but x:name below a plain gpx is passed over.
    const struct {
        const char* name;
        // The byte F1 isn't valid UTF-8 here and is read as a Latin-1 ñ. The UTF-16 text has 37
        // units including its byte order mark, hence 74 bytes.
        QByteArray content;
        // A name keeps at most 255 UTF-8 bytes: 127 times ñ takes 254, and another would need 256.
        // A comment is cut to 499 bytes in the same way.
        QString expected;
    } cases[] = {
        {"nothing", document(""), "|"},
        {"no declaration", "<gpx>" + track(p1) + "</gpx>", "| T1(1 2 3.5)"},
        {"numbering restarts for the track",
         document("<metadata><name>File</name></metadata>" + spring + spring +
                  "<trk><name>A</name><cmt>B</cmt><trkseg>" + p1 + "</trkseg></trk>"),
         "A|B W1(7 8 9 Spring|Cold) W2(7 8 9 Spring|Cold) T1(1 2 3.5)"},
        {"later tracks add only their points",
         document(track(p1) + spring + "<trk><name>B</name><trkseg>" + p1 + "</trkseg><trkseg>" + p1 +
                  "</trkseg></trk>"),
         "| T1(1 2 3.5) T2(1 2 3.5) T3(1 2 3.5)"},
        {"attributes in any order and quoting", document(track("<trkpt\n lon='2' lat = '1'/>")),
         "| T1(1 2 0)"},
        {"missing and bad numbers",
         document(
             track(R"(<trkpt lon="2"/><trkpt lat="1"/><trkpt lat="nan" lon="2,5"><ele>x</ele></trkpt>)")),
         "| T1(1 0 0) T2(0 2 0)"},
        {"routes leave way points alone",
         document(spring +
                  R"(<rte><name>R</name><rtept lat="1" lon="1"><ele>1</ele><name>P</name></rtept></rte>)"),
         "| W1(7 8 9 Spring|Cold)"},
        {"extensions and comments are not data",
         document(
             R"(<wpt lat="7" lon="8"><name>A</name><x:name>B</x:name><extensions><name>C</name></extensions></wpt>)" +
             track("<!--" + p1 + "-->")),
         "| W1(7 8 0 A|)"},
        {"prefixed elements",
         R"(<g:gpx><g:trk><g:trkseg><g:trkpt lat="1" lon="2"/></g:trkseg></g:trk></g:gpx>)", "| T1(1 2 0)"},
        {"CDATA and references",
         document("<trk><name>\n <![CDATA[a[1] "
                  "<b>]]>\n</name><cmt>&lt;&amp;&apos;&#241;<![CDATA[!]]>?</cmt></trk>"),
         "a[1] <b>|<&'ñ!?"},
        {"bare ampersand and Latin-1", document("<trk><name>Pe\xF1on & co</name></trk>"), "Peñon & co|"},
        {"entities of a DTD stay unexpanded",
         R"(<!DOCTYPE gpx [<!ENTITY x SYSTEM "file:///etc/passwd">]><gpx><trk><name>&x;</name></trk></gpx>)",
         "&x;|"},
        {"UTF-16", PackedBytes(74).wide(0, u"\uFEFF<gpx><trk><name>ñ</name></trk></gpx>").bytes, "ñ|"},
        {"texts are cut by bytes, between characters",
         document("<trk><name>" + QByteArray("ñ").repeated(200) + "</name><cmt>" + QByteArray(600, 'c') +
                  "</cmt></trk>"),
         QString(127, u'ñ') + '|' + QString(499, 'c')},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(summary(imported(c.content)), c.expected) << c.name;
        // Taking the text out empties it for the next case, so a message is charged to the input
        // that caused it.
        EXPECT_EQ(std::exchange(commandLine.text, {}), "") << c.name;
    }
}

// Damage doesn't fail the import; it returns true and reports. A point broken off inside its
// attributes is dropped, but one broken off inside its elevation stays with 0, because "12" was
// never closed. Text that isn't XML gives an empty trail.
TEST_F(Gpx, ADamagedFileIsReportedAndKeepsWhatPrecedesTheDamage)
{
    const QByteArray start = R"(<gpx><trk><name>A</name><trkseg><trkpt lat="1" lon="2"/>)";
    const std::pair<QByteArray, QString> cases[] = {
        {start + R"(<trkpt lat="41.5" lon="-1)", "A| T1(1 2 0)"},
        {start + R"(<trkpt lat="3" lon="4"><ele>12)", "A| T1(1 2 0) T2(3 4 0)"},
        {start + "</wrong></trk></gpx>", "A| T1(1 2 0)"},
        {"not XML at all", "|"},
    };
    for (const auto& [content, expected] : cases) {
        EXPECT_EQ(summary(imported(content)), expected);
        EXPECT_TRUE(std::exchange(commandLine.text, {}).contains("damaged"));
    }
}

TEST_F(Gpx, AnUnreadableFileAddsNothing)
{
    EXPECT_FALSE(lib.ImportarFicheroGPX(""));
    EXPECT_FALSE(lib.ImportarFicheroGPX(path));
    // A file of a single byte fails like a missing one, and a failed import must not leave an
    // empty trail behind.
    writeFile(path, "<");
    EXPECT_FALSE(lib.ImportarFicheroGPX(path));
    EXPECT_TRUE(lib.rutas.empty());
}

TEST_F(Gpx, TimesAreSplitIntoDateAndTime)
{
    // The date loses its leading zeros and the time is kept as text. A final Z is dropped, but a
    // fraction or an offset stays, and a date alone gives an empty time.
    const struct {
        const char* time;
        const char16_t *fecha, *hora;
    } cases[] = {
        {"2011-05-03T10:11:12Z", u"3/5/2011", u"10:11:12"},
        {"\n          2011-05-03T10:11:12\n", u"3/5/2011", u"10:11:12"},
        {"2011-05-03T10:11:12.250+02:00", u"3/5/2011", u"10:11:12.250+02:00"},
        {"2011-12-31", u"31/12/2011", u""},
    };
    const auto withTime = [](const QByteArray& time) {
        return document(track(R"(<trkpt lat="1" lon="2"><time>)" + time + "</time></trkpt>"));
    };
    for (const auto& c : cases) {
        const _TRACKPOINT& point = *imported(withTime(c.time)).trackPoints.first();
        EXPECT_EQ(point.fecha, c.fecha) << c.time;
        EXPECT_EQ(point.hora, c.hora) << c.time;
    }
    for (const char* ignored : {"", "20110503T101112-02-00", "2011-05"}) {
        const _TRACKPOINT& point = *imported(withTime(ignored)).trackPoints.first();
        // Index 2 is the year. A new point carries the current date, so a year after 2020 shows
        // that the unusable text, even "2011-05", replaced nothing.
        EXPECT_GT(CFechaHora::DameFechaHoraInt(point.fecha.view(), u'/')[2], 2020)
            << "keeps its creation stamp";
    }
}

TEST_F(Gpx, TheFirstPointSetsTheZoneAndTheTrackSetsTheDates)
{
    // The way point comes first and lies at 0.1 degrees east, in zone 31, while both track points
    // lie west of Greenwich, in zone 30.
    const QByteArray content = document(R"(<wpt lat="40" lon="0.1"/>)" + track(R"(
        <trkpt lat="40" lon="-3"><time>2011-05-03T23:00:00Z</time></trkpt>
        <trkpt lat="40" lon="-0.1"><time>2011-05-04T01:00:00Z</time></trkpt>)"));

    const _RUTA& ruta = imported(content);
    EXPECT_EQ(ruta.huso, 31);
    // Longitude -3 is 6 degrees west of the central meridian of zone 31, more than the false
    // easting of 500 km at this latitude, so x turns negative.
    EXPECT_LT(ruta.trackPoints.first()->x, 0);
    EXPECT_EQ(ruta.fechaGrabacion, u"3/5/2011");
    EXPECT_EQ(ruta.fechaSubida, u"3/5/2011");
    // The way point has no time of its own and ends up with that of the second track point, 0.2
    // degrees away, rather than the first, 3.1 degrees away.
    EXPECT_EQ(ruta.wayPoints.first()->fecha, u"4/5/2011");
    EXPECT_EQ(ruta.wayPoints.first()->hora, u"01:00:00");

    lib.configuracion.forzarHuso = true;
    const _RUTA& forced = imported(content);
    // With the zone forced, the first point no longer decides it. Longitude -3 is the central
    // meridian of zone 30, so x is exactly the false easting.
    EXPECT_EQ(forced.huso, 30);
    EXPECT_EQ(forced.trackPoints.first()->x, 500'000);
    EXPECT_THAT(column(lib.rutas, &_RUTA::id), ElementsAre(1, 2));
}

TEST_F(Gpx, ExportWritesTheseLines)
{
    const DecimalCommaLocale locale;
    _RUTA* ruta = sampleTrail();
    // A control character, a lone surrogate and U+FFFF aren't allowed in XML 1.0, so the export
    // has to leave them out and write "Dry".
    ruta->wayPoints.first()->descripcion = u"D\x01r\xD800y\xFFFF";
    // Way points are written with 14 decimals and track points with 10, with a decimal point in
    // spite of the locale. The fraction .250 is dropped and the offset kept; a time without an
    // offset gets a Z.
    const QByteArray expected = R"(<?xml version="1.0" encoding="UTF-8"?>
<gpx creator="Caminova" version="1.1" xmlns="http://www.topografix.com/GPX/1/1" xmlns:xsi="http://www.w3.org/2001/XMLSchema-instance" xsi:schemaLocation="http://www.topografix.com/GPX/1/1 http://www.topografix.com/GPX/1/1/gpx.xsd">
<wpt lat="40.12500000000000" lon="-3.12500000000000">
<ele>700.000000000000</ele>
<name>Fuente</name>
<cmt>Dry</cmt>
</wpt>
<trk>
<name>Peña &lt;1&gt; &amp; 100%s</name>
<cmt>🏔 ]]&gt;</cmt>
<trkseg>
<trkpt lat="40.2500000000" lon="-3.5000000000">
<ele>650.500000000000</ele>
<time>2011-05-03T09:05:03Z</time>
</trkpt>
<trkpt lat="40.5000000000" lon="-3.6250000000">
<ele>-12.000000000000</ele>
<time>2011-05-03T12:11:12+02:00</time>
</trkpt>
<trkpt lat="40.7500000000" lon="-3.7500000000">
<ele>0.000000000000</ele>
</trkpt>
</trkseg>
</trk>
</gpx>
)";
    // The raw string has plain line feeds, but the file is written with CRLF.
    EXPECT_EQ(exported(ruta).toStdString(), QByteArray(expected).replace("\n", "\r\n").toStdString());
    EXPECT_FALSE(lib.ExportarFicheroGPX(ruta, folder.filePath("missing/a.gpx")));
}

TEST_F(Gpx, AnExportIsValidAndComesBackTheSame)
{
    // The second trail has no points, so an empty track also has to satisfy the schema.
    for (const _RUTA* ruta : {sampleTrail(), addTrail()}) {
        const QByteArray content = exported(ruta);
        runTool("xmllint", {"--noout", "--nonet", "--schema", fixturePath("gpx/gpx-1.1.xsd"), path});
        EXPECT_EQ(summary(imported(content)), summary(*ruta));
    }
}

TEST_F(Gpx, GpsbabelReadsOurFilesAndWeReadItsFiles)
{
    _RUTA* ruta = sampleTrail();
    ruta->descripcion.clear(); // gpsbabel does not carry it into GPX 1.0.
    // Taken before the loop, because imported() overwrites the file at path.
    const QByteArray ours = exported(ruta);
    for (const char* format : {"gpx,gpxver=1.0", "gpx,gpxver=1.1"}) {
        const _RUTA& back =
            imported(runTool("gpsbabel", {"-i", "gpx", "-f", "-", "-o", format, "-F", "-"}, ours));
        EXPECT_EQ(summary(back), summary(*ruta));
        EXPECT_EQ(back.trackPoints.at(0)->hora, u"09:05:03");
        // 12:11:12+02:00 is 10:11:12 in UTC, which is how gpsbabel hands it back.
        EXPECT_EQ(back.trackPoints.at(1)->hora, u"10:11:12") << "the offset was understood";
        EXPECT_EQ(back.trackPoints.at(1)->fecha, u"3/5/2011");
    }
}
