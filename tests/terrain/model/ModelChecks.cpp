/*
 * Compares two models by content, so that models held at different addresses can be found equal.
 * Points become coordinates and pointers become list positions. The flattened vectors then go
 * through one comparison that reports the first difference.
 */
#include "tests/terrain/model/ModelChecks.h"

#include <unordered_map>

namespace {

/// The links of the edges and triangles as positions in their lists.
std::vector<std::vector<int>> linksOf(const CMDT& model)
{
    // Null maps to -1, so two open sides compare equal. The at() calls below throw if a link leads
    // to a record outside the three lists.
    std::unordered_map<const void*, int> position{{nullptr, -1}};
    const auto number = [&](const auto& list) {
        for (int i = 0; const auto& record : list)
            position[&record] = i++;
    };
    number(model.puntos);
    number(model.lineas);
    number(model.triangulos);

    std::vector<std::vector<int>> links;
    for (const _LINEAS& e : model.lineas)
        links.push_back({position.at(e.p1), position.at(e.p2), e.error});
    for (const _TRIANGULOS& t : model.triangulos) {
        links.push_back({position.at(t.e1), position.at(t.e2), position.at(t.e3), position.at(t.t1),
                         position.at(t.t2), position.at(t.t3)});
    }
    return links;
}

std::vector<std::pair<double, Points>> contoursOf(const CMDT& model)
{
    std::vector<std::pair<double, Points>> lines;
    for (const _CURVASNIVEL& line : model.curvasNivel)
        lines.emplace_back(line.cota, positionsOf(line.inicio));
    return lines;
}

template <class T>
testing::AssertionResult same(const char* what, const std::vector<T>& actual, const std::vector<T>& expected)
{
    // Stops at the end of the shorter list too, so unequal lengths fail with the index where one
    // ends. Values are compared without tolerance.
    const auto [a, e] = std::ranges::mismatch(actual, expected);
    if (a == actual.end() && e == expected.end())
        return testing::AssertionSuccess();
    return testing::AssertionFailure() << actual.size() << ' ' << what << " against " << expected.size()
                                       << ", first difference at " << a - actual.begin();
}

} // namespace

Points positionsOf(const LinkedList<_PUNTOS>& points)
{
    Points positions;
    for (const _PUNTOS& point : points)
        positions.push_back(point.punto);
    return positions;
}

testing::AssertionResult sameMesh(const CMDT& actual, const CMDT& expected)
{
    // Links are compared only once the points match, since a position means the same point in both
    // models only then.
    const auto points = same("points", positionsOf(actual.puntos), positionsOf(expected.puntos));
    return points ? same("edges and triangles", linksOf(actual), linksOf(expected)) : points;
}

testing::AssertionResult sameContours(const CMDT& actual, const CMDT& expected)
{
    return same("contour lines", contoursOf(actual), contoursOf(expected));
}
