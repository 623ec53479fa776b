"""Prints what the independent reader ezdxf finds in a DXF file: a line per layer and per entity.

Fails when its audit has anything to report or to repair, or when the handles are not sound.
Run it with /usr/bin/python3, which sees Debian's packages.
"""

import os
import sys

import ezdxf
from ezdxf import recover
from ezdxf.lldxf.tagger import ascii_tags_loader


def numbers(*values):
    return ",".join(repr(float(value)).removesuffix(".0") for value in values)


def points(sequence):
    return " ".join(numbers(*point) for point in sequence)


def image(entity):
    definition = entity.image_def
    reactor = entity.doc.entitydb[entity.dxf.image_def_reactor_handle]
    assert reactor.dxf.image_handle == entity.dxf.handle
    assert reactor.dxf.handle in definition.get_reactors()
    (name,) = (key for key, value in entity.doc.rootdict["ACAD_IMAGE_DICT"].items() if value is definition)
    size = definition.dxf.image_size
    return (
        f"{name} {os.path.basename(definition.dxf.filename)} {numbers(size.x, size.y)} "
        f"flags={entity.dxf.flags} {points(corner.vec2 for corner in entity.boundary_path_wcs()[:4])}"
    )


def polyline(entity):
    vertices = " ".join(f"{numbers(*vertex.dxf.location)}/{vertex.dxf.flags}" for vertex in entity.vertices)
    return f"{entity.get_mode()} flags={entity.dxf.flags} z={numbers(entity.dxf.elevation.z)} {vertices}"


def hatch(entity):
    loops = " ".join(f"[{points(vertex[:2] for vertex in path.vertices)}]" for path in entity.paths)
    return f"{entity.dxf.pattern_name} z={numbers(entity.dxf.elevation.z)} {loops}"


GEOMETRY = {
    "POINT": lambda e: points([e.dxf.location]),
    "LINE": lambda e: points([e.dxf.start, e.dxf.end]),
    "3DFACE": lambda e: points(e[corner] for corner in range(4)),
    "LWPOLYLINE": lambda e: f"flags={e.dxf.flags} z={numbers(e.dxf.elevation)} {points(e.get_points())}",
    "POLYLINE": polyline,
    "HATCH": hatch,
    "IMAGE": image,
}


def check_handles(path):
    """ezdxf would quietly make up for a wrong seed."""
    with open(path, encoding="cp1252") as file:
        seed, *handles = (int(tag.value, 16) for tag in ascii_tags_loader(file) if tag.code in (5, 105))
    assert len(set(handles)) == len(handles) and max(handles) < seed


def main(path):
    check_handles(path)
    # The first loader is strict about the structure; only the second, which audits, decodes "\U+" escapes.
    ezdxf.readfile(path)
    document, auditor = recover.readfile(path)
    if auditor.has_errors or auditor.has_fixes:
        sys.exit("\n".join(entry.message for entry in auditor.errors + auditor.fixes))

    print(document.dxfversion)
    for layer in document.layers:
        # ezdxf adds this one itself.
        if layer.dxf.name != "Defpoints":
            print(f"LAYER <{layer.dxf.name}> color={layer.dxf.color} flags={layer.dxf.flags} {layer.dxf.linetype}")
    for entity in document.modelspace():
        kind = entity.dxftype()
        print(f"{kind} <{entity.dxf.layer}> color={entity.dxf.color} {GEOMETRY[kind](entity)}")


if __name__ == "__main__":
    sys.stdout.reconfigure(encoding="utf-8")
    main(sys.argv[1])
