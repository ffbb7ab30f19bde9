# SPDX-FileCopyrightText: 2026 Sumwick developers
# SPDX-License-Identifier: MIT

"""Plays the program by ear with the real Orca screen reader: solves each problem from
what Orca spoke, presses its key with xdotool, and checks from Orca's debug log alone
that a right answer is confirmed with the score before the new problem, that a wrong
one is met with "Wrong!", and a lap of no minutes with "Time's up!", each said once.
Run it through orca.sh, with the program and a file for Orca's log as arguments."""

import re
import subprocess
import sys

from orca_speech import PROBLEM, WAIT, Orca, play, press, press_until, said_once


def time_out(orca):
    """Gives the lap timer no minutes from the keyboard and starts it: "Time's up!"."""
    press_until(orca, "Tab", re.compile(r"Lap time in minutes"))
    press("ctrl+a")
    press("0")
    press_until(orca, "Tab", re.compile(r"\bStart\b"))
    press("space")
    said_once(orca, "Time's up!", "a lap of no minutes", r"\bStart button")


def main():
    program_path, log_path = sys.argv[1], sys.argv[2]
    with open(log_path, "w") as log_copy:
        orca = Orca(log_copy)
        program = None
        try:
            orca.hear_until(re.compile(r"Screen reader on\."), "Orca's start")
            program = subprocess.Popen([program_path], stdout=log_copy,
                                       stderr=subprocess.STDOUT)
            started = orca.hear_until(re.compile(rf"Add\. {PROBLEM.pattern}"), "start-up")
            play(orca, PROBLEM.search(started.group(0)), "Add",
                 [True, True, False, True])
            press("ctrl+Tab")
            turned = orca.hear_until(re.compile(rf"Subtract\. {PROBLEM.pattern}"),
                                     "turning to the next page")
            play(orca, PROBLEM.search(turned.group(0)), "Subtract", [True, False, True])
            time_out(orca)
        except SystemExit:
            log_copy.flush()
            if program and program.poll() is not None:
                print(f"the program ended with status {program.returncode}", file=sys.stderr)
            print(f"Orca's debug log, the program's output among it: {log_path}",
                  file=sys.stderr)
            raise
        finally:
            if program:
                program.terminate()
                program.wait(timeout=WAIT)
            orca.stop()


main()
