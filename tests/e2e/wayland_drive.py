# SPDX-FileCopyrightText: 2026 Sumwick developers
# SPDX-License-Identifier: MIT

"""Drives Sumwick in a Wayland session through AT-SPI, as a screen reader does, where
the compositor gives no input: picks each page and checks on a screenshot that its
grey tiles are painted, then answers wrong and checks that "Wrong!" opens as a modal
box that takes the window's answers away until its OK is pressed.

Usage: wayland_drive.py desktop OUT_DIR        before the program starts: the empty
                                                desktop, for its own share of grey
       wayland_drive.py drive PROGRAM_PID OUT_DIR
With WAYLAND_DISPLAY and XDG_RUNTIME_DIR set for weston-screenshooter, and
DBUS_SESSION_BUS_ADDRESS for the accessibility bus.
"""

import glob
import os
import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib

out = sys.argv[-1]
program_pid = int(sys.argv[2]) if sys.argv[1] == "drive" else 0

TILE_GREY = "#E0E0E0"
# Five tiles of 37 x 37 pixels, less the digits on them. An inactive window's page
# has the tiles' grey all over and shows no tiles.
GREY_PIXELS_OF_A_PAGE = range(3000, 5 * 37 * 37 + 1)
# A box some 200 by 100 pixels.
BOX_PIXELS = 10000


class Failure(Exception):
    pass


def wait_for(what, condition, seconds=10):
    """Polls the condition every 0.1 s; its first true value, or a Failure."""
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        if not alive():
            raise Failure(f"the program ended while waiting for {what}")
        value = condition()
        if value:
            return value
        time.sleep(0.1)
    raise Failure(f"no {what} within {seconds} s")


def alive():
    """Whether the program still runs: not gone, and not ended unreaped."""
    try:
        with open(f"/proc/{program_pid}/stat", encoding="ascii") as stat:
            return stat.read().rsplit(")", 1)[1].split()[0] != "Z"
    except FileNotFoundError:
        return False


def find(node, role, name=None):
    """The first descendant, depth first, with the role and, if given, the name or a
    name that starts with it as a sentence, as a tab's caption comes before its problem.
    Roles are compared as constants: their names differ between AT-SPI versions (2.56
    calls a push button "button")."""
    for child in node:
        if child is None:
            continue
        named = name is None or child.name == name or child.name.startswith(name + ". ")
        if child.getRole() == role and named:
            return child
        found = find(child, role, name)
        if found is not None:
            return found
    return None


def press(node):
    action = node.queryAction()
    names = [action.getName(i) for i in range(action.nActions)]
    action.doAction(names.index("Press"))


def sumwick():
    for application in pyatspi.Registry.getDesktop(0):
        if application is not None and application.name == "Sumwick":
            return application
    return None


def screenshot(name):
    """The whole output as weston draws it, saved as OUT_DIR/NAME.png."""
    folder = os.path.join(out, "screenshooter")
    os.makedirs(folder, exist_ok=True)
    for old in glob.glob(os.path.join(folder, "*.png")):
        os.remove(old)
    subprocess.run(["weston-screenshooter"], cwd=folder, check=True, timeout=10)
    shots = glob.glob(os.path.join(folder, "*.png"))
    if len(shots) != 1:
        raise Failure("weston-screenshooter wrote no screenshot")
    path = os.path.join(out, name + ".png")
    os.replace(shots[0], path)
    return path


def grey_pixels(path):
    count = subprocess.run(
        ["convert", path, "-fill", "black", "+opaque", TILE_GREY, "-fill", "white",
         "-opaque", TILE_GREY, "-format", "%[fx:round(mean*w*h)]", "info:"],
        check=True, capture_output=True, text=True, timeout=30).stdout
    return int(count)


def differing_pixels(first, second):
    result = subprocess.run(["compare", "-metric", "AE", first, second, "null:"],
                            capture_output=True, text=True, timeout=30)
    return int(float(result.stderr.split()[0]))


