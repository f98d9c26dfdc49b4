#!/usr/bin/python3
"""Reads Zerelvo's window from outside the program, over the AT-SPI bus, as a screen reader
does, and checks what it hears in one state of the window; or opens a band's menu as a reader
does, through its indicator's action.

    atspi_read.py STATE                STATE: one of STATES, below; prints the tree it read
    atspi_read.py open-band PLACE      opens the menu of the showing band of that place ("3.Renk")

The controls are found by what a reader gets of them (role, description, whether they show),
never by Qt's object names, which AT-SPI does not carry. Every wait ends within its deadline.
"""
import os
import sys
import time

import pyatspi
from gi.repository import GLib

APPLICATION = "Zerelvo v" + os.environ["ZERELVO_VERSION"]
CAPTION = "Zerelvo 4 Bant ve 5 Bant için ( -- Kelmorantiso -- ) "
PROMPT = "Ohm Cinsinden Değer :"
TOLERANCE_PROMPT = "Tolerans (Seçiniz) :"
FRAME_TITLES = {"Değerler", "Sonuç (Verilen Değere En Yakın Renkler)", "Bilgisayarın Adı"}
BAND_PAGE_FRAMES = ["Değerler", "Sonuç (Verilen Değere En Yakın Renkler)"]
READ_BACK = "Renklerden okunan değer"
# A band indicator: a button that opens its band's menu, named by its colour, described by its
# place. Both of its actions open the menu; Qt's bridge answers a reader's GetDescription with
# the action's Turkish name (it has no GetLocalizedName).
BAND = "push button"
BAND_ACTIONS = ["ShowMenu", "Press"]
BAND_ACTION_TEXT = "Renkleri aç"
DEADLINE_SECONDS = 10


def read_back_description(note):
    """What a read-back is described by: what it is, and while it shows a value, the note of
    that value's series."""
    return f"{READ_BACK}. {note}" if note else READ_BACK


def band_rows(names, read_back, note):
    """The band labels and indicators of the page in front showing these colours, and its
    read-back with the note of its value, as (role, description, name)."""
    rows = []
    for number, name in enumerate(names, 1):
        rows += [("label", f"{number}.Renk", name), (BAND, f"{number}.Renk", name)]
    return rows + [("label", read_back_description(note), read_back)]


# What each state of the window shows, as (role, description, name) of showing nodes; None as
# the name: the node must not show.
STATES = {
    "start": [
        ("label", "1.Renk", ""), ("label", "2.Renk", ""), ("label", "3.Renk", ""), ("label", "4.Renk", "Altın"),
        ("label", READ_BACK, ""),
        (BAND, "1.Renk", None), (BAND, "2.Renk", None), (BAND, "3.Renk", None), (BAND, "4.Renk", None),
    ],
    "typed": band_rows(["Sarı", "Mor", "Siyah", "Altın"], "47 ohm",
                       "E24 serisinde standart değer. Tolerans aralığı: 44,65 – 49,35 ohm"),
    "about": [],
    # The settable bands (tests/e2e/bands_e2e.sh).
    "decoded": band_rows(["Kahverengi", "Siyah", "Kırmızı", "Altın"], "1000 ohm",
                         "E24 serisinde standart değer. Tolerans aralığı: 950 – 1050 ohm"),
    "five-decoded": band_rows(["Kahverengi", "Siyah", "Siyah", "Kahverengi", "Altın"], "1000 ohm",
                              "E24 serisinde standart değer. Tolerans aralığı: 950 – 1050 ohm"),
    "violet": band_rows(["Kahverengi", "Mor", "Kırmızı", "Altın"], "1700 ohm",
                        "E24 serisinde standart değer değil. En yakın standart değerler: 1600 ve 1800 ohm. "
                        "Tolerans aralığı: 1615 – 1785 ohm"),
    "orange": band_rows(["Kahverengi", "Mor", "Turuncu", "Altın"], "17000 ohm",
                        "E24 serisinde standart değer değil. En yakın standart değerler: 16000 ve 18000 ohm. "
                        "Tolerans aralığı: 16150 – 17850 ohm"),
}


