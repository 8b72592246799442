#!/usr/bin/env python3
"""The program end to end from its command line: a copy of the built quorvik
runs on a private Xvfb with its home, settings and runtime folders in a
scratch folder, and a second quorvik process drives it with --status, --start,
--profile, --stop, --toggle and --quit.

    python3 cli_control_e2e.py <path of the built quorvik>
"""

import contextlib
import json
import os
import subprocess
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from e2e_session import DEADLINE_S, Failure, Session, check, run_driver, wait_for  # noqa: E402,F401


@contextlib.contextmanager
def windows_that_take_the_focus(s):
    """A window manager for one test, so that a new window gets the focus;
    yields a function that opens a window of that title. The windows and the
    manager end with the test."""
    env = s.display_env()
    started = [subprocess.Popen(["matchbox-window-manager", "-use_titlebar", "no"], env=env,
                                stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)]

    def open_window(title):
        started.append(subprocess.Popen(["xmessage", "-title", title, title], env=env,
                                        stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL))
    try:
        yield open_window
    finally:
        for process in reversed(started):
            if process.poll() is None:
                process.kill()
                process.wait()


def benign(config, targets):
    """A record that only clicks the left button: with the pointer moved off
    the window (park_pointer), nothing it sends changes the window."""
    config = dict(config)
    config.update({
        "key_slots": [],
        "spam_spacebar": False,
        "spam_left_click": True,
        "spam_right_click": False,
        "delay_ms": 20,
        "target_windows": targets,
        "pause_on_focus_loss": bool(targets),
    })
    return config


def test_without_display_or_instance(s):
    for args, expect in ((["--help"], "--toggle"), (["--version"], "Quorvik ")):
        code, out, err = s.run(*args, display=False)
        check(code == 0 and expect in out, "%s: %d %r %r" % (args, code, out, err))
    for args in (["--frobnicate"], ["--start", "--stop"], ["--json"], ["--profile"]):
        code, out, err = s.run(*args, display=False)
        check(code == 2 and err.strip() and not out, "%s: %d %r %r" % (args, code, out, err))
    code, out, err = s.run("--status", display=False)
    check(code == 1 and "not running" in err and not out,
          "--status without instance: %d %r %r" % (code, out, err))


def test_doctor(s):
    """--doctor tells what works in this session: nothing without a display
    (exit 1), everything on the X server (exit 0); --json says the same."""
    code, out, err = s.run("--doctor", display=False)
    check(code == 1 and out.startswith("Session: no desktop session") and "What to do:" in out,
          "--doctor without display: %d %r %r" % (code, out, err))
    code, out, err = s.run("--doctor")
    check(code == 0 and "Session: X11\n" in out and "Keys and clicks: XTest" in out
          and "Hotkeys: everywhere" in out and "What to do" not in out,
          "--doctor on X11: %d %r %r" % (code, out, err))
    code, out, err = s.run("--doctor", "--json")
    check(code == 0 and len(out.splitlines()) == 1, "--doctor --json: %d %r" % (code, out))
    report = json.loads(out)
    check(report["session"] == "x11" and report["all_work"] is True
          and report["keys_and_clicks"]["route"] == "xtest"
          and report["window_in_front"]["works"] is True and report["summary"] is None,
          repr(report))
    code, out, err = s.run("--doctor", "--toggle")
    check(code == 2 and not out, "--doctor --toggle: %d %r %r" % (code, out, err))


