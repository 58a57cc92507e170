"""Writes, or checks, the sample of workbook_test.cpp with libraries that are not ours."""
import datetime
import sys

import openpyxl
import xlrd
import xlwt
from openpyxl.styles import Alignment, Font
from openpyxl.workbook.defined_name import DefinedName

SHEET = "Tarif été"
TEXT = "Résistance  10 Ω <&>"
LONG = "éΩ" * 6000
DAY = datetime.datetime(2024, 2, 29)


def write_xlsx(path):
    book = openpyxl.Workbook()
    book.active.title = "Notes"
    book.active["A1"] = LONG
    sheet = book.create_sheet(SHEET)
    sheet["A1"], sheet["C3"], sheet["D3"] = TEXT, 12.5, DAY
    sheet["A1"].font = Font(name="Courier New", size=14, bold=True, color="FFFF0000")
    sheet["A1"].alignment = Alignment(horizontal="center", vertical="top")
    sheet["C3"].number_format = "0.00"
    sheet["D3"].number_format = "dd/mm/yyyy"
    name = DefinedName("Prix", attr_text=f"'{SHEET}'!$C$3")
    if hasattr(book.defined_names, "append"):
        book.defined_names.append(name)
    else:
        book.defined_names["Prix"] = name
    book.save(path)


def write_xls(path):
    book = xlwt.Workbook()
    book.add_sheet("Notes").write(0, 0, LONG)
    sheet = book.add_sheet(SHEET)
    looks = "font: name Courier New, height 280, bold on, color red; align: horiz center, vert top"
    sheet.write(0, 0, TEXT, xlwt.easyxf(looks))
    sheet.write(2, 2, 12.5, xlwt.easyxf(num_format_str="0.00"))
    sheet.write(2, 3, DAY, xlwt.easyxf(num_format_str="dd/mm/yyyy"))
    book.save(path)


def check_xlsx(path):
    book = openpyxl.load_workbook(path)
    sheet = book[SHEET]
    assert book["Notes"]["A1"].value == LONG
    assert [sheet[cell].value for cell in ("A1", "C3", "D3")] == [TEXT, 12.5, DAY]
    assert sheet["A1"].font.bold and sheet["A1"].alignment.horizontal == "center"
    assert list(book.defined_names["Prix"].destinations) == [(SHEET, "$C$3")]


def check_xls(path):
    book = xlrd.open_workbook(path, formatting_info=True)
    sheet = book.sheet_by_name(SHEET)
    assert book.sheet_by_index(0).cell_value(0, 0) == LONG
    assert (sheet.cell_value(0, 0), sheet.cell_value(2, 2)) == (TEXT, 12.5)
    assert sheet.cell_type(2, 3) == xlrd.XL_CELL_DATE
    assert xlrd.xldate_as_datetime(sheet.cell_value(2, 3), book.datemode) == DAY
    assert book.name_map["prix"][0].cell().value == 12.5


def long_xlsx(path):
    sheet = openpyxl.load_workbook(path, read_only=True).worksheets[0]
    rows = list(sheet.iter_rows(values_only=True))
    assert len(rows) == 20000 and rows[-1][0] == "KM19999" and rows[-1][2] == 19999


def long_xls(path):
    sheet = xlrd.open_workbook(path).sheet_by_index(0)
    assert sheet.nrows == 20000 and sheet.cell_value(19999, 0) == "KM19999"
    assert sheet.cell_value(19999, 2) == 19999


action, file = sys.argv[1:]
globals()[f"{action}_{file.rsplit('.', 1)[1]}"](file)
