#!/usr/bin/env python3
"""Splits each start of a bench/start_chain.sh run into its hops.

Reads `perf script -F comm,tid,cpu,time,event,trace` of a system-wide record
of scheduler wake-ups and switches, and follows every start back and forth
from the moment the engine's worker first runs after a pause of its own:

  tap        the recorder wakes the X server (its XTest press of F6)
  x->hook    the X server wakes our input hook's thread
  hook runs  the hook's thread is on a CPU
  hook->ui   the hook wakes the UI thread (the toggle is posted)
  ui runs    the UI thread is on a CPU
  ui->work   the UI thread wakes the worker (the engine's start)
  work runs  the worker is on a CPU
  work->x    the worker wakes the X server (its first press written)
  x->rec     the X server wakes the recorder (the press delivered)

Each hop is given from the one before it, in ms, as median / p95 over the
starts where both ends were seen (a thread that was already awake leaves no
wake-up: its hop and the next are missing from that start).
"""

import re
import statistics
import sys

LINE = re.compile(r"\s*(.+?)\s+(\d+)\s+\[(\d+)\]\s+([\d.]+):\s+(\S+):\s*(.*)")
WOKEN = re.compile(r"comm=(.+?) pid=(\d+)")
NEXT = re.compile(r"next_comm=(.+?) next_pid=(\d+)")

# Thread names as the kernel keeps them (15 characters at most).
RECORDER = "peer_recorder"
SERVER = "Xvfb"
HOOK = "QuorvikX11Hook"
UI = "quorvik"
WORKER = "SpamEngineWorke"

# A worker that slept this long before it ran is at the start of a round.
ROUND_GAP_MS = 100.0

HOPS = [
    "tap",
    "x->hook",
    "hook runs",
    "hook->ui",
    "ui runs",
    "ui->work",
    "work runs",
    "work->x",
    "x->rec",
]


def read(stream):
    """(ms, waker or running thread, kind, woken or next thread) per event."""
    events = []
    for text in stream:
        m = LINE.match(text)
        if not m:
            continue
        comm, _tid, _cpu, at, event, rest = m.groups()
        ms = float(at) * 1000.0
        if event == "sched:sched_wakeup":
            w = WOKEN.search(rest)
            if w:
                events.append((ms, comm, "wake", w.group(1)))
        elif event == "sched:sched_switch":
            n = NEXT.search(rest)
            if n:
                events.append((ms, comm, "run", n.group(1)))
    return events


def last_before(events, index, pred, floor_ms):
    for j in range(index, -1, -1):
        if events[j][0] < floor_ms:
            return None
        if pred(events[j]):
            return j
    return None


def first_after(events, index, pred, ceiling_ms):
    for j in range(index, len(events)):
        if events[j][0] > ceiling_ms:
            return None
        if pred(events[j]):
            return j
    return None


def wake(waker, woken):
    return lambda e: e[2] == "wake" and e[1] == waker and e[3] == woken


def runs(thread):
    return lambda e: e[2] == "run" and e[3] == thread


def starts(events):
    """Per start, the time of each hop's end (None where not seen)."""
    found = []
    last_run = -1e18
    for i, e in enumerate(events):
        if not runs(WORKER)(e):
            continue
        gap = e[0] - last_run
        last_run = e[0]
        if gap < ROUND_GAP_MS:
            continue
        floor = e[0] - 20.0
        at = {"work runs": i}
        at["ui->work"] = last_before(events, i, wake(UI, WORKER), floor)
        back = at["ui->work"] if at["ui->work"] is not None else i
        at["ui runs"] = last_before(events, back, runs(UI), floor)
        back = at["ui runs"] if at["ui runs"] is not None else back
        at["hook->ui"] = last_before(events, back, wake(HOOK, UI), floor)
        back = at["hook->ui"] if at["hook->ui"] is not None else back
        at["hook runs"] = last_before(events, back, runs(HOOK), floor)
        back = at["hook runs"] if at["hook runs"] is not None else back
        at["x->hook"] = last_before(events, back, wake(SERVER, HOOK), floor)
        back = at["x->hook"] if at["x->hook"] is not None else back
        at["tap"] = last_before(events, back, wake(RECORDER, SERVER), floor)
        ceiling = e[0] + 20.0
        at["work->x"] = first_after(events, i, wake(WORKER, SERVER), ceiling)
        forth = at["work->x"] if at["work->x"] is not None else i
        at["x->rec"] = first_after(events, forth, wake(SERVER, RECORDER), ceiling)
        found.append({hop: (events[j][0] if j is not None else None) for hop, j in at.items()})
    return found


def pct(values, share):
    ordered = sorted(values)
    return ordered[min(len(ordered) - 1, int(share * len(ordered)))]


def main():
    found = starts(read(open(sys.argv[1]) if len(sys.argv) > 1 else sys.stdin))
    print(f"{len(found)} starts")
    print("| hop | seen | median ms | p95 ms |")
    print("|---|---|---|---|")
    for before, hop in zip(HOPS, HOPS[1:]):
        spans = [s[hop] - s[before] for s in found if s[hop] is not None and s[before] is not None]
        if spans:
            print(f"| {hop} | {len(spans)} | {statistics.median(spans):.3f} | {pct(spans, 0.95):.3f} |")
        else:
            print(f"| {hop} | 0 | - | - |")
    for label, first, last in (
        ("ours: x->hook to work->x", "x->hook", "work->x"),
        ("whole: tap to x->rec", "tap", "x->rec"),
    ):
        spans = [s[last] - s[first] for s in found if s[first] is not None and s[last] is not None]
        if spans:
            print(f"| {label} | {len(spans)} | {statistics.median(spans):.3f} | {pct(spans, 0.95):.3f} |")


if __name__ == "__main__":
    main()
