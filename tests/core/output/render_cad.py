"""Renders a DXF file to a PNG picture with ezdxf's drawing add-on, on white paper."""
import sys

import ezdxf
import matplotlib

matplotlib.use("Agg")
import matplotlib.pyplot as plt
from ezdxf.addons.drawing import Frontend, RenderContext
from ezdxf.addons.drawing.matplotlib import MatplotlibBackend
from ezdxf.addons.drawing.properties import LayoutProperties

source, target = sys.argv[1], sys.argv[2]
document = ezdxf.readfile(source)
figure = plt.figure(figsize=(11.7, 8.3))
axes = figure.add_axes([0, 0, 1, 1])
context = RenderContext(document)
layout = document.modelspace()
properties = LayoutProperties.from_layout(layout)
properties.set_colors("#ffffff")
Frontend(context, MatplotlibBackend(axes)).draw_layout(layout, finalize=True,
                                                       layout_properties=properties)
figure.savefig(target, dpi=120, facecolor="white")
