#!/usr/bin/env python3
"""Builds assets/definitions.json, the offline definitions the game shows for found words.

For every answer and every valid word of the level catalogue: its lemma in each part of
speech WordNet knows it as (through WordNet's exception lists and detachment rules, so
"cats" -> "cat", "ran" -> "run"), and up to two senses per part of speech, most frequent
first, each as a gloss without its example sentences. A sense is skipped when its gloss
holds a word of the block list or WordNet marks it as a slur or an obscenity. Words and
senses WordNet lacks (function words such as "with", "they", the verb "may") take the short
glosses of glosses.txt, which come first, so that every answer has a definition.

The result is checked before it is written (every answer covered, every entry non-empty,
readable JSON) and is byte-for-byte the same for the same inputs. Exit status: 0 written (or
checked), 1 a check failed (nothing written), 77 WordNet is not installed.
"""

import argparse
import json
import os
import re
import sys

import wordnet as WN

TOOL_DIR = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(os.path.dirname(TOOL_DIR))
LEVELGEN_DIR = os.path.join(ROOT, "tools", "levelgen")

# The level catalogue and the daily puzzles: every word a player can find.
DEFAULT_LEVELS = [os.path.join(ROOT, "assets", name) for name in ("levels.json", "daily.json")]
DEFAULT_OUT = os.path.join(ROOT, "assets", "definitions.json")
GLOSSES = os.path.join(TOOL_DIR, "glosses.txt")
LICENCE_NAME = "definitions-LICENSE.txt"

SENSES_PER_POS = 2

LICENCE_HEAD = ("The definitions in definitions.json are taken from WordNet 3.0 (Princeton\n"
                "University), shortened to their glosses, under the following licence.\n\n")


def read_catalogue(paths):
    """(answers, valid words) of the catalogues, lower case, each sorted. A missing file
    other than the first is skipped: not every tree has daily puzzles."""
    if isinstance(paths, str):
        paths = [paths]
    records = []
    for i, path in enumerate(paths):
        if i > 0 and not os.path.exists(path):
            continue
        with open(path, encoding="utf-8") as f:
            records.extend(json.load(f).values())
    answers, valid = set(), set()
    for record in records:
        answers.update(a.strip().lower() for a in record["answers"].split("|") if a.strip())
        valid.update(v.strip().lower() for v in record["validWords"].split("|") if v.strip())
    return sorted(answers), sorted(valid - answers)


def load_blocklist():
    """The game's block list (tools/levelgen): single words and multi-word phrases."""
    with open(os.path.join(LEVELGEN_DIR, "naughty-words", "en.json"), encoding="utf-8") as f:
        listed = [w.lower() for w in json.load(f)]
    with open(os.path.join(LEVELGEN_DIR, "blocklist-extra.txt"), encoding="utf-8") as f:
        for line in f:
            listed.extend(line.split("#", 1)[0].split())
    words = {w for w in listed if re.match(r"^[a-z]+$", w)}
    phrases = sorted({w for w in listed if re.match(r"^[a-z]+( [a-z]+)+$", w)})
    return words, phrases


def is_blocked(gloss, blocked):
    words, phrases = blocked
    tokens = re.findall(r"[a-z]+", gloss.lower())
    if any(t in words for t in tokens):
        return True
    joined = " " + " ".join(tokens) + " "
    return any(" " + p + " " in joined for p in phrases)


def read_glosses(path=GLOSSES):
    """Our own glosses by word: [(lemma, part of speech, gloss), ...] in file order. A line
    is "word | part of speech | gloss", or "word (lemma) | ..." for an inflected form; '#'
    starts a comment. A malformed line is an error, never skipped."""
    found = {}
    with open(path, encoding="utf-8") as f:
        for number, line in enumerate(f, 1):
            text = line.split("#", 1)[0].strip()
            if not text:
                continue
            parts = [p.strip() for p in text.split("|")]
            head = re.match(r"^([a-z]+)(?: \(([a-z]+)\))?$", parts[0]) if parts else None
            if len(parts) != 3 or not head or not parts[1] or not parts[2]:
                raise ValueError("%s:%d: not \"word | part of speech | gloss\": %r"
                                 % (path, number, line.rstrip("\n")))
            word, lemma = head.group(1), head.group(2) or head.group(1)
            found.setdefault(word, []).append((lemma, parts[1], parts[2]))
    return found


def wordnet_entry(word, wordnet, blocked):
    """The word's senses from WordNet as a list of {pos, lemma, senses}, parts of speech
    ordered by how often their senses occur in WordNet's tagged corpus (then by WordNet's
    own order). Names and acronyms that merely share the spelling ("WHO", "Kyd") are no
    senses of the word. Empty when WordNet has no usable sense."""
    groups = []
    for rank, (pos, _) in enumerate(WN.POS_FILES):
        for lemma in wordnet.lemmas(word, pos):
            senses = []
            for offset in wordnet.index[pos][lemma]:
                sense = wordnet.sense(pos, offset)
                usable = sense.gloss and not sense.offensive and \
                    not sense.is_proper_for(lemma) and not is_blocked(sense.gloss, blocked)
                if usable and sense.gloss not in senses:
                    senses.append(sense.gloss)
                if len(senses) == SENSES_PER_POS:
                    break
            if senses:
                groups.append((-wordnet.frequency.get((lemma, pos), 0), rank,
                               {"pos": pos, "lemma": lemma, "senses": senses}))
                break  # one lemma per part of speech: the best one with a usable sense
    groups.sort(key=lambda g: (g[0], g[1]))
    return [g[2] for g in groups]


