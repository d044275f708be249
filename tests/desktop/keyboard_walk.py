#!/usr/bin/env python3
"""The keyboard-only walk through the real program.

Starts `velko` on a virtual X screen (Xvfb, no window manager) on a new project folder and,
pressing keys only (xdotool, never a click), creates an exhibit with a title in two languages
and saves it. The exhibit is then read back from texts/exhibits.json.

Usage: keyboard_walk.py PATH_TO_VELKO [FOLDER_FOR_SCREENSHOTS]
Exits 77 (skipped) when Xvfb or xdotool is missing.
"""

import json
import os
import shutil
import signal
import subprocess
import sys
import tempfile
import time

SKIPPED = 77
TITLES = {"first": "Keyboard hall", "second": "Tastatūras zāle"}


class WalkError(Exception):
    pass


def start_xvfb():
    """Starts Xvfb on a free display; gives the process and the display name."""
    read_end, write_end = os.pipe()
    xvfb = subprocess.Popen(
        ["Xvfb", "-displayfd", str(write_end), "-screen", "0", "1600x1000x24", "-nolisten", "tcp"],
        pass_fds=(write_end,),
        stdout=subprocess.DEVNULL,
        stderr=subprocess.DEVNULL,
    )
    os.close(write_end)
    number = b""
    with os.fdopen(read_end, "rb") as pipe:
        while not number.endswith(b"\n"):
            chunk = pipe.read(1)
            if not chunk:
                raise WalkError("Xvfb did not start")
            number += chunk
    return xvfb, ":" + number.decode().strip()


class Desktop:
    def __init__(self, display, shots):
        self.env = dict(os.environ, DISPLAY=display)
        self.shots = shots
        self.step = 0

    def xdotool(self, *args, timeout=20):
        result = subprocess.run(
            ["xdotool", *args], env=self.env, capture_output=True, text=True, timeout=timeout
        )
        if result.returncode != 0:
            raise WalkError(f"xdotool {' '.join(args)}: {result.stderr.strip()}")
        return result.stdout.strip()

    def keys(self, *names, pause=0.6):
        """Presses the keys one after another, then lets the program answer."""
        self.xdotool("key", "--delay", "120", *names)
        time.sleep(pause)
        self.shot(" ".join(names))

    def type(self, text, pause=0.6):
        self.xdotool("type", "--delay", "60", text)
        time.sleep(pause)
        self.shot("type")

    def shot(self, what):
        """Keeps a picture of the screen after each step, to see where a failed walk went."""
        if not self.shots or not shutil.which("import"):
            return
        self.step += 1
        name = os.path.join(self.shots, f"step-{self.step:02d}.png")
        subprocess.run(
            ["import", "-window", "root", name], env=self.env, capture_output=True, timeout=20
        )


def write_settings(data_home, project):
    """The host reads its settings box from the data folder: the project folder is chosen."""
    box = os.path.join(data_home, "Velko", "VelkoConstructor")
    os.makedirs(box)
    with open(os.path.join(box, "VelkoConstructorBox.ini"), "w", encoding="utf-8") as ini:
        ini.write(f"[General]\nASSET_DIRECTORY={project}\nLANGUAGE=en\n")


def read_exhibits(project):
    path = os.path.join(project, "texts", "exhibits.json")
    try:
        with open(path, encoding="utf-8") as document:
            return json.load(document)
    except (OSError, ValueError):
        return None


def walk(desktop, project):
    desktop.xdotool("search", "--sync", "--onlyvisible", "--name", "Velko Constructor", timeout=40)
    # No window manager hands out the focus: the window takes it itself.
    time.sleep(2.0)
    desktop.shot("start")
    # The focus starts on the main tab bar: to its first tab, then right to Exhibits.
    desktop.keys(*["Left"] * 8, pause=0.3)
    desktop.keys("Right", "Right", "Right", pause=1.0)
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
    raise WalkError("texts/exhibits.json was not written")


def check(exhibits):
    if len(exhibits) != 1:
        raise WalkError(f"expected one exhibit, found {len(exhibits)}")
    exhibit = exhibits[0]
    languages = exhibit.get("localizations", [])
    fields = exhibit.get("formFields", {})
    if languages != ["en", "lv"]:
        raise WalkError(f"expected the languages en and lv, found {languages}")
    found = {tag: fields.get(f"ExhibitTitle {tag}") for tag in languages}
    expected = {"en": TITLES["first"], "lv": TITLES["second"]}
    if found != expected:
        raise WalkError(f"expected the titles {expected}, found {found}")


def main():
    if len(sys.argv) < 2:
        print(__doc__)
        return 2
    velko = sys.argv[1]
    shots = sys.argv[2] if len(sys.argv) > 2 else None
    missing = [tool for tool in ("Xvfb", "xdotool") if not shutil.which(tool)]
    if missing:
        print(f"SKIPPED: the keyboard walk needs {' and '.join(missing)} (not installed)")
        return SKIPPED
    if shots:
        shutil.rmtree(shots, ignore_errors=True)
        os.makedirs(shots)

    with tempfile.TemporaryDirectory(prefix="velko-walk-") as temporary:
        project = os.path.join(temporary, "project")
        data_home = os.path.join(temporary, "data")
        os.makedirs(os.path.join(project, "texts"))
        write_settings(data_home, project)
        xvfb, display = start_xvfb()
        desktop = Desktop(display, shots)
        program_env = dict(
            desktop.env,
            QT_QPA_PLATFORM="xcb",
            XDG_DATA_HOME=data_home,
            XDG_CONFIG_HOME=os.path.join(temporary, "config"),
            XDG_CACHE_HOME=os.path.join(temporary, "cache"),
            HOME=temporary,
            LANG="C.UTF-8",
        )
        log = open(os.path.join(temporary, "velko.log"), "w+", encoding="utf-8")
        program = subprocess.Popen([velko], env=program_env, stdout=log, stderr=subprocess.STDOUT)
        try:
            check(walk(desktop, project))
        except (WalkError, subprocess.TimeoutExpired, IndexError) as error:
            log.flush()
            log.seek(0)
            print(f"FAILED: {error}\n--- velko's output ---\n{log.read()[-4000:]}")
            return 1
        finally:
            program.send_signal(signal.SIGTERM)
            try:
                program.wait(timeout=10)
            except subprocess.TimeoutExpired:
                program.kill()
            xvfb.terminate()
            xvfb.wait(timeout=10)
            log.close()
    print("PASSED: an exhibit with its title in English and Latvian, made and saved with keys only")
    return 0


if __name__ == "__main__":
    sys.exit(main())