def pages_painted(application, desktop_grey):
    tabs = wait_for("page tab list", lambda: find(application, pyatspi.ROLE_PAGE_TAB_LIST))
    shots = []
    for caption in ("Add", "Subtract", "Multiply"):
        press(wait_for(f'tab "{caption}"', lambda: find(tabs, pyatspi.ROLE_PAGE_TAB, caption)))

        def painted():
            shot = screenshot(f"page-{caption}")
            grey = grey_pixels(shot) - desktop_grey
            new = all(differing_pixels(shot, earlier) > 0 for earlier in shots)
            return (shot, grey) if grey in GREY_PIXELS_OF_A_PAGE and new else None

        shot, grey = wait_for(f'"{caption}" page with its grey tiles on screen', painted)
        shots.append(shot)
        print(f'"{caption}" painted: {grey} tile-grey pixels')


def page_on_top(application):
    """The labels and tiles of the drill page that is showing."""
    for page in find(application, pyatspi.ROLE_LAYERED_PANE):
        if page.getState().contains(pyatspi.STATE_SHOWING):
            return page
    raise Failure("no drill page is showing")


def wrong_opens_modal_box(application):
    page = page_on_top(application)
    labels = [child for child in page if child.getRole() == pyatspi.ROLE_LABEL]
    score, left, operator, right = labels[1], labels[2], labels[3], labels[4]
    result = {"plus": int.__add__, "minus": int.__sub__, "times": int.__mul__}[operator.name](
        int(left.name), int(right.name))
    tiles = list(find(page, pyatspi.ROLE_PANEL, "Answers"))
    wrong = next(tile for tile in tiles if int(tile.name) != result)
    right_tile = next(tile for tile in tiles if int(tile.name) == result)
    score_before = score.name
    before = screenshot("before-wrong")

    press(wrong)
    box = wait_for('"Wrong!" box', lambda: find_box(application))
    if find(box, pyatspi.ROLE_LABEL, "Wrong!") is None:
        raise Failure(f'the box says {[child.name for child in box]}, not "Wrong!"')
    # The new score changes some hundred pixels, the box itself tens of thousands.
    wait_for('"Wrong!" box on screen',
             lambda: differing_pixels(screenshot("wrong"), before) > BOX_PIXELS)
    counted = score.name
    if counted == score_before:
        raise Failure("the wrong answer counted no attempt")

    # A box that is modal takes the window's answers away while it is open. The program
    # queues each press in the order they come, so once OK has closed the box the press
    # on the tile before it has landed.
    ok = find(box, pyatspi.ROLE_PUSH_BUTTON, "OK")
    if ok is None:
        raise Failure('"Wrong!" has no OK button')
    press(right_tile)
    press(ok)
    wait_for('"Wrong!" to close', lambda: find_box(application) is None)
    if score.name != counted:
        raise Failure(f'an answer while "Wrong!" was open counted: {counted} became {score.name}')
    print(f'"Wrong!" opened as a modal box, with score "{counted}", and closed on OK')


def windows(application):
    """The application's top-level windows as (window, role, name), skipping one that
    closed between being listed and being read, as a box does when its OK is pressed."""
    for index in range(application.childCount):
        try:
            window = application.getChildAtIndex(index)
            if window is not None:
                yield window, window.getRole(), window.name
        except GLib.GError:
            continue


def find_box(application):
    return next((window for window, role, name in windows(application)
                 if role == pyatspi.ROLE_ALERT and name == "Wrong!"), None)


def main():
    desktop_grey = grey_pixels(os.path.join(out, "desktop.png"))
    application = wait_for("Sumwick on the accessibility bus", sumwick, seconds=30)
    wait_for('window "Test Your Sumwick"', lambda: find_box(application) is None
             and any(name == "Test Your Sumwick" for _, _, name in windows(application)))
    pages_painted(application, desktop_grey)
    wrong_opens_modal_box(application)


if __name__ == "__main__":
    try:
        if sys.argv[1] == "desktop":
            screenshot("desktop")
        else:
            main()
    except Failure as failure:
        print(f"FAIL: {failure}", file=sys.stderr)
        sys.exit(1)
