#!/usr/bin/env python3
"""Builds the level catalogue (assets/levels.json) from the SCOWL word lists.

Every level is a wheel of letters whose full set spells a common base word; its answers are
the most common clean words the wheel forms, as many as the difficulty curve asks for, and
every other word of SCOWL size <= 70 that the wheel forms is accepted as an extra word.
The same inputs and --seed give a byte-identical file. See README.md.
"""

import argparse
import json
import os
import sys
import time
import zlib
from collections import Counter
from itertools import permutations

import check_wordlists
import daily
import levelrules as R

# Rarity of an answer by SCOWL size; a level's rarity is the mean over its answers.
RARITY = {10: 0.0, 20: 1.0, 35: 2.0, 40: 3.0, 50: 4.0}
PLURAL_RARITY = 1.0  # "cats" next to "cat" is a weaker find than a word of its own

# How many recent levels are compared to keep neighbouring letter sets apart.
RECENT_LEVELS = 8
# Candidates scored per level; a sample keeps the run short without hurting quality much.
SAMPLE = 700


# The wheel and the answer count of every sub-world: (first wheel size, the level of the
# sub-world from which the second size is used, second size, answers at the start, answers
# at the end). The first levels of the game have 3-letter wheels and two answers.
# See README.md for the pacing targets these meet.
PACING = (
    ((3, 5, 4, 3, 4), (4, 7, 5, 3, 5), (4, 4, 5, 4, 6), (5, 0, 5, 5, 6), (5, 0, 5, 5, 7)),
    ((5, 13, 6, 5, 7), (5, 8, 6, 6, 8), (5, 5, 6, 6, 8), (5, 3, 6, 6, 9), (6, 0, 6, 7, 9)),
    ((6, 0, 6, 7, 9), (6, 0, 6, 7, 10), (6, 0, 6, 8, 10), (6, 14, 7, 8, 10), (6, 12, 7, 8, 10)),
    ((6, 13, 7, 8, 10), (6, 11, 7, 8, 10), (6, 9, 7, 9, 10), (6, 9, 7, 9, 10), (6, 7, 7, 9, 12)),
    ((6, 9, 7, 9, 10), (6, 9, 7, 9, 10), (6, 7, 7, 9, 10), (6, 7, 7, 9, 10), (6, 5, 7, 9, 12)),
    ((6, 9, 7, 9, 10), (6, 7, 7, 9, 10), (6, 7, 7, 10, 10), (6, 5, 7, 10, 10), (6, 5, 7, 10, 12)),
    ((6, 8, 7, 10, 10), (6, 7, 7, 10, 10), (6, 5, 7, 10, 10), (6, 5, 7, 10, 10), (6, 4, 7, 10, 12)),
    ((6, 5, 7, 10, 10), (6, 5, 7, 10, 10), (6, 4, 7, 10, 10), (6, 4, 7, 10, 10), (6, 2, 7, 10, 12)),
    ((7, 0, 7, 10, 10), (7, 0, 7, 10, 10), (7, 0, 7, 10, 10), (7, 0, 7, 10, 10), (7, 0, 7, 10, 12)),
    ((7, 0, 7, 10, 10), (7, 0, 7, 10, 10), (7, 0, 7, 10, 10), (7, 0, 7, 10, 12), (7, 0, 7, 10, 12)),
)


def curve(world, sub_world, level, count):
    """The difficulty the level asks for: wheel size, answer count, word rarity."""
    t = level / (count - 1)
    n_first, switch, n_second, k_low, k_high = PACING[world][sub_world]
    n = n_first if level < switch else n_second
    # Three-letter wheels hold two answers; the ramp of the answers starts after them.
    first = switch if n_first == 3 else 0
    if n == 3:
        k = 2
    else:
        span = max(1, count - 1 - first)
        k = k_low + round((k_high - k_low) * (level - first) / span)

    lo, hi = ((0.0, 0.45), (0.2, 0.7), (0.35, 0.9), (0.45, 1.0), (0.5, 1.1), (0.6, 1.3),
              (0.7, 1.4), (0.8, 1.5), (0.9, 1.6), (1.0, 1.7))[world]
    rarity = lo + (hi - lo) * t

    if world == 0:
        cap = 10 if (sub_world == 0 and level < 2) else 20
        base_cap = cap
    elif world == 1:
        cap = 20 if t < 0.5 else 35
        base_cap = 20
    elif world == 2:
        cap = 35
        base_cap = 20 if t < 0.5 else 35
    elif world <= 4:
        cap = base_cap = 35
    else:
        cap = 35 if t < 0.25 else 50
        base_cap = 35
    max_rare = 0
    if world >= 5:
        max_rare = (0 if t < 0.25 else 1 if t < 0.6 else 2) + (1 if world >= 8 else 0)
    return {"n": n, "k": k, "rarity": rarity, "cap": cap, "base_cap": base_cap,
            "max_rare": max_rare, "t": t}


