"""Markdown as plain text, for the release's text files: the player's guide and the package's
changelog. Knows what the README and CHANGELOG.md use: headings, paragraphs, list items,
emphasis, code marks and links."""
import re
import unicodedata


def columns(text):
    """How many columns the text takes in a fixed-width font: a Chinese character two."""
    return sum(2 if unicodedata.east_asian_width(c) in "WF" else 1 for c in text)


def plain(markdown):
    """The text without Markdown's emphasis, code marks and link targets."""
    text = re.sub(r"\[([^\]]*)\]\([^)]*\)", r"\1", markdown)
    return text.replace("**", "").replace("`", "")


def blocks(markdown):
    """Headings, paragraphs and list items in order, each [indent, marker, text] with its lines
    joined into one (by a space, except next to a Chinese character) and its marks kept; None
    where a blank line or a heading ends a block."""
    found = []
    for line in markdown.splitlines():
        item = re.match(r"^( *)([-*]|\d+\.) (.*)$", line)
        if not line.strip():
            found.append(None)
        elif line.startswith("#"):
            found.append(["", "", line.lstrip("#").strip()])
            found.append(None)
        elif item:
            found.append([item.group(1), item.group(2) + " ", item.group(3).strip()])
        elif found and found[-1] is not None:
            joint = "" if 2 in (columns(found[-1][2][-1:]), columns(line.strip()[:1])) else " "
            found[-1][2] += joint + line.strip()
        else:
            found.append(["", "", line.strip()])
    return found
