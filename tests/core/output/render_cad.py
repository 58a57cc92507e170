"""Renders a DXF file to a PNG picture with ezdxf's drawing add-on, on white paper."""
import sys

import ezdxf
import matplotlib

matplotlib.use("Agg")
import matplotlib.pyplot as plt
from ezdxf.addons.drawing import Frontend, RenderContext
from ezdxf.addons.drawing.matplotlib import MatplotlibBackend
from ezdxf.addons.drawing.properties import LayoutProperties
from ezdxf.lldxf.const import VALID_DXF_LINEWEIGHTS

# The exported drawings count in centimetres.
MILLIMETRES_PER_UNIT = 10


def as_hairlines(document):
    """The add-on fills a polyline with a width as an area, which a picture loses when it is
    thinner than a pixel; CAD programs draw it a pixel wide at least, as a line weight is."""
    spaces = [document.modelspace()] + list(document.blocks)
    for space in spaces:
        for polyline in space.query("LWPOLYLINE"):
            width = polyline.dxf.const_width
            if width <= 0 or any(start or end for _, _, start, end, _ in polyline.get_points()):
                continue
            wanted = width * MILLIMETRES_PER_UNIT * 100
            polyline.dxf.lineweight = min(VALID_DXF_LINEWEIGHTS, key=lambda lw: abs(lw - wanted))
            polyline.dxf.const_width = 0


source, target = sys.argv[1], sys.argv[2]
document = ezdxf.readfile(source)
as_hairlines(document)
figure = plt.figure(figsize=(11.7, 8.3))
axes = figure.add_axes([0, 0, 1, 1])
context = RenderContext(document)
layout = document.modelspace()
properties = LayoutProperties.from_layout(layout)
properties.set_colors("#ffffff")
Frontend(context, MatplotlibBackend(axes)).draw_layout(layout, finalize=True,
                                                       layout_properties=properties)
figure.savefig(target, dpi=120, facecolor="white")
