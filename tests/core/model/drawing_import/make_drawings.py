"""Writes the drawings that the import is tested on, into the folder given."""
import os
import sys

import ezdxf


def plan(path):
    doc = ezdxf.new("R2010")
    doc.layers.add("murs")
    doc.layers.add("cotes")
    msp = doc.modelspace()
    msp.add_line((0, 0), (300, 0), dxfattribs={"layer": "murs"})
    msp.add_line((300, 0), (300, 200), dxfattribs={"layer": "murs"})
    msp.add_circle((150, 100), 20, dxfattribs={"layer": "murs"})
    msp.add_text("Armoire", dxfattribs={"layer": "cotes", "height": 5}).set_placement((10, 10))
    msp.add_point((5, 5), dxfattribs={"layer": "cotes"})
    msp.add_mtext("Note", dxfattribs={"layer": "cotes"})
    doc.saveas(path)


def sheets(path):
    doc = ezdxf.new("R2010")
    doc.modelspace().add_line((0, 0), (100, 50))
    first = doc.layouts.new("Feuille A")
    first.add_line((0, 0), (50, 50))
    second = doc.layouts.new("Feuille B")
    second.add_point((1, 1))
    doc.saveas(path)


def table(path):
    """4 rows of 10 and 3 columns of 20, from (10, 10), with a text in each cell."""
    doc = ezdxf.new("R2010")
    msp = doc.modelspace()
    for row in range(5):
        msp.add_line((10, 10 + 10 * row), (70, 10 + 10 * row))
    for column in range(4):
        msp.add_line((10 + 20 * column, 10), (10 + 20 * column, 50))
    for row in range(4):
        for column in range(3):
            text = msp.add_text(f"R{row + 1}C{column + 1}", dxfattribs={"height": 3})
            text.set_placement((12 + 20 * column, 48 - 10 * row - 5))
    doc.saveas(path)


def far(path):
    """One line within reach and one whose end no folio could hold."""
    doc = ezdxf.new("R2010")
    msp = doc.modelspace()
    msp.add_line((0, 0), (100, 0))
    msp.add_line((0, 0), (1e12, 5))
    doc.saveas(path)


folder = sys.argv[1]
plan(os.path.join(folder, "PLAN.DXF"))
sheets(os.path.join(folder, "feuilles.dxf"))
table(os.path.join(folder, "tableau.dxf"))
far(os.path.join(folder, "loin.dxf"))
