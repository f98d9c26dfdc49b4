#!/usr/bin/python3
"""The settable bands as a screen reader meets them, over the AT-SPI bus (tests/e2e/
band_choices_e2e.sh): what the tree holds, and what a reader hears while keys go to the program.

    atspi_bands.py order                 the band buttons of each page stand in band order
    atspi_bands.py fields FOUR FIVE      the two value fields come to hold these texts
    atspi_bands.py press-tab NAME        presses the tab of that name by its action, as voice
                                         control does, whatever menu is open
    atspi_bands.py menu-item NAME STATE -- XDOTOOL...
                                         xdotool opens a menu (a click, keys), whose item NAME
                                         is enabled and, for STATE checked, checked
    atspi_bands.py focus-back -- XDOTOOL...
                                         xdotool closes a menu, and the focus comes back to the
                                         value field
    atspi_bands.py starts-on NAME -- XDOTOOL...
                                         xdotool opens a submenu, and the focus ends on its
                                         checked item NAME

Every wait ends within its deadline.
"""
import subprocess
import sys

import pyatspi
from gi.repository import GLib

from atspi_read import BAND, DEADLINE_SECONDS, PROMPT, application, fail, wait_until, walk


def nodes(app, role):
    return [n for n, _ in walk(app) if n is not None and n.getRoleName() == role]


def check_order(app):
    """Each result frame's band buttons, shown or hidden, in band order: 1.Renk first."""
    frames = [n for n in nodes(app, "panel") if any(c.getRoleName() == BAND for c in n if c is not None)]
    if len(frames) != 2:
        fail(f"{len(frames)} frames hold band buttons, expected 2")
    for frame, count in zip(frames, (4, 5)):
        places = [c.description for c in frame if c is not None and c.getRoleName() == BAND]
        expected = [f"{i}.Renk" for i in range(1, count + 1)]
        if places != expected:
            fail(f"the band buttons of {frame.name!r} stand as {places}, expected {expected}")
        print(f"ok: the {count} band buttons stand in band order: {', '.join(places)}")


def value_fields(app):
    fields = [n for n in nodes(app, "text") if n.name == PROMPT]
    if len(fields) != 2:
        fail(f"{len(fields)} value fields on the bus")
    return fields


def check_fields(app, four, five):
    fields = value_fields(app)
    texts = lambda: [f.queryText().getText(0, -1) for f in fields]
    wait_until(DEADLINE_SECONDS, f"the value fields hold {[four, five]}", lambda: texts() == [four, five],
               lambda: f" (they hold {texts()})")
    print(f"ok: the value fields hold {[four, five]}")


def press_tab(app, name):
    tabs = [n for n in nodes(app, "page tab") if n.name == name]
    if len(tabs) != 1:
        fail(f"{len(tabs)} tabs named {name!r}")
    action = tabs[0].queryAction()
    names = [action.getName(i).lower() for i in range(action.nActions)]
    if "press" not in names:
        fail(f"the tab {name!r} has the actions {names}")
    action.doAction(names.index("press"))
    print(f"ok: pressed the tab {name!r} by its action")


def after(action, done, what):
    """Runs xdotool with the action's arguments, then listens to what a reader hears, the menus
    that show, the items that take the focus and the descriptions that change, until
    done(heard) or the deadline."""
    heard = {"menus": [], "focus": [], "descriptions": []}

    def showing_changed(event):
        if not event.detail1 or event.source is None:
            return
        try:
            if event.source.getRoleName() != "popup menu":
                return
        except GLib.GError:
            return  # a menu gone by now
        heard["menus"].append(event.source)
        if done(heard):
            pyatspi.Registry.stop()

    def focused(event):
        if not event.detail1 or event.source is None:
            return
        item = event.source
        try:
            heard["focus"].append(
                (item.getRoleName(), item.name, item.getState().contains(pyatspi.STATE_CHECKED)))
        except GLib.GError:
            return  # an item of a menu gone by now
        if done(heard):
            pyatspi.Registry.stop()

    def described(event):
        if event.source is None:
            return
        try:
            heard["descriptions"].append((event.source.getRoleName(), event.source.description))
        except GLib.GError:
            return  # gone by now
        if done(heard):
            pyatspi.Registry.stop()

    def act():
        subprocess.run(["xdotool", *action], check=True)
        return False

    def give_up():
        pyatspi.Registry.stop()
        return False

    listeners = [(showing_changed, "object:state-changed:showing"), (focused, "object:state-changed:focused"),
                 (described, "object:property-change:accessible-description")]
    for listener, kind in listeners:
        pyatspi.Registry.registerEventListener(listener, kind)
    GLib.idle_add(act)
    timeout = GLib.timeout_add_seconds(DEADLINE_SECONDS, give_up)
    pyatspi.Registry.start()
    GLib.source_remove(timeout)
    for listener, kind in listeners:
        pyatspi.Registry.deregisterEventListener(listener, kind)
    if not done(heard):
        menus = [[(i.name, i.getState().contains(pyatspi.STATE_CHECKED)) for i in m] for m in heard["menus"]]
        fail(f"{what}: after xdotool {' '.join(action)} a reader heard menus {menus}, the focus on {heard['focus']}, "
             f"descriptions {heard['descriptions']}")
    print(f"ok: {what}")


def menu_item(name, state):
    """The menu that showed last holds the item, in that state (checked, or enabled)."""
    wanted = pyatspi.STATE_CHECKED if state == "checked" else pyatspi.STATE_ENABLED

    def done(heard):
        if not heard["menus"]:
            return False
        items = [i for i in heard["menus"][-1] if i is not None and i.name == name]
        return len(items) == 1 and items[0].getState().contains(wanted) and \
            items[0].getState().contains(pyatspi.STATE_ENABLED)

    return done


if __name__ == "__main__":
    command, arguments = sys.argv[1], sys.argv[2:]
    words, action = (arguments[:arguments.index("--")], arguments[arguments.index("--") + 1:]) \
        if "--" in arguments else (arguments, [])
    app = application()
    if command == "order":
        check_order(app)
    elif command == "fields":
        check_fields(app, *words)
    elif command == "press-tab":
        press_tab(app, words[0])
    elif command == "menu-item":
        after(action, menu_item(words[0], words[1]), f"the menu that opens holds {words[0]!r}, {words[1]}")
    elif command == "focus-back":
        after(action, lambda heard: bool(heard["focus"]) and heard["focus"][-1][:2] == ("text", PROMPT),
              "the focus comes back to the value field")
    elif command == "starts-on":
        after(action, lambda heard: bool(heard["focus"]) and heard["focus"][-1] == ("menu item", words[0], True),
              f"the submenu starts on its checked item {words[0]!r}")
    else:
        fail(f"no such command: {command}")
