"""Audits the DXF file that is named and prints what it holds, one line each: "layer" and a
layer's name; "block", a block's name and the tags of its attribute definitions; "insert", the
name of a block that model space or another block inserts, and the block that holds it ("*" for
model space). An audit error fails the script."""
import sys

import ezdxf

document = ezdxf.readfile(sys.argv[1])
audit = document.audit()
if audit.errors:
    sys.exit(f"{sys.argv[1]}: {[entry.message for entry in audit.errors]}")

lines = [f"layer|{layer.dxf.name}" for layer in document.layers]
for block in document.blocks:
    if block.name.startswith("*"):
        continue
    tags = ",".join(definition.dxf.tag for definition in block.query("ATTDEF"))
    lines.append(f"block|{block.name}|{tags}")
    lines += [f"insert|{insert.dxf.name}|{block.name}" for insert in block.query("INSERT")]
lines += [f"insert|{insert.dxf.name}|*" for insert in document.modelspace().query("INSERT")]
sys.stdout.buffer.write(("\n".join(lines) + "\n").encode())
