#!/usr/bin/env python3
"""The real window under Xvfb, touched where the headless game locates each
button at the same window size (--size, a phone's 1080x1920 unless told).

Memory over a long scripted session: an Arcade deal won and its celebration,
then a tour of every screen -- home, a Classis deal played by touch with a
hint, settings and the three pickers, the level map and its pages, an Arcade
level, the daily calendar and trophies, the statistics -- in portrait and in
landscape by turns, until the time is up. Prints one line of JSON: the peak
resident memory and the highest resident memory of the first and of the last
minute, in MB.

  window_session.py THREEPEAKS [--minutes M] [--size WxH]

CPU idling: the window brought to one screen (home, play: a Classis deal at
rest, map: the Arcade level map) and left alone; prints one line of JSON with
the game's user and system time over the stretch as a share of one core.

  window_session.py THREEPEAKS --idle SCREEN [--seconds S] [--size WxH]

Entering each screen: the same tour once, in portrait, with the game writing
when each frame began and ended (THREEPEAKS_FRAME_LOG); prints one line of
JSON with the longest frame, in ms, in the seconds after the touch that
brought each screen up (the home screen: after the loading screen).

  window_session.py THREEPEAKS --enter [--size WxH]"""
import argparse
import json
import os
import subprocess
import sys
import tempfile
import threading
import time

PORTRAIT = (1080, 1920)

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
    # Arcade resumes the level in play; its back leads to the level map.
    "@HomeController.OnButtonArcadeClick", "wait 2", "card 3", "wait 1",
    "@PlayGameController.OnButtonBackClick", "wait 1.5",
    "@MapController.OnChangeMapClick(true)", "wait 1", "@MapController.OnChangeMapClick(false)",
    "wait 1", "@LevelController.OnThisLevelClick", "wait 3", "card 3", "card 5", "wait 1",
    "@PlayGameController.OnButtonBackClick", "wait 1", "@MapController.OnBackClick", "wait 1",
    "@HomeController.ButtonDailyClick", "wait 1.5", "@DailyController.onButtonTrophyClick", "wait 1",
    "key back", "wait 1", "@DailyController.onButtonBackClick", "wait 1",
    "@HomeController.ButtonSettingClick", "wait 1", "@MainSettingController.OnBackClick", "wait 1",
    "@HomeController.OnButtonStatisticsClick", "wait 1", "@StatisticsController.OnBackClick",
    "wait 1",
]

# An Arcade deal one play from its win, planted in the store before the game
# starts: the last peak played, the result's Next, the celebration on the map.
WINNING_DEAL = [
    "pref set SAVE0 int 1", "pref set MOVE0 int 40", "pref set TIMEPLAY0 int 93",
    "pref set CARDLEFT0 string",
    "pref set CARDRIGHT0 string 0-1-2-3-5-6-7-9-10-11-12-13-14-15-16-17-18-19-20-21-22-23-24-"
    "25-26-27-28-29-30-31-32-33-34-35-36-37-38-39-40-41-42-43-44-45-46-47-48-49-50-51-4-",
    "pref set CARDALL0 string 0-0;1-0;2-0;3-0;5-0;6-0;7-0;9-0;10-0;11-0;12-0;13-0;14-0;15-0;"
    "16-0;17-0;18-0;19-0;20-0;21-0;22-0;23-0;24-0;25-0;26-0;8-1;27-0;28-0;",
    "pref set MAPLEVEL0 int 0", "pref set UNDODATA0 string 1-;",
]
CELEBRATION = ["@HomeController.OnButtonArcadeClick", "wait 2", "card 25", "wait 1.5",
               "@PopupController.OnButtonNextClick", "wait 8",
               "@PlayGameController.OnButtonBackClick", "wait 1.5", "@MapController.OnBackClick",
               "wait 1.5"]

