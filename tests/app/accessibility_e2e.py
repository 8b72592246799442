#!/usr/bin/env python3
"""The window as a screen reader sees it, through the real accessibility bus:
the built quorvik runs on a private Xvfb (with a window manager, so that it
gets the focus) inside a private D-Bus session, where at-spi-bus-launcher
starts on demand. Through pyatspi the test walks the program's tree (every
control has a name, no two alike; roles and names of known controls), starts
a capture from the keyboard and reads what the bus says (the prompt, then the
key pressed with xdotool), and reads the status changes of a run started and
stopped from the command line.

    dbus-run-session -- python3 accessibility_e2e.py <path of the built quorvik>
"""

import os
import subprocess
import sys
import time

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import GLib  # noqa: E402
import pyatspi  # noqa: E402

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from e2e_session import DEADLINE_S, Failure, Session, check, run_driver  # noqa: E402

# Roles a user operates; each must have a name of its own.
CONTROL_ROLES = {
    pyatspi.ROLE_PUSH_BUTTON, pyatspi.ROLE_TOGGLE_BUTTON, pyatspi.ROLE_CHECK_BOX,
    pyatspi.ROLE_RADIO_BUTTON, pyatspi.ROLE_COMBO_BOX, pyatspi.ROLE_TEXT, pyatspi.ROLE_ENTRY,
    pyatspi.ROLE_PASSWORD_TEXT, pyatspi.ROLE_SPIN_BUTTON, pyatspi.ROLE_SLIDER,
}
# Generic words that say nothing of what a control does.
EMPTY_NAMES = {"button", "check box", "text", "edit", "combo box", "set", "clear", "ok"}


def pump():
    """Delivers what has arrived on the bus to the listeners."""
    context = GLib.MainContext.default()
    while context.iteration(False):
        pass


def wait_for(what, probe, deadline_s=DEADLINE_S):
    end = time.monotonic() + deadline_s
    while True:
        pump()
        value = probe()
        if value:
            return value
        if time.monotonic() > end:
            raise Failure("timed out waiting for " + what)
        time.sleep(0.02)


class Events:
    """Focus and name-change events from the program, in order."""

    def __init__(self):
        self.seen = []
        pyatspi.Registry.registerEventListener(
            self._on_event, "object:state-changed:focused", "object:property-change:accessible-name")

    def _on_event(self, event):
        try:
            if event.type.startswith("object:state-changed:focused") and not event.detail1:
                return
            # The name the event carries: the object's own may have changed again
            # by the time the event is read.
            self.seen.append((event.type, str(event.source_name), event.source_role))
        except Exception as error:  # an object gone by now
            self.seen.append((event.type, "<%s>" % error, ""))

    def first(self, kind, name_test, after=0):
        for index in range(after, len(self.seen)):
            event_type, name, role = self.seen[index]
            if event_type.startswith(kind) and name_test(name):
                return index + 1
        return None

    def wait(self, what, kind, name_test, after=0):
        return wait_for("%s (seen: %r)" % (what, self.seen[after:][-12:]),
                        lambda: self.first(kind, name_test, after))


def walk(node):
    yield node
    for index in range(node.childCount):
        child = node.getChildAtIndex(index)
        if child is not None:
            yield from walk(child)


def find_app():
    desktop = pyatspi.Registry.getDesktop(0)
    for index in range(desktop.childCount):
        app = desktop.getChildAtIndex(index)
        if app is not None and app.name == "Quorvik":
            for node in walk(app):
                if node.getRole() == pyatspi.ROLE_PUSH_BUTTON:
                    return app  # the window is built
    return None


def controls(app):
    found = []
    for node in walk(app):
        if node.getRole() in CONTROL_ROLES and node.getState().contains(pyatspi.STATE_SHOWING):
            found.append(node)
    return found


def by_name(app, prefix, role):
    for node in walk(app):
        if node.getRole() == role and node.name.startswith(prefix):
            return node
    raise Failure("no control of role %s named %r" % (role, prefix))


def labels_of(node):
    """The names of the labels a control is labelled by (a menu's label on
    Linux: there Qt names a combo box by its current value)."""
    names = []
    for relation in node.getRelationSet():
        if relation.getRelationType() == pyatspi.RELATION_LABELLED_BY:
            for index in range(relation.getNTargets()):
                names.append(relation.getTarget(index).name)
    return names


