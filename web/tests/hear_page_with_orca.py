# SPDX-FileCopyrightText: 2026 Sumwick developers
# SPDX-License-Identifier: MIT

"""Plays the browser build by ear with the real Orca reading Chromium, as the desktop's
Orca test plays the program: hears the problem on the focused tab as the page opens,
answers with keys, right, wrong, its box closed, right twice, then goes to an answer
tile as a screen-reader user does, in browse mode, hears it named by its number and
presses it. Checks from Orca's debug log alone that a right answer is confirmed with the
score before the new problem, also after a box has closed, and a wrong one is met with
"Wrong!", said once. Run it through tests/e2e/orca.sh with
the web build's folder and a file for Orca's log as arguments."""

import json
import re
import shutil
import subprocess
import sys
import tempfile
from pathlib import Path

from orca_speech import PROBLEM, RESULT, WAIT, Orca, fail, play, press, press_until

SERVER = Path(__file__).resolve().parent.parent / "serve.mjs"


def without_reading_on_load():
    """Orca's settings in the run's home folder: Orca's defaults, but that it does not read
    a page through as it opens. Orca keeps browse mode while it reads, and after a key
    has stopped it, for as long as it counts itself reading, so that the keys for the
    tiles would go to its own commands."""
    folder = Path.home() / ".local/share/orca"
    folder.mkdir(parents=True, exist_ok=True)
    profile = {"profile": ["Default", "default"], "pronunciations": {}, "keybindings": {}}
    (folder / "user-settings.conf").write_text(json.dumps({
        "general": {"sayAllOnLoad": False}, "pronunciations": {}, "keybindings": {},
        "profiles": {"default": profile},
    }))


def serve(site):
    """The web build on 127.0.0.1, as a static web server serves it, and its address."""
    server = subprocess.Popen(["node", SERVER, site, "0"], stdout=subprocess.PIPE, text=True)
    address = re.search(r"http://\S+/", server.stdout.readline())
    if not address:
        fail("the web server did not start")
    return server, address.group(0)


def chromium(url, profile):
    """Debian's Chromium with the page as an app window, its accessibility tree on the
    accessibility bus, nothing of the user's and no connection out."""
    return subprocess.Popen(
        ["chromium", "--no-sandbox", "--force-renderer-accessibility", f"--user-data-dir={profile}",
         "--no-first-run", "--disable-background-networking", "--disable-component-update",
         "--disable-sync", "--lang=en-US", "--accept-lang=en-US", "--window-size=900,700",
         f"--app={url}"],
        stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
    )


def switch_mode(orca, message, *keys):
    """Presses Orca's keys for its browse or focus mode and waits until the mode is in
    place: Orca says so first, then hands the keys it no longer takes back to the
    browser, and a key pressed meanwhile is lost to both."""
    press(*keys)
    heard = orca.hear_until(re.compile(message), f"{' '.join(keys)} for \"{message}\"")
    # Orca may take a quick second Orca+A as the double press before acting on the first,
    # and then makes focus mode sticky without leaving it: no mode to wait for.
    if message == r"Focus mode is sticky" and "Browse mode" not in heard.string:
        return
    orca.read_until(re.compile(r"TABLE NAVIGATOR: Bindings set up"), f"\"{message}\"")


def answer_by_tile(orca, problem, correct, attempts):
    """Goes from the focused tab to the tile with the right answer by Orca's browse-mode
    jump to the next button, hears it named by its number with its key, and presses it
    with Return, as a screen-reader user does; the focus goes back to the tab, where the
    answer is confirmed with its score before the new problem."""
    left, operator, right, *answers = problem.groups()
    result = RESULT[operator](int(left), int(right))
    key = answers.index(str(result)) + 1
    switch_mode(orca, "Browse mode", "Insert+a")
    tile = re.compile(rf"(?<![\d-]){result} +button\b.*?Press {key} to answer")
    print(f"on the tile: heard \"{tile.search(press_until(orca, 'b', tile)).group(0)}\"")
    press("Return")
    heard = orca.hear_until(
        re.compile(rf"Right\. {correct} of {attempts}\. .*?{PROBLEM.pattern}"),
        "a right answer with a tile")
    print(f"after the tile: heard \"{heard.group(0)}\"")
    return PROBLEM.search(heard.group(0))


def main():
    site, log_path = sys.argv[1], sys.argv[2]
    profile = tempfile.mkdtemp(prefix="sumwick-chromium-")
    server, url = serve(site)
    browser = None
    without_reading_on_load()
    with open(log_path, "w") as log_copy:
        orca = Orca(log_copy)
        try:
            orca.hear_until(re.compile(r"Screen reader on\."), "Orca's start")
            browser = chromium(url, profile)
            started = orca.hear_until(re.compile(rf"Add\. {PROBLEM.pattern}"), "the page's start")
            print(f"on opening: heard \"{started.group(0)}\"")
            # The keys pressed go to the window that has the keyboard.
            subprocess.run(["xdotool", "search", "--sync", "--onlyvisible", "--name", "^Sumwick$",
                            "windowactivate", "--sync"], check=True, timeout=WAIT)
            # Orca's browse mode would take the digits for its own keys; a user who plays by
            # keys keeps its focus mode (Orca+A twice), as the box's OK would take Orca
            # back to browse mode.
            switch_mode(orca, r"Focus mode is sticky", "Insert+a", "Insert+a")
            # After "Wrong!" is closed, the right answers are still heard with their score.
            problem = play(orca, PROBLEM.search(started.group(0)), "Add",
                           [True, False, True, True])
            answer_by_tile(orca, problem, 4, 5)
        except SystemExit:
            log_copy.flush()
            print(f"Orca's debug log: {log_path}", file=sys.stderr)
            raise
        finally:
            for process in (browser, server):
                if process:
                    process.terminate()
                    process.wait(timeout=WAIT)
            orca.stop()
            shutil.rmtree(profile, ignore_errors=True)


main()
