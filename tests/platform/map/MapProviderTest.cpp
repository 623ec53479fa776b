/*
 * Checks how a tile number becomes an address and how the table of built-in map providers takes
 * overrides from a JSON file. The address test works on bare MapProvider values, the others on a
 * MapProviderTable, whose readOverrides() changes entries in place and returns its complaints as a
 * list of texts. The override tests reach providers by index, so they depend on the order that the
 * table test pins down: 3 is Bing and 15 is Yahoo.
 */
#include "platform/map/tiles/MapProviderTable.h"

#include "tests/support/TestSupport.h"

#include <QFile>

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// Tiles are given as zoom, column, row. TMS counts rows from the south, so row 5 at zoom 3 becomes
// 2^3 - 1 - 5 = 2. A quadkey has one digit per zoom level, the column bit plus twice the row bit:
// column 3 (011) and row 5 (101) give 2, 1, 3. Leading zeros stay, hence 0002 at zoom 4.
TEST(MapProvider, FillsItsTemplateByScheme)
{
    const struct {
        MapProvider provider;
        TileId tile;
        QString url;
    } cases[] = {
        {{"", "http://{s}.h/{z}/{x}/{y}", TileScheme::Xyz, "abc"}, {3, 3, 5}, "http://c.h/3/3/5"},
        {{"", "http://h/{z}/{x}/{y}", TileScheme::Tms}, {3, 3, 5}, "http://h/3/3/2"},
        {{"", "http://h/{z}/{x}/{y}", TileScheme::Tms}, {22, 4194303, 0}, "http://h/22/4194303/4194303"},
        {{"", "http://h/a{q}", TileScheme::Quadkey}, {3, 3, 5}, "http://h/a213"},
        {{"", "http://h/a{q}", TileScheme::Quadkey}, {4, 0, 1}, "http://h/a0002"},
    };
    for (const auto& [provider, tile, url] : cases)
        EXPECT_EQ(provider.tileUrl(tile), url);
}

TEST(MapProviderTable, HoldsSoundProvidersInTheStoredOrder)
{
    const MapProviderTable table;
    QStringList names;
    for (int index = 0; index < MapProviderTable::kCount; ++index) {
        EXPECT_EQ(table.at(index).problem(), "") << index;
        names.append(QString(table.at(index).name).remove("MapProvider"));
    }
    EXPECT_EQ(names.join(' '), "ArcGIS_StreetMap_World_2D_ ArcGIS_World_Topo_ BingHybrid Bing BingSatellite "
                               "GoogleChina GoogleChinaTerrain Google GoogleTerrain OpenCycle OpenStreet "
                               "OviHybrid Ovi OviSatellite OviTerrain Yahoo Yandex");
    // The indexes just outside 0 to 16 both fall back to the entry at index 2.
    for (const int outside : {-1, 17})
        EXPECT_EQ(table.at(outside).name, "BingHybridMapProvider");
}

TEST(MapProviderTable, TheUserFileReplacesProvidersDespiteAFaultyEntry)
{
    MapProviderTable table;
    // A user file that does not exist is no error.
    EXPECT_THAT(table.readOverrides(), IsEmpty());

    const QString path = qEnvironmentVariable("HOME") + "/.config/Talvo/Caminova/MapProviders.json";
    writeFile(path, R"({
        "Atlantis": {"url": "http://h/{z}/{x}/{y}"},
        "BingMapProvider": {"url": "file:///maps/{z}/{x}/{y}.png"},
        "YahooMapProvider": {"url": "https://t{s}.h/{z}/{x}/{y}", "scheme": "tms", "subdomains": "12",
                             "format": "jpg", "maxZoom": 15}})");
    EXPECT_THAT(table.readOverrides(), ElementsAre(path + ": Atlantis: there is no such provider"));
    // An entry stands for the whole provider: the fields it leaves out equal the defaults of
    // MapProvider.
    EXPECT_EQ(table.at(3), (MapProvider{"BingMapProvider", "file:///maps/{z}/{x}/{y}.png"}));
    EXPECT_EQ(table.at(15), (MapProvider{"YahooMapProvider", "https://t{s}.h/{z}/{x}/{y}", TileScheme::Tms,
                                         "12", "jpg", 15}));
    // A later reading of the default path would otherwise pick up these overrides.
    QFile::remove(path);
}

TEST(MapProviderTable, AFaultyOverrideIsReportedAndChangesNothing)
{
    const std::pair<const char*, const char*> cases[] = {
        {R"({"url": "ftp://h/{z}/{x}/{y}"})", "http, https or file"},
        {R"({"url": "/maps/{z}/{x}/{y}"})", "http, https or file"},
        {R"({"url": "http://h/{z}/{x}"})", "lacks {y}"},
        {R"({"url": "http://h/{z}/{x}/{y}", "scheme": "quadkey"})", "lacks {q}"},
        {R"({"url": "http://h/{z}/{x}/{y}?{key}"})", "unknown placeholder"},
        {R"({"url": "http://{s}.h/{z}/{x}/{y}"})", "needs subdomains"},
        {R"({"url": "http://{s}.h/{z}/{x}/{y}", "subdomains": "a/"})", "letters or digits"},
        {R"({"url": "http://h/{z}/{x}/{y}", "scheme": "wms"})", "xyz, tms or quadkey"},
        {R"({"url": "http://h/{z}/{x}/{y}", "format": "png/../../x"})", "png or jpg"},
        {R"({"url": "http://h/{z}/{x}/{y}", "maxZoom": 23})", "from 1 to 22"},
        {R"({"url": "http://h/{z}/{x}/{y}", "maxZoom": "9"})", "wrong type"},
        {R"({"url": "http://h/{z}/{x}/{y}", "maxzoom": 9})", "unknown"},
        {R"({"url": )", "providers.json"},
    };
    const QTemporaryDir folder;
    const QString path = folder.filePath("providers.json");
    for (const auto& [entry, complaint] : cases) {
        SCOPED_TRACE(entry);
        // Each entry is wrapped as the value for Yahoo, so the last case, cut off after its key,
        // makes the whole document unreadable and the complaint can name just the file.
        writeFile(path, QByteArray(R"({"YahooMapProvider": )") + entry + '}');
        // A fresh table for each case keeps an override that was wrongly accepted from showing up
        // in the next one.
        MapProviderTable table;
        EXPECT_THAT(table.readOverrides(path).join('\n').toStdString(), testing::HasSubstr(complaint));
        EXPECT_EQ(table.at(15), MapProviderTable().at(15));
    }
}

} // namespace