def test_every_control_is_named(app):
    names = {}
    menus = []
    for node in controls(app):
        name = node.name.strip()
        where = "%s in %s" % (node.getRoleName(), node.parent.name or node.parent.getRoleName())
        check(name, "a %s has no name" % where)
        if node.getRole() == pyatspi.ROLE_COMBO_BOX:
            check(labels_of(node) or node.description,
                  "the %s %r has neither a label nor a description" % (where, name))
            menus.append(node)
            continue
        check(name.lower() not in EMPTY_NAMES and name[0].isalnum(),
              "a %s is called %r" % (where, name))
        check(name not in names, "two controls are called %r" % name)
        names[name] = node
    # Roles and names of a few known controls; the rest is held to the rule above.
    expected = [
        ("Start Spam", pyatspi.ROLE_PUSH_BUTTON),
        ("Change toggle key, now F6", pyatspi.ROLE_PUSH_BUTTON),
        ("Key 1", pyatspi.ROLE_TEXT),
        ("Delay after key 1 in milliseconds", pyatspi.ROLE_TEXT),
        ("Set key 1 by pressing it", pyatspi.ROLE_PUSH_BUTTON),
        ("Pick click point for key 1", pyatspi.ROLE_PUSH_BUTTON),
        ("Spacebar", pyatspi.ROLE_CHECK_BOX),
        ("Target windows", pyatspi.ROLE_TEXT),
    ]
    for name, role in expected:
        check(name in names, "no control called %r among %r" % (name, sorted(names)))
        check(names[name].getRole() == role,
              "%r is a %s" % (name, names[name].getRoleName()))
    check(names["Change toggle key, now F6"].description, "the capture button has no description")
    spoken_menus = sorted(labels_of(m)[0] if labels_of(m) else m.description for m in menus)
    check(spoken_menus == ["Language:", "Press length:", "Profile: loads the profile chosen",
                           "Stop when the mouse moves:"],
          "the menus are labelled %r" % spoken_menus)
    check(len(names) >= 20, "only %d controls: %r" % (len(names), sorted(names)))


def listen_until_delivered(app, events):
    """Qt sends events once it knows someone listens: focus two buttons in
    turn until a focus event comes back."""
    first = by_name(app, "Start Spam", pyatspi.ROLE_PUSH_BUTTON)
    second = by_name(app, "Add Key", pyatspi.ROLE_PUSH_BUTTON)
    end = time.monotonic() + DEADLINE_S
    while not events.first("object:state-changed:focused", lambda n: True):
        for node in (second, first):
            node.queryComponent().grabFocus()
            step_end = time.monotonic() + 0.5
            while time.monotonic() < step_end and not events.seen:
                pump()
                time.sleep(0.02)
        check(time.monotonic() < end, "no focus event on the bus")


def test_capture_is_announced(s, app, events):
    button = by_name(app, "Change toggle key", pyatspi.ROLE_PUSH_BUTTON)
    button.queryComponent().grabFocus()
    mark = events.wait("the focus on the capture button", "object:state-changed:focused",
                       lambda n: n.startswith("Change toggle key"))
    s.xdotool("key", "space")
    mark = events.wait("the capture prompt", "object:state-changed:focused",
                       lambda n: n == "Press a key or mouse button", mark)
    s.xdotool("key", "F8")
    events.wait("the key captured", "object:", lambda n: n == "Change toggle key, now F8", mark)
    wait_for("the binding", lambda: by_name(app, "Change toggle key", pyatspi.ROLE_PUSH_BUTTON)
             .name == "Change toggle key, now F8")


def test_status_changes_are_announced(s, events):
    mark = len(events.seen)
    check(s.run("--start")[0] == 0, "--start")
    # No "Diablo IV" window: the run pauses at once, and says why.
    mark = events.wait("the pause", "object:property-change:accessible-name",
                       lambda n: n == "Paused (game window not focused)", mark)
    check(s.run("--stop")[0] == 0, "--stop")
    events.wait("the stop", "object:property-change:accessible-name",
                lambda n: n == "Stopped", mark)


def drive(s):
    s.start_x()
    s.xdotool = lambda *args: subprocess.run(["xdotool", *args], env=s.display_env(),
                                             check=True, timeout=30)
    s.start_window_manager()
    s.start_app()
    app = wait_for("the program on the accessibility bus", find_app)
    test_every_control_is_named(app)
    events = Events()
    listen_until_delivered(app, events)
    test_capture_is_announced(s, app, events)
    test_status_changes_are_announced(s, events)
    s.quit_app()


def main():
    binary = os.path.abspath(sys.argv[1])
    check(os.environ.get("DBUS_SESSION_BUS_ADDRESS"), "no D-Bus session (run under dbus-run-session)")
    return run_driver(
        "accessibility",
        lambda scratch: Session(binary, scratch, user="a11y-e2e",
                                # The English window, whatever the machine's language.
                                extra_env={"QT_LINUX_ACCESSIBILITY_ALWAYS_ON": "1",
                                           "LANGUAGE": "en"}),
        drive)


if __name__ == "__main__":
    sys.exit(main())
