"""Prints the rows of a tag file as JSON lists: a workbook's first sheet by openpyxl, a ";" CSV
file by Python's csv module."""
import csv
import json
import sys

import openpyxl

path = sys.argv[1]
if path.endswith(".csv"):
    with open(path, newline="", encoding="cp1252") as file:
        rows = list(csv.reader(file, delimiter=";"))
else:
    sheet = openpyxl.load_workbook(path).worksheets[0]
    rows = [["" if cell is None else str(cell) for cell in row]
            for row in sheet.iter_rows(values_only=True)]
print(json.dumps(rows))