def test_control_of_a_running_instance(s):
    # First run: the built-in profiles; quitting writes them.
    s.start_app()
    status = s.status()
    check(status == {"state": "stopped", "pause_reason": None, "profile": "Default",
                     "profile_source": "user", "keys": 0, "clicks": 0, "uptime_s": 0, "input_blocked": False,
                     "remaining": None}, "first status %r" % status)
    code, _, err = s.run()  # a plain second start shows the running window
    check(code == 0, "second start: %d %r" % (code, err))
    s.quit_app()

    with open(s.config, encoding="utf-8") as f:
        settings = json.load(f)
    default = settings["profiles"][0]["config"]
    settings["profiles"] = [
        {"name": "Default", "config": benign(default, ["Diablo IV"]), "is_default": True},
        {"name": "Anywhere", "config": benign(default, []), "is_default": False},
        {"name": "Counted", "config": dict(benign(default, []), stop_after_rounds=30),
         "is_default": False},
        {"name": "Timed", "config": dict(benign(default, []), stop_after_minutes=5),
         "is_default": False},
    ]
    settings["current_config"] = benign(default, ["Diablo IV"])
    settings["active_profile"] = "Default"
    with open(s.config, "w", encoding="utf-8") as f:
        json.dump(settings, f)

    s.start_app()
    s.park_pointer()
    check(s.run("--start")[0] == 0, "--start")
    # No window called "Diablo IV": the run pauses at once.
    paused = wait_for("the pause", lambda: (lambda st: st if st["state"] == "paused" else None)(
        s.status()))
    check(paused["pause_reason"] == "focus" and paused["profile"] == "Default", repr(paused))
    code, out, err = s.run("--status")
    check(code == 0 and out.startswith("paused (") and "profile Default" in out, repr(out))

    code, _, err = s.run("--profile", "No Such Profile")
    check(code == 2 and "No Such Profile" in err, "unknown profile: %d %r" % (code, err))
    after = s.status()
    check(after["state"] == "paused" and after["profile"] == "Default", "changed: %r" % after)

    # The profile menu's path while repeating: its targets apply at once.
    check(s.run("--profile", "Anywhere")[0] == 0, "--profile Anywhere")
    first = wait_for("clicks", lambda: (lambda st: st if (
        st["state"] == "running" and st["clicks"] > 0) else None)(s.status()))
    check(first["profile"] == "Anywhere" and first["pause_reason"] is None, repr(first))
    wait_for("the clicks to grow", lambda: s.status()["clicks"] > first["clicks"])
    wait_for("the uptime", lambda: s.status()["uptime_s"] >= 1)

    check(s.run("--stop")[0] == 0, "--stop")
    stopped = s.status()
    check(stopped["state"] == "stopped" and stopped["uptime_s"] == 0, repr(stopped))
    check(s.run("--stop")[0] == 0, "a second --stop")
    # A desktop's press and release bindings of the hold.
    check(s.run("--hold-start", "hold")[0] == 0, "--hold-start hold")
    held = wait_for("the hold's clicks", lambda: (lambda st: st if (
        st["state"] == "running" and st["clicks"] > 0) else None)(s.status()))
    check(s.run("--hold-stop", "hold")[0] == 0, "--hold-stop hold")
    wait_for("the end of the hold", lambda: s.status()["state"] == "stopped")
    code, _, err = s.run("--hold-start", "focus-hold")
    check(code == 2 and "right-click-hold" in err, "--hold-start focus-hold: %d %r" % (code, err))
    check(held["clicks"] > 0, repr(held))
    check(s.run("--toggle")[0] == 0 and s.status()["state"] == "running", "--toggle on")
    check(s.run("--toggle")[0] == 0 and s.status()["state"] == "stopped", "--toggle off")

    # A run that ends by itself: exactly its rounds, then stopped as by --stop.
    check(s.run("--profile", "Counted")[0] == 0, "--profile Counted")
    before = s.status()
    check(s.run("--start")[0] == 0, "--start Counted")
    ended = wait_for("the run to end by itself", lambda: (lambda st: st if (
        st["state"] == "stopped" and st["clicks"] > before["clicks"]) else None)(s.status()))
    check(ended["clicks"] - before["clicks"] == 30 and ended["remaining"] is None, repr(ended))
    # While a limited run goes on, the status says what remains.
    check(s.run("--profile", "Timed")[0] == 0 and s.run("--start")[0] == 0, "--start Timed")
    timed = wait_for("the remaining time", lambda: (lambda st: st if (
        st["state"] == "running" and st["remaining"]) else None)(s.status()))
    left = timed["remaining"]
    check(left["rounds"] is None and 200 < left["seconds"] <= 300, repr(timed))
    code, out, err = s.run("--status")
    check(code == 0 and ", remaining " in out, repr(out))
    check(s.run("--stop")[0] == 0 and s.status()["remaining"] is None, "--stop Timed")
    check(s.run("--profile", "Anywhere")[0] == 0, "--profile Anywhere")

    s.quit_app()
    with open(s.config, encoding="utf-8") as f:
        saved = json.load(f)
    check(saved["active_profile"] == "Anywhere", "saved %r" % saved["active_profile"])
    counted = [p for p in saved["profiles"] if p["name"] == "Counted"][0]
    check(counted["config"]["stop_after_rounds"] == 30, "saved %r" % counted)
    code, out, err = s.run("--status")
    check(code == 1 and "not running" in err, "after --quit: %d %r" % (code, err))


