#!/usr/bin/python3
"""What a screen reader hears of the standard series, over the AT-SPI bus (tests/e2e/
series_e2e.sh), while keys and the pointer go to the program.

    atspi_series.py read-back NAME NOTE -- XDOTOOL...
                                     xdotool changes the value or the tolerance; the read-back
                                     of the page in front comes to show NAME, described by what
                                     it is and by NOTE, and a reader is told that description
    atspi_series.py plain -- XDOTOOL...
                                     xdotool leaves the band pages; neither read-back speaks of
                                     a series any more
    atspi_series.py hints ITEM... -- XDOTOOL...
                                     xdotool opens a band's menu; its items, each ITEM
                                     "NAME=HINT" (an empty HINT for none), are named and
                                     described so, in that order
    atspi_series.py tooltip NOTE -- XDOTOOL...
                                     xdotool rests the pointer on the read-back; a tooltip that
                                     says NOTE shows

Every wait ends within its deadline.
"""
import subprocess
import sys

from atspi_bands import after
from atspi_read import DEADLINE_SECONDS, READ_BACK, application, fail, read, read_back_description, wait_until


def read_backs(app, shown=True):
    return [n for n in read(app)
            if n["role"] == "label" and n["description"].startswith(READ_BACK) and n["showing"] == shown]


def check_read_back(app, name, note, action):
    description = read_back_description(note)
    after(action, lambda heard: ("label", description) in heard["descriptions"],
          f"a reader is told the read-back's description {description!r}")

    def shows():
        found = read_backs(app)
        return len(found) == 1 and (found[0]["name"], found[0]["description"]) == (name, description)

    wait_until(DEADLINE_SECONDS, f"the read-back shows {name!r}, described {description!r}", shows,
               lambda: f" (it reads {[(n['name'], n['description']) for n in read_backs(app)]})")
    print(f"ok: the read-back shows {name!r}, described {description!r}")


def check_plain(app, action):
    after(action, lambda heard: ("label", READ_BACK) in heard["descriptions"],
          "a reader is told the read-back speaks of no series")

    def plain():
        found = read_backs(app, False)
        return len(found) == 2 and all((n["name"], n["description"]) == ("", READ_BACK) for n in found)

    wait_until(DEADLINE_SECONDS, "both read-backs empty and described by what they are alone", plain,
               lambda: f" (they read {[(n['name'], n['description']) for n in read_backs(app, False)]})")
    print(f"ok: both read-backs empty, described {READ_BACK!r} alone")


def check_hints(items, action):
    expected = [tuple(item.split("=", 1)) for item in items]

    def done(heard):
        if not heard["menus"]:
            return False
        return [(i.name, i.description) for i in heard["menus"][-1] if i is not None] == expected

    after(action, done, f"the band's menu holds its colours described by what each gives: {expected}")


def check_tooltip(app, note, action):
    def shown():
        return [n for n in read(app) if n["role"] == "tool tip" and n["showing"] and n["name"] == note]

    subprocess.run(["xdotool", *action], check=True)
    wait_until(DEADLINE_SECONDS, f"a tooltip says {note!r}", shown,
               lambda: f" (tooltips: {[n['name'] for n in read(app) if n['role'] == 'tool tip']})")
    print(f"ok: the read-back's tooltip says {note!r}")


if __name__ == "__main__":
    command, arguments = sys.argv[1], sys.argv[2:]
    words, action = arguments[:arguments.index("--")], arguments[arguments.index("--") + 1:]
    if command == "read-back":
        check_read_back(application(), words[0], words[1], action)
    elif command == "plain":
        check_plain(application(), action)
    elif command == "hints":
        check_hints(words, action)
    elif command == "tooltip":
        check_tooltip(application(), words[0], action)
    else:
        fail(f"no such command: {command}")
