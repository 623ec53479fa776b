#pragma once

#include "platform/arx/GroupWriter.h"

#include <span>
#include <vector>

/// Bits of a polyline's group 70.
enum PolylineFlag {
    kPolylineClosed = 1,
    kPolylineCurveFit = 2,
    kPolylineSplineFit = 4,
    kPolyline3d = 8,
    kPolylineLinetypeGeneration = 128
};

/// The values are the bits of a vertex's group 70.
enum class VertexType { kSimple = 0, kCurveFit = 1, kSplineFit = 8, kSplineControl = 16 };

struct PolylineVertex {
    /// Z counts only in a 3D polyline; the others lie at their elevation.
    CadPoint position{};
    VertexType type = VertexType::kSimple;
    /// Bends the segment that starts here: the tangent of a quarter of its arc, positive anticlockwise.
    double bulge = 0.0;
    /// Negative when the segment has no width of its own.
    double startWidth = -1.0;
    double endWidth = -1.0;

    /// The groups of the bulge and the widths, for those that are set.
    void writeSegmentGroups(GroupWriter& out) const;
};

/// The points of the line that a polyline shows: arcs become short chords, and the frame of a spline is left
/// out.
std::vector<CadPoint> flattenPolyline(std::span<const PolylineVertex> vertices, bool closed);
