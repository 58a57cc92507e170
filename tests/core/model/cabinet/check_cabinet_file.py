#!/usr/bin/env python3
"""Checks a cabinet file line by line against the layout of the format, on its own reading of it.

Usage: check_cabinet_file.py FILE. Prints each fault and exits with 1 when there is one.
"""
import re
import sys

MARK = "·"
TOP = ["#Version", "#Compteur", "#NewCompteur", "#Armoire", "#Armoire1", "#ImageAP",
       "#NombreFolio", "#NombreSymbole", "#Rail", "#Goulotte", "#ZoneReserve", "#Texte",
       "#ZoneTexte", "#ZoneNote", "#DSansTexte", "#DAvecTexte", "#Courbe", "#Revision", "#Logo",
       "#NombreTableau", "#MkliListeSym", "#FIN"]
ALWAYS = ["#Version", "#Compteur", "#NewCompteur", "#Armoire", "#Armoire1", "#ImageAP", "#FIN"]
SHEET = ["#Autre", "#CartoucheTexte", "#CartoucheDessinDst", "#CartoucheLogo", "#VueFolio",
         "#VerrouFolio"]
CABINET_FOLIO = ["#SupportFolio", "#EchelleFolio", "#InfoRevision", "#DxfDwgAP"]
INTEGER = re.compile(r"-?\d+$")
REAL = re.compile(r"-?(\d+([.,]\d*)?|[.,]\d+)([eE][-+]?\d+)?$")

faults = []


def fault(number, text):
    faults.append(f"line {number}: {text}")


def decode(raw):
    if raw.startswith(b"\xff\xfe"):
        return raw[2:].decode("utf-16-le")
    if raw.startswith(b"\xef\xbb\xbf"):
        return raw[3:].decode("utf-8")
    return raw.decode("cp1252")


def head_of(text):
    if len(text) >= 2 and text.startswith("¤") and text.endswith("¤"):
        return text[1:-1]
    return None


def fields_of(number, text, count=None):
    if not text.endswith(MARK):
        fault(number, f"a data line must end with {MARK}: {text!r}")
        return []
    fields = text[:-1].split(MARK)
    if count is not None and len(fields) != count:
        fault(number, f"{len(fields)} fields where {count} were expected: {text!r}")
    return fields


def expect_kinds(number, fields, kinds):
    """kinds: a string of i (integer), r (real), t (text), 0 (the reserved zero), one per field."""
    for index, (field, kind) in enumerate(zip(fields, kinds)):
        if kind == "i" and not INTEGER.match(field):
            fault(number, f"field {index} is not an integer: {field!r}")
        if kind == "r" and not REAL.match(field):
            fault(number, f"field {index} is not a real: {field!r}")
        if kind == "0" and field != "0":
            fault(number, f"field {index} is reserved and must be 0: {field!r}")


def expect_range(number, fields, index, last):
    if INTEGER.match(fields[index]) and not 0 <= int(fields[index]) <= last:
        fault(number, f"field {index} is out of 0..{last}: {fields[index]}")


class Lines:
    def __init__(self, lines):
        self.lines = lines
        self.at = 0

    def done(self):
        return self.at >= len(self.lines)

    def peek(self):
        return self.lines[self.at]

    def take(self):
        line = self.lines[self.at]
        self.at += 1
        return line

    def data(self):
        """The data lines up to the next head."""
        found = []
        while not self.done() and head_of(self.peek()[1]) is None:
            found.append(self.take())
        return found


def read_block_to_end(lines, what):
    """A symbol block: its own heads, up to and including its "#FIN"."""
    while not lines.done():
        number, text = lines.take()
        if head_of(text) == "#FIN":
            return
    fault(lines.lines[-1][0], f"{what} has no #FIN")