class Lexicon:
    def __init__(self, sizes, variants, blocked, allowed, not_answers, seed):
        self.sizes = sizes
        self.variants = variants
        self.blocked = blocked
        self.allowed = allowed
        self.not_answers = not_answers
        self.seed = seed
        self.by_key = R.anagram_index(w for w in sizes if w not in blocked)
        self.clean = {w for w in sizes if R.answer_is_clean(w, blocked, allowed)}
        self._formable = {}
        self._tiebreak = {}
        self._rarity = {w: self._word_rarity(w) for w in sizes if sizes[w] in RARITY}

    def inflection(self, w):
        """How weak a find `w` is because it only inflects a shorter listed word.

        SCOWL grades an inflection with its stem, so "paining" is as common as "pain";
        players know the stems far better."""
        words = self.sizes
        if len(w) >= 4 and w.endswith("s") and (w[:-1] in words or
                                                (w.endswith("es") and w[:-2] in words)):
            return PLURAL_RARITY
        return self.verb_form(w)

    def verb_form(self, w):
        """The weakness of comparatives and verb forms alone (plurals are not counted)."""
        words = self.sizes
        for ending in ("est", "er"):
            if w.endswith(ending) and len(w) > len(ending) + 2:
                stem = w[:-len(ending)]
                if (stem in words or stem + "e" in words or
                        (stem[-1:] == "i" and stem[:-1] + "y" in words) or
                        (len(stem) > 2 and stem[-1] == stem[-2] and stem[:-1] in words)):
                    # Comparatives of adjectives ("curter") are rarer than agent nouns,
                    # which a plain stem test cannot tell apart; both count as weak.
                    return 1.25
        for ending in ("ing", "ed"):
            if w.endswith(ending) and len(w) > len(ending) + 2:
                stem = w[:-len(ending)]
                if len(stem) > 2 and stem[-1] == stem[-2] and stem[:-1] in words:
                    return 1.25  # "tugging", "gobbed": short verbs, rarely inflected
                if stem in words or stem + "e" in words or \
                        (stem[-1:] == "i" and stem[:-1] + "y" in words):
                    return 0.75
        return 0.0

    def _word_rarity(self, w):
        r = RARITY[self.sizes[w]] + self.inflection(w)
        if w in self.variants:
            r += 0.5  # one spelling of two; the level may also hold the other
        if len(w) == 3 and self.sizes[w] >= 35:
            r += 0.5  # "sop", "lye", "ire": short oddities
        return r

    def formable(self, key):
        """Every unblocked word of size <= 70 the letters form, sorted."""
        found = self._formable.get(key)
        if found is None:
            found = self._formable[key] = R.formable_words(self.by_key, key)
        return found

    def rarity(self, word):
        return self._rarity[word]

    def answer_ok(self, word, cap):
        size = self.sizes[word]
        # Rare three-letter words are mostly fragments and oddities: extras, never answers.
        return (size <= cap and word in self.clean and word not in self.not_answers and
                not (len(word) == 3 and size >= 40))

    def tiebreak(self, word):
        t = self._tiebreak.get(word)
        if t is None:
            t = self._tiebreak[word] = zlib.crc32(("%d:%s" % (self.seed, word)).encode())
        return t

    def rank(self, word):
        return (self._rarity[word], self.tiebreak(word))


def board_order(answers):
    return sorted(answers, key=lambda w: (len(w), w))


def legible(answers, board):
    width, height, minimum = board
    return R.cell_size([len(w) for w in board_order(answers)], width, height) >= minimum


