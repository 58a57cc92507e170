#!/usr/bin/env python3
"""Reads an equipment-list file as the cabinet editor would, on its own: UTF-16 with its
byte-order mark, the entries' section, fifteen fields to a line, an optional template, the end.

Usage: check_equipment_list.py FILE. Prints the tags, one a line; prints each fault and exits
with 1 when there is one.
"""
import sys

MARK = "·"
HEAD = "¤"
FIELDS = 15
FLAGS = (2, 4, 13)
NUMBERS = (9, 10, 11, 12)


def main(path):
    raw = open(path, "rb").read()
    if not raw.startswith(b"\xff\xfe"):
        return ["no UTF-16 byte-order mark"]
    lines = [line for line in raw[2:].decode("utf-16-le").splitlines() if line]
    faults = []
    if not lines or lines[0] != HEAD + "#MkliListeSym" + HEAD:
        faults.append("line 1: not the entries' section")
    if not lines or lines[-1] != HEAD + "#FIN" + HEAD:
        faults.append("last line: not the end")
    section = None
    for number, line in enumerate(lines, 1):
        if line.startswith(HEAD):
            section = line.strip(HEAD)
            continue
        if section == "#MkliListeMKMO":
            if not line.endswith(".mkmo"):
                faults.append(f"line {number}: not a template name")
            continue
        fields = line.split(MARK)
        if fields[-1] != "" or len(fields) - 1 != FIELDS:
            faults.append(f"line {number}: {len(fields) - 1} fields")
            continue
        if any(fields[index] not in ("0", "1") for index in FLAGS):
            faults.append(f"line {number}: a flag is not 0 or 1")
        if any(not fields[index].lstrip("-").isdigit() for index in NUMBERS):
            faults.append(f"line {number}: a margin is not a number")
        if fields[14] != "0":
            faults.append(f"line {number}: the reserved field is not 0")
        print(fields[1])
    return faults


if __name__ == "__main__":
    found = main(sys.argv[1])
    for text in found:
        print(text, file=sys.stderr)
    sys.exit(1 if found else 0)