def fail(message):
    sys.exit(f"FAIL: {message}")


def wait_until(seconds, what, poll, explain=lambda: ""):
    """Calls poll every 0.2 s until it returns something true, and returns that; fails naming
    what once the seconds have passed. explain tells what was seen instead."""
    deadline = time.monotonic() + seconds
    while True:
        result = poll()
        if result:
            return result
        if time.monotonic() > deadline:
            fail(f"{what}: not within {seconds} s{explain()}")
        time.sleep(0.2)


def application():
    def find():
        for app in pyatspi.Registry.getDesktop(0):
            if app is not None and app.name == APPLICATION:
                app.set_cache_mask(pyatspi.Atspi.Cache.NONE)  # read what is there now
                return app
        return None

    return wait_until(DEADLINE_SECONDS, f"an application {APPLICATION!r} on the AT-SPI bus", find)


def walk(node, depth=0):
    yield node, depth
    for child in node:
        if child is not None:
            yield from walk(child, depth + 1)


def showing(node):
    return node.getState().contains(pyatspi.STATE_SHOWING)


def read(app):
    return [
        {
            "node": node,
            "depth": depth,
            "role": node.getRoleName(),
            "name": node.name,
            "description": node.description,
            "showing": showing(node),
        }
        for node, depth in walk(app)
    ]


def dump(tree):
    for n in tree:
        mark = "" if n["showing"] else "  (hidden)"
        desc = f"  [{n['description']}]" if n["description"] else ""
        print(f"{'  ' * n['depth']}{n['role']}: {n['name']!r}{desc}{mark}")


def one(tree, role, description, shown=True):
    found = [n for n in tree if n["role"] == role and n["description"] == description and n["showing"] == shown]
    if len(found) != 1:
        fail(f"{len(found)} showing={shown} {role} nodes described {description!r}")
    return found[0]


def labelled_by(node):
    names = []
    for relation in node.getRelationSet():
        if relation.getRelationType() == pyatspi.RELATION_LABELLED_BY:
            names += [relation.getTarget(i).name for i in range(relation.getNTargets())]
    return names


def names_problems(tree, state):
    problems = []
    for role, description, name in STATES[state]:
        if name is None:
            if any(n["role"] == role and n["description"] == description and n["showing"] for n in tree):
                problems.append(f"{role} {description!r} shows")
            continue
        found = [n for n in tree if n["role"] == role and n["description"] == description and n["showing"]]
        if len(found) != 1 or found[0]["name"] != name:
            problems.append(f"{role} {description!r}: {[n['name'] for n in found]}, expected {name!r}")
    return problems


def shape_problem(tree, state):
    """The first thing wrong with the window's frames, fields, selector, pictures or link."""
    frames = [n for n in tree if n["role"] == "frame"]
    if [n["name"] for n in frames] != [CAPTION]:
        return f"window names {[n['name'] for n in frames]}, expected the caption"
    # No control borrows a frame's title: only the frames themselves carry one, each its own.
    for n in tree:
        if n["name"] in FRAME_TITLES and n["role"] != "panel":
            return f"a {n['role']} is named after a frame: {n['name']!r}"
    panels = [n["name"] for n in tree if n["role"] == "panel" and n["showing"]]
    frames_shown = ["Bilgisayarın Adı"] if state == "about" else BAND_PAGE_FRAMES
    if panels != frames_shown:
        return f"frames {panels}, expected {frames_shown}"
    for n in tree:
        if n["role"] == BAND and n["showing"]:
            problem = band_problem(n["node"])
            if problem:
                return f"band {n['description']}: {problem}"
    if state != "about":
        fields = [n for n in tree if n["role"] == "text" and n["showing"]]
        if [n["name"] for n in fields] != [PROMPT]:
            return f"value fields named {[n['name'] for n in fields]}"
        if labelled_by(fields[0]["node"]) != [PROMPT] and PROMPT not in labelled_by(fields[0]["node"]):
            return f"value field labelled by {labelled_by(fields[0]['node'])}"
        selectors = [n for n in tree if n["role"] == "combo box" and n["showing"]]
        if len(selectors) != 1 or selectors[0]["name"] != "J = ± % 5  Tolerans":
            return f"selectors {[n['name'] for n in selectors]}"
        if TOLERANCE_PROMPT not in labelled_by(selectors[0]["node"]):
            return f"selector labelled by {labelled_by(selectors[0]['node'])}"
        pictures = [n["name"] for n in tree if n["role"] == "image" and n["showing"] and not n["description"]]
        if pictures != ["Direnç"]:
            return f"pictures {pictures}"
    if state == "about":
        links = [n for n in tree if n["role"] == "link" and n["showing"]]
        if [n["name"] for n in links] != ["zerelvo.example"]:
            return f"links {[n['name'] for n in links]}"
        link = links[0]["node"]
        if not link.getState().contains(pyatspi.STATE_FOCUSABLE):
            return "the link takes no focus"
        action = link.queryAction()
        names = [action.getName(i) for i in range(action.nActions)]
        if "press" not in [name.lower() for name in names]:
            return f"the link's actions: {names}"
    return None


