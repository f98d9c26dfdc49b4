#!/usr/bin/python3
"""A screen reader's editing calls on Zerelvo's four-band value field, over the AT-SPI bus:
whatever they ask, the field keeps its rules, as a paste does (at most eight characters, cut
at a NUL), and the hidden model fields are nowhere to be written.

    atspi_edit.py       prints each call and what the field then holds
"""
import pyatspi

from atspi_read import DEADLINE_SECONDS, PROMPT, application, fail, showing, wait_until, walk


def value_field(app):
    def find():
        fields = [n for n, _ in walk(app) if n.getRoleName() == "text" and showing(n) and n.name == PROMPT]
        return fields[0] if len(fields) == 1 else None

    return wait_until(DEADLINE_SECONDS, "the four-band value field on the bus", find)


def main():
    app = application()
    field = value_field(app)
    editable = field.queryEditableText()
    text = field.queryText()

    def holds(expected):
        return wait_until(DEADLINE_SECONDS, f"the field holds {expected!r}",
                          lambda: text.getText(0, -1) == expected,
                          lambda: f" (it holds {text.getText(0, -1)!r})")

    steps = [
        ("setTextContents of 26 letters", lambda: editable.setTextContents("abcdefghijklmnopqrstuvwxyz"), "abcdefgh"),
        ("setTextContents 1234567", lambda: editable.setTextContents("1234567"), "1234567"),
        ("insertText 4700 at the end", lambda: editable.insertText(7, "4700", 4), "12345674"),
        ("insertText 9 into the full field", lambda: editable.insertText(0, "9", 1), "12345674"),
    ]
    for what, call, expected in steps:
        call()
        holds(expected)
        print(f"ok: {what}: the field holds {expected!r}")

    # Only the two value fields can be written; the seven model fields are not on the bus.
    editable_nodes = [n for n, _ in walk(app) if n.getRoleName() == "text"]
    if len(editable_nodes) != 2 or any(n.name != PROMPT for n in editable_nodes):
        fail(f"editable text objects: {[(n.name, showing(n)) for n in editable_nodes]}")
    print("ok: only the two value fields are editable text on the bus")


if __name__ == "__main__":
    main()
