#!/usr/bin/env python3
"""What Orca, the desktop's screen reader, says for the character sheet, checked against a table.

Starts the program on a virtual display (Xvfb) with an accessibility bus of its own (a D-Bus
session, in which the bus launcher starts when first asked), runs Orca with its speech written
to a file instead of a sound device, presses keys with xdotool and compares what Orca would have
said after each key with the table below. Waits on Orca's speech, never for a fixed time.

    orca_speech_check.py <program>

Exits with 77 (skipped) and says why where it cannot run: Orca, Xvfb, xdotool, D-Bus or the
accessibility bus missing, or Orca already running for this user (Orca runs once per user).
"""

import json
import re
import os
import shutil
import subprocess
import sys
import tempfile
import time

SKIPPED = 77
STEP_TIMEOUT = 15  # seconds Orca may take to say a step's words; it takes well under one
ORCA_INTERPRETER = "/usr/bin/python3"  # Orca's own, with its libraries

# What Orca says after each key: the keys (xdotool's names; "type:" types a text, which Orca
# does not echo as set up here) and its utterances in order, a line break or a run of blanks
# taken as one blank. "{game}" and "{replaced}" stand for the game folder and the folder of
# replaced operatives, as the program shows them. "start" and "refocus" give the sheet the
# focus, as a window manager does when it shows and when a question over it closes.
STEPS = [
    ("start", ["Corvantis Character Creator frame.", "First name text.", "Name (first, last)"]),
    ("Tab", ["Last name text.", "Name (first, last)"]),
    ("type:Tester", []),
    ("Tab", ["Nationality editable combo box."]),
    ("Tab", ["Sex panel.", "Male.", "selected radio button"]),
    ("Tab", ["Military ID, first part text.", "RCT0000 selected."]),
    ("Tab", ["Military ID, second part text.", "A0000 selected."]),
    ("Tab", ["Portrait 1 of 31 spin button."]),
    ("Right", ["2 of 31"]),
    ("Tab", ["Hair colour text."]),
    ("Tab", ["Eye colour text.", "Eyes."]),
    ("Tab", ["Specialty editable combo box."]),
    ("Tab", ["Character history text."]),
    ("Tab", ["Aggression scroll bar 50.", "340 points left."]),
    ("Right", ["51", "339 points left"]),
    ("Tab", ["Leadership scroll bar 50.", "339 points left."]),
    ("Tab", ["Self-Control scroll bar 50.", "339 points left."]),
    ("Tab", ["Stamina scroll bar 50.", "339 points left."]),
    ("Tab", ["Sniper scroll bar 50.", "339 points left."]),
    ("Tab", ["Demolitions scroll bar 50.", "339 points left."]),
    ("Tab", ["Electronics scroll bar 50.", "339 points left."]),
    ("Tab", ["Assault scroll bar 50.", "339 points left."]),
    ("Tab", ["Grenades scroll bar 50.", "339 points left."]),
    ("Tab", ["Stealth scroll bar 50.", "339 points left."]),
    ("Tab", ["Height in feet text.", "Height (ft)"]),
    ("Tab", ["Weight in pounds text.", "Weight (lbs)"]),
    ("Tab", ["Month of birth editable combo box.", "Date of Birth."]),
    ("Tab", ["Day of birth editable combo box.", "Date of Birth."]),
    ("Tab", ["Year of birth, after 19 text.", "Date of Birth."]),
    ("Tab", ["Create Character push button."]),
    ("space", ["alert CV Character Creator.",
               'An operative with the last name "Tester" already exists in the game folder'
               " {game} data/actor/Tester.act data/text/bios/english/Tester.bio"
               " data/text/profile/english/Tester.prf Its current files are kept first in the"
               " folder {replaced} (the newest 100 replaced operatives are kept)."
               " Replace the operative's files with this sheet?",
               "Cancel push button."]),
    ("Escape", []),
    ("refocus", ["Corvantis Character Creator frame.", "Create Character push button."]),
    ("ctrl+q", ["alert CV Character Creator.", "Discard the changes to Tester?",
                "Cancel push button."]),
    ("Escape", []),
    ("refocus", ["Corvantis Character Creator frame.", "Create Character push button."]),
]

# Orca's settings: speech on, but through no speech server (what it would say is still logged),
# no braille, no sounds, no echo of the keys pressed.
ORCA_SETTINGS = {
    "general": {
        "enableSpeech": True,
        "speechServerFactory": "",
        "speechFactoryModules": [],
        "enableBraille": False,
        "enableSound": False,
        "enableKeyEcho": False,
        "enableEchoByCharacter": False,
        "enableEchoByWord": False,
    },
    "profiles": {"default": {"profile": ["Default", "default"]}},
    "pronunciations": {},
    "keybindings": {},
}

# Starts Orca with every utterance also written, line by line, to the file given first: Orca
# logs each one as "SPEECH OUTPUT: '<words>'" to its speech log, which it keeps in memory.
ORCA_LAUNCHER = r"""
import logging, runpy, shutil, sys
handler = logging.FileHandler(sys.argv[1], encoding="utf-8")
handler.setFormatter(logging.Formatter("%(message)s"))
logging.getLogger("speech").addHandler(handler)
sys.argv = ["orca"] + sys.argv[2:]
runpy.run_path(shutil.which("orca"), run_name="__main__")
"""

