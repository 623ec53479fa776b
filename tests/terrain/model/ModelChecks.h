#pragma once

#include "core/base/Progress.h"
#include "terrain/model/CMDT.h"
#include "tests/terrain/support/SampleTerrain.h"

#include <QStringList>
#include <gtest/gtest.h>

Points positionsOf(const LinkedList<_PUNTOS>& points);

/// The same points, edges, triangles and neighbours in the same order.
testing::AssertionResult sameMesh(const CMDT& actual, const CMDT& expected);

/// The same contour lines, bit for bit, in the same order.
testing::AssertionResult sameContours(const CMDT& actual, const CMDT& expected);

struct RecordedProgress : Progress {
    QString steps;
    QStringList counts;

    void EscribirTexto(const QString& text) override { steps = text; }
    void EscribirTexto1(const QString& text) override { counts << text; }
};
