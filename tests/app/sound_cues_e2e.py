#!/usr/bin/env python3
"""The sound cues through a real sound server: a private PulseAudio daemon
with a null sink plays what a copy of the built quorvik sends it, and parec
records the sink's monitor. quorvik runs on a private Xvfb with a window
manager; xev stands in for the game window ("Event Tester" is the target).
F6 is pressed through XTest from the test itself, as another program's
(or a user's) key.

Checked: each cue arrives within 100 ms of the key (measured from before the
key was sent to when the recording received the tone's first loud samples,
so the recording's own latency counts against the program), lasts as long as
it should, and has the right pitch: rising for the start, falling for the
stop, low and level for the pause of a start away from the game.

    python3 sound_cues_e2e.py <path of the built quorvik>
"""

import ctypes
import ctypes.util
import json
import os
import shutil
import struct
import subprocess
import sys
import threading
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from e2e_session import DEADLINE_S, Failure, Session, check, run_driver, wait_for  # noqa: E402,F401

RATE = 48000
BLOCK = RATE // 500          # 2 ms
LOUD = 1500                  # a block whose peak passes this is sound
MAX_DELAY_S = 0.100          # from the key to the tone
CUE_MS = 120                 # the start, stop and pause cues' length


class Keyboard:
    """Sends F6 through XTest from this process, so that the time taken
    just before it is the key's own, not that of starting a program."""

    F6 = 0xffc3

    def __init__(self, display):
        self.x11 = ctypes.CDLL(ctypes.util.find_library("X11"))
        self.xtst = ctypes.CDLL(ctypes.util.find_library("Xtst"))
        self.x11.XOpenDisplay.restype = ctypes.c_void_p
        self.x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
        self.x11.XKeysymToKeycode.argtypes = [ctypes.c_void_p, ctypes.c_ulong]
        self.x11.XSync.argtypes = [ctypes.c_void_p, ctypes.c_int]
        self.x11.XCloseDisplay.argtypes = [ctypes.c_void_p]
        self.xtst.XTestFakeKeyEvent.argtypes = [ctypes.c_void_p, ctypes.c_uint, ctypes.c_int,
                                                ctypes.c_ulong]
        self.display = self.x11.XOpenDisplay(display.encode())
        check(self.display, "cannot open the display " + display)
        self.f6 = self.x11.XKeysymToKeycode(self.display, self.F6)

    def tap_f6(self):
        """Returns the time just before the press was sent."""
        at = time.monotonic()
        self.xtst.XTestFakeKeyEvent(self.display, self.f6, 1, 0)
        self.x11.XSync(self.display, 0)
        self.xtst.XTestFakeKeyEvent(self.display, self.f6, 0, 0)
        self.x11.XSync(self.display, 0)
        return at

    def close(self):
        self.x11.XCloseDisplay(self.display)


