#!/usr/bin/env python3
"""Kills the headless game with SIGKILL at random moments while it plays real
deals in every mode on a SQLite preferences file, restarting it each time, and
checks after every restart that nothing saved was damaged or lost.

The game runs with --journal, which announces every write (or group of writes)
before it is made durable and confirms it after. So after a kill the store must
hold exactly what the journal says: every confirmed write, and the one
announced but unconfirmed write or group either whole or not at all. Beside
that: SQLite's integrity check passes; every saved deal marked resumable has
each card value once and an undo history that takes it back to a fresh deal;
entering its mode resumes exactly that deal, or deals anew when its mark is 0;
and the statistics the game reads back are the stored ones.

    kill_test.py --game build/threepeaks --kills 200 [--per-mode N] [--seed 1] [--workdir DIR]
                 [--setup FILE]
"""

import argparse
import json
import os
import random
import signal
import sqlite3
import subprocess
import sys
import tempfile
import time

SLOTS = {"arcade": 0, "classis": 1, "daily": 2}
# The records whose writes are counted for the report (slot keys without their digit).
RECORDS = ("USER_DATA", "REWARD_DATA", "Calendar", "TOP_SCORE", "BEST_SCORE", "SAVE", "UNDODATA",
           "STATS_ARCADE", "STATS_CLASSIS", "STATS_DAILY", "STATS_DEAL")
STATISTICS = {"arcade": "STATS_ARCADE", "classis": "STATS_CLASSIS", "daily": "STATS_DAILY"}
# Commands that write: a draw, a play (at once and when it lands), an undo.
BURST = ("tap @PlayGameController.OnDrawClick", "tap @PlayGameController.Undo",
         "tap @PlayGameController.OnDrawClick", "frames 20", "frames 1")
DECK = 52


class Failure(Exception):
    pass


# ---- the store ----------------------------------------------------------------

def read_store(path):
    """The whole table as {key: value}, after SQLite's integrity check."""
    if not os.path.exists(path):
        return {}
    db = sqlite3.connect(path)
    try:
        check = db.execute("PRAGMA integrity_check").fetchall()
        if check != [("ok",)]:
            raise Failure(f"integrity check: {check}")
        tables = {row[0] for row in db.execute("SELECT name FROM sqlite_master WHERE type='table'")}
        if "prefs" not in tables:
            return {}
        return dict(db.execute("SELECT key, value FROM prefs"))
    finally:
        db.close()


def read_journal(path):
    """The announced groups in order: (writes, confirmed). A last line cut short
    by the kill was never announced, so nothing of it can have been written."""
    groups = []
    if not os.path.exists(path):
        return groups  # killed before the game opened it
    with open(path, encoding="utf-8", errors="replace") as journal:
        for line in journal:
            if not line.endswith("\n"):
                break
            entry = json.loads(line)
            if "group" in entry:
                if groups and not groups[-1][1]:
                    raise Failure(f"group {entry['group']} announced before the last was confirmed")
                groups.append((entry["writes"], False))
            else:
                writes, _ = groups[-1]
                groups[-1] = (writes, True)
    return groups


def applied(store, writes):
    after = dict(store)
    for key, value in writes:
        if value is None:
            after.pop(key, None)
        else:
            after[key] = value
    return after


def expected_stores(before, groups):
    """What the store may hold after the kill: everything confirmed, and with it
    the last group when it was announced but not confirmed."""
    store = before
    for writes, confirmed in groups:
        if not confirmed:
            return [store, applied(store, writes)]
        store = applied(store, writes)
    return [store]


def difference(actual, expected):
    keys = sorted(set(actual) | set(expected))
    return [(k, expected.get(k, "<missing>"), actual.get(k, "<missing>"))
            for k in keys if actual.get(k, "<missing>") != expected.get(k, "<missing>")]


# ---- a saved deal ----------------------------------------------------------------

def card_list(text):
    return [int(v) for v in text.split("-") if v != ""]


