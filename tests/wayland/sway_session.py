"""A headless sway session for end-to-end tests, run as an unprivileged user
(sway refuses root, and XWayland lets in only clients of a user with a passwd
entry). The driver itself runs as root and starts every program of the
session as that user: sway with XWayland, the game windows, the built quorvik
(a copy in the session's scratch folder, a development run whose settings are
the config.json beside it) and the virtual keyboard that types F6.

The checks and waits are the other end-to-end drivers' (tests/app)."""

import json
import os
import pwd
import shutil
import signal
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "app"))
from e2e_session import DEADLINE_S, Failure, check, wait_for  # noqa: E402,F401

SWAY_CONFIG = """\
xwayland enable
output HEADLESS-1 resolution 1280x800
default_border none
focus_follows_mouse no
focus_on_window_activation focus
"""


class LogFile:
    """A program's output, written to a file, read back line by line."""

    def __init__(self, path):
        self.path = path

    def lines(self):
        try:
            with open(self.path, encoding="utf-8", errors="replace") as f:
                return f.read().splitlines()
        except FileNotFoundError:
            return []


class VirtualKeyboard:
    """tests/wayland/virtual_keyboard.cpp: one device of the compositor for the
    whole session, typing on the session's keymap."""

    def __init__(self, process):
        self.process = process
        self._expect("ready")

    def _expect(self, answer):
        line = self.process.stdout.readline().strip()
        check(line == answer, "virtual keyboard: %r, expected %r" % (line, answer))

    def _send(self, verb, name):
        self.process.stdin.write("%s %s\n" % (verb, name))
        self.process.stdin.flush()
        self._expect("ok")

    def tap(self, name):
        self._send("tap", name)

    def press(self, name):
        self._send("press", name)

    def release(self, name):
        self._send("release", name)


