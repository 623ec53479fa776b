"""Writes with ezdxf a drawing of the entities that a JSON list describes: write_entities_dxf.py PATH JSON

Each entity of the list is an object: "type" ("LWPOLYLINE", "POLYLINE" for a 3D polyline, or "LINE"),
"layer", "points" ([x, y, z] each; a lightweight polyline takes its elevation from the first point), and
"closed" (optional). Layers are made as they are named. Run it with /usr/bin/python3, which sees Debian's
packages.
"""

import json
import sys

import ezdxf


def add(model, entity):
    kind = entity["type"]
    points = entity["points"]
    attributes = {"layer": entity["layer"]}
    closed = entity.get("closed", False)
    if kind == "LWPOLYLINE":
        polyline = model.add_lwpolyline([(x, y) for x, y, _ in points], close=closed, dxfattribs=attributes)
        polyline.dxf.elevation = points[0][2]
    elif kind == "POLYLINE":
        polyline = model.add_polyline3d(points, dxfattribs=attributes)
        polyline.close(closed)
    elif kind == "LINE":
        model.add_line(points[0], points[1], dxfattribs=attributes)
    else:
        raise ValueError(f"unknown entity type {kind}")


def main(path, description):
    document = ezdxf.new("R2000")
    model = document.modelspace()
    for entity in json.loads(description):
        if entity["layer"] not in document.layers:
            document.layers.add(entity["layer"])
        add(model, entity)
    document.saveas(path)


if __name__ == "__main__":
    main(sys.argv[1], sys.argv[2])
