"""Audits the DXF files that are named and prints, for each, a line of what it holds:
its version as read, its layers, how many texts hold accents, inserted blocks included, how
many blocks are inserted, how many multi-line texts there are and whether their text reads back,
and how many attribute definitions the blocks carry and whether their tags are distinct."""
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
    mtexts = list(model.query("MTEXT"))
    tags = []
    for insert in model.query("INSERT"):
        block = insert.block()
        texts += block.query("TEXT")
        mtexts += block.query("MTEXT")
        tags += [definition.dxf.tag for definition in block.query("ATTDEF")]
    shown = [text.dxf.text for text in texts] + [text.plain_text() for text in mtexts]
    accented = sum(1 for text in shown if any(ord(c) > 127 for c in text))
    inserts = len(model.query("INSERT"))
    readable = all(text.plain_text() and "\\" not in text.plain_text() for text in mtexts)
    distinct = len(set(tags)) == len(tags)
    line = (f"{document.dxfversion} {'|'.join(layers)} accented={accented} inserts={inserts}"
            f" mtexts={len(mtexts)} readable={readable} attdefs={len(tags)} distinct={distinct}")
    sys.stdout.buffer.write((line + "\n").encode())
