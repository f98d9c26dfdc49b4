#!/usr/bin/python3
"""Zerelvo's reading window, read over the AT-SPI bus as a screen reader reads it.

    atspi_reading.py proposals FIRST [WHY]
                                          the window shows; its list's first row is named FIRST,
                                          every row reads as bands, value and how sure it is,
                                          the row with the focus is the first, and Kullan can
                                          be pressed; given WHY, the first row cannot be used:
                                          it is described by WHY, the line reads it and Kullan
                                          cannot be pressed; prints the rows
    atspi_reading.py nothing LINE         the window shows no row, its line reads LINE, it is
                                          described by its line and İptal has the focus
    atspi_reading.py gone                 no reading window shows
    atspi_reading.py page VALUE READBACK  the page in front: its value field holds VALUE and its
                                          read-back reads READBACK

Every wait ends within its deadline.
"""
import re
import sys

import pyatspi

from atspi_read import DEADLINE_SECONDS, PROMPT, READ_BACK, application, fail, showing, wait_until, walk

TITLE = "Fotoğraftan Oku"
# A row: its bands' names (an unsure one's runner-up after "ya da"), then its value, tolerance,
# series where it is standard, and how sure it is.
ROW = re.compile(r"^[^:]+: [0-9,]+ ohm, ± % [0-9,]+(, E[0-9]+)?, (emin|olası|belirsiz)$")


def reading_window(app):
    for node, _ in walk(app):
        if node.getRoleName() == "dialog" and node.name == TITLE and showing(node):
            return node
    return None


def rows(window):
    lists = [n for n, _ in walk(window) if n.getRoleName() == "list"]
    if len(lists) != 1:
        fail(f"{len(lists)} lists in the reading window")
    return lists[0], [n for n, _ in walk(lists[0]) if n.getRoleName() == "list item"]


def main():
    app = application()
    what = sys.argv[1]
    if what == "gone":
        wait_until(DEADLINE_SECONDS, "the reading window closes", lambda: reading_window(app) is None)
        print("ok: no reading window shows")
        return
    if what == "page":
        value, read_back = sys.argv[2], sys.argv[3]

        def page():
            fields = [n for n, _ in walk(app) if n.getRoleName() == "text" and showing(n) and n.name == PROMPT]
            labels = [n for n, _ in walk(app)
                      if n.getRoleName() == "label" and showing(n) and n.description.startswith(READ_BACK)]
            if len(fields) != 1 or len(labels) != 1:
                return None
            text = fields[0].queryText()
            return (text.getText(0, -1), labels[0].name)

        seen = wait_until(DEADLINE_SECONDS, f"the page holds {value!r} and reads back {read_back!r}",
                          lambda: page() == (value, read_back), lambda: f" (it shows {page()})")
        print(f"ok: the page holds {value!r} and reads back {read_back!r}")
        return seen
    window = wait_until(DEADLINE_SECONDS, f"a dialog {TITLE!r}", lambda: reading_window(app))
    if what == "nothing":
        line = sys.argv[2]
        wait_until(DEADLINE_SECONDS, f"the line {line!r}",
                   lambda: any(n.getRoleName() == "label" and n.name == line for n, _ in walk(window)))
        _, items = rows(window)
        if items:
            fail(f"rows shown: {[n.name for n in items]}")
        # Said as the window opens, with the focus on İptal.
        if not window.description.startswith(line):
            fail(f"the window is described {window.description!r}, not by its line")
        focused = [n.name for n, _ in walk(window) if n.getState().contains(pyatspi.STATE_FOCUSED)]
        if focused != ["İptal"]:
            fail(f"the focus is on {focused}, not on İptal")
        print(f"ok: no proposal, the line reads {line!r}, the window is described by it, İptal has the focus")
        return
    first = sys.argv[2]
    lst, items = wait_until(DEADLINE_SECONDS, "the proposals' rows", lambda: (lambda r: r if r[1] else None)(rows(window)))
    for item in items:
        print(f"    {item.name!r}" + (f"  [{item.description}]" if item.description else ""))
    if not 1 <= len(items) <= 5:
        fail(f"{len(items)} rows")
    bad = [n.name for n in items if not ROW.match(n.name)]
    if bad:
        fail(f"rows that do not read as bands, value and how sure: {bad}")
    if items[0].name != first:
        fail(f"the first row reads {items[0].name!r}, expected {first!r}")
    focused = [n for n in items if n.getState().contains(pyatspi.STATE_FOCUSED)]
    if [n.name for n in focused] != [first]:
        fail(f"the rows with the focus: {[n.name for n in focused]}")
    why = sys.argv[3] if len(sys.argv) > 3 else ""
    if items[0].description != why:
        fail(f"the first row is described {items[0].description!r}, expected {why!r}")
    buttons = [n for n, _ in walk(window) if n.getRoleName() == "push button" and n.name == "Kullan"]
    if len(buttons) != 1:
        fail(f"{len(buttons)} Kullan buttons")
    usable = buttons[0].getState().contains(pyatspi.STATE_SENSITIVE)
    if usable != (not why):
        fail(f"Kullan {'can' if usable else 'cannot'} be pressed")
    if why and not any(n.getRoleName() == "label" and n.name == why for n, _ in walk(window)):
        fail(f"no line reads {why!r}")
    print(f"ok: {len(items)} proposals, the first {first!r} with the focus"
          + (f", which cannot be used: {why}" if why else ", Kullan can be pressed"))


if __name__ == "__main__":
    main()
