#!/usr/bin/env python3
"""The sound cues of quorvik.exe under Wine, heard through Wine's pulse driver:
a private PulseAudio daemon with a null sink, its monitor recorded while F6 is
pressed in the test game (run by `bash bench/wine_bench.sh sound`, by hand). Prints
each cue's delay from the key, length and pitch; asserts nothing."""

import os
import subprocess
import sys
import tempfile
import time

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "tests", "wine_e2e"))
sys.path.insert(0, os.path.join(HERE, "..", "tests", "app"))
import wine_e2e as e2e  # noqa: E402
import sound_cues_e2e as sound  # noqa: E402


def main():
    scratch = tempfile.mkdtemp(prefix="quorvik-wine-sound-")
    socket = os.path.join(scratch, "pulse.sock")
    pulse_env = dict(os.environ, PULSE_SERVER="unix:" + socket)
    for name in ("PULSE_SINK", "DBUS_SESSION_BUS_ADDRESS"):
        pulse_env.pop(name, None)
    server = subprocess.Popen(
        ["pulseaudio", "-n", "--daemonize=no", "--exit-idle-time=-1", "--use-pid-file=no",
         "--system=no", "--disallow-module-loading",
         "-L", "module-null-sink sink_name=cues rate=%d channels=1" % sound.RATE,
         "-L", "module-native-protocol-unix auth-anonymous=1 socket=" + socket],
        env=pulse_env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    started = []
    rec = None
    try:
        e2e.wait_for("the sound server", lambda: subprocess.run(
            ["pactl", "info"], env=pulse_env, capture_output=True).returncode == 0)
        e2e.setUpModule()
        e2e.write_settings(**dict(e2e.PLAIN, key_slots=[], spam_spacebar=False,
                                  spam_left_click=False))
        started.append(e2e.Quorvik(dump=False, env_extra={"PULSE_SERVER": "unix:" + socket}))
        game = e2e.GameWindow(e2e.GAME_TITLE, "sound.log")
        started.append(game)
        game.activate()
        rec = sound.Recorder(pulse_env)
        e2e.wait_for("the recording", lambda: rec.count() > sound.RATE // 10)
        print("quorvik.exe under Wine, through winepulse:")
        for what in ("start", "stop"):
            time.sleep(0.5)
            mark = rec.count()
            before = time.monotonic()
            e2e.xdo("key", "F6")
            tones = e2e.wait_for(f"the {what} tone", lambda: sound.tones_from(rec, mark),
                                 timeout=10)
            delay = rec.time_of(tones[0][0]) - before
            print(f"  {what}: {delay * 1000:.1f} ms after the xdotool call, "
                  f"{sound.describe(rec, tones[0])}")
    finally:
        if rec:
            rec.close()
        for thing in reversed(started):
            thing.kill() if isinstance(thing, e2e.Quorvik) else thing.close()
        server.kill()
        server.wait()


if __name__ == "__main__":
    main()
