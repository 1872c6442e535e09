#!/usr/bin/env python3
"""Renames every data member that breaks the naming rule of .clang-tidy, over the
whole tree: every source file of src/, tests/, tools/, bench/ and fuzz/, the headers
they include, and the sources only the browser build compiles.

    scripts/fix-names.py [--jobs 12] [--build build-names] [--dry-run]

The rule is clang-tidy's readability-identifier-naming as .clang-tidy configures it.
clang-tidy proposes the new names, one file at a time; they are gathered, applied
once each by clang-apply-replacements, and formatted. A second run finds nothing
to do.

clang-tidy's new name is taken as it is except in two cases, where it reads a
prefix as a word:
  - a public member written as if private (`m_Time`): it proposes `mTime`; the
    name becomes `time`.
  - a private or protected member with a bare `m` (`mData`): it proposes
    `m_mData`; the name becomes `m_data`.

A new name can be taken already: by another member of the same file (an element
`Record` and a value `_record`, both `record`), by a keyword (`Auto`), or by a
parameter or local of the same name, which would hide the member (g++ -Wshadow
over the host's files finds those after a trial renaming; the files are then put
back and renamed again). A member that points at an element of a screen then takes
the word Element (`recordElement`, `autoElement`); any other takes the name CHOSEN
gives it below. What is left (a name taken and not in CHOSEN, a use clang-tidy
does not reach and clang cannot name) is listed as BY HAND and the run fails.

clang-tidy does not rename a field designator (`.Level = 1`) or a member named
in a template; the errors they then make, with clang's guess at the name meant,
are mended to the new name. A member named in a comment of a file that renamed
it is renamed there too: in backticks, or anywhere when the name holds an
underscore. The unscoped enum type `CUPTYPE` becomes `CupType`.

Names only strings carry (the driver's keys, the screens' element and setting
names, the stored keys) are string literals in the code and are left as they are.
When the tree follows the rule the check is turned on in .clang-tidy, so that
scripts/clang-tidy.py keeps it from then on.

The build folder is configured with clang and the fuzz targets (so every source
file has its compile command) but not built. The browser-only sources are given
the browser compiler's flags (em++ --cflags) and the browser libraries' headers
(scripts/web/build-libs.sh, which returns at once when they are cached).
"""

import argparse
import collections
import concurrent.futures
import json
import os
import re
import shlex
import subprocess
import sys
import tempfile
import time

import yaml

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
TIDY = "clang-tidy-14"
APPLY = "clang-apply-replacements-14"
FOLDERS = ("src", "tests", "tools", "bench", "fuzz")
CHECK = "readability-identifier-naming"
MESSAGE = re.compile(r"invalid case style for (.+?) '([^']+)'")


def run(command, **kwargs):
    return subprocess.run(command, cwd=ROOT, check=True, capture_output=True, text=True,
                          **kwargs).stdout


def configure(build):
    run(["cmake", "-S", ".", "-B", build, "-G", "Ninja", "-DCMAKE_BUILD_TYPE=Release",
         "-DCMAKE_CXX_COMPILER=clang++-14", "-DCMAKE_C_COMPILER=clang-14", "-DTP_FUZZ=ON",
         "-DCMAKE_EXPORT_COMPILE_COMMANDS=ON"])
    with open(os.path.join(build, "compile_commands.json"), encoding="utf-8") as f:
        entries = json.load(f)
    unique = {}
    for entry in entries:
        unique.setdefault(os.path.abspath(os.path.join(entry["directory"], entry["file"])),
                          entry)
    return unique


def browser_entries(known):
    """Compile commands for the tracked sources the host build does not compile:
    they are the browser build's own."""
    tracked = run(["git", "ls-files", "--"] + [f"{d}/*.cpp" for d in FOLDERS]).split()
    missing = [os.path.join(ROOT, p) for p in tracked if os.path.join(ROOT, p) not in known]
    if not missing:
        return []
    prefix = run(["scripts/web/build-libs.sh"]).strip().splitlines()[-1]
    # The back-end tuning options (-mllvm ...) are em++'s own clang's; clang-tidy's
    # clang does not know them all, and they do not change what the code means.
    words = shlex.split(run(["em++", "--cflags"]))
    flags = []
    skip = False
    for word in words:
        if skip:
            skip = False
        elif word == "-mllvm":
            skip = True
        else:
            flags.append(word)
    flags += ["-std=c++20", "-DTP_HAVE_SDL=1", "-I" + os.path.join(ROOT, "src"),
              "-isystem", os.path.join(prefix, "include"),
              "-isystem", os.path.join(prefix, "include", "SDL2")]
    return [{"directory": ROOT, "file": path,
             "arguments": ["clang++-14"] + flags + ["-c", path]} for path in missing]


