"""Audits the DXF files that are named and prints, for each, a line of what it holds:
its version as read, its layers, how many texts hold accents, inserted blocks included, and how
many blocks are inserted."""
import sys

import ezdxf

for path in sys.argv[1:]:
    document = ezdxf.readfile(path)
    audit = document.audit()
    if audit.errors:
        sys.exit(f"{path}: {[entry.message for entry in audit.errors]}")
    model = document.modelspace()
    layers = sorted(layer.dxf.name for layer in document.layers if layer.dxf.name != "0")
    texts = list(model.query("TEXT"))
    for insert in model.query("INSERT"):
        texts += insert.block().query("TEXT")
    accented = sum(1 for text in texts if any(ord(c) > 127 for c in text.dxf.text))
    inserts = len(model.query("INSERT"))
    line = f"{document.dxfversion} {'|'.join(layers)} accented={accented} inserts={inserts}"
    sys.stdout.buffer.write((line + "\n").encode())
