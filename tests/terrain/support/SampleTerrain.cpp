/*
 * Generates repeatable point sets and feeds them to a model. The generators differ in layout and
 * order, and take their heights from hills() or from a surface the caller passes. triangulate()
 * then adds the points and runs the build steps.
 */
#include "tests/terrain/support/SampleTerrain.h"

#include "core/geometry/CGeoUTM.h"

#include <cmath>
#include <random>

double hills(double x, double y)
{
    double z = 900.0;
    double amplitude = 250.0;
    double wavenumber = 1.0 / 3000.0;
    // The amplitudes add up to 250 * 1.96875, about 492, so heights stay between 408 and 1392.
    // Each octave is turned by one more radian, so the waves do not line up.
    for (int octave = 0; octave < 6; ++octave, amplitude *= 0.5, wavenumber *= 2.1) {
        const double u = x * std::cos(octave) + y * std::sin(octave);
        const double v = y * std::cos(octave) - x * std::sin(octave);
        z += amplitude * std::sin(u * wavenumber + octave) * std::cos(v * wavenumber * 0.9);
    }
    return std::round(z);
}

Points uniformPoints(int count, unsigned seed)
{
    std::mt19937_64 random(seed);
    const double side = 90.0 * std::sqrt(count);
    // The top 53 bits of a draw, scaled by 2^-53, give a fraction below 1. Standard distributions
    // may differ between libraries, while this generator's sequence is fixed by the standard.
    const auto offset = [&] { return side * std::ldexp(double(random() >> 11), -53); };
    Points points(count);
    for (auto& [x, y, z] : points) {
        x = 400'000.0 + offset();
        y = 4'400'000.0 + offset();
        z = hills(x, y);
    }
    return points;
}

Points tileGrid(int columns, int rows, double west, double south)
{
    const CGeoUTM utm;
    std::int16_t zone = 30;
    Points points;
    for (int column = 0; column < columns; ++column) {
        for (int row = 0; row < rows; ++row) {
            auto& [x, y, z] = points.emplace_back();
            utm.GeograficasUTM(south + row / 1200.0, west + column / 1200.0, x, y, zone, true);
            z = hills(x, y);
        }
    }
    return points;
}

Points tileGridByRows(int columns, int rows)
{
    const Points byColumns = tileGrid(columns, rows);
    Points byRows;
    byRows.reserve(byColumns.size());
    for (int row = 0; row < rows; ++row) {
        // Column c starts at c * rows in the source: with 3 rows, column 2 and row 1 are at index
        // 7.
        for (int column = 0; column < columns; ++column)
            byRows.push_back(byColumns[std::size_t(column) * rows + row]);
    }
    return byRows;
}

Points squareGrid(int columns, int rows, const Point3& origin, double spacing, const Surface& surface)
{
    Points points;
    for (int column = 0; column < columns; ++column) {
        for (int row = 0; row < rows; ++row) {
            // Multiplying instead of adding up the spacing gives every point of a column the
            // identical x.
            const double x = origin[kX] + column * spacing;
            const double y = origin[kY] + row * spacing;
            points.push_back({x, y, surface(x, y)});
        }
    }
    return points;
}

void addPoints(CMDT& model, const Points& points)
{
    for (const Point3& point : points)
        CMDT::IncluyeDato(model.puntos, point);
}

bool triangulate(CVoronoi& model, const Points& points)
{
    addPoints(model, points);
    QString text;
    // The steps depend on this order, and the first failure skips the rest.
    return model.EmpezarVoronoi() && CMDT::Ordenar(model.lineas, kX) &&
           model.RellenarTRIANGULOS(nullptr, text) && model.BorrarTriangulosIguales() &&
           CMDT::Ordenar(model.triangulos, kX);
}