def saved_deal(store, slot):
    """The slot's saved deal when its mark says it is resumable, else None."""
    if store.get(f"SAVE{slot}") != 1:
        return None
    tableau = []
    for entry in store[f"CARDALL{slot}"].split(";"):
        if entry:
            value, present = entry.split("-")
            tableau.append((int(value), present == "1"))
    undo = []
    for record in store[f"UNDODATA{slot}"].split(";"):
        if record:
            fields = record.split("-")
            value = int(fields[2]) if len(fields) > 3 else 0
            undo.append((int(fields[0]), value))
    return {"stock": card_list(store[f"CARDLEFT{slot}"]),
            "waste": card_list(store[f"CARDRIGHT{slot}"]),
            "tableau": tableau, "undo": undo,
            "moves": store[f"MOVE{slot}"], "seconds": store[f"TIMEPLAY{slot}"]}


def same_cards(deal, other):
    """The same cards in the same places with the same history; the clock aside."""
    return other is not None and all(deal[k] == other[k] for k in ("stock", "waste", "tableau", "undo"))


def taken_back(deal, records):
    """The deal with its last `records` taken back, play by play and draw by draw,
    as (removed tableau values, waste, stock); None when one does not undo."""
    removed = {v for v, present in deal["tableau"] if not present}
    waste = list(deal["waste"])
    stock = list(deal["stock"])
    for kind, value in reversed(records):
        if kind == 0:
            if not waste or waste[-1] != value or value not in removed:
                return None
            removed.discard(waste.pop())
        elif kind == 1 and len(waste) > 1:
            # A draw goes back to the stock; the deal's first, under every other
            # card of the waste, turned the first waste card and stays.
            stock.insert(0, waste.pop())
    return removed, waste, stock


def leads_back_to_planted(deal, planted):
    """The planted deal, played on since: the part of its own made-up history
    the player has not undone, then moves. Taking back the moves of each past
    the history they share leaves the two in the same place."""
    if planted is None:
        return False
    shared = 0
    for mine, theirs in zip(deal["undo"], planted["undo"]):
        if mine != theirs:
            break
        shared += 1
    back = taken_back(deal, deal["undo"][shared:])
    return back is not None and back == taken_back(planted, planted["undo"][shared:])


def check_saved_deal(deal, slot, planted=None):
    """Each value once; taking back the whole history leaves the deal as it was
    dealt. A deal planted by the setup script has a history made up for it, so
    only its cards are checked, and the moves made on it since."""
    where = [v for v, present in deal["tableau"] if present] + deal["stock"] + deal["waste"]
    if sorted(where) != list(range(DECK)):
        raise Failure(f"slot {slot}: the saved deal does not hold each card once: {deal}")
    if same_cards(deal, planted) or leads_back_to_planted(deal, planted):
        return
    back = taken_back(deal, deal["undo"])
    if back is None:
        raise Failure(f"slot {slot}: a play in the history does not undo: {deal}")
    removed, waste, _ = back
    if removed or len(waste) != 1:
        raise Failure(f"slot {slot}: the history does not lead back to the deal: {deal}")


def stored_statistics(store, mode):
    """The figures the statistics screen must show, read from the stored text."""
    figures = {}
    for field in str(store.get(STATISTICS[mode], "")).split(";"):
        name, _, value = field.partition("=")
        if name and name not in figures:
            figures[name] = int(value) if value.isdigit() else 0
    return {"played": figures.get("played", 0), "won": figures.get("won", 0),
            "streak": figures.get("streak", 0), "bestStreak": figures.get("bestStreak", 0),
            "bestSeconds": figures.get("bestSeconds", 0)}


def check_statistics(store, state):
    for mode in STATISTICS:
        shown = {k: state["stats"][mode][k]
                 for k in ("played", "won", "streak", "bestStreak", "bestSeconds")}
        if shown != stored_statistics(store, mode):
            raise Failure(f"{mode}: the statistics read back are not the stored ones:\n"
                          f"  stored {stored_statistics(store, mode)}\n  read   {shown}")


# ---- the game ---------------------------------------------------------------------

