"""Audits DXF files with ezdxf and prints one line of what it finds in each."""
import sys

import ezdxf

for path in sys.argv[1:]:
    document = ezdxf.readfile(path)
    audit = document.audit()
    if audit.errors or audit.fixes:
        sys.exit(f"{path}: {[entry.message for entry in audit.errors + audit.fixes]}")
    model = document.modelspace()
    insert = model.query("INSERT").first
    found = [
        len(model),
        model.query("LINE").first.dxf.layer,
        model.query("TEXT").first.dxf.text.split()[0],
        insert.block().name,
        insert.get_attrib_text("REPERE"),
        model.query("IMAGE").first.image_def.dxf.filename,
        len(model.query("POLYLINE").first.vertices),
    ]
    sys.stdout.buffer.write((" ".join(map(str, found)) + "\n").encode())
