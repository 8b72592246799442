#!/usr/bin/env python3
"""Recording into the slots, end to end on a private Xvfb: the built quorvik
runs with xev as the game window; `quorvik --record` starts a recording,
xdotool plays the player's keys and a click into the game, Escape throws one
recording away and the toggle key keeps the next. Each kept slot's delay is
checked against the X server's own stamps of the presses, as the game window
received them, and the point of the click against where it landed; then the
recording is played back into the game.

    python3 recording_e2e.py <path of the built quorvik>
"""

import json
import os
import re
import shutil
import subprocess
import sys
import threading

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from e2e_session import Session, check, run_driver, wait_for  # noqa: E402

GAME = "Event Tester"  # xev's window title


class Game:
    """xev as the game: every key and button press it receives, with the X
    server's time stamp, read on a thread of its own."""

    EVENT = re.compile(r"^(KeyPress|ButtonPress) event")
    TIME = re.compile(r"time (\d+), \((-?\d+),(-?\d+)\)")
    KEYSYM = re.compile(r"keysym 0x[0-9a-f]+, ([^)]+)\)")
    BUTTON = re.compile(r"button (\d+)")

    def __init__(self, session):
        self.process = session.spawn(["stdbuf", "-oL", "xev", "-geometry", "400x300+0+0",
                                      "-event", "keyboard", "-event", "button"],
                                     stdout=subprocess.PIPE, text=True)
        self.lock = threading.Lock()
        self.presses = []  # (name, time, x, y): name is the keysym or "button1"
        self.thread = threading.Thread(target=self._read, daemon=True)
        self.thread.start()

    def _read(self):
        kind = None
        time = x = y = None
        for line in self.process.stdout:
            match = self.EVENT.match(line)
            if match:
                kind = match.group(1)
                time = None
                continue
            if kind is None:
                continue
            stamp = self.TIME.search(line)
            if stamp:
                time, x, y = (int(value) for value in stamp.groups())
            name = None
            if kind == "KeyPress":
                keysym = self.KEYSYM.search(line)
                name = keysym.group(1) if keysym else None
            else:
                button = self.BUTTON.search(line)
                name = "button" + button.group(1) if button else None
            if name and time is not None:
                with self.lock:
                    self.presses.append((name, time, x, y))
                kind = None

    def taken(self):
        with self.lock:
            presses = list(self.presses)
            self.presses.clear()
        return presses


def xdotool(s, *args):
    subprocess.run(["xdotool", *args], env=s.display_env(), check=True, timeout=60)


def settings(s):
    with open(s.config, encoding="utf-8") as f:
        return json.load(f)


def write_record(s):
    """One profile whose record presses "1" with Space and the left button,
    for the game window only."""
    s.start_app()
    s.quit_app()
    data = settings(s)
    config = dict(data["profiles"][0]["config"])
    config.update({
        "key_slots": [{"key": "1", "delay_ms": None}],
        "spam_spacebar": True,
        "spam_left_click": True,
        "spam_right_click": False,
        "delay_ms": 50,
        "target_windows": [GAME],
        "pause_on_focus_loss": True,
        "humanize_timing": False,
    })
    data["current_config"] = config
    data["profiles"] = [{"name": "Default", "config": config, "is_default": True}]
    data["active_profile"] = "Default"
    with open(s.config, "w", encoding="utf-8") as f:
        json.dump(data, f)
    return config


def record(s, expect_state="recording"):
    code, out, err = s.run("--record")
    check(code == 0, "--record: %d %r %r" % (code, out, err))
    wait_for("the state %s" % expect_state, lambda: s.status()["state"] == expect_state)


