"""Reads or makes archives as another program would.

list ARCHIVE           prints each entry's name, one a line
link ARCHIVE NAME      writes an archive holding one symbolic link of that name
"""
import sys
import zipfile

command, archive = sys.argv[1], sys.argv[2]
if command == "list":
    with zipfile.ZipFile(archive) as source:
        for name in source.namelist():
            print(name)
elif command == "link":
    entry = zipfile.ZipInfo(sys.argv[3])
    entry.create_system = 3
    entry.external_attr = 0o120777 << 16
    with zipfile.ZipFile(archive, "w") as target:
        target.writestr(entry, "/etc/passwd")
