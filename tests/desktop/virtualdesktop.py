"""What the desktop tests share: a virtual X screen (Xvfb, no window manager), xdotool on it,
and the real `velko` started there on a project of the test's own, in folders of its own."""

import json
import os
import shutil
import signal
import subprocess
import tempfile
import time

SKIPPED = 77


class DesktopError(Exception):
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
                raise DesktopError("Xvfb did not start")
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
            raise DesktopError(f"xdotool {' '.join(args)}: {result.stderr.strip()}")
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

    def geometry(self, window):
        values = {}
        for line in self.xdotool("getwindowgeometry", "--shell", window).splitlines():
            key, _, value = line.partition("=")
            values[key] = int(value) if value.isdigit() else value
        return values["X"], values["Y"], values["WIDTH"], values["HEIGHT"]

    def shot(self, what):
        """Keeps a picture of the screen after each step, to see where a failed run went."""
        if not self.shots or not shutil.which("import"):
            return
        self.step += 1
        name = os.path.join(self.shots, f"step-{self.step:02d}-{what.replace(' ', '_')}.png")
        subprocess.run(
            ["import", "-window", "root", name], env=self.env, capture_output=True, timeout=20
        )


def read_exhibits(project):
    try:
        with open(os.path.join(project, "texts", "exhibits.json"), encoding="utf-8") as document:
            return json.load(document)
    except (OSError, ValueError):
        return None


def open_exhibits_tab(desktop):
    """The Exhibits tab with its list; gives the main window."""
    window = desktop.xdotool(
        "search", "--sync", "--onlyvisible", "--name", "Velko Constructor", timeout=40
    ).splitlines()[0]
    # No window manager hands out the focus: the window takes it itself.
    time.sleep(2.0)
    desktop.shot("start")
    # The focus starts on the main tab bar: to its first tab, then right to Exhibits.
    desktop.keys(*["Left"] * 8, pause=0.3)
    desktop.keys("Right", "Right", "Right", pause=1.5)
    return window


def run_velko(velko, what, shots, prepare, body):
    """Runs body(desktop, project, program_env) against the real program on a virtual screen.

    prepare(temporary, project) fills the project folder first. Gives the exit code: 77 when Xvfb
    or xdotool is missing, 1 with velko's output when body raises DesktopError, else 0."""
    missing = [tool for tool in ("Xvfb", "xdotool") if not shutil.which(tool)]
    if missing:
        print(f"SKIPPED: {what} needs {' and '.join(missing)} (not installed)")
        return SKIPPED
    if shots:
        shutil.rmtree(shots, ignore_errors=True)
        os.makedirs(shots)

    with tempfile.TemporaryDirectory(prefix="velko-desktop-") as temporary:
        project = os.path.join(temporary, "project")
        prepare(temporary, project)
        # The host reads its settings box from the data folder: the project folder is chosen.
        data_home = os.path.join(temporary, "data")
        box = os.path.join(data_home, "Velko", "VelkoConstructor")
        os.makedirs(box)
        with open(os.path.join(box, "VelkoConstructorBox.ini"), "w", encoding="utf-8") as ini:
            ini.write(f"[General]\nASSET_DIRECTORY={project}\nLANGUAGE=en\n")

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
            print(f"PASSED: {body(desktop, project, program_env)}")
            return 0
        except (DesktopError, subprocess.TimeoutExpired, IndexError) as error:
            desktop.shot("failed")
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
