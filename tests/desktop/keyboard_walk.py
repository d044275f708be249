#!/usr/bin/env python3
"""The keyboard-only walk through the real program.

Starts `velko` on a virtual X screen (Xvfb, no window manager) on a new project folder and,
pressing keys only (xdotool, never a click), creates an exhibit with a title in two languages
and saves it. The exhibit is then read back from texts/exhibits.json.

Usage: keyboard_walk.py PATH_TO_VELKO [FOLDER_FOR_SCREENSHOTS]
Exits 77 (skipped) when Xvfb or xdotool is missing.
"""

import os
import sys
import time

from virtualdesktop import DesktopError, open_exhibits_tab, read_exhibits, run_velko

TITLES = {"first": "Keyboard hall", "second": "Tastatūras zāle"}


def walk(desktop, project):
    open_exhibits_tab(desktop)
    # A new exhibit; the focus stays on the tab bar.
    desktop.keys("ctrl+n", pause=1.0)
    # Tab: back arrow, the item's menu, remove language, add language. Space opens the dialog
    # with the focus on English; Enter adds it.
    desktop.keys("Tab", "Tab", "Tab", "Tab", "space", pause=1.0)
    desktop.keys("Return", pause=1.0)
    # The focus is back on "add language"; the dialog offers Latvian first.
    desktop.keys("space", pause=1.0)
    desktop.keys("Return", pause=1.0)
    # English stays shown. Tab: Design, Undo (adding the languages can be undone; Redo cannot
    # be pressed yet, so it is no stop), Save, alias, photo, audio, title.
    desktop.keys(*["Tab"] * 7, pause=0.5)
    desktop.type(TITLES["first"])
    # Back along the same way to the Latvian tab (past add language), chosen with Space.
    desktop.keys(*["shift+Tab"] * 8, pause=0.5)
    desktop.keys("space", pause=1.0)
    # From the Latvian tab: add language, Design, Undo, Save, alias, photo, audio, title.
    desktop.keys(*["Tab"] * 8, pause=0.5)
    desktop.type(TITLES["second"])
    desktop.keys("ctrl+s", pause=1.0)

    deadline = time.monotonic() + 10
    while time.monotonic() < deadline:
        exhibits = read_exhibits(project)
        if exhibits:
            return exhibits
        time.sleep(0.3)
    raise DesktopError("texts/exhibits.json was not written")


def check(exhibits):
    if len(exhibits) != 1:
        raise DesktopError(f"expected one exhibit, found {len(exhibits)}")
    exhibit = exhibits[0]
    languages = exhibit.get("localizations", [])
    fields = exhibit.get("formFields", {})
    if languages != ["en", "lv"]:
        raise DesktopError(f"expected the languages en and lv, found {languages}")
    found = {tag: fields.get(f"ExhibitTitle {tag}") for tag in languages}
    expected = {"en": TITLES["first"], "lv": TITLES["second"]}
    if found != expected:
        raise DesktopError(f"expected the titles {expected}, found {found}")


def main():
    if len(sys.argv) < 2:
        print(__doc__)
        return 2
    velko = sys.argv[1]
    shots = sys.argv[2] if len(sys.argv) > 2 else None

    def prepare(temporary, project):
        os.makedirs(os.path.join(project, "texts"))

    def body(desktop, project, program_env):
        check(walk(desktop, project))
        return "an exhibit with its title in English and Latvian, made and saved with keys only"

    return run_velko(velko, "the keyboard walk", shots, prepare, body)


if __name__ == "__main__":
    sys.exit(main())
