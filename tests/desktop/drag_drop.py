#!/usr/bin/env python3
"""A real drag and drop onto the real program.

Starts `velko` on a virtual X screen (Xvfb, no window manager) on a copy of the test project,
opens its first exhibit, and starts `dragsource` (tools/dragsource) with a picture that lies
outside the project folder and whose name a different picture of the project already holds.
With xdotool the mouse is pressed on the drag source, which starts a real X drag (XDND), and
moved in small steps down the exhibit's form; the drag source prints how the window under the
pointer answers, and where the exhibit's photo picker first takes the drag the mouse is
released. The copy question is answered with Enter and the exhibit saved with Ctrl+S. The test
then checks that the picture was copied into images/ under a new name ("hall-2.jpg", the
project's own "hall.jpg" untouched) and that the saved exhibit names it.

Usage: drag_drop.py PATH_TO_VELKO PATH_TO_DRAGSOURCE SOURCE_DIR [FOLDER_FOR_SCREENSHOTS]
Exits 77 (skipped) when Xvfb or xdotool is missing.
"""

import os
import queue
import shutil
import struct
import subprocess
import sys
import threading
import time
import zlib

from virtualdesktop import DesktopError, open_exhibits_tab, read_exhibits, run_velko

# The picture dragged in, and the stored path its copy must get.
DROPPED = "hall.jpg"
EXPECTED = "/images/hall-2.jpg"
OWN_HALL = b"the project's own hall picture"


def png(width, height, rgb):
    """A small picture of one colour, written without any imaging library."""
    row = b"\x00" + bytes(rgb) * width
    body = zlib.compress(row * height)

    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(
            ">I", zlib.crc32(kind + data) & 0xFFFFFFFF)

    header = struct.pack(">IIBBBBB", width, height, 8, 2, 0, 0, 0)
    return b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", body) + chunk(b"IEND", b"")


class DragSource:
    """The dragsource program and the lines it prints, read as they come."""

    def __init__(self, program, files, env):
        self.process = subprocess.Popen(
            [program, *files], env=env, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL,
            text=True,
        )
        self.lines = queue.Queue()
        threading.Thread(target=self._read, daemon=True).start()

    def _read(self):
        for line in self.process.stdout:
            self.lines.put(line.strip())

    def wait_for(self, prefix, timeout):
        """The first line starting with prefix within the time; lines before it are dropped."""
        deadline = time.monotonic() + timeout
        while time.monotonic() < deadline:
            try:
                line = self.lines.get(timeout=max(0.01, deadline - time.monotonic()))
            except queue.Empty:
                break
            if line.startswith(prefix):
                return line
        return None

    def last_action(self, current, timeout):
        """The drop action the target answers after a move: the last one printed, or current."""
        deadline = time.monotonic() + timeout
        while True:
            try:
                line = self.lines.get(timeout=max(0.0, deadline - time.monotonic()))
            except queue.Empty:
                return current
            if line.startswith("action "):
                current = line[len("action "):]

    def stop(self):
        if self.process.poll() is None:
            self.process.terminate()
            try:
                self.process.wait(timeout=5)
            except subprocess.TimeoutExpired:
                self.process.kill()