class Game:
    def __init__(self, binary, store, journal, seed, date):
        self.seed = seed
        self.sent = []  # every command, to replay a failing life
        self.process = subprocess.Popen(
            [binary, "--headless", "--script", "-", "--prefs", store, "--journal", journal,
             "--seed", str(seed), "--date", date, "--no-ads"],
            stdin=subprocess.PIPE, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL,
            text=True, bufsize=1)

    def send(self, command):
        self.sent.append(command)
        self.process.stdin.write(command + "\n")
        self.process.stdin.flush()

    def ask(self, command):
        self.send(command)
        return self.reply(command)

    def reply(self, command):
        line = self.process.stdout.readline()
        if not line:
            raise Failure(f"the game stopped answering at '{command}'")
        return json.loads(line)

    def state(self):
        return self.ask("dump")["state"]

    def kill(self):
        self.process.send_signal(signal.SIGKILL)
        self.process.wait()
        for stream in (self.process.stdin, self.process.stdout):
            try:
                stream.close()
            except OSError:
                pass


def shown_deal(state):
    deal = state["deal"]
    return {"stock": deal["stock"], "waste": deal["waste"],
            "tableau": [(c["value"], not c["removed"]) for c in deal["tableau"]],
            "undo": [(u["type"], u["value"]) for u in deal["undo"]],
            "moves": deal["moves"], "seconds": deal["seconds"]}


