"""Prints each row of the first sheet of a marker workbook, its cells joined by tabs, and the
number of columns that the sheet holds."""
import sys

import openpyxl

sheet = openpyxl.load_workbook(sys.argv[1]).worksheets[0]
print("columns:%d" % sheet.max_column)
for row in sheet.iter_rows(values_only=True):
    print("\t".join("" if cell is None else str(cell) for cell in row).rstrip("\t"))
