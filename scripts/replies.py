#!/usr/bin/env python3
"""Records the headless driver's replies to the scenario scripts and to long random
sessions, and compares two recordings byte for byte.

A change that must not alter what a player or a test can see is checked by recording
a build before it and a build after it, from the same seeds, and comparing:

    scripts/replies.py record build/threepeaks /tmp/before --seeds 1,2,3,4
    scripts/replies.py record build/threepeaks /tmp/after --seeds 1,2,3,4
    scripts/replies.py compare /tmp/before /tmp/after

The random sessions are generated from the seed alone (the game's bindings are read
from data/scenes), so two recordings from one seed send the same commands. Sessions of
one seed share a preferences file, so each start of the game resumes what the previous
one saved.

An option of the player's that must change only how long things take (quick cards) is
checked by recording the scenarios with the option's key set each way, before anything
else, and comparing all but the times:

    scripts/replies.py record build/threepeaks /tmp/off --seeds "" --pref QUICK_CARDS=0
    scripts/replies.py record build/threepeaks /tmp/on --seeds "" --pref QUICK_CARDS=1
    scripts/replies.py compare /tmp/off /tmp/on --except-times
"""

import argparse
import glob
import hashlib
import json
import os
import random
import re
import shutil
import subprocess
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))


def scene_bindings():
    """Every button handler named in the screen definitions, sorted."""
    found = set()
    for path in sorted(glob.glob(os.path.join(ROOT, "data", "scenes", "*.json"))):
        with open(path, encoding="utf-8") as f:
            text = f.read()
        for match in re.finditer(r'"on[A-Za-z]*"\s*:\s*"([^"]+)"', text):
            found.add(match.group(1))
    return sorted(found)


PREF_KEYS = ["USER_DATA", "BEST_SCORE", "BestScore1_0", "BestScore1_4", "Level", "MapNumber"]
SCREENS = [(1080, 1920), (1920, 1080), (720, 1280), (1536, 2048), (2048, 1536)]
# The screen each controller's buttons are on, as the state's "screens" names it.
CONTROLLER_SCREENS = {
    "HomeController": "Home", "PlayGameController": "PlayGame", "MapController": "Map",
    "MainSettingController": "Setting", "CardPackController": "CardPack",
    "CardFaceController": "CardFace", "BackGroundController": "BackGround",
    "DailyController": "Daily", "PopupController": "Popup", "PopUpRateController": "RatePopUp",
    "RateGameController": "RatePopUp",
}


# The commands after which a settled session waits for the game to come to rest.
MOVING_COMMANDS = {"tap", "swipe", "key", "screen", "frames"}

# A settled session plays: it taps what begins a deal, plays deals to their end, and
# goes on from the end's popups.
DEAL_STARTERS = ["HomeController.OnButtonClassisClick", "HomeController.OnButtonArcadeClick",
                 "LevelController.OnThisLevelClick", "HomeController.ButtonDailyClick",
                 "DailyController.onButtonPlayClick"]
AFTER_A_DEAL = {"Popup": ["PopupController.OnButtonNextClick", "PopupController.OnMenuClick"],
                "LosePopUp": ["PopupController.OnTryAgainClick",
                              "PopupController.onButtonContinueClick"],
                "Reward": ["PlayGameController.HideReward"],
                "RatePopUp": ["PopUpRateController.OnButtonNotNowClick"]}


