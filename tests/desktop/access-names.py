#!/usr/bin/python3
"""Walks what a screen reader sees of a running velko over AT-SPI: every tab of the main window,
and on the list tabs the first item opened with its modules unfolded. Fails, naming each one by
its role and path, on any control shown without a name: buttons, check boxes, text fields,
drop-downs, list items, tabs, sliders, and anything else that takes the focus.

Run by access-names.sh, which starts velko under Xvfb with the accessibility bus."""

import argparse
import sys
import time

import pyatspi

CONTROL_ROLES = {
    pyatspi.ROLE_PUSH_BUTTON,
    pyatspi.ROLE_TOGGLE_BUTTON,
    pyatspi.ROLE_CHECK_BOX,
    pyatspi.ROLE_RADIO_BUTTON,
    pyatspi.ROLE_COMBO_BOX,
    pyatspi.ROLE_LIST_ITEM,
    pyatspi.ROLE_PAGE_TAB,
    pyatspi.ROLE_SLIDER,
    pyatspi.ROLE_SPIN_BUTTON,
    pyatspi.ROLE_MENU_ITEM,
    pyatspi.ROLE_LINK,
    pyatspi.ROLE_ENTRY,
    pyatspi.ROLE_PASSWORD_TEXT,
}
# Roles that are controls only when they can be typed into or take the focus: an unnamed pane
# that takes the focus is the "focusable filler" a reader announces as nothing.
EDITABLE_ROLES = {pyatspi.ROLE_TEXT}
FILLER_ROLES = {
    pyatspi.ROLE_FILLER,
    pyatspi.ROLE_PANEL,
    pyatspi.ROLE_UNKNOWN,
    pyatspi.ROLE_LABEL,
    pyatspi.ROLE_IMAGE,
}
# The translation matrix's cells are its content, read through the table; walking each one over
# D-Bus would take most of the time allowed.
OPAQUE_ROLES = {pyatspi.ROLE_TABLE}

# The first item of each list tab in the test project, by what its card may show.
FIRST_ITEMS = {
    "Excursions": ("Main tour", "Main", "1"),
    "Exhibits": ("Great hall", "Hall", "12", "1"),
    "Routes": ("To the room", "1"),
}
BACK = "Back"
UNFOLD = "Show the fields"


def describe(node):
    """The node's role, its name when it has one, and its place among its siblings."""
    try:
        name = node.name
        index = node.getIndexInParent()
    except Exception:
        name, index = "?", -1
    text = "%s(%s)" % (node.getRoleName(), name) if name else node.getRoleName()
    return "%s#%d" % (text, index) if index >= 0 else text


def is_control(node, role, states):
    if role in CONTROL_ROLES:
        return True
    if role in EDITABLE_ROLES:
        return states.contains(pyatspi.STATE_EDITABLE) or states.contains(pyatspi.STATE_FOCUSABLE)
    if role in FILLER_ROLES:
        return states.contains(pyatspi.STATE_FOCUSABLE)
    return False


def walk(node, path, found, visit=None):
    """Every shown node below node; found gets the path of each unnamed control."""
    try:
        states = node.getState()
        if not states.contains(pyatspi.STATE_SHOWING):
            return
        role = node.getRole()
        here = path + [describe(node)]
        if visit:
            visit(node, role)
        if is_control(node, role, states) and not (node.name or "").strip():
            try:
                box = node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
                place = " at %d,%d %dx%d" % (box.x, box.y, box.width, box.height)
            except Exception:
                place = ""
            found.append(" > ".join(here) + place)
        if role in OPAQUE_ROLES:
            return
        for i in range(node.childCount):
            child = node.getChildAtIndex(i)
            if child is not None:
                walk(child, here, found, visit)
    except Exception as error:  # a node that went away while walked
        if "ServiceUnknown" in str(error):
            raise


def find_all(node, predicate):
    matches = []

    def visit(candidate, role):
        if predicate(candidate, role):
            matches.append(candidate)

    walk(node, [], [], visit)
    return matches


