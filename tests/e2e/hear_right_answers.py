# SPDX-FileCopyrightText: 2026 Sumwick developers
# SPDX-License-Identifier: MIT

"""Plays the real program by ear on the accessibility bus: listens as a screen reader
does, solves each problem from the labels on show, presses its key with xdotool, and
checks that what the listener hears next is the problem now on show, in words, with
the five answers after their keys. Run it through on_a11y_bus.sh."""

import re
import subprocess
import sys
import time

try:
    import pyatspi
    from gi.repository import GLib
except ImportError as error:
    sys.exit(f"FAIL: {error}; scripts/setup.sh installs python3-pyatspi")

WAIT = 15  # seconds for anything to arrive


def fail(message):
    sys.exit(f"FAIL: {message}")


def fresh(accessible):
    """The accessible with its name and description read anew from the program."""
    accessible.clear_cache()
    return accessible


def pump(until, listener=None):
    """Turns the event loop until `until()` holds or the wait runs out; what arrived
    together reaches the listener together."""
    deadline = time.monotonic() + WAIT
    while time.monotonic() < deadline:
        while GLib.MainContext.default().iteration(False):
            pass
        if listener is not None:
            listener.settle()
        if until():
            return True
        time.sleep(0.02)
    return False


class Listener:
    """Hears what Orca 43 speaks: a focus event for an object that says it is focused
    and is other than the one it stands on, unless a focus event for another object
    came right behind it, and a new name or description of that object when the event
    carries the text itself."""

    def __init__(self):
        self.locus = None
        self.heard = []
        self.arrived = []
        pyatspi.Registry.registerEventListener(
            self.arrived.append,
            "object:state-changed:focused",
            "object:property-change:accessible-name",
            "object:property-change:accessible-description",
        )

    def settle(self):
        arrived, self.arrived[:] = list(self.arrived), []
        gained = [e for e in arrived if e.type.startswith("object:state-changed:focused")
                  and e.detail1]
        for event in arrived:
            source = event.source
            if event in gained:
                later = gained[gained.index(event) + 1:]
                if source == self.locus or any(e.source != source for e in later):
                    continue
                fresh(source)
                if source.getState().contains(pyatspi.STATE_FOCUSED):
                    self.locus = source
                    self.heard.append(f"{source.name} {source.description}")
            elif (not event.type.startswith("object:state-changed")
                  and source == self.locus and isinstance(event.any_data, str) and event.any_data):
                self.heard.append(event.any_data)


class Page:
    """A drill page as its labels show it: operands, operator and the five tiles."""

    def __init__(self, operator):
        self.operator = operator
        siblings = list(operator.parent)
        at = siblings.index(operator)
        self.left, self.right = siblings[at - 1], siblings[at + 1]
        self.tiles = {}
        for tile in pyatspi.findAllDescendants(
            operator.parent, lambda a: a.getRole() == pyatspi.ROLE_PUSH_BUTTON
        ):
            key = re.fullmatch(r"Press (\d) to answer", tile.description)
            if key:
                self.tiles[int(key.group(1))] = tile

    def showing(self):
        return fresh(self.operator).getState().contains(pyatspi.STATE_SHOWING)

    def problem(self):
        answers = ", ".join(f"{key}: {fresh(self.tiles[key]).name}" for key in range(1, 6))
        return (
            f"{fresh(self.left).name} {fresh(self.operator).name} {fresh(self.right).name}. "
            f"{answers}"
        )

    def right_key(self):
        left, right = int(fresh(self.left).name), int(fresh(self.right).name)
        result = {"plus": left + right, "minus": left - right, "times": left * right}[
            fresh(self.operator).name
        ]
        for key, tile in self.tiles.items():
            if int(fresh(tile).name) == result:
                return key
        fail(f"no tile shows {result} for {self.problem()}")


def find_pages(application):
    operators = pyatspi.findAllDescendants(
        application,
        lambda a: a.getRole() == pyatspi.ROLE_LABEL and a.name in ("plus", "minus", "times"),
    )
    if len(operators) != 3:
        fail(f"found {len(operators)} operator labels, not 3")
    return [Page(operator) for operator in operators]


def main():
    listener = Listener()
    program = subprocess.Popen([sys.argv[1]], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    try:
        desktop = pyatspi.Registry.getDesktop(0)

        def application():
            return next((a for a in desktop if a and a.name == "Sumwick"), None)

        if not pump(lambda: application() is not None):
            fail("Sumwick never showed on the accessibility bus")
        window = subprocess.run(
            ["timeout", str(WAIT), "xdotool", "search", "--sync", "--onlyvisible",
             "--name", "^Test Your Sumwick$"],
            capture_output=True, text=True,
        ).stdout.split()
        if not window:
            fail('no window named "Test Your Sumwick" appeared')
        pages = find_pages(application())

        def on_top():
            return next(page for page in pages if page.showing())

        def press(keys, expect_after, start=None):
            start = len(listener.heard) if start is None else start
            subprocess.run(["xdotool", "windowfocus", "--sync", window[0], *keys],
                           check=True, timeout=WAIT)
            heard = lambda: any(on_top().problem() in said for said in listener.heard[start:])
            if not pump(heard, listener):
                fail(f"after {expect_after}, nothing heard held \"{on_top().problem()}\"; "
                     f"heard {listener.heard[start:]}")
            print(f"after {expect_after}: heard \"{on_top().problem()}\"")

        # The window takes the focus, and its tab bar is heard, now or when it was mapped.
        press([], "start-up", start=0)
        # Tab takes the focus from the tab bar to the first page's Reset button.
        steps = ["answer"] * 3 + ["Tab"] + ["answer"] * 3 + ["ctrl+Tab"] + ["answer"] * 2
        for step in steps + ["ctrl+Tab"] + ["answer"] * 2:
            if step == "answer":
                press(["key", str(on_top().right_key())], "a right answer")
            else:
                press(["key", step], step)
    finally:
        program.terminate()
        try:
            program.wait(timeout=WAIT)
        except subprocess.TimeoutExpired:
            program.kill()


main()