class Recorder:
    """parec on the null sink's monitor; every sample with the time it arrived."""

    def __init__(self, env):
        self.proc = subprocess.Popen(
            ["parec", "-d", "cues.monitor", "--raw", "--format=s16le", "--rate=%d" % RATE,
             "--channels=1", "--latency-msec=5"],
            stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, env=env)
        self.lock = threading.Lock()
        self.samples = []
        self.arrivals = []  # (sample count after the chunk, monotonic time it arrived)
        self.thread = threading.Thread(target=self._read, daemon=True)
        self.thread.start()

    def _read(self):
        pending = b""
        fd = self.proc.stdout.fileno()
        while True:
            chunk = os.read(fd, 4096)
            now = time.monotonic()
            if not chunk:
                return
            pending += chunk
            whole = len(pending) // 2 * 2
            values = struct.unpack("<%dh" % (whole // 2), pending[:whole])
            pending = pending[whole:]
            with self.lock:
                self.samples.extend(values)
                self.arrivals.append((len(self.samples), now))

    def count(self):
        with self.lock:
            return len(self.samples)

    def time_of(self, index):
        """When the chunk that held sample `index` reached this process: no
        earlier than the sound left the server."""
        with self.lock:
            for end, at in self.arrivals:
                if end > index:
                    return at
        raise Failure("sample %d not received" % index)

    def close(self):
        self.proc.kill()
        self.proc.wait()
        self.thread.join(timeout=5)
        self.proc.stdout.close()


def tones_from(rec, start):
    """The tones (first, last sample index) that begin at or after `start`
    and have ended (40 ms of quiet after them)."""
    with rec.lock:
        samples = rec.samples[start:]
    tones = []
    begin = None
    quiet = 0
    for at in range(0, len(samples) - BLOCK + 1, BLOCK):
        loud = max(abs(s) for s in samples[at:at + BLOCK]) > LOUD
        if loud:
            if begin is None:
                begin = at
            quiet = 0
            last = at + BLOCK
        elif begin is not None:
            quiet += 1
            if quiet * BLOCK >= RATE * 40 // 1000:
                tones.append((start + begin, start + last))
                begin = None
    return tones


def pitch(rec, first, last):
    """Rising zero crossings per second over the loud 2 ms blocks only, so
    that a gap (between two cues, or a server's dropout) does not count."""
    with rec.lock:
        part = rec.samples[first:last]
    rising = 0
    loud_samples = 0
    for at in range(0, len(part) - BLOCK + 1, BLOCK):
        block = part[at:at + BLOCK + 1]
        if max(abs(v) for v in block[:BLOCK]) <= LOUD:
            continue
        loud_samples += BLOCK
        rising += sum(1 for a, b in zip(block, block[1:]) if a < 0 <= b)
    return rising * RATE / max(1, loud_samples)


def describe(rec, tone):
    """The tone's length, and its pitch over the first and the second half
    of its middle 80 % (the edges fade, and two cues may follow closely)."""
    first, last = tone
    edge = (last - first) // 10
    middle = (first + last) // 2
    return {"length_ms": (last - first) * 1000 / RATE,
            "first_hz": pitch(rec, first + edge, middle),
            "second_hz": pitch(rec, middle, last - edge)}


def sound_server_command(socket):
    """A private PulseAudio daemon on `socket` whose only sink, "cues", plays
    into nothing; its monitor is what the Recorder records."""
    return ["pulseaudio", "-n", "--daemonize=no", "--exit-idle-time=-1", "--use-pid-file=no",
            "--system=no", "--disallow-module-loading",
            "-L", "module-null-sink sink_name=cues rate=%d channels=1" % RATE,
            "-L", "module-native-protocol-unix auth-anonymous=1 socket=" + socket]


def sound_server_env(env, socket):
    """`env` with the private sound server at `socket` as the only one."""
    env = dict(env, PULSE_SERVER="unix:" + socket)
    for name in ("PULSE_SINK", "DBUS_SESSION_BUS_ADDRESS"):
        env.pop(name, None)
    return env


def wait_for_sound_server(env):
    wait_for("the sound server", lambda: subprocess.run(
        ["pactl", "info"], env=env, capture_output=True).returncode == 0)


class SoundSession(Session):
    """The program's session with a private sound server, a window manager
    and a keyboard of its own on the display."""

    def __init__(self, binary, scratch):
        self.socket = os.path.join(scratch, "pulse.sock")
        super().__init__(binary, scratch, user="sound-e2e")
        self.env = sound_server_env(self.env, self.socket)
        self.keyboard = None

    def start_sound_server(self):
        self.log = open(os.path.join(self.scratch, "pulseaudio.log"), "w")
        self.spawn(sound_server_command(self.socket), stderr=self.log)
        wait_for_sound_server(self.env)

    def start_x(self):
        super().start_x()
        self.start_window_manager()
        self.keyboard = Keyboard(self.display)

    def state(self):
        code, out, err = self.run("--status", "--json")
        check(code == 0, "--status: %s" % err)
        return json.loads(out)["state"]

    def close(self):
        if self.keyboard:
            self.keyboard.close()
        super().close()


def total_ms(tones):
    return sum(last - first for first, last in tones) * 1000 / RATE


def press_f6_and_hear(s, rec, expect_tones):
    """Presses F6 and returns the delay from the key to the first tone, and
    the tones that follow. Two cues queued one after the other may follow
    without a gap: then the sound is cut after the first cue's length."""
    start = rec.count()
    before = s.keyboard.tap_f6()
    wait_for("%d tone(s)" % expect_tones,
             lambda: total_ms(tones_from(rec, start)) >= expect_tones * 100)
    time.sleep(0.3)  # nothing more should come
    tones = tones_from(rec, start)
    if expect_tones == 2 and len(tones) == 1:
        first, last = tones[0]
        cut = first + RATE * CUE_MS // 1000
        tones = [(first, cut), (cut, last)]
    check(len(tones) == expect_tones, "heard %d tones, expected %d: %s" % (
        len(tones), expect_tones, [describe(rec, t) for t in tones]))
    delay = rec.time_of(tones[0][0]) - before
    return delay, [describe(rec, t) for t in tones]


def expect_length(tone, what, length_ms=(100, 135)):
    check(length_ms[0] <= tone["length_ms"] <= length_ms[1],
          "%s lasted %.0f ms" % (what, tone["length_ms"]))


def expect(tone, what, first_hz, second_hz, length_ms=(100, 135)):
    """A steady tone: first_hz, second_hz are the mean pitch of the halves of
    its middle 80 %."""
    expect_length(tone, what, length_ms)
    check(abs(tone["first_hz"] - first_hz) < 60 and abs(tone["second_hz"] - second_hz) < 60,
          "%s: %.0f Hz, then %.0f Hz; expected about %d, then %d" % (
              what, tone["first_hz"], tone["second_hz"], first_hz, second_hz))


# The sweeps' mean pitches over the halves of their middle 80 % are about
# 759 Hz and 891 Hz. A loaded sound server drops a few blocks now and then,
# which moves where the halves meet and so both means toward the middle
# (826 then 771 Hz was heard once): what tells a start from a stop is the
# direction, and that a dropout cannot turn round.
SWEEP_BAND_HZ = (620, 1030)
SWEEP_LEAST_STEP_HZ = 30


def expect_sweep(tone, what, rising, length_ms=(100, 135)):
    """A cue's sweep: its length, both halves inside the sweep's band, and
    the second half higher (rising) or lower (falling) than the first."""
    expect_length(tone, what, length_ms)
    first, second = tone["first_hz"], tone["second_hz"]
    low, high = SWEEP_BAND_HZ
    check(low <= first <= high and low <= second <= high,
          "%s: %.0f Hz, then %.0f Hz; outside the sweep's %d-%d Hz" % (
              what, first, second, low, high))
    step = second - first if rising else first - second
    check(step >= SWEEP_LEAST_STEP_HZ, "%s: %.0f Hz, then %.0f Hz; expected it to %s" % (
        what, first, second, "rise" if rising else "fall"))


def drive(s):
    rec = None
    try:
        s.start_sound_server()
        s.start_x()
        record = {"key_slots": [], "spam_spacebar": False, "spam_left_click": False,
                  "spam_right_click": False, "target_windows": ["Event Tester"],
                  "pause_on_focus_loss": True, "humanize_timing": False}
        with open(s.config, "w") as f:
            json.dump({"current_config": record, "active_profile": None, "profiles": [],
                       "sound_cues": True, "sound_volume": 60}, f)
        app = s.spawn([s.program])
        wait_for("quorvik to answer", lambda: app.poll() is None and s.run("--status")[0] == 0)
        rec = Recorder(s.env)
        wait_for("the recording", lambda: rec.count() > RATE // 10)

        # The game window in front.
        game = s.spawn(["xev", "-geometry", "400x300+0+0"])
        wait_for("the game window in front", lambda: s.active_title() == "Event Tester")

        delay, tones = press_f6_and_hear(s, rec, 1)
        check(s.state() == "running", "F6 did not start")
        print("start: %.1f ms after the key, %s" % (delay * 1000, tones[0]))
        check(delay <= MAX_DELAY_S, "the start tone came %.0f ms after the key" % (delay * 1000))
        expect_sweep(tones[0], "the start tone", rising=True)

        delay, tones = press_f6_and_hear(s, rec, 1)
        print("stop: %.1f ms after the key, %s" % (delay * 1000, tones[0]))
        check(delay <= MAX_DELAY_S, "the stop tone came %.0f ms after the key" % (delay * 1000))
        expect_sweep(tones[0], "the stop tone", rising=False)

        # Away from the game (it has closed): the start tone, then the pause tone.
        game.kill()
        game.wait()
        wait_for("the game window gone", lambda: s.active_title() != "Event Tester")
        delay, tones = press_f6_and_hear(s, rec, 2)
        print("start away: %.1f ms after the key, %s" % (delay * 1000, tones))
        check(delay <= MAX_DELAY_S, "the start tone came %.0f ms after the key" % (delay * 1000))
        expect_sweep(tones[0], "the start tone", rising=True)
        expect(tones[1], "the pause tone", 330, 330)
        check(s.state() == "paused", "not paused away from the game")

        check(s.run("--quit")[0] == 0, "--quit failed")
        app.wait(timeout=DEADLINE_S)
        check(app.returncode == 0, "quorvik ended with %s" % app.returncode)
    finally:
        if rec:
            rec.close()


def main():
    binary = sys.argv[1]
    for tool in ("pulseaudio", "parec", "pactl", "Xvfb", "xdotool", "xev",
                 "matchbox-window-manager"):
        check(shutil.which(tool), "%s is missing (scripts/install-deps.sh installs it)" % tool)
    return run_driver("sound cues", lambda scratch: SoundSession(binary, scratch), drive)


if __name__ == "__main__":
    sys.exit(main())