class Session:
    """Chooses each command from what the last dump showed, so that a session spends
    its time on every screen rather than quitting from the home screen."""

    def __init__(self, rng, shot_dir, to_play=False):
        self.to_play = to_play
        self.rng = rng
        self.shot_dir = shot_dir
        self.shots = 0
        self.bindings = scene_bindings()
        self.screens = {"Home"}
        self.playable = []
        self.fresh = False

    def seen(self, reply):
        try:
            state = json.loads(reply).get("state")
        except ValueError:
            state = None
        self.fresh = bool(state)
        if state:
            self.screens = {name for name, shown in state["screens"].items() if shown}
            deal = state["deal"]
            rank = deal["wasteRank"]
            self.playable = [i for i, card in enumerate(deal["tableau"])
                             if card["free"] and not card["removed"]
                             and abs(card["value"] // 4 + 1 - rank) in (1, 12)]

    def on_screen(self):
        near = [b for b in self.bindings
                if CONTROLLER_SCREENS.get(b.split(".")[0]) in self.screens
                or b.startswith("PlayGameController") and "LosePopUp" in self.screens]
        return near or self.bindings

    def play_command(self):
        """A move of the deal on the play screen, mostly one that plays."""
        rng = self.rng
        roll = rng.random()
        if roll < 0.8:
            # Greedy: play what the last dump showed playable, draw when nothing was.
            if self.playable:
                return f"tap card {self.playable.pop(rng.randrange(len(self.playable)))}"
            return "tap @PlayGameController.OnDrawClick" if self.fresh else "dump"
        if roll < 0.82:
            return "tap @PlayGameController.Undo"
        if roll < 0.88:
            return "tap @PlayGameController.Hint"
        if roll < 0.94:
            return f"wait {rng.choice(['0.1', '0.3', '0.6', '1'])}"
        return "dump"

    def command(self):
        rng = self.rng
        playing = "PlayGame" in self.screens
        if self.to_play:
            if not self.fresh:
                return "dump"  # what the last tap led to
            for screen, buttons in AFTER_A_DEAL.items():
                if screen in self.screens:
                    self.fresh = False
                    return f"tap @{rng.choice(buttons)}"
            if playing and rng.random() < 0.97:
                return self.play_command()
            if rng.random() < 0.5:
                self.fresh = False
                return f"tap @{rng.choice(DEAL_STARTERS)}"
        if playing and rng.random() < 0.85:
            return self.play_command()
        roll = rng.random()
        if roll < 0.25:
            handler = rng.choice(self.on_screen() if rng.random() < 0.8 else self.bindings)
            return f"tap @{handler}{rng.choice(['', '', '', '#1', '#2'])}"
        if roll < 0.45:
            if not playing:
                return "dump"
            if self.playable and rng.random() < 0.7:
                return f"tap card {rng.choice(self.playable)}"
            return f"tap card {rng.randrange(0, 31)}"
        if roll < 0.52:
            return "tap @PlayGameController.OnDrawClick" if playing else "wait 0.5"
        if roll < 0.56:
            return rng.choice(["tap @PlayGameController.Undo", "tap @PlayGameController.Hint"])
        if roll < 0.66:
            return f"wait {rng.choice(['0.05', '0.2', '0.5', '1', '1.5', '3', '10', '95'])}"
        if roll < 0.70:
            return f"frames {rng.randrange(1, 40)}"
        if roll < 0.73:
            # The back key on the home screen quits the game: not there.
            if not self.fresh:
                return "dump"
            keys = ["key left", "key right"] + ([] if "Home" in self.screens else ["key back"] * 3)
            return rng.choice(keys)
        if roll < 0.75:
            width, height = rng.choice(SCREENS)
            return f"screen {width} {height}"
        if roll < 0.88:
            return "dump"
        if roll < 0.90:
            return f"tap {rng.randrange(0, 1100)} {rng.randrange(0, 2000)}"
        if roll < 0.91:
            x, y = rng.randrange(0, 1000), rng.randrange(0, 1800)
            return f"swipe {x} {y} {x + rng.randrange(-300, 300)} {y + rng.randrange(-300, 300)}"
        if roll < 0.94:
            target = rng.choice([f"card {rng.randrange(0, 31)}", "@" + rng.choice(self.bindings)])
            return f"locate {target}"
        if roll < 0.96:
            return f"pref get {rng.choice(PREF_KEYS)}"
        if roll < 0.97 and self.shots < 3:
            self.shots += 1
            return f"screenshot {os.path.join(self.shot_dir, 'shot%d.png' % self.shots)}"
        return "dump"


def run_session(exe, args, seed, session, length, shot_dir, script_path, prefs=(), settle=0):
    """Plays one session through standard input, starting the game again on the same
    preferences whenever it quits; returns the replies and the exit statuses. `prefs`
    ("KEY=N" ints) are set first; with `settle`, every command is followed by a wait of
    that many seconds, so that each reply after it finds every animation over."""
    session_rng = random.Random(seed * 1000 + session)
    chooser = Session(session_rng, shot_dir, to_play=settle > 0)
    sent = []
    replies = []
    statuses = []
    while len(sent) < length:
        game = subprocess.Popen([exe, "--headless", "--script", "-"] + args, cwd=ROOT,
                                stdin=subprocess.PIPE, stdout=subprocess.PIPE)
        first = True
        for pref in prefs:
            key, value = pref.split("=", 1)
            sent.append(f"pref set {key} int {value}")
            game.stdin.write((sent[-1] + "\n").encode())
            game.stdin.flush()
            replies.append(game.stdout.readline())
        while len(sent) < length:
            if settle and not first and sent[-1].split()[0] in MOVING_COMMANDS:
                command = f"wait {settle}"
            else:
                command = "wait 1.2" if first else chooser.command()
            first = False
            sent.append(command)
            game.stdin.write((command + "\n").encode())
            game.stdin.flush()
            reply = game.stdout.readline()
            if not reply:
                break
            replies.append(reply)
            chooser.seen(reply)
            if b'"quit":true' in reply:
                break
        for command in ["dump", "quit"]:
            sent.append(command)
            game.stdin.write((command + "\n").encode())
        game.stdin.close()
        replies.append(game.stdout.read())
        statuses.append(game.wait())
        chooser.screens = {"Home"}
        sent.append("# started again")
    with open(script_path, "w", encoding="utf-8") as f:
        f.write("\n".join(sent) + "\n")
    return b"".join(replies), " ".join(map(str, statuses))


def run(exe, args, script_path, cwd, prefs=()):
    """Runs a script, after `prefs` ("KEY=N" ints) are set in the store."""
    with open(script_path, "rb") as f:
        script = f.read()
    first = "".join(f"pref set {key} int {value}\n"
                    for key, value in (p.split("=", 1) for p in prefs))
    done = subprocess.run([exe, "--headless", "--script", "-"] + args, cwd=cwd,
                          input=first.encode() + script, capture_output=True, timeout=600)
    return done.stdout, done.returncode


def record(exe, out, seeds, sessions, length, set_prefs=(), settle=0, scenarios=True):
    exe = os.path.abspath(exe)
    shutil.rmtree(out, ignore_errors=True)
    os.makedirs(out)
    commands = 0
    scripts = glob.glob(os.path.join(ROOT, "tests", "scenarios", "*.txt")) if scenarios else []
    for script in sorted(scripts):
        if os.path.basename(script) == "CMakeLists.txt":
            continue
        stdout, status = run(exe, [], script, ROOT, set_prefs)
        name = os.path.splitext(os.path.basename(script))[0]
        with open(os.path.join(out, f"scenario_{name}.out"), "wb") as f:
            f.write(stdout + b"exit %d\n" % status)
        commands += stdout.count(b"\n")
    for seed in seeds:
        work = os.path.join(out, f"seed{seed}")
        os.makedirs(work)
        prefs = os.path.join(work, "prefs.sqlite3")
        for session in range(sessions):
            shot_dir = os.path.join(work, f"shots{session}")
            os.makedirs(shot_dir)
            script = os.path.join(work, f"session{session}.txt")
            screen = SCREENS[session % len(SCREENS)]
            args = ["--seed", str(seed * 100 + session), "--prefs", prefs,
                    "--screen", f"{screen[0]}x{screen[1]}"]
            if session % 3 == 2:
                args.append("--no-ads")
            stdout, status = run_session(exe, args, seed, session, length, shot_dir, script,
                                         set_prefs, settle)
            # Screenshot paths differ between recordings: compare the pictures' hashes.
            stdout = stdout.replace(work.encode(), b"WORK")
            with open(os.path.join(work, f"session{session}.out"), "wb") as f:
                f.write(stdout + f"exit {status}\n".encode())
            with open(os.path.join(work, f"session{session}.shots"), "w") as f:
                for shot in sorted(os.listdir(shot_dir)):
                    with open(os.path.join(shot_dir, shot), "rb") as picture:
                        digest = hashlib.sha256(picture.read()).hexdigest()
                    f.write(f"{shot} {digest}\n")
            shutil.rmtree(shot_dir)
            commands += stdout.count(b"\n")
        os.remove(prefs)
    print(f"recorded {commands} replies in {out}")


# The fields that tell how long something took, or where an animation stands at an
# instant; with --except-times their values are left out of the comparison.
TIME_FIELDS = re.compile(
    rb'"(clock|seconds|TimeText|time|bestTimes|best|bestSeconds|averageSeconds|BestTime|'
    rb'AverageTime|isAnimDraw|isBlock|quickCards)":(\[[^\]]*\]|"[^"]*"|[^,}]*)')


def compare(first, second, except_times=False):
    names = sorted({os.path.relpath(p, first) for p in glob.glob(f"{first}/**/*.*", recursive=True)}
                   | {os.path.relpath(p, second) for p in glob.glob(f"{second}/**/*.*", recursive=True)})
    # The pictures show the times too: with except_times only the replies are compared.
    names = [n for n in names if n.endswith(".out" if except_times else (".out", ".shots"))]
    replies = 0
    different = 0
    for name in names:
        a, b = os.path.join(first, name), os.path.join(second, name)
        if not (os.path.exists(a) and os.path.exists(b)):
            print(f"only in one recording: {name}")
            different += 1
            continue
        with open(a, "rb") as fa, open(b, "rb") as fb:
            da, db = fa.read(), fb.read()
        if except_times:
            da, db = (TIME_FIELDS.sub(rb'"\1":_', d) for d in (da, db))
        replies += da.count(b"\n")
        if da != db:
            different += 1
            la, lb = da.splitlines(), db.splitlines()
            for i, (x, y) in enumerate(zip(la, lb)):
                if x != y:
                    print(f"{name}: line {i + 1} differs:\n  - {x[:300]}\n  + {y[:300]}")
                    break
            else:
                print(f"{name}: lengths differ ({len(la)} and {len(lb)} lines)")
    print(f"compared {len(names)} files, {replies} lines: {different} differ")
    return 1 if different else 0


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    sub = parser.add_subparsers(dest="what", required=True)
    rec = sub.add_parser("record")
    rec.add_argument("exe")
    rec.add_argument("out")
    rec.add_argument("--seeds", default="1,2,3,4")
    rec.add_argument("--sessions", type=int, default=6)
    rec.add_argument("--length", type=int, default=1000)
    rec.add_argument("--pref", action="append", default=[], metavar="KEY=N",
                     help="an int key set before each scenario script and session runs")
    rec.add_argument("--settle", type=float, default=0,
                     help="seconds waited after every command of the random sessions")
    rec.add_argument("--no-scenarios", action="store_true",
                     help="record the random sessions only")
    cmp = sub.add_parser("compare")
    cmp.add_argument("first")
    cmp.add_argument("second")
    cmp.add_argument("--except-times", action="store_true",
                     help="leave the clock, the deal's times, animation flags and the quick "
                          "cards box out")
    args = parser.parse_args()
    if args.what == "record":
        seeds = [int(s) for s in args.seeds.split(",") if s]
        record(args.exe, args.out, seeds, args.sessions, args.length, args.pref, args.settle,
               not args.no_scenarios)
        return 0
    return compare(args.first, args.second, args.except_times)


if __name__ == "__main__":
    sys.exit(main())
