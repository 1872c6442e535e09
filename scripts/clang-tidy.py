#!/usr/bin/env python3
"""Runs clang-tidy, with the checks of .clang-tidy, over every source file of src/ in
a build's compile commands, and fails on any finding (in the file or in a header of
src/ it includes). When .clang-tidy turns the naming rule on
(readability-identifier-naming), the source files of tests/, tools/, bench/ and
fuzz/ are held to that rule alone, with their own headers.

    scripts/clang-tidy.py [--build build] [--jobs 4]

A file found clean is remembered in ~/.cache/threepeaks/clang-tidy under a hash of
what clang-tidy would read: the file preprocessed (every header it includes, without
paths), its flags, .clang-tidy and clang-tidy's version. A run after a small change
therefore analyses only the files the change reaches; --fresh forgets what was found.
"""

import argparse
import concurrent.futures
import hashlib
import json
import os
import re
import shlex
import subprocess
import sys
import time

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
TIDY = "clang-tidy-14"
CACHE = os.path.join(os.path.expanduser("~"), ".cache", "threepeaks", "clang-tidy")


def preprocess_command(entry):
    """The file's compile command, made to write the preprocessed file to standard
    output without line markers (which hold paths)."""
    words = shlex.split(entry["command"]) if "command" in entry else list(entry["arguments"])
    out = []
    skip = False
    for word in words:
        if skip:
            skip = False
            continue
        if word == "-o":
            skip = True
            continue
        if word == "-c":
            continue
        out.append(word)
    return out + ["-E", "-P"]


def key_of(entry, settings):
    command = preprocess_command(entry)
    done = subprocess.run(command, cwd=entry["directory"], capture_output=True)
    if done.returncode != 0:
        return None  # let clang-tidy say what is wrong
    flags = " ".join(w for w in command if w != entry["file"]).replace(ROOT, "")
    digest = hashlib.sha256(settings)
    digest.update(flags.encode())
    digest.update(done.stdout)
    return digest.hexdigest()


NAMING = "readability-identifier-naming"
OTHERS = ("tests", "tools", "bench", "fuzz")
# Outside src/, the naming rule alone, over the headers of every folder.
NAMING_ONLY = [f"--checks=-*,{NAMING}",
               "--header-filter=^" + ROOT + "/(src|" + "|".join(OTHERS) + ")/"]


def check(entry, build, settings, fresh):
    extra = entry.get("naming_only", [])
    key = None if fresh else key_of(entry, settings + " ".join(extra).encode())
    if key and os.path.exists(os.path.join(CACHE, key)):
        return entry["file"], True, "", True
    done = subprocess.run([TIDY, "-p", build, "--quiet", "--warnings-as-errors=*",
                           "--extra-arg=-Wno-unknown-warning-option"] + extra + [entry["file"]],
                          cwd=ROOT, capture_output=True, text=True)
    clean = done.returncode == 0
    if clean:
        key = key or key_of(entry, settings + " ".join(extra).encode())
        if key:
            os.makedirs(CACHE, exist_ok=True)
            open(os.path.join(CACHE, key), "w").close()
    # Its "N warnings generated" counts the system headers' too: leave it out.
    report = "\n".join(line for line in done.stdout.splitlines() + done.stderr.splitlines()
                       if not line.endswith("generated.") and line.strip())
    return entry["file"], clean, report, False


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--build", default=os.path.join(ROOT, "build"))
    parser.add_argument("--jobs", type=int, default=4)
    parser.add_argument("--fresh", action="store_true")
    args = parser.parse_args()
    build = os.path.abspath(args.build)
    with open(os.path.join(build, "compile_commands.json"), encoding="utf-8") as f:
        entries = json.load(f)
    version = subprocess.run([TIDY, "--version"], capture_output=True, text=True).stdout
    with open(os.path.join(ROOT, ".clang-tidy"), "rb") as f:
        config = f.read()
    settings = version.encode() + config
    naming = re.search(r"^Checks:(?:.*\n)(?:  .*\n)*", config.decode(), re.M)
    naming = naming is not None and re.search(r"\b" + NAMING + r"\b", naming.group(0))
    chosen = []
    for entry in entries:
        path = os.path.abspath(os.path.join(entry["directory"], entry["file"]))
        folder = os.path.relpath(path, ROOT).split(os.sep)[0]
        if folder == "src":
            chosen.append(entry)
        elif naming and folder in OTHERS:
            chosen.append(dict(entry, naming_only=NAMING_ONLY))
    entries = chosen

    started = time.monotonic()
    failed = []
    remembered = 0
    with concurrent.futures.ThreadPoolExecutor(args.jobs) as pool:
        for name, clean, report, cached in pool.map(
                lambda e: check(e, build, settings, args.fresh), entries):
            remembered += cached
            if not clean:
                failed.append(name)
                print(report)
    seconds = time.monotonic() - started
    print(f"clang-tidy: {len(entries)} files, {len(failed)} with findings, "
          f"{remembered} clean before ({seconds:.0f} s)")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
