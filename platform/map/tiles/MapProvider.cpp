/*
 * Builds tile addresses from a provider's template and checks that its settings can give usable
 * ones. The check fills in a sample tile through the same function that makes the real addresses,
 * so both follow the same placeholder rules.
 */
#include "platform/map/tiles/MapProvider.h"

#include "platform/map/projection/MercatorProjection.h"

#include <QDir>
#include <QUrl>

#include <algorithm>

namespace {

// One digit for each level, coarsest first, the column's bit counting 1 and the row's 2. At zoom
// 3, column 5 (101) and row 1 (001) give "103".
QString quadkey(TileId tile)
{
    QString key;
    for (int bit = tile.zoom - 1; bit >= 0; --bit)
        key += QChar('0' + (tile.x >> bit & 1) + 2 * (tile.y >> bit & 1));
    return key;
}

bool isLetterOrDigit(QChar c)
{
    // The limit to ASCII shuts out the letters and digits of other scripts, which Qt accepts as
    // well.
    return c.unicode() < 128 && c.isLetterOrNumber();
}

} // namespace

MapProvider MapProvider::localFolder(const QString& folder, int maxZoom)
{
    const QString url = QUrl::fromLocalFile(QDir(folder).absolutePath()).toString(QUrl::FullyEncoded);
    return {.name = "LocalFolder", .urlTemplate = url + "/{z}/{x}/{y}.png", .maxZoom = maxZoom};
}

// Gives the first problem found, or an empty string when there is none.
QString MapProvider::problem() const
{
    const QStringList needed =
        scheme == TileScheme::Quadkey ? QStringList{"{q}"} : QStringList{"{z}", "{x}", "{y}"};
    for (const QString& placeholder : needed) {
        if (!urlTemplate.contains(placeholder))
            return "the address lacks " + placeholder;
    }
    if (!std::ranges::all_of(subdomains, isLetterOrDigit))
        return "the subdomains must be letters or digits";
    if (urlTemplate.contains("{s}") && subdomains.isEmpty())
        return "{s} needs subdomains";

    // A brace still there was not replaced. That includes {z}, {x} or {y} in a quadkey address,
    // where only {s} and {q} are filled in.
    const QString sample = tileUrl({1, 0, 0});
    if (sample.contains('{') || sample.contains('}'))
        return "the address has an unknown placeholder";
    const QUrl url(sample);
    const bool web = (url.scheme() == "http" || url.scheme() == "https") && !url.host().isEmpty();
    if (!url.isValid() || !(web || isLocal()))
        return "the address must be a valid http, https or file address";

    if (format != "png" && format != "jpg")
        return "the format must be png or jpg";
    if (maxZoom < 1 || maxZoom > MercatorProjection::kMaxZoom)
        return QString("the maximum zoom must be from 1 to %1").arg(MercatorProjection::kMaxZoom);
    return {};
}

bool MapProvider::isLocal() const
{
    return urlTemplate.startsWith("file:", Qt::CaseInsensitive);
}

QString MapProvider::tileUrl(TileId tile) const
{
    QString url = urlTemplate;
    // A tile gets the same subdomain each time, and its neighbours in a row get the next ones:
    // with "abc", column 5 and row 2 give 7 % 3 = 1, so "b".
    if (!subdomains.isEmpty())
        url.replace("{s}", subdomains[(tile.x + tile.y) % subdomains.size()]);
    if (scheme == TileScheme::Quadkey)
        return url.replace("{q}", quadkey(tile));

    // Tms counts rows from the south: at zoom 3, row 1 becomes 8 - 1 - 1 = 6.
    const int row = scheme == TileScheme::Tms ? (1 << tile.zoom) - 1 - tile.y : tile.y;
    return url.replace("{z}", QString::number(tile.zoom))
        .replace("{x}", QString::number(tile.x))
        .replace("{y}", QString::number(row));
}
