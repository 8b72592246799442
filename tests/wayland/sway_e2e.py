#!/usr/bin/env python3
"""Quorvik under a real compositor: a headless sway with XWayland and the
built quorvik, driven from outside.

- --doctor: under sway the compositor's own devices and toplevel list, the
  hotkeys only in X11 windows; with QUORVIK_BACKEND=x11 the XWayland routes.
- The XWayland path (QUORVIK_BACKEND=x11): an X11 game window (xev), F6 typed
  on a virtual keyboard of the compositor into it starts the cycle there; a
  native Wayland window (wev) coming in front pauses it and receives nothing;
  back in the game it goes on; F6 stops it, nothing held.
- The wlroots path (the default under sway): a native Wayland game (wev) gets
  the cycle's keys and clicks in order, a key that needs Shift as its
  character; a native "Notes" window (foot) in front pauses the run and gets
  nothing; nothing is held after the stop.

Runs as root (it creates nothing: the user comes from the stage script):

    python3 sway_e2e.py <built quorvik> <built quorvik_virtual_keyboard> <user>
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


def write_settings(s, keys, target, left_click=False, toggle_key="F6"):
    """The first run's settings, with these key slots, the target window,
    the left click on or off and this toggle key."""
    if not os.path.exists(s.config):
        s.start_app()
        s.quit_app()
    with open(s.config, encoding="utf-8") as f:
        settings = json.load(f)
    for entry in [settings] + settings["profiles"]:
        record = "current_config" if entry is settings else "config"
        entry[record].update({
            "key_slots": [{"key": key, "delay_ms": None} for key in keys],
            "spam_spacebar": False,
            "spam_left_click": left_click,
            "spam_right_click": False,
            "delay_ms": 40,
            "target_windows": [target],
            "pause_on_focus_loss": True,
            "toggle_key_name": toggle_key,
            "toggle_key_code": None,
        })
    with open(s.config, "w", encoding="utf-8") as f:
        json.dump(settings, f)


def test_doctor(s):
    code, out, err = s.run(s.program, "--doctor")
    check(code == 1, "--doctor under sway: exit %d %r %r" % (code, out, err))
    check("Session: Wayland with XWayland\n" in out and "Compositor: sway\n" in out, repr(out))
    check("`quorvik --toggle`" in out, "no desktop binding advised: %r" % out)
    code, out, err = s.run(s.program, "--doctor", "--json")
    report = json.loads(out)
    check(code == 1 and report["session"] == "wayland_xwayland"
          and report["keys_and_clicks"] == dict(report["keys_and_clicks"],
                                                route="wlr_virtual_devices", works=True)
          and report["window_in_front"]["route"] == "wlr_foreign_toplevel"
          and report["hotkeys"]["works"] is False, repr(report))
    code, out, err = s.run("env", "QUORVIK_BACKEND=x11", s.program, "--doctor", "--json")
    report = json.loads(out)
    check(code == 1 and report["keys_and_clicks"]["route"] == "xwayland_xtest"
          and report["window_in_front"]["route"] == "xwayland_ewmh", repr(report))


def presses(log):
    return sum(1 for kind, name in key_events(log) if (kind, name) == ("press", KEY))


def state_is(s, state, reason=None):
    status = s.status()
    return status if (status["state"], status["pause_reason"]) == (state, reason) else None


def test_xwayland_path(s, keyboard):
    write_settings(s, [KEY], GAME)
    s.start_app(backend="x11")
    game_process, game = s.spawn(["stdbuf", "-oL", "xev", "-event", "keyboard"], log="game.log")
    s.wait_focused("the X11 game", lambda f: f[0] == GAME)
    check(s.status()["state"] == "stopped", "runs before F6")

    keyboard.tap("F6")
    wait_for("the cycle after F6", lambda: state_is(s, "running"))
    wait_for("keys in the game", lambda: presses(game) >= 5)

    # A native Wayland window in front: the cycle pauses, the window gets nothing.
    notes_process, notes = s.spawn(["stdbuf", "-oL", "wev", "-f", "wl_keyboard:key"],
                                   log="notes.log")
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
    print("XWayland: the game got %d presses of %r (%d before the native window came in front), "
          "the native window %d keys" % (presses(game), KEY, at_pause,
                                          len([line for line in notes.lines() if "key:" in line])))
    s.end(game_process)
    s.end(notes_process)


def test_own_keys_through_xwayland(s, keyboard):
    """The wlroots route into an X11 window: the keys we send come back to the
    XWayland hotkeys, which know them as ours. The toggle key K is also the
    cycle's own key: the run goes on until the player's K."""
    write_settings(s, ["k"], GAME, toggle_key="K")
    s.start_app()
    game_process, game = s.spawn(["stdbuf", "-oL", "xev", "-event", "keyboard"],
                                 log="own-keys-game.log")
    s.wait_focused("the X11 game", lambda f: f[0] == GAME)

    keyboard.tap("k")
    wait_for("the cycle after K", lambda: state_is(s, "running"))
    wait_for("the cycle's own K in the game", lambda: presses(game) >= 7)
    check(state_is(s, "running"), "our own K toggled the run")
    keyboard.tap("k")
    wait_for("the stop after the player's K", lambda: state_is(s, "stopped"))
    wait_for("every key released", lambda: not held_keys(key_events(game)))
    s.quit_app()
    print("wlroots into X11: the game got %d presses of K, the run stopped only at the player's"
          % presses(game))
    s.end(game_process)


def wev_events(log):
    """[(kind, what, state)] of a wev log: ("key", keysym name, "pressed" or
    "released"), ("button", button name, ...) or ("leave", "", "") when the
    keyboard focus left (every key counts as released then). wev takes a keyboard for each
    time the seat announces one (the virtual keyboards do), so an event may be
    logged more than once: its serial tells."""
    events = []
    serials = set()
    lines = log.lines()
    for i, line in enumerate(lines):
        kind = next((k for k in ("key", "button", "leave") if "] %s:" % k in line), None)
        if not kind or "serial:" not in line:
            continue
        serial = line.split("serial:", 1)[1].split(";", 1)[0].strip()
        if (kind, serial) in serials:
            continue
        state = "pressed" if "(pressed)" in line else "released"
        if kind == "key":
            if i + 1 >= len(lines) or "sym:" not in lines[i + 1]:
                continue  # its keysym line is not written yet
            name = lines[i + 1].split("sym:", 1)[1].split()[0]
        elif kind == "button":
            name = line.split("button:", 2)[2].split("(", 1)[1].split(")", 1)[0]
        else:
            name, state = "", ""
        serials.add((kind, serial))
        events.append((kind, name, state))
    return events


def test_wlroots_path(s):
    """The native route: keys, a Shift character and clicks into a native
    Wayland game, in the cycle's order."""
    native_game = "wev"  # wev's title
    write_settings(s, ["k", "!"], native_game, left_click=True)
    s.start_app()
    game_process, game = s.spawn(["stdbuf", "-oL", "wev", "-f", "wl_keyboard:key",
                                  "-f", "wl_keyboard:leave", "-f", "wl_pointer:button"],
                                 log="native-game.log")
    s.wait_focused("the native game", lambda f: f[1] == "wev")
    # The pointer over the game: the game and Quorvik's window share the
    # screen, the game on the right.
    s.swaymsg("seat", "-", "cursor", "set", "1000", "400")
    check(s.run(s.program, "--toggle")[0] == 0, "--toggle")
    wait_for("the cycle", lambda: state_is(s, "running"))
    round_ = [("key", "k", "pressed"), ("key", "k", "released"),
              ("key", "Shift_L", "pressed"), ("key", "exclam", "pressed"),
              ("key", "exclam", "released"), ("key", "Shift_L", "released"),
              ("button", "left", "pressed"), ("button", "left", "released")]
    def sent():  # what came after the focus left for the last time before the run
        events = wev_events(game)
        while events and events[0][0] == "leave":
            events.pop(0)
        return events
    wait_for("three rounds in the native game", lambda: len(sent()) >= 3 * len(round_))
    check(sent()[:3 * len(round_)] == 3 * round_, "the first rounds: %r" % sent()[:24])

    # A native "Notes" window in front: paused, and it gets nothing.
    notes_log = os.path.join(s.scratch, "native-notes.log")
    notes_process, _ = s.spawn(["foot", "--title", "Notes", "--app-id", "notes", "sh", "-c",
                                "stty raw -echo; exec dd bs=1 status=none of=%s" % notes_log])
    s.wait_focused("Notes", lambda f: f[0] == "Notes")
    wait_for("the pause for Notes", lambda: state_is(s, "paused", "focus"))
    time.sleep(0.4)  # a window to see that nothing comes
    check(state_is(s, "paused", "focus"), "the pause did not hold")
    s.end(notes_process)
    with open(notes_log, encoding="utf-8", errors="replace") as f:
        got = f.read().strip()
    check(not got, "Notes got characters: %r" % got)

    s.wait_focused("the native game after Notes", lambda f: f[1] == "wev")
    wait_for("the cycle again", lambda: state_is(s, "running"))
    before = len(wev_events(game))
    wait_for("a round after Notes", lambda: len(wev_events(game)) >= before + len(round_))
    check(s.run(s.program, "--toggle")[0] == 0, "--toggle off")
    wait_for("the stop", lambda: state_is(s, "stopped"))
    s.quit_app()
    events = sent()
    # Between two times the focus left, whole rounds in order; the last one
    # may be cut short (a pause, the stop), a press whose release went to the
    # window in front only where the focus left.
    stretches = [[]]
    for event in events:
        if event[0] == "leave":
            stretches.append([])
        else:
            stretches[-1].append(event)
    for n, stretch in enumerate(stretches):
        for start in range(0, len(stretch), len(round_)):
            part = stretch[start:start + len(round_)]
            check(part == round_[:len(part)] and (part == round_ or start + len(part) == len(stretch)),
                  "stretch %d, round at %d: %r" % (n, start, part))
    down = set()
    for kind, name, state in stretches[-1]:
        (down.add if state == "pressed" else down.discard)((kind, name))
    check(not down, "held after the stop: %r" % down)
    print("wlroots: the native game got %d events in %d focus stretches, Notes no character" %
          (len(events), len(stretches)))
    s.end(game_process)


def main():
    binary, keyboard_tool, user = sys.argv[1:4]
    s = SwaySession(os.path.abspath(binary), user, os.path.abspath(keyboard_tool))
    ok = False
    try:
        s.start_sway()
        keyboard = s.virtual_keyboard()
        test_doctor(s)
        test_xwayland_path(s, keyboard)
        test_wlroots_path(s)
        test_own_keys_through_xwayland(s, keyboard)
        ok = True
    except Failure as failure:
        print("FAIL:", failure, file=sys.stderr)
        for name in ("quorvik.log", "game.log", "notes.log", "native-game.log",
                     "native-notes.log", "sway.log"):
            path = os.path.join(s.scratch, name)
            if os.path.exists(path):
                with open(path, encoding="utf-8", errors="replace") as f:
                    print("--- %s (tail)\n%s" % (name, "".join(f.readlines()[-25:])),
                          file=sys.stderr)
    finally:
        s.close()
        if ok or not os.environ.get("QUORVIK_E2E_KEEP"):
            s.remove()
        else:
            print("kept:", s.scratch, file=sys.stderr)
    if ok:
        print("Quorvik under sway end to end: ok")
    return 0 if ok else 1


if __name__ == "__main__":
    sys.exit(main())
