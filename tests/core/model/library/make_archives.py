"""Writes the library archives of the tests into a folder, with the standard zipfile module."""

import os
import stat
import sys
import zipfile

folder = sys.argv[1]
os.makedirs(folder, exist_ok=True)
LIBRARY = ["sym_electrotech/moteurs/m1.sym", "sym_electrotech1/relais/r1.sym",
           "sym_armoire/rails/rail.sym"]


def archive(name, entries, link=None):
    with zipfile.ZipFile(os.path.join(folder, name), "w", zipfile.ZIP_DEFLATED) as out:
        for entry in entries:
            out.writestr(entry, "new " + entry)
        if link:
            info = zipfile.ZipInfo(link)
            info.external_attr = (stat.S_IFLNK | 0o777) << 16
            info.create_system = 3
            out.writestr(info, "/etc")


archive("good.zip", ["sym_electrotech/"] + LIBRARY + ["lisez-moi.txt"])
archive("nosym.zip", ["bibliotheque/moteurs/m1.sym"])
archive("dotdot.zip", LIBRARY + ["sym_electrotech/../../x"])
archive("absolute.zip", LIBRARY + ["/abs"])
archive("link.zip", LIBRARY, link="sym_armoire/lien")
archive("package.zip", ["pompes/p1.sym", "pompes/p2.sym"])
with open(os.path.join(folder, "corrupt.zip"), "wb") as out:
    out.write(b"PK\x03\x04 this is not really an archive")
