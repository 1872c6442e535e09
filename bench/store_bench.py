#!/usr/bin/env python3
"""What the store costs on disk: the write-ahead log's largest size over a
headless session of play (headless_session.py on a fresh store, the log's size
sampled every few milliseconds), and the syncs a first start makes (the game
started on a new store and left through its loading second, every fsync and
fdatasync of the process counted by strace).

  store_bench.py THREEPEAKS [--deals N] [--skip-syncs]

Prints one line of JSON: logPeakBytes, storeBytes, firstStartSyncs (null
without strace)."""
import argparse
import json
import os
import shutil
import subprocess
import sys
import tempfile
import time

HERE = os.path.dirname(os.path.abspath(__file__))
SYNCS = ("fsync", "fdatasync", "sync_file_range", "msync", "sync", "syncfs")


def size_of(path):
    try:
        return os.path.getsize(path)
    except OSError:
        return 0


def log_peak(exe, deals):
    """The log's largest size while a session plays, and the store's size after."""
    with tempfile.TemporaryDirectory() as work:
        store = os.path.join(work, "prefs.sqlite3")
        session = subprocess.Popen(
            [sys.executable, os.path.join(HERE, "headless_session.py"), exe, "--deals", str(deals),
             "--screenshots", "0", "--prefs", store],
            stdout=subprocess.DEVNULL)
        peak = 0
        while session.poll() is None:
            peak = max(peak, size_of(store + "-wal"))
            time.sleep(0.002)
        if session.returncode != 0:
            raise subprocess.CalledProcessError(session.returncode, "headless_session.py")
        return max(peak, size_of(store + "-wal")), size_of(store)


def first_start_syncs(exe):
    """Syncs of a game started on a new store, through its loading second."""
    with tempfile.TemporaryDirectory() as work:
        trace = os.path.join(work, "syncs.txt")
        script = os.path.join(work, "start.txt")
        with open(script, "w") as out:
            out.write("wait 2\nquit\n")
        subprocess.run(["strace", "-f", "-c", "-o", trace, "-e", "trace=" + ",".join(SYNCS), exe,
                        "--headless", "--script", script, "--prefs",
                        os.path.join(work, "prefs.sqlite3")],
                       check=True, stdout=subprocess.DEVNULL)
        # The table's last line: % time, seconds, usecs/call, calls, [errors,] "total".
        with open(trace) as counts:
            for line in counts:
                fields = line.split()
                if len(fields) >= 5 and fields[-1] == "total":
                    return int(fields[3])
        return 0


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("exe")
    parser.add_argument("--deals", type=int, default=30)
    parser.add_argument("--skip-syncs", action="store_true")
    args = parser.parse_args()
    peak, store = log_peak(args.exe, args.deals)
    syncs = None if args.skip_syncs or not shutil.which("strace") else first_start_syncs(args.exe)
    print(json.dumps({"logPeakBytes": peak, "storeBytes": store, "firstStartSyncs": syncs}))


if __name__ == "__main__":
    main()