UTTERANCE_START = "SPEECH OUTPUT: '"


def skip(reason):
    print("SKIPPED: " + reason)
    sys.exit(SKIPPED)


def missing_tools():
    needed = {
        "orca": "Orca (apt install orca)",
        "Xvfb": "Xvfb (apt install xvfb)",
        "xdotool": "xdotool (apt install xdotool)",
        "dbus-run-session": "D-Bus (apt install dbus)",
    }
    missing = [what for tool, what in needed.items() if shutil.which(tool) is None]
    if not os.path.exists("/usr/share/dbus-1/services/org.a11y.Bus.service"):
        missing.append("the accessibility bus (apt install at-spi2-core)")
    if not os.path.exists(ORCA_INTERPRETER):
        missing.append(ORCA_INTERPRETER)
    return missing


def orca_running():
    found = subprocess.run(["pgrep", "-u", str(os.getuid()), "-x", "orca"],
                           stdout=subprocess.DEVNULL, check=False)
    return found.returncode == 0


def spoken(words):
    """Words as compared: a line break or a run of blanks is one blank to a listener."""
    return " ".join(words.split())


class Speech:
    """What Orca said, read from its speech file as it grows."""

    def __init__(self, path):
        self.path = path
        self.utterances = []

    def poll(self):
        try:
            with open(self.path, encoding="utf-8", errors="replace") as log:
                text = log.read()
        except FileNotFoundError:
            return
        # One record per utterance, written whole; its words may hold line breaks.
        text = text[: text.rfind("\n") + 1]
        utterances = []
        for line in text.splitlines():
            if line.startswith(UTTERANCE_START):
                utterances.append(line[len(UTTERANCE_START):])
            elif utterances:
                utterances[-1] += "\n" + line
        self.utterances = [spoken(re.sub(r"'( voice=\w+)?$", "", u)) for u in utterances]

    def wait_for(self, start, expected, timeout=STEP_TIMEOUT):
        """Waits until Orca said exactly `expected` since utterance `start`; the words heard."""
        deadline = time.monotonic() + timeout
        while True:
            self.poll()
            heard = self.utterances[start:]
            if heard == expected:
                return heard, True
            if heard[: len(expected)] != expected[: len(heard)] or len(heard) > len(expected):
                return heard, False
            if time.monotonic() > deadline:
                return heard, False
            time.sleep(0.02)


def press(keys):
    """Real key presses (XTEST), to the window that has the focus."""
    if keys.startswith("type:"):
        subprocess.run(["xdotool", "type", keys[len("type:"):]], check=True)
    else:
        subprocess.run(["xdotool", "key", keys], check=True)


def give_focus(window):
    """Gives the sheet the focus once no question is shown over it; without a window manager no
    window gets the focus by itself."""
    deadline = time.monotonic() + STEP_TIMEOUT
    while time.monotonic() < deadline:
        questions = subprocess.run(
            ["xdotool", "search", "--onlyvisible", "--name", "^CV Character Creator$"],
            capture_output=True, text=True, check=False).stdout.split()
        if not questions:
            break
        time.sleep(0.02)
    subprocess.run(["xdotool", "windowfocus", "--sync", window], check=True)


