#include "terrain/tiles/TileSquare.h"

#include "platform/base/NumberText.h"

#include <QRegularExpression>

#include <cmath>

namespace {

/// A bound of the box, kept on the globe and cleared of a rounding error beyond a whole degree.
double settled(double degrees, double limit)
{
    degrees = std::fmin(std::fmax(degrees, -limit), limit);
    const double whole = std::trunc(degrees);
    return std::abs(degrees - whole) < 1e-7 ? whole : degrees;
}

/// The squares from `first` up to (not including) `end` along one axis.
struct Span {
    int first;
    int end;

    bool holds(int square) const { return first <= square && square < end; }
};

Span squaresAlong(double from, double to, double limit)
{
    return {int(std::floor(settled(from, limit))), int(std::ceil(settled(to, limit)))};
}

char northOrSouth(int latitude)
{
    return latitude >= 0 ? 'N' : 'S';
}

char eastOrWest(int longitude)
{
    return longitude >= 0 ? 'E' : 'W';
}

} // namespace

std::optional<TileSquare> TileSquare::fromTitle(const QString& title)
{
    static const QRegularExpression form(R"(\A([NnSs])([0-9]{2})([EeWw])([0-9]{3})\z)");
    const QRegularExpressionMatch match = form.match(title);
    if (!match.hasMatch())
        return std::nullopt;
    const int latitude = match.captured(2).toInt();
    const int longitude = match.captured(4).toInt();
    return TileSquare{.west = match.captured(3).toUpper() == "W" ? -longitude : longitude,
                      .south = match.captured(1).toUpper() == "S" ? -latitude : latitude};
}

std::vector<TileSquare> TileSquare::under(const _DEFECTODATOSTOPOGRAFICOS& request)
{
    const Span latitudes = squaresAlong(request.yMin, request.yMax, 90);
    const Span longitudes = squaresAlong(request.xMin, request.xMax, 180);

    std::vector<TileSquare> squares;
    for (int latitude = latitudes.first; latitude < latitudes.end; ++latitude) {
        for (int longitude = longitudes.first; longitude < longitudes.end; ++longitude)
            squares.push_back({longitude, latitude});
    }
    return squares;
}

QString TileSquare::title() const
{
    return formatText("%c%02d%c%03d", northOrSouth(south), std::abs(south), eastOrWest(west), std::abs(west));
}

QString TileSquare::quadrant() const
{
    return formatText("%c/%c", northOrSouth(south), eastOrWest(west));
}

bool TileSquare::overlaps(const _DEFECTODATOSTOPOGRAFICOS& request) const
{
    // The rule of under(), so that the local pass reads the very squares that the download pass fetches.
    return squaresAlong(request.xMin, request.xMax, 180).holds(west) &&
           squaresAlong(request.yMin, request.yMax, 90).holds(south);
}