def band_problem(band):
    """What is wrong with a band indicator's actions, or None."""
    action = band.queryAction()
    names = [action.getName(i) for i in range(action.nActions)]
    if names != BAND_ACTIONS:
        return f"actions {names}, expected {BAND_ACTIONS}"
    texts = [action.getDescription(i) for i in range(action.nActions)]
    if texts != [BAND_ACTION_TEXT] * len(names):
        return f"actions described {texts}"
    return None


def open_band(app, place):
    """Opens the menu of the band of that place by its indicator's first action, as a reader
    does, and checks what the reader hears: the focus on the item of the colour the band shows,
    checked."""
    def find():
        found = [n for n in read(app) if n["role"] == BAND and n["description"] == place and n["showing"]]
        return found[0] if len(found) == 1 else None

    band = wait_until(DEADLINE_SECONDS, f"a showing band described {place!r}", find)
    problem = band_problem(band["node"])
    if problem:
        fail(f"band {place}: {problem}")
    colour = band["name"]
    heard = []

    def focused(event):
        if event.detail1 and event.source is not None:
            item = event.source
            heard.append((item.getRoleName(), item.name, item.getState().contains(pyatspi.STATE_CHECKED)))
            if heard[-1] == ("menu item", colour, True):
                pyatspi.Registry.stop()

    def act():
        band["node"].queryAction().doAction(0)
        return False

    def give_up():
        pyatspi.Registry.stop()
        return False

    pyatspi.Registry.registerEventListener(focused, "object:state-changed:focused")
    GLib.idle_add(act)
    GLib.timeout_add_seconds(DEADLINE_SECONDS, give_up)
    pyatspi.Registry.start()
    pyatspi.Registry.deregisterEventListener(focused, "object:state-changed:focused")
    if not heard or heard[-1] != ("menu item", colour, True):
        fail(f"{BAND_ACTIONS[0]} on the band {colour!r} {place}: the focus went to {heard}, "
             f"expected its checked menu item {colour!r}")
    print(f"ok: {BAND} {colour!r} [{place}], actions {BAND_ACTIONS} ({BAND_ACTION_TEXT!r}); "
          f"its first opened the menu, the focus on the checked item {colour!r}")


def check(app, state):
    # Reads the tree again until it is right or the deadline passes: the page switch and the
    # read-back, which follows a polling timer, come a little after the input that asks them.
    last = {}

    def right():
        last["tree"] = read(app)
        last["problems"] = names_problems(last["tree"], state)
        problem = shape_problem(last["tree"], state)
        if problem:
            last["problems"].append(problem)
        return None if last["problems"] else last["tree"]

    def explain():
        dump(last["tree"])
        return ": " + "; ".join(last["problems"])

    dump(wait_until(DEADLINE_SECONDS, f"the window read in its {state} state", right, explain))
    print(f"ok: AT-SPI reads the {state} state as expected")


if __name__ == "__main__":
    if sys.argv[1] == "open-band":
        open_band(application(), sys.argv[2])
    else:
        check(application(), sys.argv[1])
