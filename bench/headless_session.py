#!/usr/bin/env python3
"""A headless session as a player would have it, for measuring memory: Classis
deals played greedily (a free card one rank up or down, else a draw), a
screenshot every few deals, and the other screens visited in both
orientations between them.

  headless_session.py THREEPEAKS [--deals N] [--screenshots N] [--out DIR] [--record FILE]
                      [--prefs FILE]

Prints one line of JSON: deals played, screenshots taken, commands sent."""
import argparse
import json
import os
import subprocess
import tempfile


def neighbours(a, b):
    return (a - b) % 13 in (1, 12)


class Game:
    def __init__(self, exe, prefs, record=None):
        self.record = record
        self.proc = subprocess.Popen(
            [exe, "--headless", "--script", "-", "--prefs", prefs, "--seed", "7"],
            stdin=subprocess.PIPE, stdout=subprocess.PIPE, text=True, bufsize=1)
        self.commands = 0
        self.failures = []

    def send(self, line):
        if self.record:
            self.record.write(line + "\n")
        self.proc.stdin.write(line + "\n")
        self.proc.stdin.flush()
        self.commands += 1
        reply = json.loads(self.proc.stdout.readline())
        if not reply["ok"]:
            self.failures.append(line + ": " + reply.get("error", ""))
        return reply

    def state(self):
        return self.send("dump")["state"]

    def close(self):
        self.send("quit")
        self.proc.stdin.close()
        return self.proc.wait()


def play_deal(game):
    """Plays the deal on screen until it ends; at most a few hundred moves."""
    for _ in range(300):
        state = game.state()
        deal = state["deal"]
        if deal["isEndGame"]:
            return
        if deal["isBlock"] or deal["isAnimDraw"]:
            game.send("wait 0.3")
            continue
        rank = deal["wasteRank"]
        playable = [i for i, card in enumerate(deal["tableau"])
                    if card["free"] and card["faceUp"] and not card["removed"]
                    and neighbours(card["value"] // 4 + 1, rank)]
        if playable:
            game.send(f"tap card {playable[0]}")
        elif deal["stock"]:
            game.send("tap @PlayGameController.OnDrawClick")
        else:
            game.send("wait 1")
        game.send("wait 0.4")


def next_deal(game):
    game.send("wait 3")
    state = game.state()
    if state["screens"]["Popup"]:
        game.send("tap @PopupController.OnButtonNextClick")
    elif state["screens"]["LosePopUp"]:
        game.send("tap @PopupController.onButtonContinueClick")
    else:
        game.send("tap @PlayGameController.NewGame")
    game.send("wait 2.5")


def tour(game, out, shot):
    """The other screens, each photographed, then back to a deal."""
    game.send("tap @PlayGameController.OnButtonBackClick")
    game.send("wait 1")
    for button, back in [("@HomeController.OnButtonArcadeClick", "@MapController.OnBackClick"),
                         ("@HomeController.ButtonSettingClick", "@MainSettingController.OnBackClick"),
                         ("@HomeController.ButtonDailyClick", "key back")]:
        game.send(f"tap {button}")
        game.send("wait 1")
        game.send(f"screenshot {out}/shot{shot}.png")
        shot += 1
        game.send(back if back.startswith("key") else f"tap {back}")
        game.send("wait 1")
    game.send("tap @HomeController.OnButtonClassisClick")
    game.send("wait 2.5")
    return shot


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("exe")
    parser.add_argument("--deals", type=int, default=30)
    parser.add_argument("--screenshots", type=int, default=20)
    parser.add_argument("--out")
    parser.add_argument("--record", help="also write the commands sent to this file")
    parser.add_argument("--prefs", help="the store to play on (a fresh one in a temporary folder "
                                        "when not given)")
    args = parser.parse_args()
    with tempfile.TemporaryDirectory() as work:
        out = args.out or work
        record = open(args.record, "w") if args.record else None
        game = Game(args.exe, args.prefs or os.path.join(work, "prefs.sqlite3"), record)
        game.send("pref set HOW_TO_PLAY int 1")  # a player who has seen how to play
        game.send("wait 1.5")
        game.send("tap @HomeController.OnButtonClassisClick")
        game.send("wait 2.5")
        shot = 0
        every = max(1, args.deals * 4 // max(1, args.screenshots))
        for deal in range(args.deals):
            if deal % 2 == 1:
                # Half the deals are played on a landscape screen.
                game.send("screen 1920 1080" if deal % 4 == 1 else "screen 1080 1920")
                game.send("wait 0.5")
            play_deal(game)
            if shot < args.screenshots and (deal * 4) % every < 4:
                game.send(f"screenshot {out}/shot{shot}.png")
                shot += 1
            next_deal(game)
            if deal % 10 == 9 and shot + 3 <= args.screenshots:
                shot = tour(game, out, shot)
        while shot < args.screenshots:
            game.send(f"screenshot {out}/shot{shot}.png")
            shot += 1
        status = game.close()
        print(json.dumps({"deals": args.deals, "screenshots": shot,
                          "commands": game.commands, "failed": game.failures[:5],
                          "status": status}))


if __name__ == "__main__":
    main()
