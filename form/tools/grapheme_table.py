#!/usr/bin/env python3
"""Writes form/grapheme_table.inc, the Unicode properties that split a text into user-perceived
characters (extended grapheme clusters), from Debian's unicode-data package:

    form/tools/grapheme_table.py [/usr/share/unicode] > form/grapheme_table.inc

Each line of the table is a range of code points and its property; code points in no range are
Other, and the Hangul syllables (LV, LVT), which follow a rule of their own, are left to the code. Extended_Pictographic comes from the emoji data and is kept only where the grapheme
break property is Other, which is where every such code point stands.
"""
import re
import sys

root = sys.argv[1] if len(sys.argv) > 1 else "/usr/share/unicode"
LINE = re.compile(r"^([0-9A-F]{4,6})(?:\.\.([0-9A-F]{4,6}))?\s*;\s*(\w+)")


def ranges(path, wanted=None):
    with open(path, encoding="utf-8") as f:
        for line in f:
            m = LINE.match(line)
            if m and (wanted is None or m.group(3) == wanted):
                first = int(m.group(1), 16)
                yield first, int(m.group(2) or m.group(1), 16), m.group(3)


def version(path):
    with open(path, encoding="utf-8") as f:
        head = f.read(2000)
    name = re.search(r"^# (\S+\.txt)", head, re.M).group(1)
    number = re.search(r"Version:? ([0-9.]+)", head)
    return f"{name} {number.group(1)}" if number and number.group(1) not in name else name


grapheme = f"{root}/auxiliary/GraphemeBreakProperty.txt"
emoji = f"{root}/emoji/emoji-data.txt"
table = [r for r in ranges(grapheme) if r[2] not in ("LV", "LVT")]
taken = set()
for first, last, _ in table:
    taken.update(range(first, last + 1))
for first, last, _ in ranges(emoji, "Extended_Pictographic"):
    run = None
    for cp in range(first, last + 1):
        if cp in taken:
            continue
        if run and run[1] == cp - 1:
            run[1] = cp
        else:
            if run:
                table.append((run[0], run[1], "Extended_Pictographic"))
            run = [cp, cp]
    if run:
        table.append((run[0], run[1], "Extended_Pictographic"))
table.sort()

# Neighbouring ranges of one property become one.
merged = []
for first, last, prop in table:
    if merged and merged[-1][2] == prop and merged[-1][1] == first - 1:
        merged[-1] = (merged[-1][0], last, prop)
    else:
        merged.append((first, last, prop))

print(f"// Made by form/tools/grapheme_table.py from {version(grapheme)} and {version(emoji)}.")
print("// Do not edit; run the script again for a newer Unicode.")
for first, last, prop in merged:
    print(f"{{0x{first:04X}, 0x{last:04X}, Break::{prop}}},")
