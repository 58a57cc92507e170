"""Reads a wire-number list as a workshop's script would, and prints one line per record.

The text layout is cells of 21 columns, each a label and its value; the semicolon layout is a
header then one line per record, with a line holding a lone carriage return between groups.
Prints "-" for a group break, then the record's values joined by "|".
"""
import csv
import io
import sys

CELL = 21


def text_records(path):
    raw = open(path, "rb").read()
    text = raw.decode("utf-16") if raw[:2] in (b"\xff\xfe", b"\xfe\xff") else raw.decode("utf-8-sig")
    for line in text.split("\r\n")[:-1]:
        if line == "":
            print("-")
            continue
        cells = [line[i:i + CELL] for i in range(0, len(line), CELL)]
        for cell in cells:
            assert len(cell) == CELL and cell.endswith(" "), repr(cell)
        print("|".join(cell.split(": ", 1)[1].rstrip() for cell in cells))


def csv_records(path):
    raw = open(path, "rb").read()
    text = raw.decode("utf-16") if raw[:2] in (b"\xff\xfe", b"\xfe\xff") else raw.decode("utf-8-sig")
    lines = text.split("\r\n")[:-1]
    print("header:" + lines[0])
    for line in lines[1:]:
        if line == "\r":
            print("-")
            continue
        print("|".join(next(csv.reader(io.StringIO(line), delimiter=";"))))


(text_records if sys.argv[1] == "txt" else csv_records)(sys.argv[2])
