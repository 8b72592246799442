#!/usr/bin/env python3
"""The XWayland path under a real compositor: a headless sway with XWayland,
an X11 game window (xev), a native Wayland window (wev), and the built
quorvik. F6 typed on a virtual keyboard of the compositor into the
game starts the cycle there; the native window coming in front pauses it and
receives nothing; back in the game it goes on; F6 stops it, nothing held.
Also --doctor in that session: it tells Wayland with XWayland under sway and
what to do about what falls short.

Runs as root (it creates nothing: the user comes from the stage script):

    python3 xwayland_e2e.py <built quorvik> <built quorvik_virtual_keyboard> <user>
"""

import json
import os
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from sway_session import (Failure, SwaySession, check, held_keys, key_events,  # noqa: E402
                          wait_for)

GAME = "Event Tester"  # xev's title
KEY = "k"


def write_settings(s):
    """The first run's settings, with one key slot and the game as the target."""
    s.start_app()
    s.quit_app()
    with open(s.config, encoding="utf-8") as f:
        settings = json.load(f)
    for entry in [settings] + settings["profiles"]:
        record = "current_config" if entry is settings else "config"
        entry[record].update({
            "key_slots": [{"key": KEY, "delay_ms": None}],
            "spam_spacebar": False,
            "spam_left_click": False,
            "spam_right_click": False,
            "delay_ms": 40,
            "target_windows": [GAME],
            "pause_on_focus_loss": True,
        })
    with open(s.config, "w", encoding="utf-8") as f:
        json.dump(settings, f)


def test_doctor(s):
    code, out, err = s.run(s.program, "--doctor")
    check(code == 1, "--doctor under XWayland: exit %d %r %r" % (code, out, err))
    check("Session: Wayland with XWayland\n" in out and "Compositor: sway\n" in out, repr(out))
    check("`quorvik --toggle`" in out, "no desktop binding advised: %r" % out)
    code, out, err = s.run(s.program, "--doctor", "--json")
    report = json.loads(out)
    check(code == 1 and report["session"] == "wayland_xwayland"
          and report["keys_and_clicks"]["route"] == "xwayland_xtest"
          and report["hotkeys"]["works"] is False, repr(report))


def presses(log):
    return sum(1 for kind, name in key_events(log) if (kind, name) == ("press", KEY))


def state_is(s, state, reason=None):
    status = s.status()
    return status if (status["state"], status["pause_reason"]) == (state, reason) else None


def test_cycle_in_the_game(s):
    write_settings(s)
    keyboard = s.virtual_keyboard()
    s.start_app()
    _, game = s.spawn(["stdbuf", "-oL", "xev", "-event", "keyboard"], log="game.log")
    s.wait_focused("the X11 game", lambda f: f[0] == GAME)
    check(s.status()["state"] == "stopped", "runs before F6")

    keyboard.tap("F6")
    wait_for("the cycle after F6", lambda: state_is(s, "running"))
    wait_for("keys in the game", lambda: presses(game) >= 5)

    # A native Wayland window in front: the cycle pauses, the window gets nothing.
    _, notes = s.spawn(["stdbuf", "-oL", "wev", "-f", "wl_keyboard:key"], log="notes.log")
    s.wait_focused("the native window", lambda f: f[1] == "wev")
    wait_for("the pause for the native window", lambda: state_is(s, "paused", "focus"))
    at_pause = presses(game)
    # Ten of the cycle's periods: a key sent in them would have arrived. (A
    # window to see that nothing comes, not a wait for something.)
    time.sleep(0.4)
    check(state_is(s, "paused", "focus"), "the pause did not hold")
    check(presses(game) == at_pause, "the game got keys while paused")
    check(not [line for line in notes.lines() if "key:" in line],
          "the native window got keys:\n" + s.tail(notes))

    # Back in the game: it goes on.
    s.swaymsg('[title="%s"] focus' % GAME)
    s.wait_focused("the game again", lambda f: f[0] == GAME)
    wait_for("the cycle again", lambda: state_is(s, "running"))
    wait_for("keys in the game again", lambda: presses(game) >= at_pause + 5)

    keyboard.tap("F6")
    wait_for("the stop after F6", lambda: state_is(s, "stopped"))
    stopped_at = presses(game)
    # The last press's release comes with the stop; nothing stays down.
    wait_for("every key released", lambda: not held_keys(key_events(game)))
    check(presses(game) <= stopped_at + 1, "keys after the stop")
    check(not [line for line in notes.lines() if "key:" in line],
          "the native window got keys:\n" + s.tail(notes))
    s.quit_app()
    print("the game got %d presses of %r (%d before the native window came in front), "
          "the native window %d keys" % (presses(game), KEY, at_pause,
                                          len([line for line in notes.lines() if "key:" in line])))


def main():
    binary, keyboard_tool, user = sys.argv[1:4]
    s = SwaySession(os.path.abspath(binary), user, os.path.abspath(keyboard_tool))
    ok = False
    try:
        s.start_sway()
        test_doctor(s)
        test_cycle_in_the_game(s)
        ok = True
    except Failure as failure:
        print("FAIL:", failure, file=sys.stderr)
        for name in ("quorvik.log", "game.log", "notes.log", "sway.log"):
            path = os.path.join(s.scratch, name)
            if os.path.exists(path):
                with open(path, encoding="utf-8", errors="replace") as f:
                    print("--- %s (tail)\n%s" % (name, "".join(f.readlines()[-25:])),
                          file=sys.stderr)
    finally:
        s.close()
        s.remove()
    if ok:
        print("XWayland under sway end to end: ok")
    return 0 if ok else 1


if __name__ == "__main__":
    sys.exit(main())