def test_profile_follows_its_game(s):
    """A window of a profile's targets comes to the front: that profile loads
    and the status says its game loaded it, until the user picks one."""
    with open(s.config, encoding="utf-8") as f:
        settings = json.load(f)
    default = settings["profiles"][0]["config"]
    settings["profiles"].append({"name": "Alpha", "config": benign(default, ["Alpha Game"]),
                                 "is_default": False, "load_with_game": True})
    settings["active_profile"] = "Default"
    with open(s.config, "w", encoding="utf-8") as f:
        json.dump(settings, f)
    with windows_that_take_the_focus(s) as open_window:
        s.start_app()
        first = s.status()
        check(first["profile"] == "Default" and first["profile_source"] == "user", repr(first))
        open_window("Alpha Game - e2e")
        loaded = wait_for("the game's profile", lambda: (lambda st: st if (
            st["profile"] == "Alpha") else None)(s.status()))
        check(loaded["profile_source"] == "game" and loaded["state"] == "stopped", repr(loaded))
        code, out, err = s.run("--status")
        check(code == 0 and "profile Alpha (loaded by its game)" in out, repr(out))
        check(s.run("--profile", "Default")[0] == 0, "--profile Default")
        picked = s.status()
        check(picked["profile"] == "Default" and picked["profile_source"] == "user", repr(picked))
        s.quit_app()
    with open(s.config, encoding="utf-8") as f:
        saved = json.load(f)
    follows = {p["name"]: p.get("load_with_game") for p in saved["profiles"]}
    check(follows.get("Alpha") is True and follows.get("Default") is None, repr(follows))


def test_chat_pause(s):
    """With the chat key on and the game in front, Enter pauses a run for the
    chat and says so in --status --json; Escape closes the chat, a stop ends
    it; Enter outside a run does nothing."""
    with open(s.config, encoding="utf-8") as f:
        settings = json.load(f)
    for entry in [settings] + settings["profiles"]:
        record = "current_config" if entry is settings else "config"
        entry[record] = benign(entry[record], ["Chat Game"])
        # Shift alone types nothing into the game's window.
        entry[record].update({"key_slots": [{"key": "shift", "delay_ms": None}],
                              "spam_left_click": False, "chat_key_enabled": True})
    with open(s.config, "w", encoding="utf-8") as f:
        json.dump(settings, f)
    def key(name):
        subprocess.run(["xdotool", "key", name], env=s.display_env(), check=True, timeout=30)

    def state_is(state, reason=None):
        status = s.status()
        return status if (status["state"], status["pause_reason"]) == (state, reason) else None

    with windows_that_take_the_focus(s) as open_window:
        s.start_app()
        key("Return")  # no run: no chat
        open_window("Chat Game - e2e")
        check(s.run("--start")[0] == 0, "--start")
        wait_for("a run with the game in front", lambda: state_is("running"))
        key("Return")
        wait_for("the chat pause", lambda: state_is("paused", "chat"))
        key("Escape")
        wait_for("the run again after Escape", lambda: state_is("running"))
        key("Return")
        wait_for("the chat pause again", lambda: state_is("paused", "chat"))
        check(s.run("--stop")[0] == 0, "--stop")
        check(s.run("--start")[0] == 0, "--start again")
        wait_for("a run that the stop freed of the chat", lambda: state_is("running"))
        s.quit_app()
    with open(s.config, encoding="utf-8") as f:
        saved = json.load(f)
    check(saved["current_config"].get("chat_key_enabled") is True, repr(saved["current_config"]))


def test_launch(s):
    code, out, err = s.run("--toggle")
    check(code == 1 and "--launch" in err, "--toggle without instance: %d %r" % (code, err))
    # The new instance is no child of this test: its lock file names it.
    code, out, err = s.run("--toggle", "--launch")
    s.app = LockHolder(os.path.join(s.env["XDG_RUNTIME_DIR"], "quorvik-cli-e2e.lock"))
    check(code == 0, "--toggle --launch: %d %r" % (code, err))
    check(s.status()["state"] in ("running", "paused"), "launched instance runs")
    code, _, err = s.run("--quit")
    check(code == 0, "--quit of the launched instance: %d %r" % (code, err))
    wait_for("the launched instance to end", lambda: s.app.poll() is not None)
    s.app = None


class LockHolder:
    """The process that holds a Qt lock file (its first line is the pid),
    with the few calls of Popen that the session makes."""

    def __init__(self, path):
        with open(path, encoding="utf-8") as f:
            self.pid = int(f.readline())

    def poll(self):
        try:
            with open("/proc/%d/stat" % self.pid, encoding="utf-8") as f:
                state = f.read().rsplit(")", 1)[1].split()[0]
        except (FileNotFoundError, ProcessLookupError):
            return 0
        return 0 if state == "Z" else None  # ended, not yet reaped

    def kill(self):
        os.kill(self.pid, 9)

    def wait(self):
        wait_for("the end of %d" % self.pid, lambda: self.poll() is not None)


def drive(s):
    test_without_display_or_instance(s)
    s.start_x()
    test_doctor(s)
    test_control_of_a_running_instance(s)
    test_profile_follows_its_game(s)
    test_chat_pause(s)
    test_launch(s)


def main():
    binary = os.path.abspath(sys.argv[1])
    return run_driver("cli control", lambda scratch: Session(binary, scratch, user="cli-e2e"),
                      drive)


if __name__ == "__main__":
    sys.exit(main())