# Entering each screen once, from a fresh start: the touch, the screen it
# brings up, and how long to watch its frames.
ENTER = [
    ("@HomeController.OnButtonClassisClick", "play", 3),
    ("@PlayGameController.OnSettingClick", "settings", 1.5),
    ("@MainSettingController.OnCardPackClick", "card back picker", 1.5),
    ("@CardPackController.OnBackClick", "settings", 1),
    ("@MainSettingController.OnCardFaceClick", "card face picker", 1.5),
    ("@CardFaceController.OnBackClick", "settings", 1),
    ("@MainSettingController.OnBackGroundClick", "background picker", 1.5),
    ("@BackGroundController.OnBackClick", "settings", 1),
    ("@MainSettingController.OnBackClick", "play", 1),
    ("@PlayGameController.OnButtonBackClick", "home", 1.5),
    ("@HomeController.OnButtonArcadeClick", "map", 2),
    ("@MapController.OnChangeMapClick(true)", "map", 1.5),
    ("@MapController.OnChangeMapClick(false)", "map", 1.5),
    ("@LevelController.OnThisLevelClick", "play", 3),
    ("@PlayGameController.OnButtonBackClick", "map", 1.5),
    ("@MapController.OnBackClick", "home", 1.5),
    ("@HomeController.ButtonDailyClick", "daily", 2),
    ("@DailyController.onButtonTrophyClick", "trophies", 1.5),
    ("key back", "daily", 1),
    ("@DailyController.onButtonBackClick", "home", 1.5),
    ("@HomeController.OnButtonStatisticsClick", "statistics", 1.5),
    ("@StatisticsController.OnBackClick", "home", 1),
    ("@HomeController.ButtonSettingClick", "settings", 1.5),
    ("@MainSettingController.OnBackClick", "home", 1),
]


def headless_positions(exe, size, steps=None, planted=()):
    """Where each tap of `steps` (the lap) lands on a screen of `size`, from the headless game
    (its store holding `planted` first)."""
    proc = subprocess.Popen([exe, "--headless", "--script", "-", "--screen", f"{size[0]}x{size[1]}",
                             "--no-ads"], stdin=subprocess.PIPE, stdout=subprocess.PIPE, text=True)

    def send(line):
        proc.stdin.write(line + "\n")
        proc.stdin.flush()
        return json.loads(proc.stdout.readline())

    send("pref set ORIENT_MODE int 0")
    send("pref set HOW_TO_PLAY int 1")  # a player who has seen how to play
    for line in planted:
        send(line)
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

    def __init__(self, exe, size, planted=(), frame_log=None):
        self.work = tempfile.mkdtemp()
        prefs = os.path.join(self.work, "prefs.sqlite3")
        script = "".join(line + "\n" for line in ["pref set ORIENT_MODE int 0",
                                                  "pref set HOW_TO_PLAY int 1", *planted, "quit"])
        subprocess.run([exe, "--headless", "--script", "-", "--prefs", prefs], text=True,
                       input=script, capture_output=True, check=True)
        self.xvfb = subprocess.Popen(["Xvfb", "-displayfd", "1", "-screen", "0", "1920x1920x24",
                                      "-nolisten", "tcp"], stdout=subprocess.PIPE,
                                     stderr=subprocess.DEVNULL, text=True)
        display = ":" + self.xvfb.stdout.readline().strip()
        env = dict(os.environ, DISPLAY=display, SDL_VIDEODRIVER="x11",
                   SDL_RENDER_DRIVER="software", SDL_AUDIODRIVER="dummy")
        if frame_log:
            env["THREEPEAKS_FRAME_LOG"] = frame_log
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


def play_steps(window, steps, positions):
    # A back key closes what the tap before it opened; when that tap was not
    # located (a button the headless game did not place at this size) there is
    # nothing to close, and a back on the home screen would close the game.
    skipped = False
    for step in steps:
        if window.game.poll() is not None:
            raise SystemExit("the game ended during the session")
        if step.startswith("wait"):
            time.sleep(float(step.split()[1]))
        elif step == "key back":
            if not skipped:
                xdotool("key", "--window", window.id, "Escape")
        elif step in positions:
            window.tap(*positions[step])
            time.sleep(0.3)
            skipped = False
        else:
            skipped = True


