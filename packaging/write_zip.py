#!/usr/bin/env python3
"""Writes a zip archive of the files given, in their order, under the names given:
    write_zip.py <out.zip> <name>=<file>...
Every entry is deflated and dated SOURCE_DATE_EPOCH (UTC), so the same files give the same
archive. A name outside ASCII is stored in UTF-8 with the entry's UTF-8 flag (bit 11) set, by which
Windows Explorer shows it as it is."""
import os
import sys
import time
import zipfile


def main(out_path, entries):
    stamp = time.gmtime(int(os.environ["SOURCE_DATE_EPOCH"]))[:6]
    with zipfile.ZipFile(out_path, "w") as archive:
        for entry in entries:
            name, _, path = entry.partition("=")
            info = zipfile.ZipInfo(name, date_time=stamp)
            info.compress_type = zipfile.ZIP_DEFLATED
            info.external_attr = 0o644 << 16
            with open(path, "rb") as source:
                archive.writestr(info, source.read())


if __name__ == "__main__":
    if len(sys.argv) < 3 or any("=" not in entry for entry in sys.argv[2:]):
        sys.exit(__doc__)
    main(sys.argv[1], sys.argv[2:])