def tidy(entry, database, out, header_filter, config):
    # Every error, each with clang's guess at the name meant: the mending pass
    # reads them.
    command = [TIDY, "-p", database, "--quiet", f"--checks=-*,{CHECK}",
               f"--header-filter={header_filter}", "--extra-arg=-Wno-unknown-warning-option",
               "--extra-arg=-ferror-limit=0", "--extra-arg=-fspell-checking-limit=0",
               f"--export-fixes={out}", entry["file"]]
    if config:
        command.insert(1, "--config=" + config)
    done = subprocess.run(command, cwd=ROOT, capture_output=True, text=True)
    errors = [line for line in (done.stdout + done.stderr).splitlines()
              if ": error:" in line]
    return entry["file"], errors


def mended(kind, old, proposed):
    """The new name of `old`: clang-tidy's proposal, save where it reads a prefix
    as a word (see the top of this file)."""
    if kind.startswith("public") and re.match(r"m_[A-Za-z]", old) and proposed.startswith("m"):
        rest = proposed[1:]
        return rest[:1].lower() + rest[1:]
    if (kind.startswith(("private", "protected")) and re.match(r"m[A-Z]", old)
            and proposed == "m_m" + old[1:]):
        return "m_" + old[1].lower() + old[2:]
    return proposed


class Findings:
    """What one pass of clang-tidy proposes, over every file: for each member that
    breaks the rule (by where it is declared), its kind, its new name and the places
    to change; and the members it cannot rename."""

    def __init__(self, folder):
        self.members = {}   # (file, offset, old) -> (kind, new)
        self.places = collections.defaultdict(dict)  # member -> {(file, offset, length): new}
        self.unfixed = {}   # member -> why
        self.errors = []    # the compiler's errors, as clang-tidy exports them
        for name in sorted(os.listdir(folder)):
            with open(os.path.join(folder, name), encoding="utf-8") as f:
                document = yaml.safe_load(f) or {}
            for diagnostic in document.get("Diagnostics", []):
                if diagnostic.get("DiagnosticName") == CHECK:
                    self._add(diagnostic["DiagnosticMessage"])
                elif diagnostic.get("DiagnosticName") == "clang-diagnostic-error":
                    self.errors.append(diagnostic["DiagnosticMessage"])
        for member in self.members:
            self.unfixed.pop(member, None)  # fixed where another file could reach it

    def _add(self, message):
        match = MESSAGE.match(message["Message"])
        if not match:
            return
        kind, old = match.groups()
        member = (os.path.realpath(message["FilePath"]), message["FileOffset"], old)
        replacements = message.get("Replacements") or []
        if not replacements:
            self.unfixed[member] = message["Message"]
            return
        for replacement in replacements:
            new = mended(kind, old, replacement["ReplacementText"])
            place = (os.path.realpath(replacement["FilePath"]), replacement["Offset"],
                     replacement["Length"])
            self.places[member][place] = new
            self.members[member] = (kind, new)


def declared_as_element(member):
    """Whether the member is declared as a pointer to an element of a screen."""
    return re.search(r"\bElement\s*\*\s*$", declaration_of(member)) is not None


def declaration_of(member):
    """The text of the member's declaration up to its name, in the original file."""
    path, offset, _ = member
    text = ORIGINALS.get(path)
    if text is None:
        with open(path, "rb") as f:
            text = f.read()
    return text[:offset].decode().rsplit("\n", 1)[-1].strip()


