"""Prints the rows of a workbook or a database table as other programs read them, one line each,
its cells separated by tabs."""
import csv
import os
import re
import subprocess
import sys
import tempfile


def xlsx_rows(path):
    import openpyxl

    sheet = openpyxl.load_workbook(path).worksheets[0]
    return [[cell for cell in row] for row in sheet.iter_rows(values_only=True)]


def xls_rows(path):
    import xlrd

    sheet = xlrd.open_workbook(path).sheet_by_index(0)
    return [sheet.row_values(row) for row in range(sheet.nrows)]


def csv_rows(path, separator):
    with open(path, encoding="utf-8-sig", newline="") as file:
        return list(csv.reader(file, delimiter=separator))


def ods_rows(path):
    with tempfile.TemporaryDirectory() as folder:
        profile = "-env:UserInstallation=file://" + os.path.join(folder, "profile")
        subprocess.run(["soffice", profile, "--headless", "--convert-to", "csv:Text - txt - csv "
                        "(StarCalc):59,34,76,1,,0,false,true,false", "--outdir", folder, path], check=True,
                       capture_output=True)
        name = os.path.splitext(os.path.basename(path))[0] + ".csv"
        return csv_rows(os.path.join(folder, name), ";")


def table_rows(path, table):
    query = f'SELECT * FROM "{table}"'
    output = subprocess.run(["sqlite3", "-separator", "\t", path, query], check=True,
                            capture_output=True, text=True).stdout
    # The shell prints whole reals as 2.0.
    return [[re.sub(r"^(-?\d+)\.0$", r"\1", cell) for cell in line.split("\t")]
            for line in output.splitlines()]


def text(cell):
    if cell is None:
        return ""
    if isinstance(cell, float) and cell.is_integer():
        return str(int(cell))
    return str(cell)


def main():
    kind, path = sys.argv[1], sys.argv[2]
    readers = {
        "xlsx": lambda: xlsx_rows(path),
        "xls": lambda: xls_rows(path),
        "ods": lambda: ods_rows(path),
        "csv": lambda: csv_rows(path, sys.argv[3]),
        "sqlite": lambda: table_rows(path, sys.argv[3]),
    }
    for row in readers[kind]():
        cells = [text(cell) for cell in row]
        while cells and not cells[-1]:
            cells.pop()
        print("\t".join(cells))


main()
