"""Edits a bulk-edit workbook as a user would in a spreadsheet: writes a value into the
"Nouveau" cell beside a column, on one row, or appends a stray row."""
import sys

import openpyxl

path, action = sys.argv[1], sys.argv[2]
book = openpyxl.load_workbook(path)
sheet = book.worksheets[0]
if action == "append":
    sheet.append(["intrus"])
else:
    title, row, value = action, int(sys.argv[3]), sys.argv[4]
    titles = [cell.value for cell in sheet[1]]
    # The last column of that title: a row's name may repeat an edited one. The "Nouveau" cell
    # follows it, and openpyxl counts from 1.
    column = len(titles) - titles[::-1].index(title) + 1
    assert titles[column - 1] == "Nouveau", titles
    sheet.cell(row=row, column=column, value=value)
book.save(path)