def session(exe, minutes, portrait):
    landscape = portrait[::-1]
    # Located along the same way as the window goes: after the celebration,
    # with an Arcade level in play.
    celebration = headless_positions(exe, portrait, CELEBRATION, WINNING_DEAL)
    positions = {size: headless_positions(exe, size, CELEBRATION + LAP, WINNING_DEAL)
                 for size in (portrait, landscape)}
    window = Window(exe, portrait, WINNING_DEAL)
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
        play_steps(window, CELEBRATION, celebration)
        laps = []  # each lap's start and end
        while time.monotonic() - start < minutes * 60:
            size = portrait if len(laps) % 2 == 0 else landscape
            began = time.monotonic()
            xdotool("windowsize", window.id, *size)
            time.sleep(1)
            play_steps(window, LAP, positions[size])
            laps.append((began, time.monotonic()))
    finally:
        done.set()
        window.close()
    first = max(rss for t, rss in samples if t - start <= 60)
    last = max(rss for t, rss in samples if t >= samples[-1][0] - 60)
    lap_peaks = [max((rss for t, rss in samples if began <= t <= ended), default=0)
                 for began, ended in laps]
    return {"minutes": minutes, "laps": len(laps), "peak_mb": max(r for _, r in samples),
            "first_minute_mb": first, "last_minute_mb": last, "lap_peaks_mb": lap_peaks,
            "growth_mb": lap_growth(lap_peaks)}


def lap_growth(lap_peaks):
    """How much higher the last two laps go than the third and fourth: the same
    screens in both orientations. The first two laps bring every screen's pictures
    and texts in for the first time and fill their budgets; what still rises after
    that stays behind. Nothing when there are fewer than six laps."""
    if len(lap_peaks) < 6:
        return None
    return max(lap_peaks[-2:]) - max(lap_peaks[2:4])


def idle(exe, screen, seconds, size):
    taps = TO_SCREEN[screen]
    positions = headless_positions(exe, size, taps)
    window = Window(exe, size)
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


def frames(log):
    """The frames of the log, as (begin, end) pairs in seconds."""
    with open(log) as lines:
        return [tuple(map(float, line.split())) for line in lines if len(line.split()) == 2]


def enter(exe, size):
    positions = headless_positions(exe, size, [step for step, _, _ in ENTER])
    window = None
    try:
        log = os.path.join(tempfile.mkdtemp(), "frames.log")
        started = time.monotonic()
        window = Window(exe, size, frame_log=log)
        # The loading screen, then the home screen coming up after it: every
        # frame but the very first, which opens the window and reads the fonts.
        time.sleep(3.5)
        watched = [("home", started, time.monotonic(), True)]
        for step, screen, seconds in ENTER:
            if window.game.poll() is not None:
                raise SystemExit("the game ended")
            touched = time.monotonic()
            if step == "key back":
                xdotool("key", "--window", window.id, "Escape")
            elif step in positions:
                window.tap(*positions[step])
            else:
                continue
            time.sleep(seconds)
            watched.append((screen, touched, time.monotonic(), False))
    finally:
        if window:
            window.close()
    drawn = frames(log)
    worst, long_frames = {}, []
    for screen, begin, end, skip_first in watched:
        inside = [f for f in drawn if begin <= f[0] < end][1 if skip_first else 0:]
        longest = max((1000 * (e - b) for b, e in inside), default=0)
        worst[screen] = max(worst.get(screen, 0), longest)
        # Which frames, for finding out why: how long, and when after the touch.
        long_frames += [(screen, round(1000 * (e - b), 1), round(b - begin, 3))
                        for b, e in inside if e - b > 0.033]
    return {"size": list(size), "worst_frame_ms": worst, "long_frames": long_frames}


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("exe")
    parser.add_argument("--minutes", type=float, default=10)
    parser.add_argument("--idle", choices=sorted(TO_SCREEN))
    parser.add_argument("--enter", action="store_true")
    parser.add_argument("--seconds", type=float, default=30)
    parser.add_argument("--size", default=f"{PORTRAIT[0]}x{PORTRAIT[1]}")
    args = parser.parse_args()
    size = tuple(int(n) for n in args.size.split("x"))
    if args.enter:
        result = enter(args.exe, size)
    elif args.idle:
        result = idle(args.exe, args.idle, args.seconds, size)
    else:
        result = session(args.exe, args.minutes, size)
    print(json.dumps(result))


if __name__ == "__main__":
    sys.exit(main())