def test_record_and_play_back(s):
    before = write_record(s)
    s.start_window_manager()
    s.start_app()
    game = Game(s)
    wait_for("the game window in front", lambda: s.active_title() == GAME)
    area = subprocess.run(["xdotool", "getactivewindow", "getwindowgeometry", "--shell"],
                          env=s.display_env(), capture_output=True, text=True, check=True).stdout
    geometry = dict(line.split("=", 1) for line in area.split())
    window = geometry["WINDOW"]
    width, height = int(geometry["WIDTH"]), int(geometry["HEIGHT"])

    # Escape in the game throws a recording away.
    record(s)
    xdotool(s, "key", "x", "key", "Escape")
    wait_for("the recording thrown away", lambda: s.status()["state"] == "stopped")

    # The keys, a chord and a click, then the toggle key: kept, and no run.
    record(s)
    game.taken()
    click_x, click_y = width // 4, height // 2
    xdotool(s, "key", "q", "sleep", "0.25", "keydown", "ctrl", "key", "c", "keyup", "ctrl",
            "sleep", "0.15", "mousemove", "--window", window, str(click_x), str(click_y),
            "click", "1", "sleep", "0.2", "key", "F5", "sleep", "0.1", "key", "F6")
    wait_for("the recording kept", lambda: s.status()["state"] == "stopped")
    pressed = game.taken()
    stamps = {}
    for name, time, x, y in pressed:
        if name in ("q", "c", "button1", "F5") and name not in stamps:
            stamps[name] = (time, x, y)
    check(sorted(stamps) == sorted(["q", "c", "button1", "F5"]), "the game got %r" % pressed)
    order = ["q", "c", "button1", "F5"]

    # Played back into the game at once: the same presses, the click at its
    # point. (The record reaches the settings file when the program ends.)
    code, _, err = s.run("--start")
    check(code == 0, "--start: %d %r" % (code, err))

    def one_round():
        with game.lock:
            names = [p[0] for p in game.presses if p[0] in order]
        return len(names) >= 5 and names[:4] == order

    wait_for("a round played back", one_round)
    s.run("--stop")
    played = [p for p in game.taken() if p[0] in order]
    s.quit_app()

    kept = settings(s)["current_config"]
    slots = kept["key_slots"]
    check([slot["key"] for slot in slots] == ["q", "ctrl+c", "MOUSE_LEFT", "F5"],
          "recorded slots %r" % slots)
    for i in range(3):
        server_gap = stamps[order[i + 1]][0] - stamps[order[i]][0]
        check(abs(slots[i]["delay_ms"] - server_gap) <= 3,
              "slot %d delay %r, the X server's stamps %d ms apart" % (i, slots[i], server_gap))
    check(slots[3]["delay_ms"] is None, "last slot %r" % slots[3])
    _, cx, cy = stamps["button1"]
    at = slots[2].get("at")
    check(at is not None and abs(at["x"] - cx / width) < 0.01 and abs(at["y"] - cy / height) < 0.01,
          "point %r for a click at %d,%d of %dx%d" % (at, cx, cy, width, height))
    check(not kept["spam_spacebar"] and not kept["spam_left_click"]
          and not kept["spam_right_click"], "boxes %r" % kept)
    check(kept["delay_ms"] == before["delay_ms"], "the record's delay changed")

    check([p[0] for p in played[:4]] == order, "played back %r" % played)
    for i in range(3):
        gap = played[i + 1][1] - played[i][1]
        # A chord presses its modifier first: its key may come a little late.
        check(slots[i]["delay_ms"] - 30 <= gap <= slots[i]["delay_ms"] + 100,
              "slot %d played %d ms after the one before, recorded %d ms"
              % (i, gap, slots[i]["delay_ms"]))
    check(abs(played[2][2] - cx) <= 1 and abs(played[2][3] - cy) <= 1,
          "the click landed at %r, recorded at %d,%d" % (played[2][2:], cx, cy))
    print("recorded delays %s; the X server's gaps %s; played back %s" % (
        [slot["delay_ms"] for slot in slots[:3]],
        [stamps[order[i + 1]][0] - stamps[order[i]][0] for i in range(3)],
        [played[i + 1][1] - played[i][1] for i in range(3)]))


def drive(s):
    s.start_x()
    test_record_and_play_back(s)


def main():
    binary = sys.argv[1]
    for tool in ("Xvfb", "xdotool", "xev", "stdbuf", "matchbox-window-manager"):
        check(shutil.which(tool), "%s is missing (scripts/install-deps.sh installs it)" % tool)
    return run_driver("recording", lambda scratch: Session(binary, scratch), drive)


if __name__ == "__main__":
    sys.exit(main())
