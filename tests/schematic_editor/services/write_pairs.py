"""Writes a workbook of pairs with openpyxl, as another program would: the path, then one
argument per row, its cells separated by "|"; "~" stands for a cell that is left out."""
import sys

import openpyxl

book = openpyxl.Workbook()
sheet = book.active
for number, row in enumerate(sys.argv[2:], start=1):
    for column, value in enumerate(row.split("|"), start=1):
        if value != "~":
            sheet.cell(row=number, column=column, value=value)
book.save(sys.argv[1])