def clashes(findings):
    """Members that would take the same new name as another member declared in the
    same file (an element `Record` and a value `_record`: both `record`)."""
    groups = collections.defaultdict(set)
    for member, (_, new) in findings.members.items():
        groups[(member[0], new)].add(member)
    return [group for group in groups.values() if len({m[2] for m in group}) > 1]


def read_tree(jobs, fixes_dir, header_filter, workers, config=None, errors_allowed=False):
    """One pass of clang-tidy over the files of `jobs`; with errors_allowed, also
    the files that did not compile."""
    os.makedirs(fixes_dir)
    failed = []
    with concurrent.futures.ThreadPoolExecutor(workers) as pool:
        for job, (name, errors) in zip(jobs, pool.map(
                lambda job: tidy(job[1][0], job[1][1], os.path.join(fixes_dir, f"{job[0]}.yaml"),
                                 header_filter, config), enumerate(jobs))):
            if errors:
                failed.append(job)
                if not errors_allowed:
                    print("\n".join(errors[:5]), file=sys.stderr)
    if failed and not errors_allowed:
        raise SystemExit(f"fix-names: {len(failed)} files did not compile under clang-tidy")
    findings = Findings(fixes_dir)
    findings.failed = failed
    return findings


# What clang says of a use the renaming did not reach: a field designator
# (`.Level = 1`) and a member named in a template.
DESIGNATOR = re.compile(r"field designator '(\w+)' does not refer to any field in type "
                        r"'[^']*'; did you mean '(\w+)'\?")
NO_MEMBER = re.compile(r"no member named '(\w+)' in '[^']*'(?:; did you mean '(\w+)'\?)?$")


def mend_uses(jobs, work, header_filter, workers, new_names):
    """Renames the uses clang-tidy does not reach, from the errors they now make:
    each is renamed to the one new name its old name was given. Repeats while any
    is found; returns the errors left and the files changed."""
    changed = set()
    for round_number in range(1, 4):
        findings = read_tree(jobs, os.path.join(work, f"mend-{round_number}"), header_filter,
                             workers, errors_allowed=True)
        places, left = {}, []
        for error in findings.errors:
            match = DESIGNATOR.match(error["Message"]) or NO_MEMBER.match(error["Message"])
            old = match.group(1) if match else None
            news = new_names.get(old, set())
            if match and match.group(2) in news:
                news = {match.group(2)}  # clang's guess, among the names `old` became
            if len(news) != 1 or (match.group(2) and match.group(2) not in news):
                if error not in left:
                    left.append(error)
                continue
            path, offset = os.path.realpath(error["FilePath"]), error["FileOffset"]
            with open(path, "rb") as f:
                if f.read()[offset:offset + len(old)].decode() != old:
                    if error not in left:
                        left.append(error)
                    continue
            places[(path, offset, len(old))] = next(iter(news))
        if not places:
            return left, changed
        changed |= set(apply(places, os.path.join(work, f"mend-{round_number}-apply")))
        jobs = findings.failed
        if not jobs:
            return [], changed
    return left, changed


ORIGINALS = {}  # path -> its text before this run changed it


def restore():
    for path, text in ORIGINALS.items():
        with open(path, "wb") as f:
            f.write(text)


def apply(places, folder):
    """Writes the changes as one replacements file and applies it; returns, for each
    file changed, its old names and what they became."""
    by_file = collections.defaultdict(list)
    old_texts = {}
    for (path, offset, length), text in sorted(places.items()):
        with open(path, "rb") as f:
            content = f.read()
        ORIGINALS.setdefault(path, content)
        old_texts[(path, offset, length)] = content[offset:offset + length].decode()
        by_file[path].append({"FilePath": path, "Offset": offset, "Length": length,
                              "ReplacementText": text})
    os.makedirs(folder)
    document = {"MainSourceFile": "", "Diagnostics": [{
        "DiagnosticName": CHECK,
        "DiagnosticMessage": {"Message": "rename", "FilePath": path, "FileOffset": 0,
                              "Replacements": items}} for path, items in by_file.items()]}
    with open(os.path.join(folder, "all.yaml"), "w", encoding="utf-8") as f:
        yaml.safe_dump(document, f)
    run([APPLY, folder])
    renamed = collections.defaultdict(lambda: collections.defaultdict(set))
    for place, new in places.items():
        renamed[place[0]][old_texts[place]].add(new)
    return renamed


