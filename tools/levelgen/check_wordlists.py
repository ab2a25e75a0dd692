#!/usr/bin/env python3
"""Checks the level catalogue against the SCOWL word lists.

The rules that need the word lists (the catalogue tests check all the others without them):
  - every answer is a SCOWL word of size <= 35 (worlds 0-4) or <= 50 (worlds 5-9), and a
    word of size <= 20 in world 0, where nothing obscure may appear;
  - the valid words are exactly the other words of size <= 70 the wheel forms, less the
    blocked ones: a real word is never rejected, and nothing else is accepted;
  - within every sub-world the answers grow rarer: the second half's mean rarity is at
    least the first half's.
With --daily FILE it checks the daily puzzles instead: answers of size <= 35 and valid words
complete (they have no sub-worlds).
Exit status: 0 when every rule holds, 1 when one does not, 77 when the SCOWL lists are not
installed (nothing was checked).
"""

import argparse
import json
import os
import sys

import levelrules as R

RARITY = {10: 0, 20: 1, 35: 2, 40: 3, 50: 4}
DAILY_ANSWER_CAP = 35  # the daily puzzles' answers, as in worlds 1-4
SHOWN = 40


def check_records(records, sizes, blocked, cap_of):
    """The word-list rules of every record: answers listed and of SCOWL size up to
    cap_of(path), valid words listed, and every other word the wheel forms accepted."""
    problems = []
    longest = max(len(r["word"].strip()) for r in records.values())
    index = R.anagram_index((w for w in sizes if w not in blocked), max_length=longest)
    for path, record in records.items():
        letters = record["word"].strip()
        answers = [a for a in record["answers"].split("|") if a]
        valid = [v for v in record["validWords"].split("|") if v]
        cap = cap_of(path)
        for a in answers:
            size = sizes.get(a.lower())
            if size is None:
                problems.append("%s: answer %r is not a SCOWL word of size <= 70" % (path, a))
            elif size > cap:
                problems.append("%s: answer %r has SCOWL size %d, above %d"
                                % (path, a, size, cap))
        for v in valid:
            if v not in sizes:
                problems.append("%s: valid word %r is not a SCOWL word of size <= 70"
                                % (path, v))
        answer_set = {a.lower() for a in answers}
        expected = [w for w in R.formable_words(index, letters) if w not in answer_set]
        missing = sorted(set(expected) - set(valid))
        if missing:
            problems.append("%s: real words the level would reject: %s"
                            % (path, ", ".join(missing)))
    return problems


def world_cap(path):
    world = int(path.split("/")[0].split("_")[1])
    return R.answer_cap(world) if world > 0 else 20


def check(levels, sizes, blocked):
    problems = check_records(levels, sizes, blocked, world_cap)
    halves = {}
    for path, record in levels.items():
        world, sub_world, level = (int(part.split("_")[1]) for part in path.split("/"))
        answers = [a for a in record["answers"].split("|") if a]
        count = R.LEVELS_PER_SUBWORLD[world][sub_world]
        rarity = sum(RARITY.get(sizes.get(a.lower(), 70), 5) for a in answers) / len(answers)
        half = 0 if level < count // 2 else 1
        halves.setdefault((world, sub_world), ([], []))[half].append(rarity)
    for (world, sub_world), (first, second) in sorted(halves.items()):
        a = sum(first) / len(first)
        b = sum(second) / len(second)
        if b < a:
            problems.append("World_%d/SubWorld_%d: answers grow more common (mean rarity "
                            "%.2f in the first half, %.2f in the second)"
                            % (world, sub_world, a, b))
    return problems


def main(argv=None):
    root = os.path.dirname(os.path.dirname(R.TOOL_DIR))
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--levels", default=os.path.join(root, "assets", "levels.json"))
    parser.add_argument("--daily", metavar="FILE",
                        help="check this daily puzzle file (answers of SCOWL size <= %d) "
                             "instead of the levels" % DAILY_ANSWER_CAP)
    parser.add_argument("--scowl-dir", default=R.DEFAULT_SCOWL_DIR,
                        help="folder of the SCOWL lists (default: %(default)s)")
    args = parser.parse_args(argv)
    try:
        sizes = R.load_scowl(args.scowl_dir)
    except R.ScowlMissing as e:
        print("check_wordlists: skipped: %s" % e)
        return 77
    checked = args.daily or args.levels
    with open(checked, encoding="utf-8") as f:
        levels = json.load(f)
    if args.daily:
        problems = check_records(levels, sizes, R.load_blocklist(),
                                 lambda path: DAILY_ANSWER_CAP)
    else:
        problems = check(levels, sizes, R.load_blocklist())
    for p in problems[:SHOWN]:
        print(p)
    if len(problems) > SHOWN:
        print("... and %d more" % (len(problems) - SHOWN))
    if problems:
        print("check_wordlists: %d problem(s) in %s" % (len(problems), checked))
        return 1
    print("check_wordlists: %d records of %s agree with the SCOWL lists in %s"
          % (len(levels), checked, args.scowl_dir))
    return 0


if __name__ == "__main__":
    sys.exit(main())
