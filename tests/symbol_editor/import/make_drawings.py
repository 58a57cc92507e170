"""Writes the drawings that the symbol import is tested on, into the folder given."""
import math
import os
import sys

import ezdxf


def every_kind(path):
    """One entity of each kind that a drawing may hold, and the counts that the tests expect."""
    doc = ezdxf.new("R2010", setup=True)
    doc.layers.add("traits")
    msp = doc.modelspace()
    msp.add_line((0, 0), (10, 0), dxfattribs={"layer": "traits"})
    msp.add_circle((20, 20), 5)
    msp.add_arc((40, 20), 5, 0, 90)
    msp.add_ellipse((60, 20), major_axis=(6, 0), ratio=0.5)
    msp.add_spline([(0, 40), (10, 50), (20, 40), (30, 50)])
    msp.add_lwpolyline([(0, 60, 0, 0, math.tan(math.radians(22.5))), (10, 60)])
    msp.add_polyline2d([(20, 60), (30, 60), (30, 70)])
    msp.add_3dface([(40, 60), (50, 60), (50, 70), (40, 70)])
    msp.add_solid([(60, 60), (70, 60), (60, 70), (70, 70)])
    msp.add_trace([(80, 60), (90, 60), (80, 70), (90, 70)])
    msp.add_text("Moteur", dxfattribs={"height": 2.5}).set_placement((0, 80))
    msp.add_mtext("Note")
    msp.add_point((5, 5))
    hatch = msp.add_hatch(color=1)
    hatch.paths.add_polyline_path([(0, 90), (10, 90), (10, 100)], is_closed=True)
    pattern = msp.add_hatch()
    pattern.set_pattern_fill("ANSI31", scale=0.5)
    pattern.paths.add_polyline_path([(20, 90), (30, 90), (30, 100)], is_closed=True)
    msp.add_leader([(40, 90), (50, 95)])
    msp.add_linear_dim(base=(0, 110), p1=(0, 105), p2=(20, 105)).render()
    mesh = msp.add_polyface()
    mesh.append_face([(60, 90, 0), (70, 90, 0), (70, 100, 0)])
    block = doc.blocks.new("BORNE")
    block.add_line((0, 0), (2, 0))
    block.add_attdef("REP", (0, 1), dxfattribs={"height": 1})
    msp.add_blockref("BORNE", (80, 90)).add_auto_attribs({"REP": "X1"})
    doc.add_xref_def("plan_externe.dwg", "PLAN_EXTERNE")
    msp.add_blockref("PLAN_EXTERNE", (100, 100))
    doc.saveas(path)


def line(path):
    doc = ezdxf.new("R2010", setup=True)
    doc.modelspace().add_line((0, 0), (10, 0))
    doc.saveas(path)


def layers(path):
    doc = ezdxf.new("R2010", setup=True)
    for name in ("A", "B"):
        doc.layers.add(name)
    msp = doc.modelspace()
    msp.add_line((0, 0), (10, 0))
    msp.add_line((0, 10), (10, 10), dxfattribs={"layer": "A"})
    msp.add_line((0, 20), (10, 20), dxfattribs={"layer": "B"})
    doc.saveas(path)


def many(folder, count):
    """A folder of small drawings for a batch, each with a line and a circle of its own size."""
    doc = ezdxf.new("R2010", setup=True)
    msp = doc.modelspace()
    stroke = msp.add_line((0, 0), (10, 0))
    circle = msp.add_circle((5, 5), 2)
    for index in range(count):
        stroke.dxf.end = (10 + index % 7, 0)
        circle.dxf.radius = 2 + index % 3
        doc.saveas(os.path.join(folder, f"symbole_{index:03}.dxf"))


folder = sys.argv[1]
what = sys.argv[2] if len(sys.argv) > 2 else "all"
if what == "all":
    every_kind(os.path.join(folder, "toutes_entites.dxf"))
    line(os.path.join(folder, "trait.dxf"))
    layers(os.path.join(folder, "calques.dxf"))
else:
    many(folder, int(what))
