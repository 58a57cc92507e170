"""Draws a DXF file to a PNG picture with ezdxf's own renderer, to set beside the preview."""
import sys

import matplotlib

matplotlib.use("Agg")
import matplotlib.pyplot as plt  # noqa: E402
import ezdxf  # noqa: E402
from ezdxf.addons.drawing import Frontend, RenderContext  # noqa: E402
from ezdxf.addons.drawing.matplotlib import MatplotlibBackend  # noqa: E402

source, target = sys.argv[1], sys.argv[2]
doc = ezdxf.readfile(source)
figure = plt.figure(figsize=(6, 4))
axes = figure.add_axes([0, 0, 1, 1])
Frontend(RenderContext(doc), MatplotlibBackend(axes)).draw_layout(doc.modelspace())
figure.savefig(target, dpi=100, facecolor="white")
