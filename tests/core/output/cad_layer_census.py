"""Audits the DXF file that is named and prints what it holds, one line each: "layer", a layer's
name, how many entities lie on it (in model space and in the inserted blocks), and the width and
height of the extents of those that are not texts; "block", an inserted block's name and the
layers of what it holds; "xref", the file that an external reference names."""
import sys

import ezdxf
from ezdxf import bbox

document = ezdxf.readfile(sys.argv[1])
audit = document.audit()
if audit.errors:
    sys.exit(f"{sys.argv[1]}: {[entry.message for entry in audit.errors]}")

TEXTS = {"TEXT", "MTEXT", "ATTDEF"}
entities = {}
blocks = []
xrefs = []
for entity in document.modelspace():
    if entity.dxftype() != "INSERT":
        entities.setdefault(entity.dxf.layer, []).append(entity)
        continue
    block = entity.block()
    if block.block.is_xref:
        xrefs.append(block.block.dxf.xref_path)
        continue
    inside = [part for part in block if part.dxftype() != "ATTDEF"]
    blocks.append((block.name, sorted({part.dxf.layer for part in inside})))
    for part in inside:
        entities.setdefault(part.dxf.layer, []).append(part)

lines = []
for layer, found in sorted(entities.items()):
    extents = bbox.extents(part for part in found if part.dxftype() not in TEXTS)
    size = extents.size if extents.has_data else (0, 0, 0)
    lines.append(f"layer|{layer}|{len(found)}|{size[0]:.4f}|{size[1]:.4f}")
lines += [f"block|{name}|{','.join(layers)}" for name, layers in blocks]
lines += [f"xref|{path}" for path in xrefs]
sys.stdout.buffer.write(("\n".join(lines) + "\n").encode())
