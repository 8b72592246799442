#!/usr/bin/env python3
"""The window's language end to end, read through the accessibility bus as a
screen reader reads it: the built quorvik started under a German locale
shows German, a settings file with "language": "fr" shows French on the same
German system, and the command line answers in English all the while.
Every expected text comes from translations/quorvik_<code>.ts.

    dbus-run-session -- python3 language_e2e.py <path of the built quorvik>
"""

import json
import os
import sys
import xml.etree.ElementTree as ET

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from accessibility_e2e import find_app, walk, wait_for  # noqa: E402
from e2e_session import Session, check, run_driver  # noqa: E402

import pyatspi  # noqa: E402

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
GERMAN_SYSTEM = {"LANG": "de_DE.UTF-8", "LC_ALL": "de_DE.UTF-8", "LC_MESSAGES": "de_DE.UTF-8",
                 "LANGUAGE": "de"}


def translation(code, context, source):
    path = os.path.join(ROOT, "translations", "quorvik_%s.ts" % code)
    for ctx in ET.parse(path).getroot().iter("context"):
        if ctx.findtext("name") != context:
            continue
        for message in ctx.iter("message"):
            if message.findtext("source") == source:
                text = message.findtext("translation")
                check(text, "%s has no translation of %r" % (path, source))
                return text
    raise Failure("%r is not in %s" % (source, path))


def names_shown(app):
    return {node.name for node in walk(app)
            if node.getState().contains(pyatspi.STATE_SHOWING) and node.name}


def expect_language(s, code):
    start = translation(code, "quorvik::app::MainWindow", "Start Spam")
    header = translation(code, "Card", "Keys to Spam")
    app = wait_for("the program on the accessibility bus", find_app)
    names = wait_for("the %s toggle button" % code,
                     lambda: (lambda n: n if start in n else None)(names_shown(app)))
    check(header in names, "no %r among %r" % (header, sorted(names)))
    check("Start Spam" not in names, "the toggle button is still English")


def drive(s):
    s.start_x()
    s.start_window_manager()

    # The system's language.
    s.start_app()
    expect_language(s, "de")
    code, out, _ = s.run("--help")
    check(code == 0 and "Usage: quorvik" in out and "English" in out,
          "--help under German: %r" % out)
    # No game window: a start pauses at once, and says why in English.
    check(s.run("--start")[0] == 0, "--start")
    wait_for("the English pause reason",
             lambda: s.run("--status")[1].startswith("paused (game window not focused), profile "))
    check(s.run("--stop")[0] == 0, "--stop")
    s.quit_app()
    with open(s.config, encoding="utf-8") as f:
        check("language" not in json.load(f), "a language was written without a choice")

    # The player's choice wins over the system's.
    with open(s.config, encoding="utf-8") as f:
        document = json.load(f)
    document["language"] = "fr"
    with open(s.config, "w", encoding="utf-8") as f:
        json.dump(document, f)
    s.start_app()
    expect_language(s, "fr")
    s.quit_app()
    with open(s.config, encoding="utf-8") as f:
        check(json.load(f).get("language") == "fr", "the choice of French was not kept")


def main():
    binary = os.path.abspath(sys.argv[1])
    check(os.environ.get("DBUS_SESSION_BUS_ADDRESS"), "no D-Bus session (run under dbus-run-session)")
    env = {"QT_LINUX_ACCESSIBILITY_ALWAYS_ON": "1", **GERMAN_SYSTEM}
    return run_driver(
        "language", lambda scratch: Session(binary, scratch, user="language-e2e", extra_env=env),
        drive)


if __name__ == "__main__":
    sys.exit(main())