_ANSWERABLE = {}


def pick_answers(lex, key, plan, board, banned):
    """The level's answers for these letters, or None when the curve cannot be met.

    `banned` holds the answers a level may not use here: those of the recent levels and
    those already used as often as the catalogue allows."""
    memo = (key, plan["cap"])
    words = _ANSWERABLE.get(memo)
    if words is None:
        words = _ANSWERABLE[memo] = [w for w in lex.formable(key) if lex.answer_ok(w, plan["cap"])]
    if len(words) < plan["k"]:
        return None
    return _pick_answers(lex, plan, board, words, [w for w in words if w not in banned])


def _pick_answers(lex, plan, board, formable, words):
    n, k = plan["n"], plan["k"]
    if len(words) < k:
        return None
    rank = lex.rank
    # Plural bases ("cobwebs") and weak verb forms make a poor word to hunt for.
    bases = [w for w in words if len(w) == n and lex.sizes[w] <= plan["base_cap"] and
             lex.inflection(w) == lex.verb_form(w) and lex.verb_form(w) < 1.0 and
             (lex.verb_form(w) == 0 or plan["n"] >= 6)]
    if not bases:
        return None
    base = min(bases, key=rank)
    others = sorted((w for w in words if w != base), key=rank)
    by_length = {}
    for w in others:
        by_length.setdefault(len(w), []).append(w)
    lengths = sorted(by_length)

    def fill(first):
        """Greedy choice that spreads the answers over the word lengths: a board of
        three-letter words alone is dull however common they are. Within one length the
        commonest word always comes first, so only the heads of the lengths compete."""
        chosen = [base] + first
        taken = set(chosen)
        per_length = Counter(len(w) for w in chosen)
        rare = sum(1 for w in chosen if lex.sizes[w] >= 40)
        heads = {length: 0 for length in lengths}
        plural_count = len(R.plurals(chosen))
        while len(chosen) < k:
            best = None
            for length in lengths:
                bucket = by_length[length]
                i = heads[length]
                while i < len(bucket) and (bucket[i] in taken or (
                        lex.sizes[bucket[i]] >= 40 and rare >= plan["max_rare"]) or (
                        plural_count + plural_links(bucket[i], taken) >
                        R.MAX_PLURALS_PER_LEVEL)):
                    i += 1
                heads[length] = i
                if i == len(bucket):
                    continue
                w = bucket[i]
                cost = (lex.rarity(w) + 0.45 * per_length[length] - 0.15 * (length - 3),
                        lex.tiebreak(w))
                if best is None or cost < best[0]:
                    best = (cost, w)
            if best is None:
                return None
            w = best[1]
            plural_count += plural_links(w, taken)
            chosen.append(w)
            taken.add(w)
            per_length[len(w)] += 1
            rare += lex.sizes[w] >= 40
        if rare > plan["max_rare"] or plural_count > R.MAX_PLURALS_PER_LEVEL:
            return None
        return chosen

    chosen = fill([])
    if chosen is not None and legible(chosen, board):
        return chosen, base, formable
    # Crowded boards of three columns need short answers at the bottom of each column:
    # bring in the commonest short words until the cells are large enough.
    short_first = sorted(others, key=lambda w: (len(w), rank(w)))
    for q in range(1, k):
        chosen = fill(short_first[:q])
        if chosen is not None and legible(chosen, board):
            return chosen, base, formable
    return None


def plural_links(word, taken):
    """How many plurals of another answer adding `word` to `taken` makes."""
    links = int((word.endswith("s") and word[:-1] in taken) or
                (word.endswith("es") and word[:-2] in taken))
    links += sum(1 for p in (word + "s", word + "es") if p in taken)
    return links


_COUNTS = {}


def overlap(a, b):
    for w in (a, b):
        if w not in _COUNTS:
            _COUNTS[w] = Counter(w)
    common = sum((_COUNTS[a] & _COUNTS[b]).values())
    return common / max(len(a), len(b))


