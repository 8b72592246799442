#!/usr/bin/env python3
"""The focus check under Wine, measured from outside (run by
bench/wine_focus_bench.sh): a run goes on in the game window while the focus
moves SWITCHES times to another window and back, as a player would move it
(xdotool, through the window manager). For every switch it tells apart:
  - when the X server had moved the focus (xdotool windowactivate --sync
    returned) and when Wine's foreground followed (the other window logged
    WM_SETFOCUS): how much later Wine reports the change;
  - the cycle's keys that still reached the game after the X server had
    moved the focus (sent while Wine still said the game was in front);
  - the cycle's keys that reached the other window (sent after Wine had
    reported the change, or in the instant between the program's last look
    and its send): each with its time after the other window's WM_SETFOCUS.
Prints figures; asserts nothing."""

import os
import statistics
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests",
                                "wine_e2e"))
import wine_e2e as e2e  # noqa: E402

SWITCHES = int(os.environ.get("SWITCHES", "50"))
DELAY_MS = int(os.environ.get("DELAY_MS", "40"))  # the cycle's delay: shorter sends more often


def percentile(values, q):
    ordered = sorted(values)
    return ordered[min(len(ordered) - 1, int(q * len(ordered)))] if ordered else float("nan")


def ms(values):
    if not values:
        return "none"
    return (f"min {min(values) * 1000:.1f} ms, median {statistics.median(values) * 1000:.1f} ms, p90 "
            f"{percentile(values, 0.9) * 1000:.1f} ms, max {max(values) * 1000:.1f} ms")


def keydowns(game, start, end=float("inf")):
    return [t for t, m, c, _ in game.events()
            if m == "keydown" and c in (e2e.VK["1"], e2e.VK["2"], e2e.VK["SPACE"])
            and start <= t < end]


def main():
    e2e.setUpModule()
    e2e.write_settings(**dict(e2e.PLAIN, delay_ms=DELAY_MS))
    quorvik = e2e.Quorvik(dump=False)
    game = e2e.GameWindow(e2e.GAME_TITLE, "game.log")
    other = e2e.GameWindow(e2e.OTHER_TITLE, "other.log")
    try:
        game.activate()
        e2e.xdo("key", "F6")
        e2e.wait_for("cycle keys in the game", lambda: e2e.cycle_keys(game) >= 5)
        wine_late, after_x, in_other, other_delays, switches_with_strays = [], [], 0, [], 0
        for _ in range(SWITCHES):
            e2e.wait_for("keys in the game", lambda: len(keydowns(game, game.clock() - 0.2)) >= 2)
            before = game.clock()
            e2e.xdo("windowactivate", "--sync", e2e.windows_named(e2e.OTHER_TITLE)[0], check=False)
            x_moved = game.clock()
            wine_moved = e2e.wait_for("Wine's WM_SETFOCUS in the other window", lambda: next(
                (t for t, m, c, _ in other.events() if m == "focus" and c == 1 and t >= before),
                None))
            wine_late.append(wine_moved - x_moved)
            # The keys of the next half second tell where the cycle went.
            e2e.wait_for("half a second", lambda: game.clock() > wine_moved + 0.5)
            after_x.append(len(keydowns(game, x_moved)))
            strays = keydowns(other, before)
            if strays:
                switches_with_strays += 1
                in_other += len(strays)
                other_delays += [t - wine_moved for t in strays]
            game.activate()
        e2e.xdo("key", "F6")
        e2e.wait_all_released(game)
        print(f"{SWITCHES} switches from the game to another window, the cycle at {DELAY_MS} ms:")
        print(f"  Wine's WM_SETFOCUS after the X server's focus change: {ms(wine_late)}"
              f" (negative: before xdotool saw it)")
        print(f"  cycle keys in the game after the X server had moved the focus: "
              f"{sum(after_x)} in {sum(1 for n in after_x if n)} switches, at most {max(after_x)}")
        print(f"  cycle keys in the other window: {in_other} in {switches_with_strays} switches"
              + (f", after its WM_SETFOCUS: {ms(other_delays)}" if other_delays else ""))
    finally:
        other.close()
        game.close()
        quorvik.kill()


if __name__ == "__main__":
    main()
