"""Writes with ezdxf a drawing of polylines of every kind, lines, texts and points: write_polylines_dxf.py PATH

Prints, for each polyline in drawing order, what reading it back must give as ezdxf sees it: its layer, whether
it is closed, and its vertices without those that a curve or spline fit added, those of a level polyline at
its elevation. Run it with /usr/bin/python3, which sees Debian's packages.

The heavy polylines keep to layers of Latin-1 names: ezdxf 0.18 cannot load one on a layer whose name a file
before release 2007 holds as "\\U+" escapes.
"""

import sys

import ezdxf

CURVE_FIT_VERTEX, SPLINE_FIT_VERTEX, SPLINE_FRAME, VERTEX_3D = 1, 8, 16, 32
CLOSED, CURVE_FIT, SPLINE_FIT, POLYLINE_3D, LINETYPE_GENERATION = 1, 2, 4, 8, 128


def numbers(*values):
    return ",".join(repr(float(value)).removesuffix(".0") for value in values)


def heavy(model, layer, flags, vertices, elevation=0.0, curve_type=0):
    polyline = model.add_polyline3d([]) if flags & POLYLINE_3D else model.add_polyline2d([])
    polyline.dxf.layer = layer
    polyline.dxf.flags = flags
    if not flags & POLYLINE_3D:
        polyline.dxf.elevation = (0, 0, elevation)
    if curve_type:
        polyline.dxf.smooth_type = curve_type
    for point, vertex_flags in vertices:
        polyline.append_vertex(point, dxfattribs={"flags": vertex_flags | (flags & POLYLINE_3D) * 4})


def expected(entity):
    closed = entity.dxf.flags & CLOSED
    if entity.dxftype() == "LWPOLYLINE":
        points = [(x, y, entity.dxf.elevation) for x, y in entity.get_points("xy")]
    else:
        level = entity.get_mode() == "AcDb2dPolyline"
        points = [
            (v.dxf.location.x, v.dxf.location.y, entity.dxf.elevation.z if level else v.dxf.location.z)
            for v in entity.vertices
            if not v.dxf.flags & (CURVE_FIT_VERTEX | SPLINE_FIT_VERTEX)
        ]
    return f"<{entity.dxf.layer}> closed={closed} " + " ".join(numbers(*point) for point in points)


def main(path):
    document = ezdxf.new("R2000")
    for name, color in (("TRAILS", 1), ("Ρέμα 山", 3), ("ÁRBOL", 5)):
        document.layers.add(name, color=color)
    model = document.modelspace()

    model.add_line((0, 0), (1, 1), dxfattribs={"layer": "TRAILS"})
    model.add_text("Cumbre", dxfattribs={"layer": "TRAILS", "insert": (2, 2)})
    model.add_point((3, 3, 4), dxfattribs={"layer": "Ρέμα 山"})

    four = model.add_lwpolyline([(0, 0), (10, 0), (10, 10), (0, 10)], dxfattribs={"layer": "TRAILS"})
    four.dxf.elevation = 12.5
    ring = model.add_lwpolyline([(1, 2), (3, 4), (5, 1)], close=True, dxfattribs={"layer": "Ρέμα 山"})
    ring.dxf.flags |= LINETYPE_GENERATION

    heavy(model, "TRAILS", 0, [((0, 0), 0), ((5, 5), 0), ((10, 0), 0)], elevation=3)
    curve_fit = CLOSED | CURVE_FIT | LINETYPE_GENERATION
    heavy(model, "ÁRBOL", curve_fit, [((0, 0), 0), ((1, 1), 1), ((2, 0), 0), ((3, -1), 1), ((4, 0), 0)], 4)
    frame = [((0, 0), SPLINE_FRAME), ((5, 10), SPLINE_FRAME), ((10, 0), SPLINE_FRAME)]
    fit = [((0, 0), SPLINE_FIT_VERTEX), ((2.5, 4), SPLINE_FIT_VERTEX), ((5, 5), SPLINE_FIT_VERTEX),
           ((7.5, 4), SPLINE_FIT_VERTEX), ((10, 0), SPLINE_FIT_VERTEX)]
    heavy(model, "TRAILS", SPLINE_FIT, frame + fit, elevation=7.5, curve_type=6)

    heavy(model, "ÁRBOL", POLYLINE_3D | CLOSED, [((0, 0, 1), 0), ((1, 0, 2), 0), ((1, 1, 3), 0)])
    heavy(model, "ÁRBOL", POLYLINE_3D | CLOSED | LINETYPE_GENERATION, [((5, 5, -1), 0), ((6, 5, -2), 0)])
    frame_3d = [((0, 0, 0), SPLINE_FRAME), ((4, 8, 2), SPLINE_FRAME), ((8, 0, 4), SPLINE_FRAME)]
    fit_3d = [((0, 0, 0), SPLINE_FIT_VERTEX), ((4, 4, 2), SPLINE_FIT_VERTEX), ((8, 0, 4), SPLINE_FIT_VERTEX)]
    heavy(model, "TRAILS", POLYLINE_3D | SPLINE_FIT, frame_3d + fit_3d, curve_type=5)

    document.saveas(path)
    for entity in model.query("LWPOLYLINE POLYLINE"):
        print(expected(entity))


if __name__ == "__main__":
    sys.stdout.reconfigure(encoding="utf-8")
    main(sys.argv[1])