def check_folio(lines, index, scales):
    number, text = lines.take()
    if head_of(text) != f"#Folio{MARK}{index}":
        fault(number, f"expected the head #Folio{MARK}{index}, found {text!r}")
        return
    seen = []
    while not lines.done():
        number, text = lines.peek()
        key = head_of(text)
        if key in SHEET or key in CABINET_FOLIO:
            lines.take()
            seen.append(key)
            data = lines.data()
            if key == "#SupportFolio":
                fields = fields_of(data[0][0], data[0][1], 18)
                expect_kinds(data[0][0], fields, "i" * 17 + "0")
                if len(fields) == 18:
                    expect_range(data[0][0], fields, 0, 30)
                    expect_range(data[0][0], fields, 1, 1)
                    expect_range(data[0][0], fields, 2, 2)
                    expect_range(data[0][0], fields, 5, 2)
            elif key == "#EchelleFolio":
                fields = fields_of(data[0][0], data[0][1], 4)
                expect_kinds(data[0][0], fields, "rtii")
                if fields:
                    scales.append(float(fields[0].replace(",", ".")))
            elif key == "#InfoRevision":
                expect_kinds(data[0][0], fields_of(data[0][0], data[0][1], 4), "ttt0")
            elif key == "#DxfDwgAP":
                fields = fields_of(data[0][0], data[0][1])
                if len(fields) < 12:
                    fault(data[0][0], "a background line has at least 12 fields")
                expect_kinds(data[0][0], fields, "itttiiiri00i")
            continue
        break
    order = [k for k in seen if k in CABINET_FOLIO]
    if order != CABINET_FOLIO:
        fault(number, f"folio {index}: its own sections are {order}, not {CABINET_FOLIO}")
    if any(seen.index(k) < max(seen.index(s) for s in seen if s in SHEET)
           for k in CABINET_FOLIO if k in seen):
        fault(number, f"folio {index}: the plate and the scale come after the sheet's sections")
    for slot in (1, 2, 3):
        number, text = lines.take()
        if head_of(text) != f"#SymboleSupportFolioRec{index}_{slot}":
            fault(number, f"expected #SymboleSupportFolioRec{index}_{slot}, found {text!r}")
        data = lines.data()
        fields = fields_of(data[0][0], data[0][1], 6)
        expect_kinds(data[0][0], fields, "iitii0")
        if fields:
            expect_range(data[0][0], fields, 0, 2)
        number, text = lines.take()
        if head_of(text) != f"#SymboleSupportFolioSym{index}_{slot}":
            fault(number, f"expected #SymboleSupportFolioSym{index}_{slot}, found {text!r}")
        read_block_to_end(lines, f"the background symbol {index}_{slot}")
    number, text = lines.take()
    if head_of(text) != "#FIN":
        fault(number, f"folio {index} must close with #FIN, found {text!r}")


def check_long_objects(key, data, scales, default_rail):
    count = 29 if key == "#Rail" else 27
    kinds = ("iiiiiiii" + "r" + "iiiiiiiii" + "t" + "iiii" + "t" + "iiii" + "0") if key == "#Rail" \
        else ("iiiiii" + "r" + "iiiiiiiii" + "t" + "iiii" + "t" + "iiii" + "0")
    scale_field = 8 if key == "#Rail" else 6
    for number, text in data:
        fields = fields_of(number, text, count)
        if len(fields) != count:
            continue
        expect_kinds(number, fields, kinds)
        if key == "#Rail":
            expect_range(number, fields, 4, 1)
            expect_range(number, fields, 5, 2)
            expect_range(number, fields, 6, 1)
            expect_range(number, fields, 7, 1)
        else:
            expect_range(number, fields, 3, 1)
            expect_range(number, fields, 4, 2)
            expect_range(number, fields, 5, 1)
        folio = int(fields[2])
        written = float(fields[scale_field].replace(",", "."))
        wanted = scales[folio] if 0 <= folio < len(scales) else 1.0
        if abs(written - wanted) > 1e-9:
            fault(number, f"the scale {written} is not that of folio {folio}, {wanted}")
        if key == "#Rail" and text.startswith(f"0{MARK}0{MARK}0{MARK}-1{MARK}"):
            default_rail.append(text)


