#!/usr/bin/env python3
"""Writes the practice page as one self-contained HTML file, its style sheet and script inlined:
    inline_page.py <practice/index.html> <out.html>
Fails when the page refers to any other file, or when an inlined file would end its own element
early, so that the file written needs nothing beside it. The script goes in without its lines that
are only a // comment: they serve the page's developers, who read practice/, and are about a
seventh of the file that players get."""
import pathlib
import re
import sys


def without_comment_lines(script, name):
    lines = script.splitlines(keepends=True)
    kept = "".join(line for line in lines if not line.lstrip().startswith("//"))
    # Only a template literal or a string continued by a backslash spans lines, and a line inside
    # either may start with // and be no comment.
    if "`" in kept or "\\\n" in kept:
        sys.exit(f"{name}: a string spans lines, so a line that starts with // may be no comment")
    return kept


def main(page_path, out_path):
    folder = pathlib.Path(page_path).parent
    page = pathlib.Path(page_path).read_text(encoding="utf-8")

    def inlined(match, tag):
        text = (folder / match.group(1)).read_text(encoding="utf-8")
        if tag == "script":
            text = without_comment_lines(text, match.group(1))
        if f"</{tag}" in text.lower():
            sys.exit(f"{match.group(1)} holds </{tag}, which would end the inlined element")
        return f"<{tag}>\n{text.rstrip()}\n</{tag}>"

    style = re.compile(r'<link rel="stylesheet" href="([^"]+)">')
    script = re.compile(r'<script src="([^"]+)"></script>')
    if len(style.findall(page)) != 1 or len(script.findall(page)) != 1:
        sys.exit(f"{page_path}: expected one style sheet link and one script element")
    rest = script.sub("", style.sub("", page))
    if re.search(r"\b(src|href)\s*=", rest, re.IGNORECASE):
        sys.exit(f"{page_path} refers to a file besides its style sheet and script")

    page = style.sub(lambda m: inlined(m, "style"), page)
    page = script.sub(lambda m: inlined(m, "script"), page)
    pathlib.Path(out_path).write_text(page, encoding="utf-8")


if __name__ == "__main__":
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    main(*sys.argv[1:])
