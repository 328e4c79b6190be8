#!/usr/bin/env python3
"""Fills in the package's AppStream metadata, run from the source tree's top:
    metainfo.py <template> <CHANGELOG.md> <version> <home page> <debian/copyright>
prints the template with @HOME_PAGE@, the licences and the release put in:
    @PROJECT_LICENSE@   the licence of the copyright file's "Files: *" stanza, the whole work's
    @METADATA_LICENSE@  the licence that the copyright file gives the template's own path
    @RELEASES@          the version's entry of CHANGELOG.md as a <release> with its date and its
                        paragraphs and list items as the description
Licences are given as SPDX expressions; the copyright file's all-rights-reserved is
LicenseRef-proprietary there. Fails when a stanza or the entry is missing."""
import fnmatch
import os
import sys
import time
from xml.sax.saxutils import escape, quoteattr

from changelog_entry import read_entry
from markdown_text import blocks, plain

# Debian's short names of licences that SPDX names otherwise.
SPDX_NAMES = {"all-rights-reserved": "LicenseRef-proprietary"}


def stanzas(copyright_path):
    """The copyright file's stanzas, each a dict of its fields' first lines."""
    found = []
    for paragraph in open(copyright_path, encoding="utf-8").read().split("\n\n"):
        fields = {}
        for line in paragraph.splitlines():
            if line and not line[0].isspace() and ":" in line:
                name, value = line.split(":", 1)
                fields[name] = value.strip()
        found.append(fields)
    return found


def licence(copyright_path, matches):
    """The licence of the last stanza whose Files patterns `matches` accepts, as in the copyright
    format, where the last matching stanza decides."""
    found = None
    for stanza in stanzas(copyright_path):
        if "Files" in stanza and matches(stanza["Files"].split()):
            found = stanza["License"]
    if found is None:
        sys.exit(f"{copyright_path} has no Files stanza for the metadata's licences")
    return SPDX_NAMES.get(found, found)


def release(changelog_path, version):
    epoch, body = read_entry(changelog_path, version)
    date = time.strftime("%Y-%m-%d", time.gmtime(epoch))
    lines = [f"    <release version={quoteattr(version)} date={quoteattr(date)}>", "      <description>"]
    in_list = False
    for block in filter(None, blocks(body)):
        item = bool(block[1])
        if item != in_list:
            lines.append("        <ul>" if item else "        </ul>")
            in_list = item
        text = escape(plain(block[2]))
        lines.append(f"          <li>{text}</li>" if item else f"        <p>{text}</p>")
    if in_list:
        lines.append("        </ul>")
    lines += ["      </description>", "    </release>"]
    return "\n".join(lines)


def main(argv):
    if len(argv) != 5:
        sys.exit(__doc__)
    template, changelog, version, home_page, copyright_path = argv
    # The copyright file names files by their paths from the source tree's top.
    template_path = os.path.relpath(template)
    text = open(template, encoding="utf-8").read()
    for name, value in [
        ("@HOME_PAGE@", escape(home_page)),
        ("@PROJECT_LICENSE@", escape(licence(copyright_path, lambda files: files == ["*"]))),
        ("@METADATA_LICENSE@", escape(licence(copyright_path, lambda files: any(
            fnmatch.fnmatch(template_path, pattern) for pattern in files)))),
        ("@RELEASES@", release(changelog, version)),
    ]:
        if name not in text:
            sys.exit(f"{template} has no {name}")
        text = text.replace(name, value)
    sys.stdout.write(text)


if __name__ == "__main__":
    main(sys.argv[1:])