COMMENT = re.compile(r"//[^\n]*|/\*.*?\*/", re.S)


def rename_in_comments(renamed):
    """In each changed file, a name in a comment that the file renamed (to one new
    name only) is renamed too: in backticks (`old`, `x.old`, `old()`...), and
    anywhere when it cannot be a word of prose (it holds an underscore: _level)."""
    count = 0
    for path, olds in renamed.items():
        names = {old: next(iter(news)) for old, news in olds.items() if len(news) == 1}
        if not names:
            continue
        with open(path, encoding="utf-8") as f:
            text = f.read()
        word = re.compile(r"(?<![\w'\"])(" + "|".join(map(re.escape, names)) + r")(?!\w)")

        coded = [old for old in names if "_" in old]
        bare = re.compile(r"(?<![\w'\"`])(" + "|".join(map(re.escape, coded)) + r")(?![\w'\"`])")

        def in_comment(match):
            text = re.sub(r"`[^`\n]+`",
                          lambda quote: word.sub(lambda m: names[m.group(1)], quote.group(0)),
                          match.group(0))
            return bare.sub(lambda m: names[m.group(1)], text) if coded else text

        mended_text = COMMENT.sub(in_comment, text)
        if mended_text != text:
            count += 1
            with open(path, "w", encoding="utf-8") as f:
                f.write(mended_text)
    return count


SHADOW = re.compile(r"^(/[^:]+):(\d+):\d+: warning: declaration of '(?:[^']* )?[&*]*(\w+)' "
                    r"shadows a member of '([^']+)'")
NOTE = re.compile(r"^(/[^:]+):(\d+):\d+: note: shadowed declaration is here")


def shadows(build, workers):
    """Every place where a parameter or local hides a data member, as g++ -Wshadow
    tells it over the host's files: {(member's file, line): {(file, line, name)}}."""
    run(["cmake", "-S", ".", "-B", build, "-G", "Ninja", "-DCMAKE_BUILD_TYPE=Release",
         "-DCMAKE_CXX_COMPILER=g++", "-DCMAKE_C_COMPILER=gcc",
         "-DCMAKE_EXPORT_COMPILE_COMMANDS=ON"])
    with open(os.path.join(build, "compile_commands.json"), encoding="utf-8") as f:
        entries = {e["file"]: e for e in json.load(f)}.values()

    def one(entry):
        words = shlex.split(entry["command"]) if "command" in entry else list(entry["arguments"])
        command, skip = [], False
        for word in words:
            if skip:
                skip = False
            elif word == "-o":
                skip = True
            elif word != "-c":
                command.append(word)
        done = subprocess.run(command + ["-fsyntax-only", "-Wshadow"], cwd=entry["directory"],
                              capture_output=True, text=True, env=dict(os.environ, LC_ALL="C"))
        return done.stderr.splitlines()

    found = collections.defaultdict(set)
    with concurrent.futures.ThreadPoolExecutor(workers) as pool:
        for lines in pool.map(one, entries):
            for index, line in enumerate(lines):
                warning, note = SHADOW.match(line), None
                if not warning:
                    continue
                for later in lines[index + 1:index + 12]:  # past the quoted source
                    note = NOTE.match(later)
                    if note or SHADOW.match(later):
                        break
                if note:
                    found[(os.path.realpath(note.group(1)), int(note.group(2)))].add(
                        (os.path.relpath(os.path.realpath(warning.group(1)), ROOT),
                         int(warning.group(2)), warning.group(3)))
    return found


def line_of(member):
    path, offset, _ = member
    text = ORIGINALS.get(path)
    if text is None:
        with open(path, "rb") as f:
            text = f.read()
    return text[:offset].count(b"\n") + 1


def rename_cup_type():
    """The daily cup's enum type takes the type names' case: CUPTYPE -> CupType."""
    tracked = run(["git", "ls-files", "--"] + [f"{d}/*.h" for d in FOLDERS] +
                  [f"{d}/*.cpp" for d in FOLDERS]).split()
    changed = []
    for path in tracked:
        full = os.path.join(ROOT, path)
        with open(full, encoding="utf-8") as f:
            text = f.read()
        new = re.sub(r"\bCUPTYPE\b", "CupType", text)
        if new != text:
            with open(full, "w", encoding="utf-8") as f:
                f.write(new)
            changed.append(full)
    return changed


