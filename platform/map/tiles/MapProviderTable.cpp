/*
 * Builds the fixed list of map providers and lets a JSON file replace single entries of it. The
 * constructor fills the array; readOverrides() then looks up each entry's provider by name and
 * hands both to applyOverride(), which builds a complete candidate and assigns it only if
 * MapProvider::problem() finds nothing. A replacement keeps its name and slot, so stored indexes
 * go on meaning the same entry. at() returns a reference into that array, so overrides read later
 * show through references taken before.
 */
#include "platform/map/tiles/MapProviderTable.h"

#include "platform/win/KnownFolders.h"

#include <QDir>
#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>

namespace {

using enum TileScheme;

// The row stands before the column in this address, unlike in the {z}/{x}/{y} addresses of the
// other services.
MapProvider arcGis(const QString& name, const QString& service)
{
    return {name,
            "https://server.arcgisonline.com/ArcGIS/rest/services/" + service + "/MapServer/tile/{z}/{y}/{x}",
            Xyz,
            {},
            "jpg",
            19};
}

MapProvider bing(const QString& name, const QString& layer, const QString& format)
{
    // The layer letter is joined directly to the quadkey: layer "a" and quadkey 213 request
    // "a213".
    return {name,    "https://ecn.t{s}.tiles.virtualearth.net/tiles/" + layer + "{q}?g=1",
            Quadkey, "0123",
            format,  19};
}

MapProvider google(const QString& name, const QString& query, const QString& format)
{
    return {name, "https://mt{s}.google.com/vt?" + query + "&x={x}&y={y}&z={z}", Xyz, "0123", format, 20};
}

MapProvider openStreetMap(const QString& name)
{
    return {name, "https://tile.openstreetmap.org/{z}/{x}/{y}.png", Xyz, {}, "png", 19};
}

/// Changes `provider` only when the entry is sound; otherwise says what is wrong with it.
QString applyOverride(MapProvider& provider, const QJsonObject& entry)
{
    const QHash<QString, TileScheme> schemes{{"xyz", Xyz}, {"tms", Tms}, {"quadkey", Quadkey}};
    // Doubles as the list of permitted keys. An unknown key looks up as Undefined, a type that no
    // value present in the object has, so it fails the same comparison as a wrong type.
    const QHash<QString, QJsonValue::Type> types{{"url", QJsonValue::String},
                                                 {"scheme", QJsonValue::String},
                                                 {"subdomains", QJsonValue::String},
                                                 {"format", QJsonValue::String},
                                                 {"maxZoom", QJsonValue::Double}};
    for (const QString& key : entry.keys()) {
        if (types.value(key, QJsonValue::Undefined) != entry[key].type())
            return '"' + key + "\" is unknown or has the wrong type";
    }
    // A missing scheme counts as "xyz"; the loop above has already refused one that is not a
    // string.
    const auto scheme = schemes.find(entry["scheme"].toString("xyz"));
    if (scheme == schemes.end())
        return "the scheme must be xyz, tms or quadkey";

    // Only the name is taken over from the old provider. What the entry leaves out falls back to
    // the defaults of MapProvider: GoogleMapProvider has a maxZoom of 20, but an override without
    // "maxZoom" gives it 19.
    MapProvider changed{provider.name, entry["url"].toString(), *scheme, entry["subdomains"].toString()};
    changed.format = entry["format"].toString(changed.format);
    if (entry.contains("maxZoom"))
        changed.maxZoom = entry["maxZoom"].toInt();
    const QString problem = changed.problem();
    // Assigned in one piece after the check, so a refused entry leaves no half-changed provider.
    if (problem.isEmpty())
        provider = changed;
    return problem;
}

} // namespace

// A service that has closed, needs a key or has another projection keeps its name and its place, and shows
// the most similar map that is still served in spherical Web Mercator.
MapProviderTable::MapProviderTable()
    : providers_{
          arcGis("ArcGIS_StreetMap_World_2D_MapProvider", "World_Street_Map"),
          arcGis("ArcGIS_World_Topo_MapProvider", "World_Topo_Map"),
          bing("BingHybridMapProvider", "h", "jpg"),
          bing("BingMapProvider", "r", "png"),
          bing("BingSatelliteMapProvider", "a", "jpg"),
          google("GoogleChinaMapProvider", "lyrs=m&hl=zh-CN", "png"),
          google("GoogleChinaTerrainMapProvider", "lyrs=p&hl=zh-CN", "jpg"),
          google("GoogleMapProvider", "lyrs=m", "png"),
          google("GoogleTerrainMapProvider", "lyrs=p", "jpg"),
          {"OpenCycleMapProvider", "https://{s}.tile-cyclosm.openstreetmap.fr/cyclosm/{z}/{x}/{y}.png", Xyz,
           "abc", "png", 20},
          openStreetMap("OpenStreetMapProvider"),
          bing("OviHybridMapProvider", "h", "jpg"),
          openStreetMap("OviMapProvider"),
          arcGis("OviSatelliteMapProvider", "World_Imagery"),
          {"OviTerrainMapProvider", "https://{s}.tile.opentopomap.org/{z}/{x}/{y}.png", Xyz, "abc", "png",
           17},
          openStreetMap("YahooMapProvider"),
          {"YandexMapProvider",
           "https://core-renderer-tiles.maps.yandex.net/"
           "tiles?l=map&projection=web_mercator&x={x}&y={y}&z={z}",
           Xyz, "", "png", 19},
      }
{
}

QString MapProviderTable::userFile()
{
    return QDir(KnownFolders::userConfig()).filePath("Talvo/Caminova/MapProviders.json");
}

QStringList MapProviderTable::readOverrides(const QString& path)
{
    QFile file(path);
    // A missing file is the normal case and no problem to report.
    if (!file.exists())
        return {};
    if (!file.open(QIODevice::ReadOnly))
        return {path + ": " + file.errorString()};
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(file.readAll(), &error);
    // A null document means that parsing failed. Valid JSON with an array at the top is not null,
    // but is no object either, and gets the second message.
    if (!document.isObject())
        return {path + ": " + (document.isNull() ? error.errorString() : "an object is expected")};

    QStringList problems;
    const QJsonObject entries = document.object();
    for (const QString& name : entries.keys()) {
        const auto provider = std::ranges::find(providers_, name, &MapProvider::name);
        // An entry that is not a JSON object reads as an empty one here, so applyOverride() sees
        // it as having no url.
        const QString problem = provider == providers_.end()
                                    ? "there is no such provider"
                                    : applyOverride(*provider, entries[name].toObject());
        // Each entry is judged by itself: a faulty one adds its line and the loop goes on to the
        // next.
        if (!problem.isEmpty())
            problems.append(path + ": " + name + ": " + problem);
    }
    return problems;
}

const MapProvider& MapProviderTable::at(int index) const
{
    // Both -1 and 17 lead to entry 2, BingHybridMapProvider. The check is needed because
    // operator[] of std::array makes none.
    return providers_[index >= 0 && index < kCount ? index : kDefaultIndex];
}
