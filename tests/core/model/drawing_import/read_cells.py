"""Prints each non-empty cell of the first sheet of an XLSX file as "row,column=text"."""
import sys

import openpyxl

sheet = openpyxl.load_workbook(sys.argv[1]).worksheets[0]
for row in sheet.iter_rows():
    for cell in row:
        if cell.value not in (None, ""):
            print(f"{cell.row},{cell.column}={cell.value}")