def turn_check_on():
    """Once the tree follows the rule, clang-tidy keeps it: the check joins the
    checks of .clang-tidy (the rule's options are there already)."""
    path = os.path.join(ROOT, ".clang-tidy")
    with open(path, encoding="utf-8") as f:
        text = f.read()
    checks = [c.strip() for c in yaml.safe_load(text)["Checks"].split(",")]
    if CHECK in checks:
        return False
    last = re.search(r"^Checks: >\n(?:  .*\n)+", text, re.M)
    block = last.group(0).rstrip("\n") + f",\n  {CHECK}\n"
    with open(path, "w", encoding="utf-8") as f:
        f.write(text[:last.start()] + block + text[last.end():])
    return True


# The second pass: a public member that points at an element of a screen and
# whose camelCase name is a keyword (`Auto`) takes the word Element
# (`autoElement`); clang-tidy renames nothing else then.
SECOND_PASS = ("{Checks: '-*," + CHECK + "', CheckOptions: ["
               "{key: " + CHECK + ".PublicMemberCase, value: camelBack}, "
               "{key: " + CHECK + ".PublicMemberSuffix, value: Element}, "
               "{key: " + CHECK + ".PublicMemberIgnoredRegexp, value: '^[a-z][a-zA-Z0-9]*$'}]}")