def press_on_source(desktop, source):
    """Puts the drag source's window in the corner and presses the mouse on it: the drag
    starts."""
    source_window = desktop.xdotool("search", "--sync", "--onlyvisible", "--name", "dragsource",
                                    timeout=20).splitlines()[0]
    desktop.xdotool("windowmove", source_window, "1360", "890")
    desktop.xdotool("windowraise", source_window)
    time.sleep(0.5)
    sx, sy, sw, sh = desktop.geometry(source_window)
    desktop.xdotool("mousemove", str(sx + sw // 2), str(sy + sh // 2))
    time.sleep(0.3)
    desktop.xdotool("mousedown", "1")
    if not source.wait_for("drag started", 10):
        raise DesktopError("the drag did not start")


def scan(desktop, source, x, ys, stop=None):
    """Moves the dragging pointer down the column in steps; gives the places where the window
    took the drag. With stop, releases at the first place stop(y) accepts."""
    action = "ignore"
    taken = []
    for y in ys:
        desktop.xdotool("mousemove", str(x), str(y))
        action = source.last_action(action, 0.1)
        if action == "copy":
            taken.append(y)
            if stop and stop(y, taken):
                return taken, y
    return taken, None


def taking_places(desktop, source, x, ys):
    """Where a drag of this file is taken along the column; the drag is then cancelled."""
    press_on_source(desktop, source)
    taken, _ = scan(desktop, source, x, ys)
    desktop.xdotool("key", "Escape")
    desktop.xdotool("mouseup", "1")
    source.wait_for("dropped", 10)
    return set(taken)


def drag_onto_photo(desktop, dragsource, picture, recording, env, window):
    """Text fields take any dragged file as text, and the pickers only their kind: a drag of a
    recording down the form finds the places that take anything; a drag of the picture then
    goes down the same column and is released inside the first place that takes the picture
    and not the recording, the photo picker. Gives where it was released."""
    x0, y0, width, height = desktop.geometry(window)
    x = x0 + int(width * 0.25)
    ys = list(range(y0 + 40, y0 + height - 40, 8))
    probe = DragSource(dragsource, [recording], env)
    try:
        if not probe.wait_for("ready", 20):
            raise DesktopError("dragsource did not start")
        any_file = taking_places(desktop, probe, x, ys)
    finally:
        probe.stop()
    if not any_file:
        raise DesktopError("nothing in the form took the dragged recording")

    source = DragSource(dragsource, [picture], env)
    if not source.wait_for("ready", 20):
        source.stop()
        raise DesktopError("dragsource did not start")
    try:
        press_on_source(desktop, source)
        # Two steps in a row that take the picture and not the recording: the pointer is well
        # inside the photo picker, not on its edge.
        def inside_photo(y, taken):
            return all(step in taken and step not in any_file for step in (y, y - 8))
        _, at = scan(desktop, source, x, ys, inside_photo)
        if at is None:
            desktop.xdotool("key", "Escape")
            desktop.xdotool("mouseup", "1")
            raise DesktopError("no place of the exhibit's form took the picture alone")
        desktop.shot("over the picker")
        desktop.xdotool("mouseup", "1")
        dropped = source.wait_for("dropped", 10)
        if dropped != "dropped copy":
            raise DesktopError(f"the drop at {(x, at)} ended as {dropped!r}")
        # The source stays: the program reads the dropped file's name from it.
        return (x, at), source
    except BaseException:
        source.stop()
        raise


def wait_until(predicate, timeout):
    deadline = time.monotonic() + timeout
    while time.monotonic() < deadline:
        if predicate():
            return True
        time.sleep(0.2)
    return False


def run(desktop, dragsource, project, picture, recording, program_env):
    window = open_exhibits_tab(desktop)
    source = DragSource(dragsource, [picture], program_env)
    try:
        if not source.wait_for("ready", 20):
            raise DesktopError("dragsource did not start")
        open_card(desktop, source, window)
    finally:
        source.stop()
    where, source = drag_onto_photo(
        desktop, dragsource, picture, recording, program_env, window)
    try:
        time.sleep(1.0)
        desktop.shot("question")
        # "Copy into the project" has the focus and Enter.
        desktop.keys("Return", pause=1.0)
        copied = os.path.join(project, EXPECTED.lstrip("/"))
        if not wait_until(lambda: os.path.isfile(copied), 10):
            raise DesktopError(f"{EXPECTED} was not copied into the project folder")
    finally:
        source.stop()
    desktop.keys("ctrl+s", pause=1.0)
    if not wait_until(lambda: photo_of_first(project) == EXPECTED, 10):
        raise DesktopError(f"the saved exhibit names {photo_of_first(project)!r}, not {EXPECTED}")
    with open(copied, "rb") as copy, open(picture, "rb") as original:
        if copy.read() != original.read():
            raise DesktopError("the copy differs from the dropped picture")
    with open(os.path.join(project, "images", "hall.jpg"), "rb") as own:
        if own.read() != OWN_HALL:
            raise DesktopError("the project's own hall.jpg was changed")
    return where


def open_card(desktop, source, window):
    """Finds the exhibit list by dragging the picture down it (the list takes pictures),
    cancels that drag with Escape, and clicks into the list's first card."""
    x0, y0, width, height = desktop.geometry(window)
    x = x0 + int(width * 0.2)
    press_on_source(desktop, source)
    _, found = scan(desktop, source, x, range(y0 + 40, y0 + height - 40, 8), lambda y, t: True)
    desktop.xdotool("key", "Escape")
    desktop.xdotool("mouseup", "1")
    if found is None:
        raise DesktopError("the exhibit list did not take a dragged picture")
    if source.wait_for("dropped", 10) != "dropped ignore":
        raise DesktopError("the drag over the list was not cancelled")
    time.sleep(0.5)
    # The list's top edge is where it first took the drag; its first card starts a margin below
    # it and fills the first column (about 360 pixels wide).
    desktop.xdotool("mousemove", str(x), str(found + 80))
    desktop.xdotool("click", "1")
    time.sleep(1.5)
    desktop.shot("exhibit opened")


def photo_of_first(project):
    exhibits = read_exhibits(project)
    if not exhibits:
        return None
    return exhibits[0].get("formFields", {}).get("ExhibitPhoto")


def main():
    if len(sys.argv) < 4:
        print(__doc__)
        return 2
    velko, dragsource, source_dir = sys.argv[1:4]
    shots = sys.argv[4] if len(sys.argv) > 4 else None
    files = {}

    def prepare(temporary, project):
        shutil.copytree(os.path.join(source_dir, "tests", "data", "goldenproject"), project)
        os.makedirs(os.path.join(project, "images"))
        with open(os.path.join(project, "images", "hall.jpg"), "wb") as own:
            own.write(OWN_HALL)
        outside = os.path.join(temporary, "from the photographer")
        os.makedirs(outside)
        files["picture"] = os.path.join(outside, DROPPED)
        with open(files["picture"], "wb") as image:
            image.write(png(64, 48, (200, 120, 40)))
        files["recording"] = os.path.join(outside, "hall_en.mp3")
        with open(files["recording"], "wb") as track:
            track.write(b"not heard: only its name is looked at")

    def body(desktop, project, program_env):
        where = run(desktop, dragsource, project, files["picture"], files["recording"],
                    program_env)
        return f"dropped at {where}; the exhibit names {EXPECTED}"

    return run_velko(velko, "the drag and drop test", shots, prepare, body)


if __name__ == "__main__":
    sys.exit(main())
