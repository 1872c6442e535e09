#!/usr/bin/env python3
"""The real window under Xvfb, touched where the headless game locates each
button at the same window size.

Memory over a long scripted session: a tour of every screen -- home, a
Classis deal played by touch with a hint, settings and the three pickers, the
level map and its pages, an Arcade level, the daily calendar and trophies --
in portrait and in landscape by turns, until the time is up. Prints one line
of JSON: the peak resident memory and the highest resident memory of the first
and of the last minute, in MB.

  window_session.py THREEPEAKS [--minutes M]

CPU idling: the window brought to one screen (home, play: a Classis deal at
rest, map: the Arcade level map) and left alone; prints one line of JSON with
the game's user and system time over the stretch as a share of one core.

  window_session.py THREEPEAKS --idle SCREEN [--seconds S]"""
import argparse
import json
import os
import subprocess
import sys
import tempfile
import threading
import time

PORTRAIT = (720, 1280)
LANDSCAPE = (1280, 720)

# One lap, from the home screen back to it: taps on buttons and cards, waits.
LAP = [
    "@HomeController.OnButtonClassisClick", "wait 3",
    *[f"card {i}" for i in range(10)], "@PlayGameController.OnDrawClick", "wait 0.5",
    *[f"card {i}" for i in range(10, 20)], "@PlayGameController.OnDrawClick", "wait 0.5",
    "@PlayGameController.Hint", "wait 2",
    "@PlayGameController.OnSettingClick", "wait 1",
    "@MainSettingController.OnCardPackClick", "wait 1", "@CardPackController.OnBackClick", "wait 1",
    "@MainSettingController.OnCardFaceClick", "wait 1", "@CardFaceController.OnBackClick", "wait 1",
    "@MainSettingController.OnBackGroundClick", "wait 1", "@BackGroundController.OnBackClick",
    "wait 1", "@MainSettingController.OnBackClick", "wait 1",
    "@PlayGameController.OnButtonBackClick", "wait 1",
    "@HomeController.OnButtonArcadeClick", "wait 1.5",
    "@MapController.OnChangeMapClick", "wait 1", "@MapController.OnChangeMapClick#1", "wait 1",
    "@LevelController.OnThisLevelClick", "wait 3", "card 3", "card 5", "wait 1",
    "@PlayGameController.OnButtonBackClick", "wait 1",
    "@HomeController.ButtonDailyClick", "wait 1.5", "@DailyController.onButtonTrophyClick", "wait 1",
    "key back", "wait 1", "@DailyController.onButtonBackClick", "wait 1",
    "@HomeController.ButtonSettingClick", "wait 1", "@MainSettingController.OnBackClick", "wait 1",
]


def headless_positions(exe, size, steps=None):
    """Where each tap of `steps` (the lap) lands on a screen of `size`, from the headless game."""
    proc = subprocess.Popen([exe, "--headless", "--script", "-", "--screen", f"{size[0]}x{size[1]}",
                             "--no-ads"], stdin=subprocess.PIPE, stdout=subprocess.PIPE, text=True)

    def send(line):
        proc.stdin.write(line + "\n")
        proc.stdin.flush()
        return json.loads(proc.stdout.readline())

    send("pref set ORIENT_MODE int 0")
    send("pref set HOW_TO_PLAY int 1")  # a player who has seen how to play
    send("wait 1.5")
    where = {}
    for step in LAP if steps is None else steps:
        if step.startswith(("wait", "key")):
            send(step)
            continue
        reply = send(f"locate {step}")
        if reply["ok"]:
            where[step] = (reply["x"] + reply["w"] / 2, reply["y"] + reply["h"] / 2)
        send(f"tap {step}")
        send("wait 0.3")
    send("quit")
    proc.wait()
    return where


# The taps that bring the home screen to each idle screen.
TO_SCREEN = {"home": [], "play": ["@HomeController.OnButtonClassisClick"],
             "map": ["@HomeController.OnButtonArcadeClick"]}


def xdotool(*args):
    subprocess.run(["xdotool", *map(str, args)], check=False, capture_output=True)