# Names chosen by hand for members whose name is taken and which point at no
# element: (declaring file, old name) -> new name.
CHOSEN = {
    ("src/arcade/level_controller.h", "Star"): "starCount",
    ("src/arcade/rectangle_anim.h", "Center"): "centerPoint",
    ("src/arcade/reward_controller.h", "m_result"): "levelResult",
    ("src/daily/daily_controller.h", "Trophy"): "trophyController",
    ("src/play/play_game_controller.h", "m_Time"): "elapsedSeconds",
    ("src/shell/popup_controller.h", "_time"): "lastTime",
    ("src/shell/popup_controller.h", "_level"): "lastLevel",
    ("src/shell/popup_controller.h", "_isNormal"): "lastWasNormal",
    ("src/shell/popup_controller.h", "Star"): "starList",
}


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--build", default=os.path.join(ROOT, "build-names"))
    parser.add_argument("--jobs", type=int, default=4)
    parser.add_argument("--dry-run", action="store_true",
                        help="list the first pass's renames, change nothing")
    args = parser.parse_args()
    build = os.path.abspath(args.build)
    started = time.monotonic()

    def say(text):
        print(f"fix-names: {text} ({time.monotonic() - started:.0f} s)", flush=True)

    known = configure(build)
    host = [e for path, e in known.items()
            if os.path.relpath(path, ROOT).split(os.sep)[0] in FOLDERS]
    work = tempfile.mkdtemp(prefix="fix-names-")
    browser_db = os.path.join(work, "browser")
    os.makedirs(browser_db)
    browser = browser_entries(known)
    with open(os.path.join(browser_db, "compile_commands.json"), "w", encoding="utf-8") as f:
        json.dump(browser, f)
    jobs = [(e, build) for e in host] + [(e, browser_db) for e in browser]
    header_filter = "^" + re.escape(ROOT) + "/(" + "|".join(FOLDERS) + ")/"

    first = read_tree(jobs, os.path.join(work, "first"), header_filter, args.jobs)
    say(f"{len(host)} host and {len(browser)} browser-only files read")
    renames = dict(first.members)
    keywords = set()  # left to the second pass
    by_hand = {}      # member -> why

    def taken(member, why):
        """The member's new name is taken: an element pointer takes the word Element,
        a name chosen by hand is used, anything else is left by hand."""
        chosen = CHOSEN.get((os.path.relpath(member[0], ROOT), member[2]))
        if chosen:
            renames[member] = (renames[member][0], chosen)
        elif declared_as_element(member):
            renames[member] = (renames[member][0], renames[member][1] + "Element")
        else:
            by_hand[member] = why + f" (declared `{declaration_of(member)} {member[2]}`)"
            del renames[member]

    for group in clashes(first):
        elements = [m for m in group if declared_as_element(m)]
        for member in group:
            if member in elements or len(elements) != 1:
                taken(member, "takes the same name as another member: "
                      + ", ".join(sorted(m[2] for m in group)))
    for member, why in first.unfixed.items():
        if declared_as_element(member) and "keyword" in why:
            keywords.add(member)
        else:
            by_hand[member] = why

    def places_of(findings, members):
        return {p: members[m][1] for m in members for p in findings.places[m]}

    def rename_all(tag):
        """Applies the renames and mends the uses clang-tidy does not reach."""
        renamed = apply(places_of(first, renames), os.path.join(work, tag)) if renames else {}
        new_names = collections.defaultdict(set)
        for member, (_, new) in renames.items():
            new_names[member[2]].add(new)
        left, mended_files = mend_uses(jobs, os.path.join(work, tag + "-mend"), header_filter,
                                       args.jobs, new_names)
        return renamed, left, mended_files

    if args.dry_run:
        left = []
    else:
        # Until no renamed member is hidden by a parameter or a local of the same
        # name: rename, ask g++ where a renamed member is hidden, give those their
        # other name, and start again from the original files.
        for attempt in range(1, 4):
            renamed, left, mended_files = rename_all(f"rename-{attempt}")
            hidden = shadows(os.path.join(work, f"gcc-{attempt}"), args.jobs)
            lines = {(m[0], line_of(m)): m for m in renames}
            clashing = {lines[k]: v for k, v in hidden.items() if k in lines}
            say(f"renamed, {len(clashing)} renamed members hidden by a local")
            if not clashing:
                break
            for member, where in clashing.items():
                taken(member, "hidden by a parameter or local of the same name: " + ", ".join(
                    f"{f}:{n}" for f, n, _ in sorted(where)))
            restore()
        else:
            by_hand.update({m: "still hidden by a local after renaming" for m in clashing})
        for error in left:
            print(f"fix-names: BY HAND: {error['FilePath']} (offset {error['FileOffset']}): "
                  f"{error['Message']}")
        comments = rename_in_comments(renamed)
        changed = set(renamed) | mended_files
        if keywords and not left:
            second = read_tree(jobs, os.path.join(work, "second"), header_filter, args.jobs,
                               SECOND_PASS)
            wanted = {(m[0], m[2]) for m in keywords}
            found = {m: v for m, v in second.members.items() if (m[0], m[2]) in wanted}
            for member in keywords:
                if (member[0], member[2]) not in {(m[0], m[2]) for m in found}:
                    by_hand[member] = "the second pass could not rename it"
            renames.update(found)
            renamed = apply(places_of(second, found), os.path.join(work, "second-apply"))
            comments += rename_in_comments(renamed)
            changed |= set(renamed)
            say("keywords renamed")
        changed |= set(rename_cup_type())
        if changed:
            run(["clang-format", "-i"] + sorted(changed))
        say(f"{len(changed)} files changed, comments in {comments} of them")
        if not by_hand and not left and turn_check_on():
            say(f"{CHECK} turned on in .clang-tidy")

    by_folder = collections.Counter(
        "/".join(os.path.relpath(m[0], ROOT).split(os.sep)[:2]) for m in renames)
    with open(os.path.join(work, "renames.tsv"), "w", encoding="utf-8") as f:
        for (path, offset, old), (kind, new) in sorted(renames.items()):
            f.write(f"{os.path.relpath(path, ROOT)}\t{offset}\t{kind}\t{old}\t{new}\n")
    say(f"{len(renames)} members renamed ("
        + ", ".join(f"{folder} {n}" for folder, n in sorted(by_folder.items()))
        + f"); the list: {work}/renames.tsv")
    for (path, offset, old), why in sorted(by_hand.items()):
        print(f"fix-names: BY HAND: '{old}' in {os.path.relpath(path, ROOT)} "
              f"(offset {offset}): {why}")
    return 1 if by_hand or left else 0


if __name__ == "__main__":
    sys.exit(main())