def press(node):
    action = node.queryAction()
    for i in range(action.nActions):
        if action.getName(i) in ("Press", "press", "click", "Toggle", "toggle"):
            action.doAction(i)
            return True
    if action.nActions:
        action.doAction(0)
        return True
    return False


def wait_for(predicate, timeout, step=0.2):
    end = time.monotonic() + timeout
    while time.monotonic() < end:
        result = predicate()
        if result:
            return result
        time.sleep(step)
    return None


def application(pid):
    desktop = pyatspi.Registry.getDesktop(0)
    for i in range(desktop.childCount):
        app = desktop.getChildAtIndex(i)
        try:
            if app is not None and app.get_process_id() == pid:
                return app
        except Exception:
            continue
    return None


def main_tabs(app):
    """The main window's tab bar: the tab list with a Settings tab and the editors' tabs."""
    lists = find_all(app, lambda node, role: role == pyatspi.ROLE_PAGE_TAB_LIST)
    for tab_list in lists:
        tabs = [tab_list.getChildAtIndex(i) for i in range(tab_list.childCount)]
        tabs = [tab for tab in tabs if tab is not None and tab.getRole() == pyatspi.ROLE_PAGE_TAB]
        if len(tabs) >= 7:
            return tabs
    return None


def settle():
    # Pages are made when first shown and pictures arrive later; let the window catch up.
    time.sleep(0.6)


def check(app, where, problems):
    found = []
    count = [0]
    started = time.monotonic()

    def visit(node, role):
        count[0] += 1

    walk(app, [], found, visit)
    print("  %s: %d nodes shown, %.1f s" % (where, count[0], time.monotonic() - started))
    for path in found:
        problems.append("%s: %s" % (where, path))
    return len(found)


def open_first_item(app, tab_name):
    names = FIRST_ITEMS.get(tab_name)
    if not names:
        return None
    cards = find_all(
        app,
        lambda node, role: role == pyatspi.ROLE_PUSH_BUTTON and (node.name or "") in names,
    )
    if not cards:
        return None
    press(cards[0])
    return wait_for(
        lambda: find_all(app, lambda node, role: role == pyatspi.ROLE_PUSH_BUTTON
                         and node.name == BACK), 10)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--pid", type=int, required=True)
    parser.add_argument("--timeout", type=float, default=30)
    options = parser.parse_args()

    started = time.monotonic()
    app = wait_for(lambda: application(options.pid), options.timeout, 0.5)
    if app is None:
        print("FAIL: velko (pid %d) never appeared on the accessibility bus" % options.pid)
        return 1
    tabs = wait_for(lambda: main_tabs(app), options.timeout, 0.5)
    if not tabs:
        print("FAIL: the main window's tabs never appeared on the accessibility bus")
        return 1
    print("velko's tabs shown after %.1f s" % (time.monotonic() - started))

    problems = []
    walked = []
    for index in range(len(tabs)):
        tab = main_tabs(app)[index]
        name = tab.name or "tab %d" % index
        press(tab)
        settle()
        check(app, name, problems)
        walked.append(name)
        if name in FIRST_ITEMS:
            back = open_first_item(app, name)
            if not back:
                problems.append("%s: its first item could not be opened" % name)
                continue
            settle()
            for unfold in find_all(app, lambda node, role: role == pyatspi.ROLE_PUSH_BUTTON
                                   and node.name == UNFOLD):
                press(unfold)
            settle()
            check(app, name + " item", problems)
            walked.append(name + " item")
            press(back[0])
            settle()

    print("walked: %s (%.1f s)" % (", ".join(walked), time.monotonic() - started))
    if problems:
        print("FAIL: %d controls without a name:" % len(problems))
        for problem in problems:
            print("  " + problem)
        return 1
    print("PASS: every control shown has a name")
    return 0


if __name__ == "__main__":
    sys.exit(main())
