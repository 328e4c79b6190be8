#!/usr/bin/env python3
"""Writes the player's guide, the README's 中文 section, as a text file for Windows Notepad:
    player_guide.py <README.md> <version> <out.txt>
The guide is headed "Tilvorn <version> 使用说明", and its file names name the version where the
README says <版本>. UTF-8 with a byte-order mark, CRLF line ends, lines wrapped to WIDTH columns
(a Chinese character takes two), and no Markdown marks: headings lose their #, emphasis and code
lose ** and `. List items keep their marker and hang their later lines under their text. Fails
when the README has no such section."""
import re
import sys

from markdown_text import blocks, columns, plain

WIDTH = 78
# No line starts with these, so each sticks to what comes before it.
CLOSING = set("，。、；：！？）」』》”’…%,.;:!?)]")
# No line ends with these, so each sticks to what comes after it.
OPENING = set("（「『《“‘([+")


def units(text):
    """The pieces a line may break between: a run of ASCII that is no space, a space, or one other
    character, with opening marks and "+" joined to what follows and closing marks to what
    precedes."""
    pieces = re.findall(r"[!-~]+| |.", text)
    joined = []
    for piece in pieces:
        if joined and (piece[0] in CLOSING or joined[-1][-1] in OPENING):
            joined[-1] += piece
        else:
            joined.append(piece)
    return joined


def wrap(text, first_indent, later_indent):
    lines, line = [], first_indent
    for piece in units(text):
        if line.strip() and columns(line) + columns(piece) > WIDTH:
            lines.append(line.rstrip())
            line = later_indent
            if piece == " ":
                continue
        line += piece
    lines.append(line.rstrip())
    return lines


def main(readme_path, version, out_path):
    text = open(readme_path, encoding="utf-8").read()
    section = re.search(r"^## 中文\n(.*?)(?=^## |\Z)", text, re.MULTILINE | re.DOTALL)
    if not section:
        sys.exit(f"{readme_path} has no '## 中文' section")
    lines = [f"Tilvorn {version} 使用说明", ""]
    for block in blocks(section.group(1).replace("<版本>", version)):
        if block is None:
            if lines[-1] != "":
                lines.append("")
            continue
        indent, marker, body = block
        lines += wrap(plain(body), indent + marker, indent + " " * len(marker))
    while lines[-1] == "":
        lines.pop()
    with open(out_path, "w", encoding="utf-8-sig", newline="\r\n") as out:
        out.write("\n".join(lines) + "\n")


if __name__ == "__main__":
    if len(sys.argv) != 4:
        sys.exit(__doc__)
    main(*sys.argv[1:])