def score(lex, plan, answers, words, recent, usage, rng):
    k = len(answers)
    mean = sum(lex.rarity(w) for w in answers) / k
    s = 5.0 * abs(mean - plan["rarity"])
    # The base word is what the player hunts for: it should be a word everyone knows.
    s += 1.0 * lex.rarity(answers[0])
    # Common words left out of the board turn into extra words; a few are fine.
    left_out = sum(1 for w in words if w not in answers and lex.sizes[w] <= 20 and
                   lex.inflection(w) == 0 and len(w) < plan["n"])
    s += 0.08 * left_out
    # A full-length common word left out is a real loss: the player finds it first.
    s += 0.8 * sum(1 for w in words if w not in answers and len(w) == plan["n"] and
                   lex.sizes[w] <= 20 and lex.inflection(w) == 0)
    s += 0.4 * sum(min(usage.get(w, 0), 20) for w in answers) / k
    s += 0.5 * min(usage.get(answers[0], 0), 4)
    # Many repeated letters make thin, samey wheels.
    s += 0.4 * max(0, len(answers[0]) - len(set(answers[0])) - 1)
    for age, other in enumerate(reversed(recent)):
        s += 0.6 * overlap(answers[0], other) * (1.0 - age / RECENT_LEVELS)
    s += 0.4 * rng.uniform()
    return s


def arrange(base, answers, level, rng, blocked):
    """Orders the letters so that the level's first wheel does not give the base word away."""
    n = len(base)
    order = R.initial_slot_order(n, level)
    wheels = sorted(set("".join(p) for p in permutations(base)))
    # Fisher-Yates with the generator's own numbers keeps the choice reproducible.
    for i in range(len(wheels) - 1, 0, -1):
        j = rng.next(i + 1)
        wheels[i], wheels[j] = wheels[j], wheels[i]
    longer = [a for a in answers if len(a) >= 4]
    best = None
    tried = 0
    for wheel in wheels:
        word = [""] * n
        for slot in range(n):
            word[order[slot]] = wheel[slot]
        word = "".join(word)
        if word in blocked or R.initial_wheel_problems(word, answers, level, blocked):
            continue
        # Prefer a wheel on which no longer answer reads straight off either, and a stored
        # word that is not an answer as it stands.
        ring = wheel + wheel
        ring = ring + "|" + ring[::-1]
        visible = sum(1 for a in longer if a in ring) + (word in answers)
        if best is None or visible < best[0]:
            best = (visible, word)
        tried += 1
        if best[0] == 0 or tried >= 60:
            break
    return None if best is None else best[1]


# Levels players have met already and that end-to-end tests play: kept as they are.
PINNED = {"World_0/SubWorld_0/Level_0": ("tac", "act|cat")}


def generate(lex, board, seed):
    rng = R.SubtractiveRandom(seed)
    pools = {}
    for key in sorted(lex.by_key):
        pools.setdefault(len(key), []).append(key)
    used_keys = set()
    usage = Counter()
    last_used = {}
    recent = []
    levels = {}
    short = []
    previous_k = 0
    for number, (world, sub_world, level) in enumerate(R.all_addresses(), 1):
        count = R.LEVELS_PER_SUBWORLD[world][sub_world]
        plan = curve(world, sub_world, level, count)
        path = R.level_path(world, sub_world, level)
        banned = {w for w, at in last_used.items() if number - at < R.REPEAT_GAP}
        banned.update(w for w, uses in usage.items() if uses >= R.MAX_LEVELS_PER_ANSWER)
        if path in PINNED:
            word, answers = PINNED[path]
            answers = answers.split("|")
            answer_set = set(answers)
            valid = [w for w in lex.formable(R.letter_key(word)) if w not in answer_set]
            levels[path] = {"word": word, "answers": "|".join(board_order(answers)),
                            "validWords": "|".join(valid)}
            used_keys.add(R.letter_key(word))
            usage.update(answers)
            last_used.update((w, number) for w in answers)
            recent = (recent + [max(answers, key=len)])[-RECENT_LEVELS:]
            previous_k = len(answers)
            continue
        pool = [key for key in pools[plan["n"]] if key not in used_keys]
        full_pool = pool
        if len(pool) > SAMPLE:
            picked = set()
            sample = []
            while len(sample) < SAMPLE:
                i = rng.next(len(pool))
                if i not in picked:
                    picked.add(i)
                    sample.append(pool[i])
            pool = sorted(sample)
        # When the repeat limits leave no letters for the planned answer count, the level
        # takes one answer fewer, never fewer than the level before it in its sub-world.
        floor = previous_k if level > 0 else R.MIN_ANSWERS
        record = None
        for candidates in (pool, full_pool):
            for k in range(plan["k"], max(floor, R.MIN_ANSWERS) - 1, -1):
                record = choose(lex, dict(plan, k=k), board, banned, candidates, level, rng,
                                recent, usage)
                if record is not None:
                    break
            if record is not None:
                break
        if record is None:
            raise SystemExit("levelgen: no letters fit %s (plan %r)" % (path, plan))
        answers = record["answers"].split("|")
        if len(answers) < plan["k"]:
            short.append(path)
        used_keys.add(R.letter_key(record["word"]))
        usage.update(answers)
        last_used.update((w, number) for w in answers)
        recent = (recent + [record["base"]])[-RECENT_LEVELS:]
        previous_k = len(answers)
        del record["base"]
        levels[path] = record
    return levels, short


