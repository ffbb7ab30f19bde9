# SPDX-FileCopyrightText: 2026 Sumwick developers
# SPDX-License-Identifier: MIT

"""Playing Sumwick by ear with the real Orca screen reader, on the desktop or in a
browser: Orca's speech read from its debug log as it is said, problems solved from what
it said, keys pressed with xdotool, and what a right and a wrong answer must sound like."""

import os
import pty
import re
import select
import subprocess
import sys
import termios
import time
import tty

WAIT = 15  # seconds for anything to be spoken

PROBLEM = re.compile(
    r"(-?\d+) (plus|minus|times) (-?\d+)\. "
    r"1: (-?\d+), 2: (-?\d+), 3: (-?\d+), 4: (-?\d+), 5: (-?\d+)"
)
RESULT = {"plus": lambda a, b: a + b, "minus": lambda a, b: a - b, "times": lambda a, b: a * b}


def fail(message):
    sys.exit(f"FAIL: {message}")


class Orca:
    """Orca with its debug log on a pseudo-terminal: Python writes a file on a
    terminal line by line, so each spoken text can be read the moment it is said."""

    def __init__(self, log_copy):
        # The follower stays open here too: until Orca opens it, reading would fail.
        self.terminal, self.follower = pty.openpty()
        tty.setraw(self.follower, termios.TCSANOW)  # lines as written, no carriage returns
        self.process = subprocess.Popen(
            ["orca", "--replace", f"--debug-file={os.ttyname(self.follower)}"],
            stdout=log_copy, stderr=subprocess.STDOUT,
        )
        self.log_copy = log_copy
        self.pending = b""

    def lines(self, seconds):
        """Orca's debug log within `seconds`, line by line, copied as it is read."""
        deadline = time.monotonic() + seconds
        while (left := deadline - time.monotonic()) > 0:
            ready, _, _ = select.select([self.terminal], [], [], left)
            if not ready:
                break
            try:
                self.pending += os.read(self.terminal, 65536)
            except OSError:
                break
            *lines, self.pending = self.pending.split(b"\n")
            for line in lines:
                text = line.decode("utf-8", "replace")
                self.log_copy.write(text + "\n")
                yield text

    def spoken(self, seconds):
        """What Orca speaks within `seconds`, utterance by utterance."""
        for text in self.lines(seconds):
            # The words, quoted, then the voice Orca used; the words may hold a quote.
            said = re.search(r"SPEECH OUTPUT: '(.*?)'(?: ?\{'established'.*)?$", text)
            if said:
                yield said.group(1)

    def read_until(self, wanted, after):
        """Orca's log from now until a line matches `wanted`, what it speaks meanwhile
        unheard."""
        for text in self.lines(WAIT):
            if wanted.search(text):
                return
        fail(f"after {after}, Orca's log never showed /{wanted.pattern}/")

    def hear_until(self, wanted, after):
        """The speech from now until the text heard so far matches `wanted`."""
        heard = []
        for said in self.spoken(WAIT):
            heard.append(said)
            found = wanted.search(" ".join(heard))
            if found:
                return found
        fail(f"after {after}, Orca never said /{wanted.pattern}/; it said {heard}")

    def stop(self):
        self.process.terminate()
        try:
            self.process.wait(timeout=WAIT)
        except subprocess.TimeoutExpired:
            self.process.kill()
        os.close(self.follower)
        os.close(self.terminal)


def press(*keys):
    subprocess.run(["xdotool", "key", *keys], check=True, timeout=WAIT)


def press_until(orca, key, name):
    """Presses `key` until Orca names what `name` matches, and returns what it said then."""
    for _ in range(20):
        press(key)
        heard = orca.hear_until(re.compile(r".+"), f"{key} towards /{name.pattern}/").string
        # The rest of what the move brought, so that it is not taken for the next's.
        heard = " ".join([heard, *orca.spoken(1)])
        if name.search(heard):
            return heard
    fail(f"20 presses of {key} never reached /{name.pattern}/")


def keys_of(problem):
    """The right answer's key and a wrong one's, from a spoken problem."""
    left, operator, right, *answers = problem.groups()
    result = RESULT[operator](int(left), int(right))
    right_key = [int(answer) for answer in answers].index(result) + 1
    return str(right_key), str(right_key % 5 + 1)


def play(orca, problem, page, answers):
    """Answers the problem on show, right or wrong as `answers` says, and returns the
    problem on show after them."""
    attempts = correct = 0
    for right in answers:
        right_key, wrong_key = keys_of(problem)
        attempts += 1
        if right:
            correct += 1
            press(right_key)
            heard = orca.hear_until(
                re.compile(rf"Right\. {correct} of {attempts}\. .*?{PROBLEM.pattern}"),
                f"a right answer on {page}",
            )
            problem = PROBLEM.search(heard.group(0))
            print(f"{page}: heard \"{heard.group(0)}\"")
        else:
            press(wrong_key)
            said_once(orca, "Wrong!", f"a wrong answer on {page}", r"page tab")
    return problem


def said_once(orca, text, after, focused):
    """Hears `text`, closes its box with Return and hears the window come back, and fails
    unless `text` was said exactly once between. Orca 43 names the window as it comes
    back, Orca 48 only the control that has the focus, which `focused` matches."""
    said = orca.hear_until(re.compile(re.escape(text)), after).string
    print(f"heard \"{text}\"")
    press("Return")
    # Keys pressed before the window is active again would go to the closing box.
    closed = orca.hear_until(re.compile(rf"Test Your Sumwick\.|{focused}"),
                             f"closing \"{text}\"")
    said += " " + closed.string[:closed.start()]
    if said.count(text) != 1:
        fail(f"after {after}, \"{text}\" was not said once: Orca said \"{said}\"")
