#!/usr/bin/env python3
"""Two games started on one preferences file, as a player might start the game
twice: the second does not start (it says why on standard error and exits with
status 3, writing nothing, not even its journal), while the first plays on, and
every level the first won is in the store, at once and at the end.

    two_games_test.py --game build/threepeaks --workdir DIR
"""

import argparse
import json
import os
import shutil
import sqlite3
import subprocess
import sys

STORE_HELD = 3

# A saved Arcade deal with one card left to play, on the level given.
NEARLY_WON = """pref set SAVE0 int 1
pref set MOVE0 int 40
pref set TIMEPLAY0 int 93
pref set CARDLEFT0 string
pref set CARDRIGHT0 string 0-1-2-3-5-6-7-9-10-11-12-13-14-15-16-17-18-19-20-21-22-23-24-25-26-27-28-29-30-31-32-33-34-35-36-37-38-39-40-41-42-43-44-45-46-47-48-49-50-51-4-
pref set CARDALL0 string 0-0;1-0;2-0;3-0;5-0;6-0;7-0;9-0;10-0;11-0;12-0;13-0;14-0;15-0;16-0;17-0;18-0;19-0;20-0;21-0;22-0;23-0;24-0;25-0;26-0;8-1;27-0;28-0;
pref set MAPLEVEL0 int {index}
pref set UNDODATA0 string 1-;
tap @HomeController.OnButtonArcadeClick
expect currentLevel == {index}
tap card 25
wait 1.2
expect deal.isWin == true
key back
key back
wait 1
expect screens.Home == true
expect quit == false"""


class Failure(Exception):
    pass


def win_commands(level):
    return NEARLY_WON.format(index=level - 1).splitlines()


def start(game, store, journal):
    return subprocess.Popen([game, "--headless", "--script", "-", "--prefs", store,
                             "--journal", journal],
                            stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                            stderr=subprocess.PIPE, text=True)


def ask(process, command):
    process.stdin.write(command + "\n")
    process.stdin.flush()
    reply = json.loads(process.stdout.readline())
    if not reply["ok"]:
        raise Failure(f"the first game: {command}: {reply}")
    return reply


def won_levels(store):
    """The levels whose records hold a win, 1-based, as the store holds them now."""
    db = sqlite3.connect(store)
    try:
        (text,) = db.execute("SELECT value FROM prefs WHERE key = 'USER_DATA'").fetchone()
    finally:
        db.close()
    records = [r for page in text.split("*")[1:] for r in page.split("+")[1:]]
    return [i + 1 for i, record in enumerate(records) if int(record.split("-")[2]) > 0]


def check(game, workdir):
    shutil.rmtree(workdir, ignore_errors=True)
    os.makedirs(workdir)
    store = os.path.join(workdir, "prefs.sqlite3")
    journal = os.path.join(workdir, "journal.jsonl")
    first = start(game, store, journal)
    try:
        ask(first, "pref set HOW_TO_PLAY int 1")  # the first start's how-to-play stays away
        ask(first, "wait 1.1")
        second = start(game, store, journal)  # started while the first runs
        for level in (1, 2, 3):
            for command in win_commands(level):
                ask(first, command)
        journal_before = os.path.getsize(journal)
        # The second game is played as the first was: level 1 won again.
        try:
            out, err = second.communicate("wait 1.1\n" + "\n".join(win_commands(1)) + "\n",
                                          timeout=60)
        except BrokenPipeError:
            out, err = second.stdout.read(), second.stderr.read()
            second.wait(timeout=60)
        if second.returncode != STORE_HELD:
            raise Failure(f"the second game exited with {second.returncode}, expected "
                          f"{STORE_HELD}:\n{out}\n{err}")
        if "already running" not in err or store not in err:
            raise Failure(f"the second game should say why it does not start:\n{err}")
        if out:
            raise Failure(f"the second game should run no command:\n{out}")
        if os.path.getsize(journal) != journal_before:
            raise Failure("the second game wrote to the journal")
        if won_levels(store) != [1, 2, 3]:
            raise Failure(f"after the second game, the store holds wins of {won_levels(store)}")
        # The first plays on and saves as before.
        for command in win_commands(4):
            ask(first, command)
        ask(first, "quit")
        first.stdin.close()
        if first.wait(timeout=60) != 0:
            raise Failure(f"the first game exited with {first.returncode}")
    finally:
        if first.poll() is None:
            first.kill()
            first.wait()
    if won_levels(store) != [1, 2, 3, 4]:
        raise Failure(f"at the end, the store holds wins of {won_levels(store)}")


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--game", required=True)
    parser.add_argument("--workdir", required=True)
    args = parser.parse_args()
    try:
        check(args.game, args.workdir)
    except (Failure, subprocess.TimeoutExpired) as failure:
        print(f"two games on one store: FAILED: {failure}", file=sys.stderr)
        return 1
    print("two games on one store: the second refused, every win of the first kept")
    return 0


if __name__ == "__main__":
    sys.exit(main())
