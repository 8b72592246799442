#!/usr/bin/env python3
"""quorvik.exe under Wine, measured from outside (run by bench/wine_bench.sh):
toggle key -> first key in the game window, the interval at a 20 ms delay
(high-resolution waitable timer), idle CPU over 60 s and the memory of the
process next to a bare Win32 window with a message loop in the same prefix
(the ratio is the figure: Wine's own share is in both), and the program's
own hook -> first SendInput (win32_hook_bench.exe). Prints figures; asserts
nothing."""

import os
import statistics
import subprocess
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests",
                                "wine_e2e"))
import wine_e2e as e2e  # noqa: E402

IDLE_SECONDS = float(os.environ.get("IDLE_SECONDS", "60"))


def percentile(values, q):
    ordered = sorted(values)
    return ordered[min(len(ordered) - 1, int(q * len(ordered)))]


BENCH_DIR = os.path.normpath(os.path.join(os.path.dirname(os.environ.get("GAME_EXE", ".")), "..",
                                          "..", "bench"))


def quorvik_pid():
    return pid_of(b"quorvik.exe")


def pid_of(name):
    for pid in os.listdir("/proc"):
        if not pid.isdigit():
            continue
        try:
            with open(f"/proc/{pid}/cmdline", "rb") as f:
                cmd = f.read().replace(b"\0", b" ")
        except OSError:
            continue
        if name in cmd and b"wine_e2e" not in cmd and b"winedbg" not in cmd:
            return int(pid)
    raise RuntimeError(f"{name.decode()} is not running")


def cpu_seconds(pid):
    with open(f"/proc/{pid}/stat") as f:
        fields = f.read().rsplit(")", 1)[1].split()
    return (int(fields[11]) + int(fields[12])) / os.sysconf("SC_CLK_TCK")


def memory_kib(pid):
    figures = {}
    with open(f"/proc/{pid}/status") as f:
        for line in f:
            if line.startswith(("VmRSS", "RssAnon", "VmHWM")):
                key, value = line.split(":")
                figures[key] = int(value.split()[0])
    return figures


def main():
    e2e.setUpModule()
    e2e.write_settings(**dict(e2e.PLAIN, key_slots=[{"key": "1", "delay_ms": None}],
                              spam_spacebar=False, spam_left_click=False, delay_ms=20))
    quorvik = e2e.Quorvik(dump=False)
    game = e2e.GameWindow(e2e.GAME_TITLE, "bench.log")
    bare = subprocess.Popen([e2e.WINE, os.path.join(BENCH_DIR, "win32_bare_window.exe")],
                            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    try:
        pid = quorvik_pid()
        e2e.wait_for("the bare window", lambda: e2e.windows_named("Bare Window"))
        bare_pid = pid_of(b"win32_bare_window.exe")
        time.sleep(3)  # settle after start-up
        before = cpu_seconds(pid)
        bare_before = cpu_seconds(bare_pid)
        time.sleep(IDLE_SECONDS)
        idle = (cpu_seconds(pid) - before) / IDLE_SECONDS * 100
        bare_idle = (cpu_seconds(bare_pid) - bare_before) / IDLE_SECONDS * 100
        memory = memory_kib(pid)
        bare_memory = memory_kib(bare_pid)
        bare.terminate()

        game.activate()
        latencies = []
        f6_seen = []  # the toggle key's own arrival in the game window
        for _ in range(20):
            pressed_at = game.clock()
            e2e.xdo("key", "F6")
            first = e2e.wait_for("the first key", lambda: game.last(
                lambda e: e2e.IS_CYCLE_KEY(e) and e[0] > pressed_at))
            latencies.append((first - pressed_at) * 1000)
            f6 = game.last(lambda e: e[1] == "keydown" and e[2] == e2e.VK["F6"]
                           and e[0] > pressed_at)
            if f6:
                f6_seen.append((first - f6) * 1000)
            stopped_at = game.clock()
            e2e.xdo("key", "F6")
            game.assert_ends_after("the cycle", e2e.IS_CYCLE_KEY, stopped_at)

        started_at = game.clock()
        e2e.xdo("key", "F6")
        time.sleep(10)
        e2e.xdo("key", "F6")
        downs = [e[0] for e in game.events() if e2e.IS_CYCLE_KEY(e) and e[0] > started_at]
        gaps = [(b - a) * 1000 for a, b in zip(downs, downs[1:])][1:-1]
        errors = [abs(g - 20) for g in gaps]
        print(f"quorvik.exe under Wine ({os.cpu_count()} cores)")
        print(f"  toggle -> first key: median {statistics.median(latencies):.2f} ms, "
              f"p95 {percentile(latencies, 0.95):.2f} ms ({len(latencies)} toggles, from the "
              f"xdotool call)")
        if f6_seen:
            print(f"  toggle key in the game window -> first key: median "
                  f"{statistics.median(f6_seen):.2f} ms, p95 {percentile(f6_seen, 0.95):.2f} ms "
                  f"(without xdotool's own start-up)")
        print(f"  interval at 20 ms: median {statistics.median(gaps):.3f} ms "
              f"(error {statistics.median(gaps) - 20:+.3f} ms), p99 |error| "
              f"{percentile(errors, 0.99):.3f} ms, max {max(errors):.3f} ms ({len(gaps)} intervals)")
        print(f"  idle CPU over {IDLE_SECONDS:.0f} s: {idle:.3f} % of a core")
        print(f"  memory: resident {memory.get('VmRSS', 0) / 1024:.1f} MiB "
              f"(anonymous {memory.get('RssAnon', 0) / 1024:.1f} MiB, peak "
              f"{memory.get('VmHWM', 0) / 1024:.1f} MiB)")
        ratio = lambda a, b: f"{a / b:.2f}x" if b else "n/a"
        print(f"  bare Win32 window in the same prefix: idle CPU {bare_idle:.3f} % of a core, "
              f"resident {bare_memory.get('VmRSS', 0) / 1024:.1f} MiB (anonymous "
              f"{bare_memory.get('RssAnon', 0) / 1024:.1f} MiB)")
        print(f"  quorvik.exe / bare window: idle CPU {ratio(idle, bare_idle)}, resident "
              f"{ratio(memory.get('VmRSS', 0), bare_memory.get('VmRSS', 0))}, anonymous "
              f"{ratio(memory.get('RssAnon', 0), bare_memory.get('RssAnon', 0))}")
    finally:
        quorvik.kill()
        game.close()
        bare.kill()
    # Without quorvik.exe: its hook would take the bench's F6 too.
    hook_bench = subprocess.run([e2e.WINE, os.path.join(BENCH_DIR, "win32_hook_bench.exe")],
                                capture_output=True, text=True, timeout=120)
    print(hook_bench.stdout.rstrip() or hook_bench.stderr.rstrip())


if __name__ == "__main__":
    main()