def check(path):
    with open(path, "rb") as file:
        raw = file.read()
    text = decode(raw)
    lines = [(n + 1, l) for n, l in enumerate(text.split("\r\n" if "\r\n" in text else "\n"))
             if l != ""]
    if not lines or lines[0][1] != "<< Vue armoire Mokran >>":
        fault(1, "the banner must be << Vue armoire Mokran >>")
    if lines[-1][1] != "¤#FIN¤":
        fault(lines[-1][0], "the file must end with #FIN")
    reader = Lines(lines[1:])
    present = []
    counter = None
    scales = []
    default_rail = []
    while not reader.done():
        number, line = reader.take()
        key = head_of(line)
        if key is None:
            fault(number, f"a data line outside any section: {line!r}")
            continue
        if key not in TOP:
            fault(number, f"a section that a cabinet has not at its top: {key}")
            reader.data()
            continue
        if present and TOP.index(key) <= TOP.index(present[-1]):
            fault(number, f"{key} comes after {present[-1]}")
        present.append(key)
        if key == "#FIN":
            if not reader.done():
                fault(number, "lines after the end of the file")
            break
        data = reader.data()
        if key not in ALWAYS and not data:
            fault(number, f"{key} is written though it is empty")
        if key == "#Version":
            if len(data) != 7:
                fault(number, f"the version block has {len(data)} lines, not 7")
            else:
                expect_kinds(data[0][0], fields_of(data[0][0], data[0][1], 2), "ii")
                # The author line is the suite's own text, the same in every document.
                fields_of(data[1][0], data[1][1], 1)
                fields_of(data[2][0], data[2][1], 1)
                if data[3][1] not in ("Unicode : actif", "Unicode : non actif"):
                    fault(data[3][0], f"not a Unicode line: {data[3][1]!r}")
        elif key == "#Compteur":
            if len(data) != 1 or not INTEGER.match(data[0][1]):
                fault(number, "#Compteur holds a bare integer with no mark after it")
            else:
                counter = data[0][1]
        elif key == "#NewCompteur":
            fields = fields_of(data[0][0], data[0][1], 1)
            expect_kinds(data[0][0], fields, "i")
            if fields and fields[0] != counter:
                fault(number, f"#NewCompteur holds {fields[0]}, #Compteur {counter}")
        elif key == "#Armoire":
            fields = fields_of(data[0][0], data[0][1], 10)
            expect_kinds(data[0][0], fields, "iiitiiiii0")
            if len(fields) == 10:
                expect_range(data[0][0], fields, 4, 2)
                expect_range(data[0][0], fields, 5, 5)
                expect_range(data[0][0], fields, 6, 1)
        elif key == "#Armoire1":
            expect_kinds(data[0][0], fields_of(data[0][0], data[0][1], 3), "rr0")
        elif key == "#NombreFolio":
            fields = fields_of(data[0][0], data[0][1], 1)
            for index in range(int(fields[0])):
                check_folio(reader, index, scales)
        elif key == "#NombreSymbole":
            fields = fields_of(data[0][0], data[0][1], 1)
            for index in range(int(fields[0])):
                number, line = reader.take()
                if head_of(line) != f"#Symbole{MARK}{index}":
                    fault(number, f"expected #Symbole{MARK}{index}, found {line!r}")
                read_block_to_end(reader, f"symbol {index}")
        elif key in ("#Rail", "#Goulotte"):
            check_long_objects(key, data, scales, default_rail)
        elif key == "#ZoneReserve":
            for number, line in data:
                fields = fields_of(number, line, 24)
                expect_kinds(number, fields, "iiiiiiii" + "iiiiii" + "tt" + "iiii" + "iri0")
                if len(fields) == 24:
                    expect_range(number, fields, 22, 1)
        elif key == "#NombreTableau":
            fields = fields_of(data[0][0], data[0][1], 1)
            # A table's block runs to the next table or to the next section of the file.
            for index in range(int(fields[0])):
                number, line = reader.take()
                if head_of(line) != f"#Tableau{MARK}{index}":
                    fault(number, f"expected #Tableau{MARK}{index}, found {line!r}")
                while not reader.done():
                    following = head_of(reader.peek()[1])
                    if following in ("#MkliListeSym", f"#Tableau{MARK}{index + 1}") or \
                            reader.at == len(reader.lines) - 1:
                        break
                    reader.take()
        elif key == "#MkliListeSym":
            for number, line in data:
                fields = fields_of(number, line, 15)
                expect_kinds(number, fields, "ttitittttiiiii0")
                for flag in (2, 4, 13):
                    if len(fields) == 15:
                        expect_range(number, fields, flag, 1)
    for key in ALWAYS:
        if key not in present:
            fault(0, f"{key} is missing")
    return present, default_rail


def main():
    present, default_rail = check(sys.argv[1])
    expected_default = MARK.join(["0", "0", "0", "-1", "0", "0", "0", "0", "1"]) + MARK
    if "--default-rail" in sys.argv and not any(r.startswith(expected_default)
                                                 for r in default_rail):
        faults.append(f"no rail line begins {expected_default}")
    for wanted in [a.split("=", 1)[1] for a in sys.argv if a.startswith("--sections=")]:
        if wanted.split(",") != present:
            faults.append(f"the sections are {present}, not {wanted.split(',')}")
    for line in faults:
        print(line)
    sys.exit(1 if faults else 0)


main()
