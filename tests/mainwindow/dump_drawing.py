"""Prints as JSON what the independent reader ezdxf finds in a DXF file: the layers with their colours, the
entities of model space with their geometry, and the image definitions.

Fails when its audit has anything to report or to repair. Run it with /usr/bin/python3, which sees Debian's
packages.
"""

import json
import os
import sys

from ezdxf import recover


def xyz(vector):
    return [vector.x, vector.y, vector.z]


def image(entity, names):
    definition = entity.image_def
    width, height = definition.dxf.image_size.x, definition.dxf.image_size.y
    return {
        "definition": names[definition.dxf.handle],
        "file": definition.dxf.filename,
        "pixels": [width, height],
        "origin": xyz(entity.dxf.insert),
        "u": xyz(entity.dxf.u_pixel * width),
        "v": xyz(entity.dxf.v_pixel * height),
    }


def geometry(entity, names):
    kind = entity.dxftype()
    if kind == "POINT":
        return {"points": [xyz(entity.dxf.location)]}
    if kind == "LINE":
        return {"points": [xyz(entity.dxf.start), xyz(entity.dxf.end)]}
    if kind == "3DFACE":
        return {"points": [xyz(entity[corner]) for corner in range(4)]}
    if kind == "LWPOLYLINE":
        z = entity.dxf.elevation
        return {"points": [[x, y, z] for x, y in entity.get_points("xy")], "closed": entity.closed}
    if kind == "POLYLINE":
        return {"points": [xyz(vertex.dxf.location) for vertex in entity.vertices], "closed": entity.is_closed}
    if kind == "HATCH":
        loops = [[[vertex[0], vertex[1]] for vertex in path.vertices] for path in entity.paths]
        return {"pattern": entity.dxf.pattern_name, "elevation": entity.dxf.elevation.z, "loops": loops}
    if kind == "IMAGE":
        return image(entity, names)
    return {}


def main(path):
    document, auditor = recover.readfile(path)
    if auditor.has_errors or auditor.has_fixes:
        sys.exit("\n".join(entry.message for entry in auditor.errors + auditor.fixes))

    names = {}
    if "ACAD_IMAGE_DICT" in document.rootdict:
        names = {value.dxf.handle: key for key, value in document.rootdict["ACAD_IMAGE_DICT"].items()}
    layers = {layer.dxf.name: layer.dxf.color for layer in document.layers if layer.dxf.name != "Defpoints"}
    entities = []
    for entity in document.modelspace():
        found = {"type": entity.dxftype(), "layer": entity.dxf.layer, "color": entity.dxf.color}
        found.update(geometry(entity, names))
        entities.append(found)
    definitions = [
        {"name": key, "file": os.path.abspath(value.dxf.filename)}
        for key, value in (document.rootdict["ACAD_IMAGE_DICT"].items() if names else [])
    ]
    json.dump({"layers": layers, "entities": entities, "definitions": definitions}, sys.stdout)


if __name__ == "__main__":
    main(sys.argv[1])
