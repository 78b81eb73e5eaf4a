#!/usr/bin/env python3
"""Draws the rule tables' positions as the help page's and the README's diagrams.

The help page (data/corvantis.htm) and the README hold, between the markers
    <!-- diagram: NAME OF A CASE -->  ...  <!-- /diagram -->
a drawing of that case of tests/engine/rules/rule_tables.txt: the position after its last move,
the piece that moved and the cells it captured marked, and what each rule set makes of it. Run
this after changing a case that a page shows:
    tools/rule_diagrams.py
With --check it changes nothing and fails when a page's diagram is not its case's (the tests run
it so).
"""
import html
import pathlib
import re
import sys

ROOT = pathlib.Path(__file__).resolve().parent.parent
TABLE = ROOT / "tests/engine/rules/rule_tables.txt"
PAGES = {ROOT / "data/corvantis.htm": "html", ROOT / "README.md": "text"}
SETS = {"corvantis": "Corvantis", "copenhagen": "Copenhagen", "fetlar": "Fetlar",
        "brandubh": "Brandubh", "tablut": "Tablut"}
ROW_LETTERS = "ABCDEFGHIJKLMNOP"
REASONS = {"king captured": "the King is captured", "king escaped": "the King escapes",
           "edge fort": "an edge fort", "encircled": "every defender is enclosed",
           "no legal move": "no legal move", "repetition": "the third repetition"}


def read_cases():
    cases, case = {}, None
    for line in TABLE.read_text().splitlines():
        if not line or line.startswith("#"):
            continue
        if line.startswith("== "):
            case = {"name": line[3:], "rows": [], "moves": [], "expect": []}
            cases[case["name"]] = case
        elif re.fullmatch(r"[.adKH]+", line):
            case["rows"].append(list(line))
        else:
            key, _, value = line.partition(" ")
            if key == "moves":
                case["moves"] = value.split()
            elif key == "expect":
                sets, _, rest = value.partition(":")
                captured, _, result = rest.strip().partition(" ")
                case["expect"].append((sets.split(), captured, result))
            elif key == "side":
                case["side"] = value
    return cases


def Sentence(text):
    return text[:1].upper() + text[1:]


def cell(text):
    return int(text[:2]), int(text[2:])


def name(rc):
    return f"{ROW_LETTERS[rc[0] - 1]}{rc[1]}"


def played(case):
    """The board after the moves (captures by the last move marked, not taken off)."""
    rows = [list(r) for r in case["rows"]]
    origin = target = None
    for move in case["moves"]:
        origin, target = cell(move[:4]), cell(move[5:])
        (fr, fc), (tr, tc) = origin, target
        rows[tr - 1][tc - 1] = rows[fr - 1][fc - 1]
        rows[fr - 1][fc - 1] = "."
    captured = set()
    for _, cells, _ in case["expect"]:
        if cells != "-":
            captured |= {cell(c) for c in cells.split(",")}
    return rows, origin, target, captured


def outcome(captured, result):
    parts = []
    if captured != "-":
        parts.append("takes " + ", ".join(name(cell(c)) for c in captured.split(",")))
    if result != "none":
        winner, _, reason = result.partition(": ")
        said = REASONS.get(reason, reason)
        parts.append(f"a draw by {reason}" if winner == "draw" else f"{said}: the {winner} win")
    return "; ".join(parts) if parts else "nothing happens"


def verdicts(case):
    return [", ".join(SETS[s] for s in sets) + ": " + outcome(captured, result)
            for sets, captured, result in case["expect"]]


def text_diagram(case):
    rows, origin, target, captured = played(case)
    n = len(rows)
    throne = (n // 2 + 1, len(rows[0]) // 2 + 1)
    lines = ["    " + " ".join(str(c % 10) for c in range(1, len(rows[0]) + 1))]
    for r, row in enumerate(rows, 1):
        marks = []
        for c, piece in enumerate(row, 1):
            if (r, c) in captured:
                marks.append("x")
            elif (r, c) == origin:
                marks.append("o")
            elif piece == "H":
                marks.append("#")
            elif piece == "." and (r, c) == throne:
                marks.append("+")
            else:
                marks.append(piece)
        lines.append(f"  {ROW_LETTERS[r - 1]} " + " ".join(marks))
    moved = f"{name(origin)} > {name(target)}"
    body = "\n".join(lines)
    notes = "\n".join("- " + v for v in verdicts(case))
    return f"{Sentence(case['name'])} ({moved}):\n\n```\n{body}\n```\n\n{notes}\n"


HTML_CELL = {
    ".": ("#f4efe2", ""),
    "H": ("#b8b0a0", "&#x2302;"),
    "a": ("#f4efe2", '<font color="#b00000">&#x25CF;</font>'),
    "d": ("#f4efe2", '<font color="#1a7a1a">&#x25CF;</font>'),
    "K": ("#f4efe2", '<font color="#1a7a1a"><b>K</b></font>'),
}


# Captured pieces keep their symbol on a red cell; the moving piece stands on a yellow one, and a
# ring marks where it came from.
def html_diagram(case):
    rows, origin, target, captured = played(case)
    throne = (len(rows) // 2 + 1, len(rows[0]) // 2 + 1)
    out = ['<table class="diagram" cellspacing="1" cellpadding="0" bgcolor="#8a8070">']
    for r, row in enumerate(rows, 1):
        cells = []
        for c, piece in enumerate(row, 1):
            colour, mark = HTML_CELL[piece]
            if piece == "." and (r, c) == throne:
                colour, mark = "#e3cf9a", "&#x25A3;"
            if (r, c) == target:
                colour = "#fff1a0"
            if (r, c) == origin:
                colour, mark = "#fff8d0", '<font color="#a09060">&#x25E6;</font>'
            if (r, c) in captured:
                colour = "#f3b4b4"
            cells.append(f'<td bgcolor="{colour}" width="20" height="20" align="center">'
                         f'{mark or "&nbsp;"}</td>')
        out.append("<tr>" + "".join(cells) + "</tr>")
    out.append("</table>")
    moved = f"{name(origin)} &gt; {name(target)}"
    notes = "<br>".join(html.escape(v) for v in verdicts(case))
    caption = f'<p class="caption"><b>{html.escape(Sentence(case["name"]))}</b> ({moved}).<br>{notes}</p>'
    return "\n".join(out) + "\n" + caption + "\n"


def main():
    check = "--check" in sys.argv[1:]
    stale = []
    cases = read_cases()
    pattern = re.compile(r"(<!-- diagram: (.*?) -->\n).*?(<!-- /diagram -->)", re.S)
    for page, kind in PAGES.items():
        text = page.read_text()

        def draw(match):
            case = cases.get(match.group(2))
            if case is None:
                sys.exit(f"{page.name}: no case named {match.group(2)!r}")
            body = html_diagram(case) if kind == "html" else text_diagram(case)
            return match.group(1) + body + match.group(3)

        drawn = pattern.sub(draw, text)
        if check and drawn != text:
            stale.append(page.name)
        elif not check:
            page.write_text(drawn)
    if stale:
        sys.exit("the diagrams of " + ", ".join(stale) + " are not the rule tables': run "
                 "tools/rule_diagrams.py")


if __name__ == "__main__":
    main()