class Window:
    """The game in a window of its own Xvfb display, the game turning with the window."""

    def __init__(self, exe, size):
        self.work = tempfile.mkdtemp()
        prefs = os.path.join(self.work, "prefs.sqlite3")
        subprocess.run([exe, "--headless", "--script", "-", "--prefs", prefs], text=True,
                       input="pref set ORIENT_MODE int 0\npref set HOW_TO_PLAY int 1\nquit\n", capture_output=True, check=True)
        self.xvfb = subprocess.Popen(["Xvfb", "-displayfd", "1", "-screen", "0", "1920x1920x24",
                                      "-nolisten", "tcp"], stdout=subprocess.PIPE,
                                     stderr=subprocess.DEVNULL, text=True)
        display = ":" + self.xvfb.stdout.readline().strip()
        env = dict(os.environ, DISPLAY=display, SDL_VIDEODRIVER="x11",
                   SDL_RENDER_DRIVER="software", SDL_AUDIODRIVER="dummy")
        self.game = subprocess.Popen([exe, "--prefs", prefs, "--window", f"{size[0]}x{size[1]}"],
                                     env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        os.environ["DISPLAY"] = display
        found = subprocess.run(["xdotool", "search", "--sync", "--pid", str(self.game.pid)],
                               capture_output=True, text=True, timeout=20).stdout.split()
        self.id = found[-1]

    def tap(self, x, y):
        xdotool("mousemove", "--window", self.id, int(x), int(y), "click", "1")

    def cpu_seconds(self):
        with open(f"/proc/{self.game.pid}/stat") as stat:
            fields = stat.read().rsplit(")", 1)[1].split()
        return (int(fields[11]) + int(fields[12])) / os.sysconf("SC_CLK_TCK")

    def rss_mb(self):
        with open(f"/proc/{self.game.pid}/status") as status:
            for line in status:
                if line.startswith("VmRSS:"):
                    return int(line.split()[1]) / 1024
        return 0

    def close(self):
        self.game.terminate()
        self.game.wait()
        self.xvfb.terminate()
        self.xvfb.wait()


def session(exe, minutes):
    positions = {PORTRAIT: headless_positions(exe, PORTRAIT),
                 LANDSCAPE: headless_positions(exe, LANDSCAPE)}
    window = Window(exe, PORTRAIT)
    samples = []
    done = threading.Event()

    def sample():
        while not done.is_set():
            try:
                samples.append((time.monotonic(), window.rss_mb()))
            except OSError:
                return
            done.wait(0.5)

    try:
        time.sleep(2)
        start = time.monotonic()
        sampler = threading.Thread(target=sample)
        sampler.start()
        laps = 0
        while time.monotonic() - start < minutes * 60:
            size = PORTRAIT if laps % 2 == 0 else LANDSCAPE
            xdotool("windowsize", window.id, *size)
            time.sleep(1)
            for step in LAP:
                if window.game.poll() is not None:
                    raise SystemExit("the game ended during the session")
                if step.startswith("wait"):
                    time.sleep(float(step.split()[1]))
                elif step == "key back":
                    xdotool("key", "--window", window.id, "Escape")
                elif step in positions[size]:
                    window.tap(*positions[size][step])
                    time.sleep(0.3)
            laps += 1
    finally:
        done.set()
        window.close()
    first = max(rss for t, rss in samples if t - start <= 60)
    last = max(rss for t, rss in samples if t >= samples[-1][0] - 60)
    return {"minutes": minutes, "laps": laps, "peak_mb": max(r for _, r in samples),
            "first_minute_mb": first, "last_minute_mb": last}


def idle(exe, screen, seconds):
    taps = TO_SCREEN[screen]
    positions = headless_positions(exe, PORTRAIT, taps)
    window = Window(exe, PORTRAIT)
    try:
        # The loading second and the home screen's fade-in.
        time.sleep(3)
        for tap in taps:
            window.tap(*positions[tap])
        # The screen's opening animations (a new deal is dealt).
        time.sleep(4)
        if window.game.poll() is not None:
            raise SystemExit("the game ended")
        before, started = window.cpu_seconds(), time.monotonic()
        time.sleep(seconds)
        used, wall = window.cpu_seconds() - before, time.monotonic() - started
    finally:
        window.close()
    return {"screen": screen, "seconds": wall, "cpu_percent": 100 * used / wall}


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("exe")
    parser.add_argument("--minutes", type=float, default=10)
    parser.add_argument("--idle", choices=sorted(TO_SCREEN))
    parser.add_argument("--seconds", type=float, default=30)
    args = parser.parse_args()
    result = idle(args.exe, args.idle, args.seconds) if args.idle else session(args.exe, args.minutes)
    print(json.dumps(result))


if __name__ == "__main__":
    sys.exit(main())