class SwaySession:
    def __init__(self, binary, user, keyboard_tool):
        entry = pwd.getpwnam(user)
        self.uid, self.gid = entry.pw_uid, entry.pw_gid
        self.scratch = tempfile.mkdtemp(prefix="quorvik-wayland-")
        self.runtime = os.path.join(self.scratch, "runtime")
        self.home = os.path.join(self.scratch, "home")
        self.app_dir = os.path.join(self.scratch, "app")
        for path, mode in ((self.runtime, 0o700), (self.home, 0o755), (self.app_dir, 0o755)):
            os.makedirs(path, mode=mode)
        self.program = os.path.join(self.app_dir, "quorvik")
        shutil.copy2(binary, self.program)
        os.chmod(self.program, 0o755)
        self.config = os.path.join(self.app_dir, "config.json")
        self.keyboard_tool = os.path.join(self.app_dir, "virtual-keyboard")
        shutil.copy2(keyboard_tool, self.keyboard_tool)
        os.chmod(self.keyboard_tool, 0o755)
        with open(os.path.join(self.scratch, "sway.conf"), "w", encoding="utf-8") as f:
            f.write(SWAY_CONFIG)
        for root, dirs, files in os.walk(self.scratch):
            for name in [root] + [os.path.join(root, n) for n in dirs + files]:
                os.chown(name, self.uid, self.gid)
        os.chown(self.scratch, self.uid, self.gid)
        self.env = {
            "HOME": self.home,
            "USER": user,
            "LOGNAME": user,
            "PATH": "/usr/local/bin:/usr/bin:/bin",
            "LANG": "C.UTF-8",
            "XDG_RUNTIME_DIR": self.runtime,
            "XDG_CONFIG_HOME": os.path.join(self.home, ".config"),
        }
        self.sway = None
        self.sway_log = LogFile(os.path.join(self.scratch, "sway.log"))
        self.app = None
        self.processes = []

    # --- running things as the session's user ---

    def command(self, args):
        return ["setpriv", "--reuid=%d" % self.uid, "--regid=%d" % self.gid, "--init-groups",
                "--"] + list(args)

    def spawn(self, args, log=None, env=None):
        """A program of the session, ended by close(); its output goes to the
        file `log` in the scratch folder (returned as a LogFile) or nowhere."""
        out = subprocess.DEVNULL
        log_file = None
        if log:
            log_file = LogFile(os.path.join(self.scratch, log))
            out = open(log_file.path, "wb")  # noqa: SIM115 (closed with the process)
        process = subprocess.Popen(self.command(args), env=env or self.env, stdout=out,
                                   stderr=subprocess.STDOUT, start_new_session=True)
        if log:
            out.close()
        self.processes.append(process)
        return process, log_file

    def run(self, *args, timeout=60):
        done = subprocess.run(self.command(args), env=self.env, capture_output=True, text=True,
                              timeout=timeout)
        return done.returncode, done.stdout, done.stderr

    # --- the compositor ---

    def start_sway(self):
        env = dict(self.env, WLR_BACKENDS="headless", WLR_LIBINPUT_NO_DEVICES="1",
                   WLR_RENDERER="pixman")
        with open(self.sway_log.path, "wb") as out:
            self.sway = subprocess.Popen(
                self.command(["sway", "-c", os.path.join(self.scratch, "sway.conf")]), env=env,
                stdout=out, stderr=subprocess.STDOUT, start_new_session=True)

        def sockets():
            check(self.sway.poll() is None,
                  "sway ended at start-up:\n" + "\n".join(self.sway_log.lines()[-20:]))
            names = os.listdir(self.runtime)
            ipc = [n for n in names if n.startswith("sway-ipc.") and n.endswith(".sock")]
            wayland = [n for n in names if n.startswith("wayland-") and not n.endswith(".lock")]
            return (ipc[0], wayland[0]) if ipc and wayland else None
        ipc, wayland = wait_for("sway's sockets", sockets)
        self.env["SWAYSOCK"] = os.path.join(self.runtime, ipc)
        self.env["WAYLAND_DISPLAY"] = wayland
        # XWayland's display number is sway's to choose: ask a program it starts.
        env_file = os.path.join(self.runtime, "session.env")
        self.swaymsg("exec env > %s.part && mv %s.part %s" % (env_file, env_file, env_file))
        wait_for("the session's environment", lambda: os.path.exists(env_file))
        with open(env_file, encoding="utf-8") as f:
            session = dict(line.split("=", 1) for line in f.read().splitlines() if "=" in line)
        check(session.get("DISPLAY"), "sway runs no XWayland: %r" % session)
        self.env["DISPLAY"] = session["DISPLAY"]

    def virtual_keyboard(self):
        process = subprocess.Popen(self.command([self.keyboard_tool]), env=self.env,
                                   stdin=subprocess.PIPE, stdout=subprocess.PIPE, text=True,
                                   start_new_session=True)
        self.processes.append(process)
        return VirtualKeyboard(process)

    def swaymsg(self, *args):
        code, out, err = self.run("swaymsg", "--raw", *args)
        check(code == 0, "swaymsg %r: %d %s %s" % (args, code, out, err))
        return json.loads(out) if out.strip() else None

    def focused(self):
        """(name, app_id, X11 class) of the focused window, or None."""
        def find(node):
            if node.get("focused") and node.get("type") in ("con", "floating_con"):
                return node
            for child in node.get("nodes", []) + node.get("floating_nodes", []):
                found = find(child)
                if found:
                    return found
            return None
        node = find(self.swaymsg("-t", "get_tree"))
        if not node:
            return None
        props = node.get("window_properties") or {}
        return node.get("name"), node.get("app_id"), props.get("class")

    def wait_focused(self, what, matches):
        seen = []

        def probe():
            focused = self.focused()
            seen[:] = [focused]
            return focused if focused and matches(focused) else None
        try:
            return wait_for(what + " in front", probe)
        except Failure as failure:
            raise Failure("%s; in front: %r" % (failure, seen)) from None

    # --- the program ---

    def app_env(self, backend=None):
        # Qt's window through XWayland: Debian's Qt here has no Wayland plugin.
        env = dict(self.env, QT_QPA_PLATFORM="xcb")
        if backend:
            env["QUORVIK_BACKEND"] = backend
        return env

    def status(self):
        code, out, err = self.run(self.program, "--status", "--json")
        check(code == 0, "--status --json failed: %d %s" % (code, err))
        return json.loads(out)

    def start_app(self, backend=None):
        self.app, _ = self.spawn([self.program], log="quorvik.log", env=self.app_env(backend))

        def answers():
            check(self.app.poll() is None, "quorvik ended at start-up")
            return self.run(self.program, "--status")[0] == 0
        wait_for("the instance to answer", answers)
        # Its window takes the focus when it maps: only then may a game
        # window come in front for good.
        self.wait_focused("Quorvik's window", lambda f: f[0] == "Quorvik")

    def quit_app(self):
        code, _, err = self.run(self.program, "--quit")
        check(code == 0, "--quit failed: %d %s" % (code, err))
        self.app.wait(timeout=DEADLINE_S)
        check(self.app.returncode == 0, "quorvik ended with %s" % self.app.returncode)
        self.app = None

    def end(self, process):
        """Ends a program of the session and waits for it."""
        if process.poll() is None:
            os.killpg(process.pid, signal.SIGTERM)
            try:
                process.wait(timeout=DEADLINE_S)
            except subprocess.TimeoutExpired:
                os.killpg(process.pid, signal.SIGKILL)
                process.wait()

    def close(self):
        # Clients first: wev spins when its compositor goes away.
        for process in reversed(self.processes):
            if process.poll() is None:
                os.killpg(process.pid, signal.SIGKILL)
                process.wait()
        if self.sway and self.sway.poll() is None:
            try:
                self.run("swaymsg", "exit", timeout=10)
                self.sway.wait(timeout=10)
            except (subprocess.TimeoutExpired, OSError):
                pass
            if self.sway.poll() is None:
                os.killpg(self.sway.pid, signal.SIGKILL)
                self.sway.wait()

    def remove(self):
        shutil.rmtree(self.scratch, ignore_errors=True)

    def tail(self, log, n=30):
        return "\n".join(log.lines()[-n:])


def key_events(xev_log):
    """[(kind, keysym name)] of an xev log: kind "press" or "release"."""
    events = []
    kind = None
    for line in xev_log.lines():
        if line.startswith("KeyPress event"):
            kind = "press"
        elif line.startswith("KeyRelease event"):
            kind = "release"
        elif kind and "keysym 0x" in line:
            name = line.split("keysym 0x", 1)[1].split(",", 1)[1].split(")", 1)[0].strip()
            events.append((kind, name))
            kind = None
    return events


def held_keys(events):
    """The keys of `events` whose last event is a press."""
    down = set()
    for kind, name in events:
        if kind == "press":
            down.add(name)
        else:
            down.discard(name)
    return down
