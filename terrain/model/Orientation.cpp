#include "terrain/model/Orientation.h"

#include <array>
#include <numeric>
#include <span>
#include <utility>

double exactOrientation(PlanPosition a, PlanPosition b, PlanPosition c)
{
    // The sum so far, as parts of rising size whose bits do not overlap.
    std::array<double, 12> parts{};
    std::size_t count = 0;
    const auto add = [&](double term) {
        for (double& part : std::span(parts.data(), count)) {
            const double sum = term + part;
            const double fromPart = sum - term;
            part = (term - (sum - fromPart)) + (part - fromPart); // What the sum rounded away.
            term = sum;
        }
        parts[count++] = term;
    };
    for (const auto& [u, v] :
         {std::pair{a.x, b.y}, {-a.y, b.x}, {b.x, c.y}, {-b.y, c.x}, {c.x, a.y}, {-c.y, a.x}}) {
        add(u * v);
        add(std::fma(u, v, -(u * v)));
    }
    return std::accumulate(parts.begin(), parts.end(), 0.0);
}