def choose(lex, plan, board, banned, pool, level, rng, recent, usage):
    """The best record the letters of `pool` make for this plan, or None."""
    scored = []
    for key in pool:
        picked_answers = pick_answers(lex, key, plan, board, banned)
        if picked_answers is None:
            continue
        answers, base, words = picked_answers
        scored.append((score(lex, plan, answers, words, recent, usage, rng), key, answers))
    scored.sort()
    for _, key, answers in scored:
        word = arrange(answers[0], answers, level, rng, lex.blocked)
        if word is None:
            continue
        answer_set = set(answers)
        valid = [w for w in lex.formable(key) if w not in answer_set]
        return {"word": word, "answers": "|".join(board_order(answers)),
                "validWords": "|".join(valid), "base": answers[0]}
    return None


def self_check(levels, lex, board):
    """The rules the catalogue tests hold it to, so that a bad file is never written."""
    problems = check_wordlists.check(levels, lex.sizes, lex.blocked)
    width, height, minimum = board
    seen = {}
    for path, r in levels.items():
        level = int(path.rsplit("_", 1)[1])
        answers = r["answers"].split("|")
        key = R.letter_key(r["word"])
        if key in seen:
            problems.append("%s: the letters of %s" % (path, seen[key]))
        seen[key] = path
        if not any(len(a) == len(r["word"]) for a in answers):
            problems.append("%s: no answer uses every letter" % path)
        for p in R.initial_wheel_problems(r["word"], answers, level, lex.blocked):
            problems.append("%s: %s" % (path, p))
        if R.cell_size([len(a) for a in answers], width, height) < minimum:
            problems.append("%s: cells below %g px" % (path, minimum))
    problems.extend(R.pacing_problems(levels))
    for path, (word, answers) in sorted(PINNED.items()):
        r = levels.get(path, {})
        if (r.get("word"), r.get("answers")) != (word, answers):
            problems.append("%s: not the pinned level %s: %s" % (path, word, answers))
    return problems


def write_catalogue(levels, path):
    lines = ["{"]
    paths = list(levels)
    for i, p in enumerate(paths):
        r = levels[p]
        entry = "%s: {%s: %s, %s: %s, %s: %s}" % (
            json.dumps(p), json.dumps("word"), json.dumps(r["word"]), json.dumps("answers"),
            json.dumps(r["answers"]), json.dumps("validWords"), json.dumps(r["validWords"]))
        lines.append("  " + entry + ("," if i + 1 < len(paths) else ""))
    lines.append("}")
    text = "\n".join(lines) + "\n"
    directory = os.path.dirname(os.path.abspath(path))
    os.makedirs(directory, exist_ok=True)
    tmp = path + ".tmp"
    with open(tmp, "w", encoding="utf-8", newline="\n") as f:
        f.write(text)
    os.replace(tmp, path)
    return text


