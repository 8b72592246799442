#!/usr/bin/env python3
"""quorvik.exe end to end under Wine, driven only from outside.

The program is the one a Windows user gets: unpacked from the release zip.
It is driven the way a user drives it: X key and button events (xdotool,
XTest) into the focused window, clicks on its own buttons, and read through
what it leaves behind: the keys that reach the "game" (game_window.exe, which
logs every key and button message with its time), the settings file, the
registry. The window's widgets are found through the QUORVIK_UI_DUMP file,
which lists what is on screen with its rectangle.

Run by scripts/stages/40-wine-e2e.sh, which prepares Xvfb, a window manager
and a fresh Wine prefix, and exports:
  QUORVIK_ZIP   the release zip        GAME_EXE   game_window.exe
  WINE          the wine64 loader      E2E_WORK   a scratch folder (under /tmp)
  WINEPREFIX, DISPLAY
"""

import glob
import json
import os
import shutil
import statistics
import subprocess
import sys
import time
import unittest
import zipfile

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "app"))
import sound_cues_e2e as sound  # noqa: E402

WINE = os.environ.get("WINE", "wine64")
WORK = os.environ.get("E2E_WORK", "/tmp/quorvik-e2e")
GAME_TITLE = "Quorvik Test Game"
OTHER_TITLE = "Some Other Window"
VK = {"F6": 0x75, "F7": 0x76, "F8": 0x77, "F9": 0x78, "1": 0x31, "2": 0x32, "SPACE": 0x20,
      "RETURN": 0x0D, "ESCAPE": 0x1B}


def wait_for(what, condition, timeout=20.0, interval=0.05, detail=None):
    """Polls `condition` until it answers something true; fails with `what`
    (and what `detail` says of the state then)."""
    deadline = time.monotonic() + timeout
    while True:
        value = condition()
        if value:
            return value
        if time.monotonic() > deadline:
            extra = f": {detail()}" if detail else ""
            raise AssertionError(f"timed out after {timeout:.0f} s waiting for {what}{extra}")
        time.sleep(interval)


def wait_all_released(game):
    """No key or button left down anywhere on the desktop."""
    wait_for("every key and button released", lambda: not held_now(game), timeout=5,
             detail=lambda: f"still down: {sorted(held_now(game))}")


def xdo(*args, check=True):
    result = subprocess.run(["xdotool", *args], capture_output=True, text=True, timeout=30)
    if check and result.returncode != 0:
        raise AssertionError(f"xdotool {' '.join(args)} failed: {result.stderr.strip()}")
    return result.stdout.strip()


def windows_named(title):
    out = xdo("search", "--onlyvisible", "--name", f"^{title}$", check=False)
    return [w for w in out.split() if w]


def active_window_name():
    return xdo("getactivewindow", "getwindowname", check=False)


def wine_path(unix_path):
    return "Z:" + os.path.abspath(unix_path).replace("/", "\\")


def wine(*args, timeout=60):
    return subprocess.run([WINE, *args], capture_output=True, text=True, timeout=timeout)


def appdata_dir():
    found = glob.glob(os.path.join(os.environ["WINEPREFIX"], "drive_c/users/*/AppData/Roaming"))
    if not found:
        raise AssertionError("the Wine prefix has no AppData\\Roaming folder")
    return found[0]


def settings_file():
    return os.path.join(appdata_dir(), "Quorvik", "config.json")


