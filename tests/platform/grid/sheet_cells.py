"""Prints the cells of the first sheet of a workbook (.xlsx, read with openpyxl) or of a .csv file, one a
line: "<cell> <kind> <value>", kind s for a text, n a number, b a yes or no, d a date, f a formula and t any
cell of a .csv file. Empty cells are left out."""

import csv
import datetime
import sys

from openpyxl.utils import get_column_letter


def main(path):
    if path.endswith(".csv"):
        with open(path, newline="", encoding="utf-8") as rows:
            for r, row in enumerate(csv.reader(rows), 1):
                for c, text in enumerate(row, 1):
                    if text:
                        print(f"{get_column_letter(c)}{r} t {text}")
        return
    import openpyxl

    sheet = openpyxl.load_workbook(path).worksheets[0]
    for row in sheet.iter_rows():
        for cell in row:
            value = cell.value
            if value is None:
                continue
            if cell.data_type == "f":
                kind = "f"
            elif isinstance(value, bool):
                kind = "b"
            elif isinstance(value, datetime.datetime):
                kind, value = "d", value.isoformat()
            elif isinstance(value, (int, float)):
                kind, value = "n", "%.15g" % value
            else:
                kind = "s"
            print(f"{cell.coordinate} {kind} {value}")


main(sys.argv[1])