def summary(levels, board, short):
    width, height, _ = board
    by_size = Counter()
    counts = []
    smallest = None
    per_world = {}
    for p, r in levels.items():
        answers = r["answers"].split("|")
        by_size[len(r["word"])] += 1
        counts.append(len(answers))
        size = R.cell_size([len(a) for a in answers], width, height)
        if smallest is None or size < smallest[0]:
            smallest = (size, p)
        world = int(p.split("/")[0].split("_")[1])
        per_world.setdefault(world, []).append((len(r["word"]), len(answers)))
    out = ["levels: %d" % len(levels),
           "levels per wheel size: " + ", ".join("%d letters: %d" % (n, by_size[n])
                                                 for n in sorted(by_size)),
           "answers per level: min %d, median %g, max %d"
           % (min(counts), R.median(counts), max(counts)),
           "smallest cell size: %.1f canvas px (%s, board %gx%g)"
           % (smallest[0], smallest[1], width, height)]
    for world in sorted(per_world):
        rows = per_world[world]
        sizes = sorted({n for n, _ in rows})
        ks = [k for _, k in rows]
        out.append("  world %d: wheels %s letters, answers %d-%d (median %g)"
                   % (world, "/".join(map(str, sizes)), min(ks), max(ks), R.median(ks)))
    f = R.pacing_figures(levels)
    out.append("first level of each wheel size: " + ", ".join(
        "%d letters: %d" % (n, f["first"][n]) for n in sorted(f["first"])))
    gap = f["closest"]
    out.append("repeats: %d answers, %d distinct; closest repeat %s; answers seen in one of "
               "the 9 levels before: %d; most levels of one answer: %d (%s)"
               % (f["total_answers"], f["distinct_answers"],
                  "%d levels apart (%r at level %d)" % gap if gap else "none",
                  f["within_nine"], f["most_levels"], ", ".join(f["most_used"][:8])))
    out.append("plurals of another answer: %d in all, at most %d in a level"
               % (f["plural_answers"], f["most_plurals"]))
    out.append("answers per level: " + ", ".join(
        "%d: %d" % (k, f["per_count"][k]) for k in sorted(f["per_count"])) + " levels")
    if short:
        out.append("levels one or more answers short of the plan (repeat limits): %d (%s)"
                   % (len(short), ", ".join(short[:5]) + (" ..." if len(short) > 5 else "")))
    return "\n".join(out)


def main(argv=None):
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--out", default=os.path.join("assets", "levels.json"),
                        help="catalogue to write (default: assets/levels.json)")
    parser.add_argument("--scowl-dir", default=R.DEFAULT_SCOWL_DIR,
                        help="folder of the SCOWL lists (default: %(default)s)")
    parser.add_argument("--seed", type=int, default=1,
                        help="seed of every choice the generator makes (default: 1)")
    parser.add_argument("--daily-out", default=os.path.join("assets", "daily.json"),
                        help="daily puzzles to write (default: assets/daily.json)")
    parser.add_argument("--previous", metavar="FILE",
                        help="the catalogue players have now: list the levels whose saved "
                             "progress would still fit although their answers change")
    args = parser.parse_args(argv)
    started = time.monotonic()
    variants = set()
    try:
        sizes = R.load_scowl(args.scowl_dir, variants=variants)
    except R.ScowlMissing as e:
        print("levelgen: %s" % e, file=sys.stderr)
        return 2
    lex = Lexicon(sizes, variants, R.load_blocklist(), R.load_allowlist(), R.load_not_answers(),
                  args.seed)
    board = R.load_board()
    levels, short = generate(lex, board, args.seed)
    problems = self_check(levels, lex, board)
    days = {}
    if not problems:
        days = daily.generate(lex, board, args.seed, levels, choose)
        problems = daily.problems(days, levels, lex, board)
    if problems:
        for p in problems[:40]:
            print("levelgen: " + p, file=sys.stderr)
        print("levelgen: %d rule(s) broken; nothing written" % len(problems), file=sys.stderr)
        return 1
    write_catalogue(levels, args.out)
    write_catalogue(days, args.daily_out)
    if args.previous:
        with open(args.previous, encoding="utf-8") as f:
            stale = R.fitting_changes(json.load(f), levels)
        print("levels whose answers change but whose saved progress would still fit (%d), "
              "for FixIssues: %s" % (len(stale), ", ".join("{%d, %d, %d}" % a for a in stale)))
    print("wrote %s and %s (seed %d)" % (args.out, args.daily_out, args.seed))
    print(summary(levels, board, short))
    print(daily.summary(days))
    print("run time: %.1f s" % (time.monotonic() - started))
    return 0


if __name__ == "__main__":
    sys.exit(main())
