#!/usr/bin/env python3
"""Reads a version's entry of CHANGELOG.md, headed "## <version> (<yyyy-mm-dd>)":
    changelog_entry.py --epoch <CHANGELOG.md> <version>
        prints the entry's date as seconds since 1970 (midnight UTC), for SOURCE_DATE_EPOCH
    changelog_entry.py --debian <CHANGELOG.md> <version> <debian/control>
        prints the entry in the format of debian/changelog, signed by the control file's
        Maintainer: each paragraph and each list item of the entry becomes an item of its own
Fails when CHANGELOG.md has no entry for the version."""
import calendar
import re
import sys
import textwrap
import time

from markdown_text import blocks, plain


def read_entry(changelog_path, version):
    text = open(changelog_path, encoding="utf-8").read()
    heading = re.search(rf"^## {re.escape(version)} \((\d{{4}}-\d{{2}}-\d{{2}})\)$", text, re.MULTILINE)
    if not heading:
        sys.exit(f"{changelog_path} has no entry headed '## {version} (yyyy-mm-dd)'")
    following = re.search(r"^## ", text[heading.end():], re.MULTILINE)
    body = text[heading.end():heading.end() + following.start()] if following else text[heading.end():]
    epoch = calendar.timegm(time.strptime(heading.group(1), "%Y-%m-%d"))
    return epoch, body


def items(body):
    """The entry's paragraphs and list items, each as one line of plain text."""
    return [plain(block[2]) for block in blocks(body) if block]


def maintainer(control_path):
    for line in open(control_path, encoding="utf-8"):
        if line.startswith("Maintainer:"):
            return line.split(":", 1)[1].strip()
    sys.exit(f"{control_path} names no Maintainer")


def main(argv):
    if len(argv) == 3 and argv[0] == "--epoch":
        print(read_entry(argv[1], argv[2])[0])
    elif len(argv) == 4 and argv[0] == "--debian":
        epoch, body = read_entry(argv[1], argv[2])
        print(f"tilvorn ({argv[2]}) unstable; urgency=medium\n")
        for item in items(body):
            print(textwrap.fill(item, width=79, initial_indent="  * ", subsequent_indent="    "))
        date = time.strftime("%a, %d %b %Y %H:%M:%S +0000", time.gmtime(epoch))
        print(f"\n -- {maintainer(argv[3])}  {date}")
    else:
        sys.exit(__doc__)


if __name__ == "__main__":
    main(sys.argv[1:])