class GameWindow:
    """game_window.exe with a title, logging to a file of its own."""

    def __init__(self, title, log_name, readers=False):
        """readers: the game also reads Raw Input, DirectInput 8 and a
        GetAsyncKeyState poll at 60 Hz, and logs what each way sees."""
        self.title = title
        self.log = os.path.join(WORK, log_name)
        if os.path.exists(self.log):
            os.remove(self.log)
        self.process = subprocess.Popen(
            [WINE, os.environ["GAME_EXE"], title, wine_path(self.log)]
            + (["--readers"] if readers else []),
            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        wait_for(f"the window '{title}'", lambda: windows_named(title))
        ready = wait_for("the game's first log line", lambda: [
            e for e in self.events() if e[1] == "ready"])[0]
        # Wine's QueryPerformanceCounter runs on the same monotonic clock as
        # ours; the offset only absorbs the difference of their origins.
        self.offset = time.monotonic() - ready[0]

    def events(self):
        """[(seconds, message, code, repeat)] of everything logged so far."""
        if not os.path.exists(self.log):
            return []
        out = []
        with open(self.log, encoding="ascii", errors="replace") as f:
            for line in f:
                parts = line.split()
                if len(parts) == 4:
                    out.append((int(parts[0]) / 1e6, parts[1], int(parts[2]), int(parts[3])))
        return out

    def count(self, message, code=None, since=0.0):
        return sum(1 for t, m, c, _ in self.events()
                   if m == message and (code is None or c == code) and t >= since)

    def clock(self):
        """Now, on the game's clock: to mark a point in its log."""
        return time.monotonic() - self.offset

    def last(self, match):
        """The time of the last logged event that `match` accepts, or 0."""
        times = [e[0] for e in self.events() if match(e)]
        return times[-1] if times else 0.0

    def assert_ends_after(self, what, match, released_at, limit=1.0):
        """Waits until events that `match` accepts have stopped coming (0.5 s
        of quiet), then checks that the last came at most `limit` s after
        `released_at`: generous for a loaded machine, yet a repetition that
        does not end fails it."""
        wait_for(f"{what} to end", lambda: self.clock() - self.last(match) > 0.5, timeout=10)
        late = self.last(match) - released_at
        if late > limit:
            raise AssertionError(f"{what} went on {late:.2f} s after the release")

    def activate(self, pointer=True):
        """pointer=False leaves the pointer where it is (a run that puts it
        on click points is going on)."""
        window = windows_named(self.title)[0]
        xdo("windowactivate", "--sync", window, check=False)
        wait_for(f"'{self.title}' to be the active window",
                 lambda: active_window_name() == self.title)
        # Clicks go to where the pointer is: over this window.
        if pointer:
            xdo("mousemove", "--window", window, "300", "240")

    def close(self):
        if self.process.poll() is None:
            self.process.terminate()
            try:
                self.process.wait(timeout=10)
            except subprocess.TimeoutExpired:
                self.process.kill()


class Quorvik:
    """quorvik.exe from the unpacked zip."""

    exe = None  # set by setUpModule

    def __init__(self, dump=True, command=None, env_extra=None):
        """dump=False: without the UI dump (for measurements); no widget can
        then be found or clicked. command: how to start it, when not as the
        unpacked exe (a list of arguments to the Wine loader). env_extra: more
        environment variables (the program's switches for tests)."""
        self.dump = os.path.join(WORK, "ui.json")
        if os.path.exists(self.dump):
            os.remove(self.dump)
        env = dict(os.environ, **(env_extra or {}))
        if dump:
            env["QUORVIK_UI_DUMP"] = wine_path(self.dump)
        # What Wine and the program print, kept for a start that fails.
        self.log = os.path.join(WORK, f"quorvik-{time.monotonic_ns()}.log")
        with open(self.log, "wb") as log:
            self.process = subprocess.Popen([WINE, *(command or [Quorvik.exe])], env=env,
                                            stdout=log, stderr=subprocess.STDOUT)
        wait_for("the Quorvik window", lambda: windows_named("Quorvik") and (self.items() or not dump),
                 timeout=60, detail=self._start_state)
        if not dump:
            return
        # The whole window on screen, every card in view, as on a big monitor.
        xdo("windowmove", windows_named("Quorvik")[0], "0", "0")
        xdo("windowsize", windows_named("Quorvik")[0], "1280", "1000")
        wait_for("the window laid out at full size", lambda: self.window_rect()["h"] >= 900)

    def _start_state(self):
        """What a start that shows no window left to see."""
        visible = [xdo("getwindowname", w, check=False)
                   for w in xdo("search", "--onlyvisible", "--name", ".", check=False).split()]
        wine_processes = subprocess.run(["pgrep", "-af", r"\.exe"], capture_output=True,
                                        text=True).stdout.strip().splitlines()
        try:
            with open(self.log, encoding="utf-8", errors="replace") as f:
                output = f.read()[-2000:]
        except OSError as e:
            output = f"(no output: {e})"
        return (f"loader {'running' if self.process.poll() is None else 'ended'}, "
                f"UI dump {'written' if os.path.exists(self.dump) else 'not written'}, "
                f"visible windows {visible}, Windows processes {wine_processes}, "
                f"output:\n{output}")

    def window_rect(self):
        for item in self.items():
            if item["kind"] == "window" and item["text"] == "Quorvik":
                return item
        return {"x": 0, "y": 0, "w": 0, "h": 0}

    def items(self):
        try:
            with open(self.dump, encoding="utf-8") as f:
                return json.load(f)["items"]
        except (OSError, ValueError, KeyError):
            return []

    def find(self, kind, text):
        for item in self.items():
            if item["kind"] == kind and item["text"] == text:
                return item
        return None

    def texts(self, kind="label"):
        return [item["text"] for item in self.items() if item["kind"] == kind]

    def click_item(self, item):
        """Clicks the middle of an item of the dump, where it is on screen."""
        xdo("mousemove", str(item["x"] + item["w"] // 2), str(item["y"] + item["h"] // 2))
        xdo("click", "1")

    def click(self, kind, text):
        """Clicks a widget of the main window, brought to the front first;
        one below the window's bottom edge is scrolled into view with the
        mouse wheel first, as a player would."""
        window = windows_named("Quorvik")[0]
        xdo("windowactivate", "--sync", window, check=False)
        for _ in range(40):
            item = wait_for(f"{kind} '{text}' on screen", lambda: self.find(kind, text))
            window_rect = self.window_rect()
            x, y = item["x"] + item["w"] // 2, item["y"] + item["h"] // 2
            inside_x = window_rect["x"] <= x < window_rect["x"] + window_rect["w"]
            below = y >= window_rect["y"] + window_rect["h"]
            if inside_x and window_rect["y"] <= y and not below:
                break
            if not inside_x or not below:
                raise AssertionError(f"{kind} '{text}' lies outside the window: {item}")
            # Over the item's own column, just above the window's bottom edge.
            xdo("mousemove", str(x), str(window_rect["y"] + window_rect["h"] - 12))
            xdo("click", "5")  # the wheel, one step down
            time.sleep(0.1)  # the next dump shows the scrolled layout
        else:
            raise AssertionError(f"{kind} '{text}' could not be scrolled into the window")
        xdo("mousemove", str(x), str(y))
        xdo("click", "1")

    def status(self):
        return " | ".join(t for t in self.texts() if "ENABLED" in t or "DISABLED" in t
                          or "PAUSED" in t or "Paused" in t)

    def is_running(self):
        return self.process.poll() is None

    def close_by_taskkill(self):
        """WM_CLOSE, as `taskkill` without /F sends it."""
        wine("taskkill", "/IM", "quorvik.exe")
        self.wait_exit()

    def wait_exit(self, timeout=30):
        try:
            self.process.wait(timeout=timeout)
        except subprocess.TimeoutExpired:
            raise AssertionError("quorvik.exe did not end") from None

    def kill(self):
        if self.process.poll() is None:
            wine("taskkill", "/F", "/IM", "quorvik.exe")
            try:
                self.process.wait(timeout=10)
            except subprocess.TimeoutExpired:
                self.process.kill()


def write_settings(**fields):
    """A settings file whose current record (and Default profile) has `fields`."""
    with open(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "fixtures", "config", "first_run.json"),
              encoding="utf-8") as f:
        document = json.load(f)
    document["current_config"].update(fields)
    for profile in document["profiles"]:
        if profile["name"] == document["active_profile"]:
            profile["config"].update(fields)
    os.makedirs(os.path.dirname(settings_file()), exist_ok=True)
    with open(settings_file(), "w", encoding="utf-8") as f:
        json.dump(document, f, indent=2)


# Every key slot and toggle setting of the runs below: keys 1 and 2, Space and
# a left click, 40 ms apart, no humanized timing, the test game as target.
PLAIN = dict(key_slots=[{"key": "1", "delay_ms": None}, {"key": "2", "delay_ms": None}],
             spam_spacebar=True, spam_left_click=True, spam_right_click=False, delay_ms=40,
             humanize_timing=False, target_windows=[GAME_TITLE], pause_on_focus_loss=True)


def held_now(game):
    """Keys and buttons down system-wide, by the game's last look, but for the
    hotkeys the test holds itself."""
    held = set()
    for _, message, code, down in game.events():
        if message == "held":
            (held.add if down else held.discard)(code)
    return held - {VK["F6"], VK["F7"], VK["F8"], VK["F9"]}


# How long after another window took the focus a key of ours may still
# reach it: one that the program sent right after its last look at the
# window in front (see test_04).
STRAY_KEY_WINDOW_S = 0.010


def IS_CYCLE_KEY(event):
    return event[1] == "keydown" and event[2] in (VK["1"], VK["2"], VK["SPACE"])


def key_balance(game, since=0.0):
    """{vk: downs - ups} for every key but the hotkeys the test pressed itself."""
    balance = {}
    for t, message, code, _ in game.events():
        if t < since or code in (VK["F6"], VK["F7"], VK["F8"], VK["F9"]):
            continue
        if message == "keydown":
            balance[code] = balance.get(code, 0) + 1
        elif message == "keyup":
            balance[code] = balance.get(code, 0) - 1
    return {k: v for k, v in balance.items() if v}


def cycle_keys(game, since=0.0):
    return game.count("keydown", VK["1"], since) + game.count("keydown", VK["2"], since)


def setUpModule():
    os.makedirs(WORK, exist_ok=True)
    unpacked = os.path.join(WORK, "unpacked")
    shutil.rmtree(unpacked, ignore_errors=True)
    with zipfile.ZipFile(os.environ["QUORVIK_ZIP"]) as archive:
        archive.extractall(unpacked)
    Quorvik.exe = os.path.join(unpacked, "Quorvik", "quorvik.exe")


class WindowsProgram(unittest.TestCase):
    """In name order: the first start must find no settings."""

    def setUp(self):
        self.started = []

    def tearDown(self):
        for thing in reversed(self.started):
            if isinstance(thing, Quorvik):
                thing.kill()
            else:
                thing.close()
        subprocess.run(["xdotool", "keyup", "F6", "F7", "F8", "F9"], capture_output=True)

    def start_quorvik(self, **env_extra):
        quorvik = Quorvik(env_extra=env_extra)
        self.started.append(quorvik)
        return quorvik

    def start_game(self, title=GAME_TITLE, log_name="game.log", readers=False):
        game = GameWindow(title, log_name, readers)
        self.started.append(game)
        return game

    def test_01_first_start_writes_the_built_in_profiles_to_appdata(self):
        self.assertFalse(os.path.exists(settings_file()))
        quorvik = self.start_quorvik()
        self.assertIn("▶  Start Spam", quorvik.texts("button"))
        quorvik.close_by_taskkill()
        with open(settings_file(), encoding="utf-8") as f:
            document = json.load(f)
        names = [p["name"] for p in document["profiles"]]
        self.assertIn("Default", names)
        self.assertGreaterEqual(len(names), 3, names)
        # A packaged run: nothing is written beside the program.
        self.assertFalse(os.path.exists(os.path.join(os.path.dirname(Quorvik.exe),
                                                     "config.json")))

    def test_02_f6_starts_and_stops_the_cycle_in_the_game_and_releases_every_key(self):
        write_settings(**PLAIN)
        quorvik = self.start_quorvik()
        game = self.start_game()
        game.activate()
        xdo("key", "F6")
        wait_for("20 cycle keys in the game", lambda: cycle_keys(game) >= 20)
        wait_for("a Space and a left click", lambda: game.count("keydown", VK["SPACE"]) >= 2
                 and game.count("lbuttondown") >= 2)
        stopped_at = game.clock()
        xdo("key", "F6")
        game.assert_ends_after("the cycle", IS_CYCLE_KEY, stopped_at)
        wait_all_released(game)
        self.assertEqual(key_balance(game), {}, "the game saw downs without their ups")
        self.assertEqual(game.count("lbuttondown"), game.count("lbuttonup"))
        # The cycle's actions come 40 ms apart.
        downs = [t for t, m, c, _ in game.events()
                 if (m == "keydown" and c in (VK["1"], VK["2"], VK["SPACE"]))
                 or m == "lbuttondown"]
        gaps = [b - a for a, b in zip(downs, downs[1:])]
        median_ms = statistics.median(gaps) * 1000
        self.assertTrue(30 <= median_ms <= 60, f"median gap {median_ms:.1f} ms")
        self.assertIn("DISABLED", quorvik.status())

    def test_03_holding_f6_toggles_exactly_once(self):
        write_settings(**PLAIN)
        self.start_quorvik()
        game = self.start_game()
        game.activate()
        xdo("keydown", "F6")
        # The held key repeats in the game too: wait for some of its repeats.
        wait_for("F6 auto-repeat", lambda: game.count("keydown", VK["F6"]) >= 5, timeout=10)
        xdo("keyup", "F6")
        released_at = game.clock()
        # Still running well after the release: it toggled once, to on.
        wait_for("keys after the release",
                 lambda: cycle_keys(game, since=released_at + 0.8) >= 5, timeout=10)
        xdo("key", "F6")
        wait_all_released(game)

    def test_04_repetition_pauses_while_another_window_has_the_focus(self):
        write_settings(**PLAIN)
        quorvik = self.start_quorvik()
        game = self.start_game()
        other = self.start_game(OTHER_TITLE, "other.log")
        game.activate()
        xdo("key", "F6")
        wait_for("cycle keys in the game", lambda: cycle_keys(game) >= 5)
        left_at = game.clock()
        other.activate()
        wait_for("the pause on the status card", lambda: "PAUSED" in quorvik.status().upper())
        game.assert_ends_after("the cycle", IS_CYCLE_KEY, left_at)
        # The program looks at the window in front right before every press,
        # but no system sends only to one window: a press handed over in the
        # instant after that look follows the focus. At most one such key,
        # right after the other window took the focus (under two busy
        # processes such keys came 0.4-2.8 ms after it); a later one went
        # to a window that the program could know was not a target.
        focus_in = next(t for t, m, c, _ in other.events()
                        if m == "focus" and c == 1 and t >= left_at)
        strays = [t - focus_in for t, m, c, _ in other.events()
                  if m == "keydown" and c in (VK["1"], VK["2"], VK["SPACE"])]
        self.assertLessEqual(len(strays), 1, "keys went to a window that is not a target")
        self.assertTrue(all(0 <= s < STRAY_KEY_WINDOW_S for s in strays),
                        f"a key reached a window that is not a target {strays[0]:.3f} s after "
                        "it took the focus" if strays else "")
        game.activate()
        resumed_at = game.clock()
        wait_for("keys again after the game came back",
                 lambda: cycle_keys(game, since=resumed_at) >= 5)
        xdo("key", "F6")
        wait_all_released(game)

    def test_05_hold_bindings_repeat_while_held(self):
        write_settings(**PLAIN, hold_key_name="F7", hold_key_enabled=True,
                       focus_hold_key_name="F8", focus_hold_enabled=True,
                       right_click_hold_key_name="F9", right_click_hold_enabled=True)
        self.start_quorvik()
        game = self.start_game()
        game.activate()

        # Hold key: the whole cycle while F7 is down.
        xdo("keydown", "F7")
        wait_for("the cycle while F7 is held", lambda: cycle_keys(game) >= 6)
        released_at = game.clock()
        xdo("keyup", "F7")
        game.assert_ends_after("the cycle", IS_CYCLE_KEY, released_at)
        wait_all_released(game)

        # Focus hold: F8 itself, over and over, while F8 is held; its own
        # presses (key ups among them) do not end the hold.
        start = game.clock()
        xdo("keydown", "F8")
        wait_for("repeated F8 presses", lambda: game.count("keyup", VK["F8"], since=start) >= 8)
        released_at = game.clock()
        xdo("keyup", "F8")
        game.assert_ends_after("the F8 presses", lambda e: e[1] == "keydown" and e[2] == VK["F8"],
                               released_at)
        self.assertEqual(game.count("keydown", VK["1"], since=start), 0,
                         "focus hold pressed the cycle's keys")

        # Right-click hold: right clicks while F9 is held.
        start = game.clock()
        xdo("keydown", "F9")
        wait_for("right clicks while F9 is held",
                 lambda: game.count("rbuttondown", since=start) >= 5)
        released_at = game.clock()
        xdo("keyup", "F9")
        game.assert_ends_after("the right clicks", lambda e: e[1] == "rbuttondown", released_at)
        self.assertEqual(game.count("rbuttondown"), game.count("rbuttonup"))

    def test_06_start_with_windows_writes_and_removes_the_run_value(self):
        write_settings(**PLAIN)
        quorvik = self.start_quorvik()
        key = r"HKCU\Software\Microsoft\Windows\CurrentVersion\Run"

        def run_value():
            result = wine("reg", "query", key, "/v", "Quorvik")
            return result.stdout if result.returncode == 0 and "Quorvik" in result.stdout else ""

        self.assertEqual(run_value(), "")
        checkbox = wait_for("the start-at-logon check box",
                            lambda: quorvik.find("button", "Start with Windows"))
        self.assertTrue(checkbox["enabled"], "a packaged run may register itself")
        quorvik.click("button", "Start with Windows")
        value = wait_for("the Run value", run_value)
        exe_name = "quorvik.exe"
        line = next(l for l in value.splitlines() if "Quorvik" in l and "REG_SZ" in l)
        data = line.split("REG_SZ", 1)[1].strip()
        self.assertTrue(data.startswith('"') and data.endswith(f'{exe_name}"'), data)
        quorvik.click("button", "Start with Windows")
        wait_for("the Run value removed", lambda: not run_value())

    def test_07_every_way_of_closing_saves_and_releases_the_keys(self):
        for how in ("close button", "taskkill", "tray quit"):
            with self.subTest(how=how):
                write_settings(**PLAIN)
                before = os.path.getmtime(settings_file())
                time.sleep(1.1)  # a new modification time can be told apart
                quorvik = self.start_quorvik()
                game = self.start_game()
                game.activate()
                xdo("key", "F6")
                wait_for("cycle keys", lambda: cycle_keys(game) >= 4)
                if how == "close button":
                    # The title bar's close button: the window manager asks
                    # the window to close (WM_CLOSE), the game keeps the focus.
                    subprocess.run(["wmctrl", "-i", "-c", windows_named("Quorvik")[0]],
                                   check=True, timeout=30)
                    quorvik.wait_exit()
                elif how == "taskkill":
                    quorvik.close_by_taskkill()
                else:
                    quorvik.click("button", "📥  Minimize to Tray")
                    wait_for("the window hidden", lambda: not windows_named("Quorvik"))
                    # Without a tray on the X desktop, Wine shows the icons in
                    # a window of its own; the menu opens on a right click.
                    tray = wait_for("the notification area",
                                    lambda: windows_named("Wine System Tray"))[0]
                    xdo("mousemove", "--window", tray, "10", "10")
                    xdo("click", "3")
                    quorvik.click_item(wait_for("the tray menu's Quit",
                                                lambda: quorvik.find("menu_item", "Quit")))
                    quorvik.wait_exit()
                wait_all_released(game)
                self.assertGreater(os.path.getmtime(settings_file()), before,
                                   "the settings were not written at the close")
                with open(settings_file(), encoding="utf-8") as f:
                    json.load(f)
                game.close()

    def test_08_a_second_start_brings_the_first_window_to_the_front(self):
        write_settings(**PLAIN)
        first = self.start_quorvik()
        game = self.start_game()
        game.activate()
        second = subprocess.run([WINE, Quorvik.exe], capture_output=True, timeout=60)
        self.assertEqual(second.returncode, 0)
        # Windows' own idea of the foreground: the window manager under Wine
        # may keep its X focus where it was.
        wait_for("the first window active",
                 lambda: any(i["kind"] == "window" and i["text"] == "Quorvik" and i.get("active")
                             for i in first.items()))
        wait_for("the game to lose the focus", lambda: game.events()[-1][1:3] == ("focus", 0))
        self.assertTrue(first.is_running())
        self.assertEqual(len(windows_named("Quorvik")), 1)

    def test_09_the_command_line_controls_the_running_program(self):
        write_settings(**PLAIN)
        self.start_quorvik()

        def cli(*args):
            return subprocess.run([WINE, Quorvik.exe, *args], capture_output=True, text=True,
                                  timeout=60)

        def status():
            done = cli("--status", "--json")
            self.assertEqual(done.returncode, 0, done.stderr)
            return json.loads(done.stdout)

        self.assertEqual(status()["state"], "stopped")
        toggled = cli("--toggle")
        self.assertEqual(toggled.returncode, 0, toggled.stderr)
        # No game window is open: the run pauses for the focus.
        paused = wait_for("the run to pause",
                          lambda: (lambda s: s if s["state"] == "paused" else None)(status()))
        self.assertEqual(paused["pause_reason"], "focus")
        unknown = cli("--profile", "No Such Profile")
        self.assertEqual(unknown.returncode, 2)
        self.assertIn("No Such Profile", unknown.stderr)
        self.assertEqual(cli("--toggle").returncode, 0)
        self.assertEqual(status()["state"], "stopped")

    def test_10_f6_toggles_again_soon_after_the_system_removed_the_hook(self):
        write_settings(**PLAIN)
        # The hooks remove themselves after F6's down and up, as Windows
        # removes a hook that kept it waiting.
        quorvik = self.start_quorvik(QUORVIK_TEST_HOOK_DROP_AFTER="2")
        game = self.start_game()
        game.activate()
        xdo("key", "F6")
        wait_for("cycle keys in the game", lambda: cycle_keys(game) >= 5)
        # F6 now reaches no hook. The program notices that the system saw
        # input its hook did not, and installs the hooks again; the player
        # presses F6 again until it takes, as a player would.
        first_try = time.monotonic()
        while "DISABLED" not in quorvik.status() and time.monotonic() - first_try < 5:
            xdo("key", "F6")
            try:
                wait_for("the stop", lambda: "DISABLED" in quorvik.status(), timeout=0.4)
            except AssertionError:
                pass
        took = time.monotonic() - first_try
        print(f"\n  F6 toggled again {took:.2f} s after the first press that no hook saw")
        self.assertLess(took, 2.0, "F6 did not toggle within 2 s of the hook's removal")
        wait_all_released(game)
        self.assertEqual(key_balance(game), {}, "the game saw downs without their ups")
        # And it goes on working.
        xdo("key", "F6")
        wait_for("the cycle again", lambda: "ENABLED" in quorvik.status().replace("DISABLED", ""))
        xdo("key", "F6")
        wait_for("the stop", lambda: "DISABLED" in quorvik.status())
        wait_all_released(game)

    def test_11_a_hold_whose_release_no_hook_saw_ends_after_the_reinstall(self):
        write_settings(**PLAIN, hold_key_name="F7", hold_key_enabled=True)
        # The hooks remove themselves right after F7's down: its up is lost.
        self.start_quorvik(QUORVIK_TEST_HOOK_DROP_AFTER="1")
        game = self.start_game()
        game.activate()
        xdo("keydown", "F7")
        wait_for("the hold's cycle", lambda: cycle_keys(game) >= 1, timeout=10)
        xdo("keyup", "F7")  # before the X server's auto-repeat starts
        released_at = game.clock()
        game.assert_ends_after("the hold's cycle", IS_CYCLE_KEY, released_at, limit=2.0)
        wait_all_released(game)
        self.assertEqual(key_balance(game), {}, "the game saw downs without their ups")

    def test_12_restart_as_administrator_hands_over_to_a_new_instance(self):
        write_settings(**PLAIN)
        # Wine runs every process elevated: the test switch makes the probe
        # say that the game in front ignores our input.
        quorvik = self.start_quorvik(QUORVIK_TEST_INPUT_BLOCKED="1")
        cli = lambda *args: subprocess.run([WINE, Quorvik.exe, *args], capture_output=True,
                                           text=True, timeout=60)
        self.assertEqual(cli("--profile", "Fast Gaming").returncode, 0)
        self.assertEqual(cli("--toggle").returncode, 0)
        quorvik.click("button", "Restart as Administrator")
        quorvik.wait_exit()
        # The new instance (started by the old one, so not ours to wait on).
        status = wait_for("the new instance to answer", lambda: (
            lambda done: json.loads(done.stdout) if done.returncode == 0 else None)(
                cli("--status", "--json")), timeout=60)
        self.assertEqual(status["profile"], "Fast Gaming", "the settings were not carried over")
        self.assertEqual(status["state"], "stopped")
        self.assertIs(status["input_blocked"], True)
        with open(settings_file(), encoding="utf-8") as f:
            self.assertEqual(json.load(f)["active_profile"], "Fast Gaming")
        self.assertEqual(cli("--quit").returncode, 0)

    def test_13_raw_input_directinput_and_a_key_state_poll_see_every_press(self):
        write_settings(**dict(PLAIN, spam_right_click=True, delay_ms=60, press_length_ms=33))
        self.start_quorvik()
        game = self.start_game(readers=True)
        readers = {m: c for _, m, c, _ in game.events() if m.startswith("reader_")}
        self.assertEqual(readers, {"reader_rawinput": 1, "reader_directinput": 1})
        game.activate()
        # Wine 8 makes no WM_INPUT for mouse buttons at all, not even for a
        # click from the X server: if a real click shows none either, that
        # way cannot be judged here.
        xdo("click", "1")
        time.sleep(0.3)
        raw_buttons_readable = any(m.startswith("rawbutton_") for _, m, _, _ in game.events())
        start = game.clock()
        xdo("key", "F6")
        wait_for("25 presses of each key and button", lambda: min(
            game.count("keydown", VK["1"]), game.count("keydown", VK["SPACE"]),
            game.count("lbuttondown"), game.count("rbuttondown")) >= 25, timeout=30)
        xdo("key", "F6")
        wait_all_released(game)
        time.sleep(0.1)  # the last frame of the poll after the release
        events = [e for e in game.events() if e[0] >= start]
        # What was sent: the window's own messages. Per thing pressed, the
        # code each way must report: (window message, its code, raw, DirectInput, poll).
        table = {
            "key 1": (("keydown", VK["1"]), 0x02, 0x02, VK["1"]),
            "key 2": (("keydown", VK["2"]), 0x03, 0x03, VK["2"]),
            "Space": (("keydown", VK["SPACE"]), 0x39, 0x39, VK["SPACE"]),
            "left click": (("lbuttondown", 0), 1, 1, 0x01),
            "right click": (("rbuttondown", 0), 2, 2, 0x02),
        }
        failures = []
        for name, ((message, code), raw, di, poll) in table.items():
            sent = sum(1 for _, m, c, r in events if m == message and c == code and r == 0)
            is_button = message != "keydown"
            for way, word, expected in (("Raw Input", "rawbutton" if is_button else "rawkey", raw),
                                        ("DirectInput", "dibutton" if is_button else "dikey", di),
                                        ("GetAsyncKeyState", "pollkey", poll)):
                downs = sum(1 for _, m, c, _ in events if m == word + "_down" and c == expected)
                ups = sum(1 for _, m, c, _ in events if m == word + "_up" and c == expected)
                print(f"\n  {name:11} {way:16} saw {downs}/{sent} presses, {ups} releases", end="")
                if is_button and way == "Raw Input" and not raw_buttons_readable:
                    print(" (Wine makes no raw mouse buttons: not judged)", end="")
                    continue
                if ups != downs:
                    failures.append(f"{way} saw {downs} presses but {ups} releases of {name}")
                # Wine's GetAsyncKeyState answers "up" from a cache for up to
                # 50 ms after it last asked its server, unless a keyboard
                # event came in between: a 33 ms click can fall inside that
                # window (the left click was seen 3, 8 and 22 times of 25 in
                # three runs). Windows reads the live state; here the buttons'
                # count is shown, not judged.
                if is_button and way == "GetAsyncKeyState":
                    print(" (Wine's cached button state: not judged)", end="")
                    continue
                if downs < 0.95 * sent:
                    failures.append(f"{way} saw {downs} of {sent} presses of {name}")
        print()
        # Scan codes: raw input names each key by its own, release included.
        scan_of = {VK["1"]: 0x02, VK["2"]: 0x03, VK["SPACE"]: 0x39}
        wrong = {(m, c, vk) for _, m, c, vk in events
                 if m.startswith("rawkey_") and vk in scan_of and c != scan_of[vk]}
        if wrong:
            failures.append(f"raw input scan codes not those of the key: {sorted(wrong)}")
        strays = {c for _, m, c, _ in events
                  if m.startswith("dikey_") and c not in (0x02, 0x03, 0x39, 0x40)}  # 0x40: F6
        if strays:
            failures.append(f"DirectInput saw keys that were not sent: {sorted(strays)}")
        self.assertEqual(failures, [])

    def test_14_a_chord_slot_holds_ctrl_around_its_key_by_scan_code(self):
        ctrl, one = 0x11, VK["1"]
        # Scan codes of set 1, as a game reading DirectInput or raw input sees them.
        scan_of = {ctrl: 0x1D, one: 0x02}
        write_settings(**dict(PLAIN, key_slots=[{"key": "ctrl+1", "delay_ms": None}],
                              spam_spacebar=False, spam_left_click=False, delay_ms=60,
                              press_length_ms=20))
        self.start_quorvik()
        game = self.start_game()
        game.activate()
        xdo("key", "F6")
        wait_for("three chords in the game", lambda: game.count("keyup", one) >= 3)
        stopped_at = game.clock()
        xdo("key", "F6")
        game.assert_ends_after("the chords", lambda e: e[1] == "keydown" and e[2] in scan_of,
                               stopped_at)
        wait_all_released(game)
        self.assertEqual(key_balance(game), {}, "the game saw downs without their ups")

        # Each key message is followed by its scan-code line.
        events = game.events()
        strokes = []
        for (_, message, code, _), after in zip(events, events[1:] + [None]):
            if message not in ("keydown", "keyup") or code not in scan_of:
                continue
            self.assertTrue(after and after[1] == "scan", f"{message} {code} without its scan code")
            strokes.append((message, code, after[2]))
        chord = [("keydown", ctrl), ("keydown", one), ("keyup", one), ("keyup", ctrl)]
        for message, code, scan in strokes:
            self.assertEqual(scan, scan_of[code], f"{message} {code}: scan code {scan:#x}")
        order = [(message, code) for message, code, _ in strokes]
        # The stop may cut the last chord short, but never reorders it: Ctrl
        # down alone, then up again.
        if order[-2:] == [("keydown", ctrl), ("keyup", ctrl)]:
            order = order[:-2]
        self.assertGreaterEqual(len(order), 3 * len(chord), order)
        self.assertEqual(order, chord * (len(order) // len(chord)), order)

    def test_15_the_chat_key_pauses_until_enter_or_escape_closes_the_chat(self):
        write_settings(**PLAIN, chat_key_enabled=True)
        quorvik = self.start_quorvik()
        game = self.start_game()
        game.activate()
        xdo("key", "F6")
        wait_for("cycle keys in the game", lambda: cycle_keys(game) >= 5)

        for closer in ("Return", "Escape"):
            opened_at = game.clock()
            xdo("key", "Return")
            wait_for("the chat pause on the status card",
                     lambda: "chat mode active" in quorvik.status(), detail=quorvik.status)
            game.assert_ends_after("the cycle", IS_CYCLE_KEY, opened_at)
            self.assertEqual(held_now(game), set(), "keys held through the chat")
            xdo("key", closer)
            closed_at = game.clock()
            wait_for(f"keys again after {closer} closed the chat",
                     lambda: cycle_keys(game, since=closed_at) >= 5)
        # Enter reached the game every time (it opened the chat twice and
        # closed it once): the hook only listens.
        self.assertEqual(game.count("keydown", VK["RETURN"]), 3)
        self.assertEqual(game.count("keydown", VK["ESCAPE"]), 1)
        xdo("key", "F6")
        wait_all_released(game)
        self.assertEqual(key_balance(game), {}, "the game saw downs without their ups")

    def test_16_a_profile_that_follows_its_game_loads_when_the_game_comes_to_the_front(self):
        write_settings(**PLAIN)
        with open(settings_file(), encoding="utf-8") as f:
            document = json.load(f)
        follower = dict(document["current_config"], key_slots=[{"key": "3", "delay_ms": None}],
                        spam_spacebar=False, spam_left_click=False)
        document["profiles"].append({"name": "Follower", "config": follower, "is_default": False,
                                     "load_with_game": True})
        with open(settings_file(), "w", encoding="utf-8") as f:
            json.dump(document, f, indent=2)

        def status():
            done = subprocess.run([WINE, Quorvik.exe, "--status", "--json"], capture_output=True,
                                  text=True, timeout=60)
            self.assertEqual(done.returncode, 0, done.stderr)
            return json.loads(done.stdout)

        self.start_quorvik()
        first = status()
        self.assertEqual((first["profile"], first["profile_source"]), ("Default", "user"))
        game = self.start_game()
        game.activate()
        loaded = wait_for("the game's profile", lambda: (
            lambda st: st if st["profile"] == "Follower" else None)(status()))
        self.assertEqual((loaded["profile_source"], loaded["state"]), ("game", "stopped"))
        # The profile loaded by its game is the one that runs.
        xdo("key", "F6")
        wait_for("the follower's key in the game", lambda: game.count("keydown", 0x33) >= 5)
        xdo("key", "F6")
        wait_all_released(game)
        self.assertEqual(cycle_keys(game), 0, "the Default profile's keys ran")

    def test_17_the_start_and_stop_cues_are_heard_through_the_sound_server(self):
        # As a player hears them: Wine's pulse driver plays into a private
        # sound server whose only sink is recorded.
        socket = os.path.join(WORK, "pulse.sock")
        pulse_env = sound.sound_server_env(os.environ, socket)
        with open(os.path.join(WORK, "pulseaudio.log"), "w") as log:
            server = subprocess.Popen(sound.sound_server_command(socket), env=pulse_env,
                                      stdout=log, stderr=log)
        self.addCleanup(lambda: (server.kill(), server.wait()))
        sound.wait_for_sound_server(pulse_env)

        write_settings(**dict(PLAIN, key_slots=[], spam_spacebar=False, spam_left_click=False))
        self.start_quorvik(PULSE_SERVER="unix:" + socket)
        game = self.start_game()
        game.activate()
        rec = sound.Recorder(pulse_env)
        self.addCleanup(rec.close)
        wait_for("the recording", lambda: rec.count() > sound.RATE // 10)
        for what, rising in (("start", True), ("stop", False)):
            mark = rec.count()
            before = time.monotonic()
            xdo("key", "F6")
            tones = wait_for(f"the {what} tone", lambda: sound.tones_from(rec, mark))
            delay = rec.time_of(tones[0][0]) - before
            tone = sound.describe(rec, tones[0])
            print(f"\n  {what}: {delay * 1000:.1f} ms after the xdotool call, {tone}",
                  end=" ", flush=True)
            self.assertEqual(len(tones), 1, f"the {what} cue came as {len(tones)} tones")
            # Bound by a second only: the tone must answer the key, but Wine's
            # driver and a loaded machine set the latency, not the program.
            self.assertLess(delay, 1.0, f"the {what} tone came late")
            sound.expect_sweep(tone, f"the {what} tone", rising)

    def test_18_click_points_land_on_their_fraction_of_the_client_area_at_96_and_144_dpi(self):
        points = [(0.25, 0.75), (0.8, 0.2), (0.5, 0.5)]
        slots = [{"key": "MOUSE_LEFT", "delay_ms": None, "at": {"x": x, "y": y}} for x, y in points]
        # Where the player puts the game: as it opened, moved, then resized.
        geometries = [None, ("windowmove", 340, 260), ("windowsize", 900, 620)]
        self.addCleanup(set_wine_dpi, 96)
        for dpi in (96, 144):
            with self.subTest(dpi=dpi):
                set_wine_dpi(dpi)
                write_settings(**dict(PLAIN, key_slots=slots, spam_spacebar=False,
                                      spam_left_click=False, delay_ms=30))
                # Without the UI dump, which waits for the window at its
                # 96-DPI size: nothing here is clicked in Quorvik.
                quorvik = Quorvik(dump=False)
                self.started.append(quorvik)
                game = self.start_game()
                told = next(((c, r) for _, m, c, r in game.events() if m == "dpi"), None)
                print(f"\n  Wine at {dpi} DPI; the game's window and the system say {told}",
                      end="", flush=True)
                try:
                    game.activate()
                    xdo("key", "F6")
                    for geometry in geometries:
                        if geometry:
                            mark = game.clock()
                            xdo(geometry[0], windows_named(GAME_TITLE)[0], *map(str, geometry[1:]))
                            wait_for(f"the game to hear of {geometry}", lambda: game.count(
                                "moved" if geometry[0] == "windowmove" else "client", since=mark))
                        # The clicks from here on: the window has settled.
                        since = wait_for_geometry_settled(game)
                        def enough_clicks():
                            # The window manager may hand the focus on after a
                            # move: the player clicks back into the game.
                            if game.last(lambda e: e[1] == "focus" and e[2] == 1) < game.last(
                                    lambda e: e[1] == "focus" and e[2] == 0):
                                game.activate(pointer=False)
                            found = clicks_with_client(game, since)
                            return found if len(found) >= 3 * len(points) else None

                        clicks = wait_for(
                            f"{3 * len(points)} clicks after {geometry or 'the start'}",
                            enough_clicks,
                            detail=lambda: f"{cli_status()}, the game's last lines "
                                           f"{game.events()[-6:]}")
                        misses, hit = judge_clicks(clicks, points)
                        self.assertEqual(misses, [], f"clicks off their point after {geometry}")
                        self.assertEqual(hit, set(points), "a point was never clicked")
                        print(f"\n    {geometry or 'as opened'}: {len(clicks)} clicks within 1 px "
                              f"in a {clicks[-1][2]}x{clicks[-1][3]} client area", end="", flush=True)
                    xdo("key", "F6")
                    wait_all_released(game)
                finally:
                    # Closed as a user closes it: after the Wine server's
                    # restart for the next DPI, a new process may carry the
                    # number of a killed instance that its lock still names.
                    quorvik.close_by_taskkill()
                    game.close()

    def test_19_moving_the_mouse_stops_the_run_but_quorviks_own_moves_do_not(self):
        slots = [{"key": "MOUSE_LEFT", "delay_ms": None, "at": {"x": 0.3, "y": 0.6}},
                 {"key": "MOUSE_LEFT", "delay_ms": None, "at": {"x": 0.7, "y": 0.3}},
                 {"key": "1", "delay_ms": None}]
        write_settings(**dict(PLAIN, key_slots=slots, spam_spacebar=False, spam_left_click=False,
                              delay_ms=40, stop_on_mouse_move_px=50))
        quorvik = self.start_quorvik()
        game = self.start_game()
        game.activate()
        xdo("key", "F6")
        # Quorvik moves the pointer between its two points, each move far
        # more than 50 px: the run goes on.
        wait_for("20 clicks on the points", lambda: game.count("click_at") >= 20)
        self.assertEqual(cli_status()["state"], "running", "Quorvik's own moves stopped the run")
        self.assertNotIn("Stopped: you moved the mouse", quorvik.texts())
        # The player takes the mouse and keeps moving it, to a place well
        # away from both points. Under Wine a player's motion reaches the
        # system through our own low-level hook, after our next move may
        # have put the pointer back: one motion event alone can go unseen.
        first_move = time.monotonic()
        window = windows_named(GAME_TITLE)[0]

        def player_moves():
            xdo("mousemove", "--window", window, "100", "420")
            return cli_status()["state"] == "stopped"

        wait_for("the run to stop", player_moves)
        stopped_at = game.clock()
        print(f"\n  stopped {time.monotonic() - first_move:.2f} s after the player began to "
              "move the mouse", end="", flush=True)
        wait_for("the reason on the status card",
                 lambda: "Stopped: you moved the mouse" in quorvik.texts(), detail=quorvik.texts)
        game.assert_ends_after("the clicks and keys",
                               lambda e: e[1] == "lbuttondown" or IS_CYCLE_KEY(e), stopped_at)
        wait_all_released(game)
        self.assertEqual(key_balance(game), {}, "the game saw downs without their ups")
        wait_for("every click's release in the game",
                 lambda: game.count("lbuttondown") == game.count("lbuttonup"), timeout=5)

    def test_20_a_german_session_shows_the_window_in_german_and_the_command_line_in_english(self):
        write_settings(**PLAIN)
        # Wine takes the user's languages from the Unix locale of the process.
        german = {"LANG": "de_DE.UTF-8", "LC_ALL": "de_DE.UTF-8"}
        quorvik = self.start_quorvik(**german)
        texts = set(quorvik.texts("label")) | set(quorvik.texts("button"))
        for text in ("▶  Spam starten", "📥  In den Infobereich", "Mit Windows starten",
                     "● INAKTIV"):
            self.assertIn(text, texts)
        self.assertNotIn("▶  Start Spam", texts)
        # The command line speaks to scripts: English in any language.
        done = subprocess.run([WINE, Quorvik.exe, "--status"], capture_output=True, text=True,
                              timeout=60, env=dict(os.environ, **german))
        self.assertEqual(done.returncode, 0, done.stderr)
        self.assertTrue(done.stdout.startswith("stopped, profile Default, keys 0, clicks 0"),
                        done.stdout)

    def test_21_a_recording_made_in_the_game_keeps_keys_chord_click_and_their_gaps(self):
        write_settings(**PLAIN)
        quorvik = self.start_quorvik()
        game = self.start_game()
        game.activate()
        window = windows_named(GAME_TITLE)[0]

        def cli(*args):
            return subprocess.run([WINE, Quorvik.exe, *args], capture_output=True, text=True,
                                  timeout=60)

        started = cli("--record")
        self.assertEqual(started.returncode, 0, started.stderr)
        wait_for("the recording to run", lambda: cli_status()["state"] == "recording")
        game.activate(pointer=False)
        mark = game.clock()
        # The player's input, with gaps of known length between the presses:
        # a key, a chord (Ctrl held around c), a click into the client area,
        # a keypad key, End (which shares its virtual key with keypad 1); then
        # the toggle key, which ends the recording.
        xdo("key", "q", "sleep", "0.30",
            "keydown", "ctrl", "key", "c", "keyup", "ctrl", "sleep", "0.20",
            "mousemove", "--window", window, "150", "120", "click", "1", "sleep", "0.25",
            "key", "KP_Add", "sleep", "0.15", "key", "End", "sleep", "0.15", "key", "F6")
        wait_for("the recording to end", lambda: cli_status()["state"] == "stopped")
        # The window's dump is written every 200 ms, so the one on disk may
        # still show the recording ("RECORDING", no state word) when the
        # command line already answers "stopped": wait for a later one.
        shown = wait_for("the status card after the recording", quorvik.status,
                         detail=lambda: f"labels {quorvik.texts()}")
        self.assertIn("DISABLED", shown, "the toggle key that ended it started a run")
        # The record reaches the settings file when the program ends.
        quorvik.close_by_taskkill()
        with open(settings_file(), encoding="utf-8") as f:
            kept = json.load(f)["current_config"]
        slots = kept["key_slots"]
        # Ctrl alone and the toggle key are no slots.
        self.assertEqual([slot["key"] for slot in slots],
                         ["q", "ctrl+c", "MOUSE_LEFT", "NUMPAD_ADD", "END"], slots)
        self.assertFalse(kept["spam_spacebar"] or kept["spam_left_click"], kept)

        # The same presses as the game received them, on its own clock.
        vk_c, vk_q, vk_add, vk_end = 0x43, 0x51, 0x6B, 0x23
        presses = [(t, m, c) for t, m, c, _ in game.events() if t >= mark and (
            (m == "keydown" and c in (vk_q, vk_c, vk_add, vk_end)) or m == "lbuttondown")]
        self.assertEqual([(m, c) for _, m, c in presses],
                         [("keydown", vk_q), ("keydown", vk_c), ("lbuttondown", 0),
                          ("keydown", vk_add), ("keydown", vk_end)], presses)
        # The recorded delays come from the hook's stamps of the presses;
        # the game's times are when its message loop took each message,
        # which may lag the press by a scheduling slice or two on a loaded
        # two-core machine: 30 ms either way. The gaps themselves are
        # 150-300 ms, so a delay measured from anything else fails.
        gaps = [round((b[0] - a[0]) * 1000) for a, b in zip(presses, presses[1:])]
        delays = [slot["delay_ms"] for slot in slots]
        for i, (gap, delay) in enumerate(zip(gaps, delays)):
            self.assertIsNotNone(delay, f"slot {i} has no delay: {slots}")
            self.assertLessEqual(abs(delay - gap), 30,
                                 f"slot {i}: {delay} ms recorded, {gap} ms in the game")
        self.assertIsNone(delays[-1], "the last slot's delay is the profile's")
        # The click's point: its fraction of the client area, within 1 px.
        clicks = clicks_with_client(game, mark)
        self.assertEqual(len(clicks), 1, clicks)
        misses, _ = judge_clicks(clicks, [(slots[2]["at"]["x"], slots[2]["at"]["y"])])
        self.assertEqual(misses, [], f"the recorded point {slots[2]['at']}")
        print(f"\n  recorded delays {delays[:-1]} ms; the game's gaps {gaps} ms", end="",
              flush=True)



def cli_status():
    """`quorvik.exe --status --json` of the running program."""
    done = subprocess.run([WINE, Quorvik.exe, "--status", "--json"], capture_output=True,
                          text=True, timeout=60)
    if done.returncode != 0:
        raise AssertionError(f"--status failed: {done.stderr.strip()}")
    return json.loads(done.stdout)


def set_wine_dpi(dpi):
    """The prefix's DPI (LogPixels, what winecfg's screen resolution sets).
    Wine's programs read it when they start: every one of them ends first,
    and the Wine server starts again, as the stage started it. No pipe of
    ours reaches a Wine program here: the services that the first one after
    the restart starts would hold it open."""
    quiet = dict(stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL,
                 stderr=subprocess.DEVNULL, timeout=120, check=True)
    for key in (r"HKCU\Control Panel\Desktop", r"HKCU\Software\Wine\Fonts",
                r"HKCC\Software\Fonts"):
        subprocess.run([WINE, "reg", "add", key, "/v", "LogPixels", "/t", "REG_DWORD",
                        "/d", str(dpi), "/f"], **quiet)
    server = shutil.which("wineserver") or "/usr/lib/wine/wineserver"
    subprocess.run([server, "-k"], **dict(quiet, check=False))
    subprocess.run([server, "-w"], **quiet)
    subprocess.run([server, "-p"], **quiet)
    # Only to start them now; a program that fails to start fails its test.
    subprocess.run([WINE, "cmd", "/c", "exit"], **dict(quiet, check=False))


def wait_for_geometry_settled(game, quiet=0.3):
    """Waits until the game's window has logged no move or resize for `quiet`
    s; answers that moment on the game's clock. Clicks placed while the
    window still moved may land on its old place."""
    def settled():
        last = game.last(lambda e: e[1] in ("moved", "client"))
        return game.clock() - last >= quiet and game.clock()
    return wait_for("the game's window to settle", settled, timeout=10)


def judge_clicks(clicks, points):
    """Each click against the nearest of `points` (fractions of the client
    area): ([the clicks more than 1 px off it, described], {points hit})."""
    misses, hit = [], set()
    for x, y, width, height in clicks:
        point = min(points, key=lambda p: abs(p[0] * width - x) + abs(p[1] * height - y))
        ex, ey = point[0] * width, point[1] * height
        hit.add(point)
        if abs(ex - x) > 1 or abs(ey - y) > 1:
            misses.append(f"({x}, {y}) for {point} of {width}x{height} = ({ex:.1f}, {ey:.1f})")
    return misses, hit


def clicks_with_client(game, since):
    """[(x, y, client width, client height)] of every click the game logged
    after `since`: where it landed in the client area and that area's size
    at that moment, all in the window's own pixels."""
    width = height = None
    out = []
    for t, message, a, b in game.events():
        if message == "client":
            width, height = a, b
        elif message == "click_at" and t >= since and width:
            out.append((a, b, width, height))
    return out


if __name__ == "__main__":
    unittest.main(verbosity=2)
