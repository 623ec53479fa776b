#pragma once

// Point sets that are the same on every run, and the steps that turn them into a model.

#include "terrain/model/CVoronoi.h"

#include <functional>
#include <vector>

using Points = std::vector<Point3>;
using Surface = std::function<double(double x, double y)>;

/// Hill country in whole metres, as height tiles give it: some 1000 m of relief and slopes around 15 %.
double hills(double x, double y);

/// Uniform over a square of UTM coordinates, one point to 90 x 90 m, on hills().
Points uniformPoints(int count, unsigned seed = 1);

/// Samples 3 arc-seconds apart from a south-west corner, column by column, in UTM zone 30, on hills().
Points tileGrid(int columns, int rows, double west = -4.5, double south = 40.0);

/// The same samples row after row from the south, each row from the west, as a loader that walks the rows
/// hands them over: not in X order.
Points tileGridByRows(int columns, int rows);

/// An exactly square grid: every cell lies on a circle and every column shares its X.
Points squareGrid(int columns, int rows, const Point3& origin, double spacing,
                  const Surface& surface = hills);

void addPoints(CMDT& model, const Points& points);

/// The steps of a build from the points to the sorted triangles; false when one fails.
bool triangulate(CVoronoi& model, const Points& points);
