"""What the end-to-end drivers of the built program share: a copy of quorvik
in a scratch folder (a development run, so its settings are the scratch
folder's config.json) with a home and runtime folders of its own, a private
Xvfb, the program's command line, and the waits and checks of a test.

The display is kept out of the session's environment until asked for, so
that a driver can run the program without one; `display_env()` is the
environment with it."""

import json
import os
import shutil
import subprocess
import sys
import tempfile
import time

DEADLINE_S = 20.0


class Failure(AssertionError):
    pass


def check(condition, what):
    if not condition:
        raise Failure(what)


def wait_for(what, probe, deadline_s=DEADLINE_S, interval_s=0.05):
    """Polls probe() until it returns something true; returns that."""
    end = time.monotonic() + deadline_s
    while True:
        value = probe()
        if value:
            return value
        if time.monotonic() > end:
            raise Failure("timed out waiting for " + what)
        time.sleep(interval_s)


def run_driver(name, make_session, body):
    """The frame of every driver: a scratch folder, the session that
    make_session(scratch) makes, then body(session). A Failure is printed and
    gives exit code 1; the session and the scratch folder go in every case."""
    scratch = tempfile.mkdtemp(prefix="quorvik-%s-e2e-" % name.replace(" ", "-"))
    session = None
    try:
        session = make_session(scratch)
        body(session)
    except Failure as failure:
        print("FAIL:", failure, file=sys.stderr)
        return 1
    finally:
        if session:
            session.close()
        shutil.rmtree(scratch, ignore_errors=True)
    print("%s end to end: ok" % name)
    return 0


class Session:
    def __init__(self, binary, scratch, user="quorvik-e2e", extra_env=None):
        self.scratch = scratch
        self.program = os.path.join(scratch, "quorvik")
        shutil.copy2(binary, self.program)
        self.config = os.path.join(scratch, "config.json")
        home = os.path.join(scratch, "home")
        runtime = os.path.join(scratch, "runtime")
        os.makedirs(home)
        os.makedirs(runtime, mode=0o700)
        self.env = dict(os.environ)
        self.env.update({
            "HOME": home,
            "XDG_CONFIG_HOME": os.path.join(home, ".config"),
            "XDG_RUNTIME_DIR": runtime,
            "USER": user,
            "QT_QPA_PLATFORM": "xcb",
        })
        self.env.update(extra_env or {})
        self.env.pop("DISPLAY", None)
        self.display = None
        self.app = None
        self.processes = []  # helpers started with spawn(), the X server first

    def display_env(self):
        env = dict(self.env)
        if self.display:
            env["DISPLAY"] = self.display
        return env

    def spawn(self, args, **kwargs):
        """A helper process on the session's display, ended by close()."""
        kwargs.setdefault("stdout", subprocess.DEVNULL)
        kwargs.setdefault("stderr", subprocess.DEVNULL)
        process = subprocess.Popen(args, env=self.display_env(), **kwargs)
        self.processes.append(process)
        return process

    def start_x(self):
        read_fd, write_fd = os.pipe()
        self.spawn(["Xvfb", "-displayfd", str(write_fd), "-noreset", "-nolisten", "tcp",
                    "-screen", "0", "1024x768x24"], pass_fds=(write_fd,))
        os.close(write_fd)
        number = b""
        with os.fdopen(read_fd, "rb") as pipe:
            while not number.endswith(b"\n"):
                chunk = pipe.read(1)
                if not chunk:
                    raise Failure("Xvfb did not start")
                number += chunk
        self.display = ":" + number.decode().strip()

    def start_window_manager(self):
        """A window manager, so that a new window gets the focus."""
        return self.spawn(["matchbox-window-manager", "-use_titlebar", "no"])

    def active_title(self):
        done = subprocess.run(["xdotool", "getactivewindow", "getwindowname"],
                              env=self.display_env(), capture_output=True, text=True)
        return done.stdout.strip() if done.returncode == 0 else ""

    def run(self, *args, display=True):
        env = self.display_env() if display else dict(self.env)
        done = subprocess.run([self.program, *args], env=env, capture_output=True, text=True,
                              timeout=60)
        return done.returncode, done.stdout, done.stderr

    def status(self):
        code, out, err = self.run("--status", "--json")
        check(code == 0, "--status --json failed: %d %s" % (code, err))
        lines = out.splitlines()
        check(len(lines) == 1, "--status --json printed %r" % out)
        return json.loads(lines[0])

    def park_pointer(self):
        """Moves the pointer to the screen's corner, off the centred window
        and onto the bare root window (no window manager runs)."""
        subprocess.run(["xdotool", "mousemove", "0", "0"], env=self.display_env(), check=True,
                       timeout=30)

    def start_app(self):
        self.app = subprocess.Popen([self.program], env=self.display_env(),
                                    stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)

        def answers():
            check(self.app.poll() is None, "quorvik ended at start-up")
            return self.run("--status")[0] == 0
        wait_for("the instance to answer", answers)

    def quit_app(self):
        code, _, err = self.run("--quit")
        check(code == 0, "--quit failed: %d %s" % (code, err))
        # --quit returns once the instance has let go of its lock.
        self.app.wait(timeout=DEADLINE_S)
        check(self.app.returncode == 0, "quorvik ended with %s" % self.app.returncode)
        self.app = None

    def close(self):
        for process in [self.app] + list(reversed(self.processes)):
            if process and process.poll() is None:
                process.kill()
                process.wait()
