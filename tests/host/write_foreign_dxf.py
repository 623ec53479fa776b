"""Writes with ezdxf a drawing as another program would: write_foreign_dxf.py RELEASE PATH"""

import sys

import ezdxf

release, path = sys.argv[1:]
document = ezdxf.new(release)
document.layers.add("Río 山", color=30).off()
document.blocks.new("MARK").add_line((9, 9), (8, 8))
document.layout().add_point((7, 7))

model = document.modelspace()
model.add_circle((0, 0), 5)
model.add_blockref("MARK", (0, 0)).add_attrib("TAG", "text")
model.add_polyface().append_face([(0, 0, 0), (1, 0, 0), (1, 1, 0)])
model.add_polyline2d([(1, 2), (3, 4)], dxfattribs={"extrusion": (1, 0, 0)})
model.add_line((1, 2, 3), (4, 5, 6), dxfattribs={"layer": "Río 山", "color": 2})
model.add_polyline3d([(1, 2, 3), (4, 5, 6)], dxfattribs={"layer": "Unlisted"})
mirrored = {"extrusion": (0, 0, -1), "elevation": (0, 0, 5)}
model.add_polyline2d([(1, 2), (3, 4)], close=True, dxfattribs=mirrored)
document.saveas(path)