def hand_entry(word, glosses):
    groups = []
    for lemma, pos, gloss in glosses.get(word, ()):
        for group in groups:
            if group["pos"] == pos and group["lemma"] == lemma:
                group["senses"].append(gloss)
                break
        else:
            groups.append({"pos": pos, "lemma": lemma, "senses": [gloss]})
    return groups


def merge(hand, found):
    """Our glosses first (they give the senses WordNet lacks: "may" as a verb), then
    WordNet's; a part of speech both have keeps SENSES_PER_POS senses, ours first."""
    merged = [dict(g, senses=list(g["senses"])) for g in hand]
    for group in found:
        same = next((g for g in merged
                     if g["pos"] == group["pos"] and g["lemma"] == group["lemma"]), None)
        if same is None:
            merged.append(group)
        else:
            for sense in group["senses"]:
                if len(same["senses"]) < SENSES_PER_POS and sense not in same["senses"]:
                    same["senses"].append(sense)
    return merged


def build(answers, valid, wordnet, blocked, glosses):
    """(entries by word, where each entry came from: "wordnet", "glosses" or "both")."""
    entries = {}
    source = {}
    for word in sorted(set(answers) | set(valid)):
        found = wordnet_entry(word, wordnet, blocked)
        hand = hand_entry(word, glosses)
        entry = merge(hand, found)
        if entry:
            entries[word] = entry
            source[word] = "both" if hand and found else "glosses" if hand else "wordnet"
    return entries, source


def render(entries):
    """One word a line, sorted, so a changed catalogue gives a readable diff."""
    lines = ["{"]
    words = sorted(entries)
    for i, word in enumerate(words):
        value = json.dumps(entries[word], ensure_ascii=False, separators=(", ", ": "))
        lines.append("  %s: %s%s" % (json.dumps(word), value, "," if i + 1 < len(words) else ""))
    lines.append("}")
    return "\n".join(lines) + "\n"


def check(text, answers, blocked=None):
    """Problems of a definitions file: not JSON, not the expected shape, an empty entry or
    sense, an answer without a definition, a blocked word in a gloss."""
    try:
        data = json.loads(text)
    except ValueError as e:
        return ["not readable JSON: %s" % e]
    if not isinstance(data, dict):
        return ["not a JSON object"]
    problems = []
    for word, entry in sorted(data.items()):
        if not isinstance(entry, list) or not entry:
            problems.append("%r: empty or not a list" % word)
            continue
        for group in entry:
            ok = isinstance(group, dict) and set(group) == {"pos", "lemma", "senses"} \
                and isinstance(group["pos"], str) and group["pos"] \
                and isinstance(group["lemma"], str) and group["lemma"] \
                and isinstance(group["senses"], list) and group["senses"] \
                and all(isinstance(s, str) and s.strip() for s in group["senses"])
            if not ok:
                problems.append("%r: a part of speech without a lemma or senses: %r"
                                % (word, group))
            elif blocked is not None and any(is_blocked(s, blocked) for s in group["senses"]):
                problems.append("%r: a gloss holds a blocked word" % word)
    missing = [a for a in answers if a not in data]
    if missing:
        problems.append("%d answers without a definition (add them to glosses.txt): %s"
                        % (len(missing), ", ".join(missing)))
    return problems


def main(argv=None):
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--levels", action="append", metavar="FILE",
                        help="a catalogue of levels (repeatable; default: assets/levels.json "
                        "and assets/daily.json)")
    parser.add_argument("--out", default=DEFAULT_OUT, help="the definitions file to write")
    parser.add_argument("--wordnet-dir", default=WN.DEFAULT_WORDNET_DIR)
    parser.add_argument("--check", metavar="FILE",
                        help="check FILE against the catalogue instead of writing")
    args = parser.parse_args(argv)
    levels = args.levels or DEFAULT_LEVELS

    answers, valid = read_catalogue(levels)
    blocked = load_blocklist()
    if args.check:
        with open(args.check, encoding="utf-8") as f:
            problems = check(f.read(), answers, blocked)
        for p in problems:
            print("definitions: " + p, file=sys.stderr)
        if not problems:
            print("definitions: %s covers every answer of %s" % (args.check, ", ".join(levels)))
        return 1 if problems else 0

    try:
        wordnet = WN.WordNet(args.wordnet_dir)
    except WN.WordNetMissing as e:
        print("definitions: %s" % e, file=sys.stderr)
        return 77
    glosses = read_glosses()
    entries, source = build(answers, valid, wordnet, blocked, glosses)
    text = render(entries)
    problems = check(text, answers, blocked)
    if problems:
        for p in problems:
            print("definitions: " + p, file=sys.stderr)
        print("definitions: nothing written", file=sys.stderr)
        return 1

    out_dir = os.path.dirname(os.path.abspath(args.out))
    with open(args.out, "w", encoding="utf-8", newline="\n") as f:
        f.write(text)
    with open(os.path.join(out_dir, LICENCE_NAME), "w", encoding="utf-8", newline="\n") as f:
        f.write(LICENCE_HEAD + wordnet.licence())

    unused = sorted(w for w in glosses if w not in source)
    from_hand = sorted(w for w, s in source.items() if s == "glosses")
    lacking = [v for v in valid if v not in entries]
    print("definitions: %d words (%d answers, %d valid words), %d bytes"
          % (len(entries), len(answers), len(valid), len(text.encode("utf-8"))))
    print("  from WordNet only %d, from glosses.txt only %d (answers: %d), from both %d"
          % (sum(1 for s in source.values() if s == "wordnet"), len(from_hand),
             sum(1 for w in from_hand if w in set(answers)),
             sum(1 for s in source.values() if s == "both")))
    print("  valid words without a definition: %d" % len(lacking))
    if unused:
        print("  glosses.txt entries not needed by this catalogue: %s" % ", ".join(unused))
    return 0


if __name__ == "__main__":
    sys.exit(main())