class Player:
    """Plays as a player would: into a mode, the cards that fit, draws, now and
    then an undo, a hint, a pause or a trip home, and the screens after a deal."""

    def __init__(self, game, rng, store):
        self.game = game
        self.rng = rng
        self.store = store  # as it was when the game started: what a resume must show
        self.resumed = False  # the first deal entered was a saved one
        self.ended_on_resume = False  # ... won or lost by a play that never landed
        self.mode = None  # the mode being played, for the count of kills in each

    def go_home(self):
        """Back to the home screen from the map or the daily screen; never the
        back key on home itself, which quits."""
        for _ in range(4):
            screens = self.game.state()["screens"]
            if screens["Home"] and not screens["Daily"]:
                return
            self.game.ask("key back")
            self.game.ask("wait 0.2")
        raise Failure(f"the back key does not bring the game home: {screens}")

    def enter(self, mode):
        game = self.game
        saved = saved_deal(self.store, SLOTS[mode]) if self.store is not None else None
        self.go_home()
        if self.store is not None:
            check_statistics(self.store, game.state())
        if self.rng.random() < 0.1:
            self.visit_statistics()
        if mode == "classis":
            game.ask("tap @HomeController.OnButtonClassisClick")
        elif mode == "arcade":
            game.ask("tap @HomeController.OnButtonArcadeClick")
            state = game.state()
            if state["screens"]["Map"]:
                game.ask("tap @LevelController.OnThisLevelClick#" + str(current_button(state)))
        else:
            game.ask("tap @HomeController.ButtonDailyClick")
            game.ask("tap @DailyController.onButtonPlayClick")
        # A fresh game's first deal waits for how to play; the player closes it.
        if game.state()["screens"].get("HowToPlay"):
            game.ask("tap @HowToPlayController.OnCloseClick")
        self.mode = mode
        state = game.state()
        if not state["screens"]["PlayGame"]:
            shown = [name for name, up in state["screens"].items() if up]
            raise Failure(f"{mode}: the play screen did not come up, but {shown}")
        if self.store is not None:
            self.check_resume(mode, saved, state)
        self.store = None  # from here on the game writes: the journal says what

    def visit_statistics(self):
        """The statistics screen, and now and then its reset: every figure of every
        mode written back to 0 in one go."""
        game = self.game
        game.ask("tap @HomeController.OnButtonStatisticsClick")
        if self.rng.random() < 0.3:
            game.ask("tap @StatisticsController.OnResetClick")
            game.ask("tap @StatisticsController.OnConfirmResetClick")
        game.ask("tap @StatisticsController.OnBackClick")

    def check_resume(self, mode, saved, state):
        shown = shown_deal(state)
        self.resumed = saved is not None
        if saved is None:
            if shown["moves"] != 0:
                raise Failure(f"{mode}: no deal was saved, yet the deal shown has moves: {shown}")
            return
        # A resumed deal's clock starts at once, and its first tick comes at once;
        # a deal killed between its last play and the landing ends as it resumes,
        # with the clock stopped.
        self.ended_on_resume = state["deal"]["isEndGame"]
        if not self.ended_on_resume:
            saved = dict(saved, seconds=saved["seconds"] + 1)
        if shown != saved:
            raise Failure(f"{mode}: the resumed deal is not the saved one:\n"
                          f"  saved   {saved}\n  resumed {shown}")

    def act(self):
        game, rng = self.game, self.rng
        state = game.state()
        screens = state["screens"]
        if not screens["PlayGame"]:
            self.enter(rng.choice(list(SLOTS)))
            return
        if screens["Popup"] or screens["LosePopUp"] or screens["RatePopUp"] or screens["Reward"]:
            for button in ("@PopUpRateController.OnButtonNotNowClick", "@PlayGameController.HideReward",
                           "@PopupController.OnButtonNextClick", "@PopupController.onButtonContinueClick"):
                if game.ask("tap " + button)["ok"]:
                    break
            game.ask("wait 0.5")
            return
        roll = rng.random()
        if roll < 0.04:
            game.ask("key back")
            return
        if roll < 0.12:
            game.ask("tap @PlayGameController.Undo")
            return
        if roll < 0.15:
            game.ask("tap @PlayGameController.Hint")
            return
        if roll < 0.22:
            game.ask(f"wait {rng.choice((0.05, 0.3, 1, 3))}")
            return
        deal = state["deal"]
        if deal["isAnimDraw"] or state["celebration"]:
            game.ask("wait 0.5")
            return
        waste = deal["waste"]
        fits = [i for i, c in enumerate(deal["tableau"])
                if c["free"] and not c["removed"] and waste
                and abs(c["value"] // 4 - waste[-1] // 4) in (1, 12)]
        if fits:
            game.ask(f"tap card {rng.choice(fits)}")
        elif deal["stock"]:
            game.ask("tap @PlayGameController.OnDrawClick")
        else:
            game.ask("wait 0.5")
        if rng.random() < 0.5:
            game.ask(f"frames {rng.randint(1, 40)}")


def current_button(state):
    """The map's button of the level to play: the last one open on the page."""
    levels = state["map"]["levels"]
    open_levels = [i for i, level in enumerate(levels) if not level["locked"]]
    return open_levels[-1] if open_levels else 0


# ---- the runs ---------------------------------------------------------------------

def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--game", required=True)
    parser.add_argument("--kills", type=int, default=200)
    parser.add_argument("--per-mode", type=int, default=0,
                        help="go on killing until the game was killed this often in each mode")
    parser.add_argument("--seed", type=int, default=1)
    parser.add_argument("--workdir")
    parser.add_argument("--setup", help="a driver script run whole half-way through, to prepare "
                                        "the store (say, a gift level one card from its end)")
    args = parser.parse_args()
    rng = random.Random(args.seed)
    workdir = args.workdir or tempfile.mkdtemp(prefix="tp-kill-")
    os.makedirs(workdir, exist_ok=True)
    store_path = os.path.join(workdir, "prefs.sqlite3")
    for suffix in ("", "-wal", "-shm"):
        if os.path.exists(store_path + suffix):
            os.remove(store_path + suffix)

    began = time.monotonic()
    # How long the game takes to start and to run a burst, measured as it runs,
    # so that kills spread over the whole of either.
    startup_seconds = burst_seconds = 0.05
    store = {}
    planted = {}  # the saved deals the setup script wrote, by slot
    kills = groups_confirmed = groups_in_flight = resumes = fresh = ended_on_resume = 0
    kills_in = {}  # the mode played at each kill, "startup" while the game started
    written = {}  # how often each record was written
    life = -1
    while kills < args.kills or min(kills_in.get(mode, 0) for mode in SLOTS) < args.per_mode:
        life += 1
        journal = os.path.join(workdir, f"journal-{life}.jsonl")
        if os.path.exists(journal):
            os.remove(journal)  # left by an earlier run
        if args.setup and life == args.kills // 2:
            subprocess.run([args.game, "--headless", "--script", args.setup, "--prefs", store_path],
                           check=True, stdout=subprocess.DEVNULL)
            store = read_store(store_path)
            planted = {slot: saved_deal(store, slot) for slot in SLOTS.values()}
        game = Game(args.game, store_path, journal, rng.randrange(1 << 30), "2026-03-15T12:00:00")
        player = None
        try:
            try:
                spawned = time.monotonic()
                if rng.random() < 0.15:
                    # Killed while starting up: the first-run defaults and the summary keys.
                    time.sleep(rng.uniform(0, startup_seconds))
                else:
                    game.ask("wait 1.1")
                    startup_seconds = 0.8 * startup_seconds + 0.2 * (time.monotonic() - spawned)
                    player = Player(game, rng, store)
                    player.enter(rng.choice(list(SLOTS)))
                    resumes += player.resumed
                    fresh += not player.resumed
                    ended_on_resume += player.ended_on_resume
                    for _ in range(rng.randint(0, 60)):
                        player.act()
                    # A burst of moves, each saving the deal, and the kill somewhere in
                    # it (the replies are not awaited).
                    burst = [rng.choice(BURST) for _ in range(8)]
                    sent = time.monotonic()
                    for command in burst:
                        game.send(command)
                    if rng.random() < 0.1:
                        for command in burst:
                            game.reply(command)
                        burst_seconds = 0.8 * burst_seconds + 0.2 * (time.monotonic() - sent)
                    time.sleep(rng.uniform(0, burst_seconds))
            finally:
                game.kill()
            kills += 1
            killed_in = player.mode if player and player.mode else "startup"
            kills_in[killed_in] = kills_in.get(killed_in, 0) + 1
            groups = read_journal(journal)
            after = read_store(store_path)
            check_life(store, after, groups, kills, planted)
        except Failure:
            # The failing life to replay: the store as it began, then its commands.
            with open(os.path.join(workdir, "failed-life.txt"), "w") as replay:
                replay.write(f"# --seed {game.seed} --date 2026-03-15T12:00:00 --no-ads\n")
                replay.write("# on the store as the life began:\n")
                for key, value in sorted(store.items()):
                    kind = "int" if isinstance(value, int) else "string"
                    replay.write(f"# pref set {key} {kind} {value}\n")
                replay.write("\n".join(game.sent) + "\n")
            raise
        for writes, _ in groups:
            for key, _ in writes:
                family = key.rstrip("0123456789")
                if family in RECORDS:
                    written[family] = written.get(family, 0) + 1
        groups_confirmed += sum(1 for _, confirmed in groups if confirmed)
        groups_in_flight += 0 if groups[-1:] == [] or groups[-1][1] else 1
        store = after
        if os.path.exists(journal):
            os.remove(journal)

    print(json.dumps({"kills": kills, "killsIn": kills_in, "damaged": 0, "lost": 0,
                      "savedDealsResumed": resumes, "newDealsChecked": fresh,
                      "endedOnResume": ended_on_resume,
                      "writesConfirmed": groups_confirmed, "killedMidWrite": groups_in_flight,
                      "keys": len(store), "recordsWritten": written, "seconds": round(time.monotonic() - began, 1)}))


def check_life(store, after, groups, kills, planted):
    """The store after a kill is what the journal says was written, and every
    deal in it can be resumed."""
    candidates = expected_stores(store, groups)
    if after not in candidates:
        raise Failure(f"kill {kills}: the store is not what was last written:\n" +
                      "\n".join(f"  {k}: expected {e!r}, found {a!r}"
                                 for k, e, a in difference(after, candidates[-1])))
    for slot in SLOTS.values():
        if (deal := saved_deal(after, slot)) is not None:
            check_saved_deal(deal, slot, planted.get(slot))


if __name__ == "__main__":
    try:
        main()
    except Failure as failure:
        print(f"kill test FAILED: {failure}", file=sys.stderr)
        sys.exit(1)