def run_checks(program, work):
    speech = Speech(os.path.join(work, "speech.log"))
    prefs = os.path.join(work, "orca")
    os.makedirs(prefs)
    with open(os.path.join(prefs, "user-settings.conf"), "w", encoding="utf-8") as settings:
        json.dump(ORCA_SETTINGS, settings)
    orca = subprocess.Popen(
        [ORCA_INTERPRETER, "-c", ORCA_LAUNCHER, speech.path, "--user-prefs", prefs,
         "--debug-file", os.path.join(work, "orca-debug.log")],
        stdout=subprocess.DEVNULL, stderr=open(os.path.join(work, "orca.err"), "w"))
    try:
        heard, ready = speech.wait_for(0, ["Screen reader on."])
        if not ready:
            return ["Orca did not start: it said %r (see %s)" % (heard, work)]

        game = os.path.join(work, "game")
        for folder in ("data/actor", "data/mission", "data/text/bios/english",
                       "data/text/profile/english"):
            os.makedirs(os.path.join(game, folder))
        # An operative already there, so that Create Character asks before replacing it.
        for name in ("data/actor/Tester.act", "data/text/bios/english/Tester.bio",
                     "data/text/profile/english/Tester.prf"):
            open(os.path.join(game, name), "w").close()
        home = os.path.join(work, "home")
        env = dict(os.environ, HOME=home, XDG_CONFIG_HOME=os.path.join(home, ".config"),
                   XDG_DATA_HOME=os.path.join(home, ".local/share"), QT_QPA_PLATFORM="xcb",
                   QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
        if "ASAN_OPTIONS" in env:
            # The X keyboard library, which only a real display loads, hands strndup a length
            # past the end of a string it knows ends sooner; the strict string check takes that
            # for an overflow and ends the program before its window shows.
            env["ASAN_OPTIONS"] += ":strict_string_checks=0"
        app = subprocess.Popen([program, game], env=env, cwd=game, stdout=subprocess.DEVNULL,
                               stderr=open(os.path.join(work, "program.err"), "w"))
        try:
            failures = drive(speech, game, home, app)
        finally:
            app.kill()
            app.wait()
        if failures:
            failures.append(last_lines(os.path.join(work, "program.err"), "the program"))
        return failures
    finally:
        orca.terminate()
        try:
            orca.wait(5)
        except subprocess.TimeoutExpired:
            orca.kill()
            orca.wait()


# Run by Orca's interpreter, which has the accessibility bus's Python bindings: waits until the
# sheet's window is on the bus, so that Orca can follow the focus into it (a slow start, as under
# the sanitizers on a busy machine, would otherwise give the focus before the reader can see it).
WAIT_FOR_SHEET_ON_BUS = r"""
import sys, time, pyatspi
deadline = time.monotonic() + float(sys.argv[1])
while time.monotonic() < deadline:
    desktop = pyatspi.Registry.getDesktop(0)
    for app in desktop:
        try:
            if app is not None and any(w is not None and w.name == "Corvantis Character Creator"
                                       for w in app):
                sys.exit(0)
        except Exception:
            pass
    time.sleep(0.05)
sys.exit(1)
"""


def last_lines(path, whose, count=40):
    try:
        with open(path, encoding="utf-8", errors="replace") as log:
            lines = log.read().splitlines()[-count:]
    except FileNotFoundError:
        lines = []
    return "%s printed:\n%s" % (whose, "\n".join(lines) if lines else "(nothing)")


def drive(speech, game, home, app):
    deadline = time.monotonic() + 30
    while True:
        windows = subprocess.run(["xdotool", "search", "--onlyvisible", "--name",
                                  "^Corvantis Character Creator$"],
                                 capture_output=True, text=True, check=False).stdout.split()
        if windows:
            window = windows[0]
            break
        if app.poll() is not None:
            return ["the program ended with exit code %d before its window showed"
                    % app.returncode]
        if time.monotonic() > deadline:
            return ["the sheet's window did not show within 30 seconds"]
        time.sleep(0.05)
    on_bus = subprocess.run([ORCA_INTERPRETER, "-c", WAIT_FOR_SHEET_ON_BUS, "30"],
                            check=False, timeout=60)
    if on_bus.returncode != 0:
        return ["the sheet's window never showed on the accessibility bus"]
    replaced = os.path.join(home, ".local/share/corvantis-character-creator/replaced")
    failures = []
    start = len(speech.utterances)
    for keys, words in STEPS:
        expected = [spoken(w.replace("{game}", game).replace("{replaced}", replaced))
                    for w in words]
        if keys in ("start", "refocus"):
            give_focus(window)
        else:
            press(keys)
        if expected:
            heard, matched = speech.wait_for(start, expected)
        else:
            heard, matched = [], True
        print("%-12s %s" % (keys, heard), flush=True)
        if not matched:
            failures.append("after %s Orca said %r, the table says %r" % (keys, heard, expected))
            speech.poll()
        start = len(speech.utterances)
    return failures


def main():
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    program = os.path.abspath(sys.argv[1])
    work = os.environ.get("CC_ORCA_CHECK_FOLDER")
    if work:  # inside the D-Bus session started below
        failures = run_checks(program, work)
        for failure in failures:
            print("FAILED: " + failure)
        sys.exit(1 if failures else 0)

    missing = missing_tools()
    if missing:
        skip("needs " + ", ".join(missing))
    if orca_running():
        skip("Orca already runs for this user, and Orca runs only once per user")
    work = tempfile.mkdtemp(prefix="orca-speech-check-")
    read_end, write_end = os.pipe()
    xvfb = subprocess.Popen(["Xvfb", "-displayfd", str(write_end), "-screen", "0",
                             "1024x768x24", "-nolisten", "tcp"],
                            pass_fds=[write_end], stderr=subprocess.DEVNULL)
    os.close(write_end)
    try:
        display = os.read(read_end, 64).decode().strip()
        if not display:
            skip("Xvfb did not start")
        env = dict(os.environ, DISPLAY=":" + display, CC_ORCA_CHECK_FOLDER=work)
        env.pop("WAYLAND_DISPLAY", None)
        env.pop("AT_SPI_BUS_ADDRESS", None)
        result = subprocess.run(["dbus-run-session", "--", sys.executable, __file__, program],
                                env=env, check=False,
                                stderr=open(os.path.join(work, "session.err"), "w"))
    finally:
        xvfb.terminate()
        xvfb.wait()
    if result.returncode == 0:
        shutil.rmtree(work, ignore_errors=True)
    else:
        print("Orca's log and the program's messages are kept in " + work)
    sys.exit(result.returncode)


if __name__ == "__main__":
    main()
