"""Inputs and rules shared by the catalogue generator and its word-list check.

Everything here is deterministic: no set or dict is iterated without sorting first, so the
same inputs always give the same catalogue, whatever PYTHONHASHSEED is.
"""

import json
import os
import re
from collections import Counter
from itertools import product

TOOL_DIR = os.path.dirname(os.path.abspath(__file__))

# The Debian package scowl installs its lists here; --scowl-dir overrides it.
DEFAULT_SCOWL_DIR = "/usr/share/dict/scowl"

# American and British spellings plus the words common to both. Only the "words" category:
# proper names, abbreviations, contractions and upper-case words never take part.
SCOWL_VARIETIES = ("english", "american", "british")
SCOWL_FILE = re.compile(r"^(english|american|british)-words\.(\d+)$")
MAX_VALID_SIZE = 70  # larger sizes hold errors and oddities

# Commonness tiers of SCOWL sizes; answers use at most tier ANSWER_CAP[world].
TIERS = (10, 20, 35, 40, 50, 55, 60, 70)

WORD = re.compile(r"^[a-z]{3,}$")

NUM_SUBWORLD = 5
LEVELS_PER_SUBWORLD = (
    (14, 14, 18, 18, 18),
    (18, 18, 18, 18, 18),
    (18, 18, 18, 18, 18),
    (18, 18, 18, 18, 18),
    (18, 18, 18, 18, 18),
    (18, 18, 18, 18, 18),
    (21, 18, 18, 18, 18),
    (18, 18, 18, 18, 18),
    (18, 18, 18, 18, 18),
    (18, 18, 18, 18, 18),
)

# The board's spacing as fractions of a cell (the game's CELL_GAP_COEF and COL_GAP_COEF).
CELL_GAP_COEF = 0.08
COL_GAP_COEF = 0.4


# Pacing: how a player's wheel grows. Level numbers are the player's, counted from 1 over
# the whole catalogue in address order.
THREE_LETTER_LEVELS = 5  # levels 1-5 have 3-letter wheels, 4 letters from level 6
FIRST_WHEEL_BY = {5: 25, 6: 110, 7: 280}  # the first wheel of n letters comes by this level
RULE_FROM = ((1, 3), (6, 4), (40, 5), (150, 6))  # (from level, wheel size the rule)
RULE_SEVEN_FROM_WORLD = 8  # 7 letters the rule in worlds 8 and 9
SIX_OR_SEVEN_FROM_WORLD = 5  # only 6- and 7-letter wheels from world 5 on
# A sub-world may open a little easier than the last one ended: its first levels may fall
# to the wheel size that was the rule this many levels earlier, never lower.
EASY_START_LEVELS = 3
EASY_START_LOOKBACK = 30
MIN_ANSWERS, MAX_ANSWERS = 2, 14
FIRST_LEVELS_MAX_ANSWERS = 3  # in levels 1-5

# Repeats: an answer comes back only this many levels later or more, and in this many
# levels of the catalogue at most; a level holds at most this many plurals of its answers.
REPEAT_GAP = 15
MAX_LEVELS_PER_ANSWER = 12
MAX_PLURALS_PER_LEVEL = 1


def wheel_rule(number, world):
    """The wheel size that is the rule at level `number` (counted from 1) of `world`."""
    if world >= RULE_SEVEN_FROM_WORLD:
        return 7
    rule = 3
    for start, size in RULE_FROM:
        if number >= start:
            rule = size
    return rule


def plurals(answers):
    """The answers that are the plural of another answer of the same level, sorted."""
    present = set(answers)
    return sorted(a for a in present if (a.endswith("s") and a[:-1] in present) or
                  (a.endswith("es") and a[:-2] in present))


def numbered_levels(levels):
    """(number from 1, world, sub-world, level, path, record) in address order."""
    out = []
    for world, sub_world, level in all_addresses():
        path = level_path(world, sub_world, level)
        if path in levels:
            out.append((len(out) + 1, world, sub_world, level, path, levels[path]))
    return out


def pacing_problems(levels):
    """Every broken pacing or repeat target of the catalogue, one text per problem."""
    problems = []
    numbered = numbered_levels(levels)
    world_of = {number: world for number, world, _, _, _, _ in numbered}
    first = {}
    previous = None
    last_seen = {}
    levels_of = {}
    for number, world, sub_world, level, path, r in numbered:
        n = len(r["word"])
        answers = r["answers"].split("|")
        k = len(answers)
        first.setdefault(n, number)

        def fail(what):
            problems.append("%s (level %d): %s" % (path, number, what))

        if number <= THREE_LETTER_LEVELS and n != 3:
            fail("a wheel of %d letters in the first %d levels" % (n, THREE_LETTER_LEVELS))
        if n > 7:
            fail("a wheel of %d letters" % n)
        rule = wheel_rule(number, world)
        if n < rule:
            back = number - EASY_START_LOOKBACK
            floor = wheel_rule(back, world_of[back]) if back >= 1 else 3
            if level >= EASY_START_LEVELS or n < floor:
                fail("a wheel of %d letters where %d is the rule" % (n, rule))
        if world >= SIX_OR_SEVEN_FROM_WORLD and n not in (6, 7):
            fail("a wheel of %d letters from world %d on" % (n, SIX_OR_SEVEN_FROM_WORLD))
        if not MIN_ANSWERS <= k <= MAX_ANSWERS:
            fail("%d answers" % k)
        if number <= THREE_LETTER_LEVELS and k > FIRST_LEVELS_MAX_ANSWERS:
            fail("%d answers in one of the first levels" % k)
        if previous and previous[0] == (world, sub_world):
            if n < previous[1]:
                fail("a smaller wheel than the level before")
            if k < previous[2]:
                fail("fewer answers than the level before")
        previous = ((world, sub_world), n, k)
        extra = plurals(answers)
        if len(extra) > MAX_PLURALS_PER_LEVEL:
            fail("plurals of other answers: %s" % ", ".join(extra))
        for a in answers:
            if a in last_seen and number - last_seen[a] < REPEAT_GAP:
                fail("%r again %d levels after level %d" % (a, number - last_seen[a],
                                                             last_seen[a]))
            last_seen[a] = number
            levels_of[a] = levels_of.get(a, 0) + 1
    for n, by in sorted(FIRST_WHEEL_BY.items()):
        if first.get(n, by + 1) > by:
            problems.append("the first %d-letter wheel comes at level %s, after level %d"
                            % (n, first.get(n, "never"), by))
    for a in sorted(levels_of):
        if levels_of[a] > MAX_LEVELS_PER_ANSWER:
            problems.append("%r is an answer of %d levels" % (a, levels_of[a]))
    return problems


def pacing_figures(levels):
    """What the pacing summary reports: the first level of each wheel size, the repeats and
    the answers per level."""
    first = {}
    last_seen = {}
    uses = {}
    closest = None
    within_nine = 0
    plural_answers = 0
    most_plurals = 0
    per_count = {}
    for number, _, _, _, path, r in numbered_levels(levels):
        answers = r["answers"].split("|")
        first.setdefault(len(r["word"]), number)
        per_count[len(answers)] = per_count.get(len(answers), 0) + 1
        found = len(plurals(answers))
        plural_answers += found
        most_plurals = max(most_plurals, found)
        for a in answers:
            if a in last_seen:
                gap = number - last_seen[a]
                within_nine += gap <= 9
                if closest is None or gap < closest[0]:
                    closest = (gap, a, number)
            last_seen[a] = number
            uses[a] = uses.get(a, 0) + 1
    top = max(uses.values()) if uses else 0
    return {"first": first, "closest": closest, "within_nine": within_nine,
            "total_answers": sum(uses.values()), "distinct_answers": len(uses),
            "most_levels": top, "most_used": sorted(a for a in uses if uses[a] == top),
            "plural_answers": plural_answers, "most_plurals": most_plurals,
            "per_count": per_count}


def fitting_changes(previous, levels):
    """Addresses whose answers changed but whose saved progress from `previous` would still
    fit the new board (same count, same lengths): the game cannot tell it is stale."""
    out = []
    for world, sub_world, level in all_addresses():
        path = level_path(world, sub_world, level)
        if path not in previous or path not in levels:
            continue
        old = previous[path]["answers"].split("|")
        new = levels[path]["answers"].split("|")
        if old != new and [len(a) for a in old] == [len(a) for a in new]:
            out.append((world, sub_world, level))
    return out


def answer_cap(world):
    """Largest SCOWL size an answer of this world may have."""
    return 35 if world <= 4 else 50


def level_path(world, sub_world, level):
    return "World_%d/SubWorld_%d/Level_%d" % (world, sub_world, level)


def all_addresses():
    for world, row in enumerate(LEVELS_PER_SUBWORLD):
        for sub_world, count in enumerate(row):
            for level in range(count):
                yield world, sub_world, level


class ScowlMissing(Exception):
    pass


def scowl_files(scowl_dir, max_size=MAX_VALID_SIZE):
    """(size, path) of every list of the chosen varieties up to max_size, sorted."""
    if not os.path.isdir(scowl_dir):
        raise ScowlMissing("SCOWL word lists not found: %s is not a folder (install the "
                           "Debian package scowl, or pass --scowl-dir)" % scowl_dir)
    found = []
    for name in sorted(os.listdir(scowl_dir)):
        m = SCOWL_FILE.match(name)
        if m and int(m.group(2)) <= max_size:
            found.append((int(m.group(2)), os.path.join(scowl_dir, name)))
    if not any(name.startswith("english-words.") for _, name in
               [(s, os.path.basename(p)) for s, p in found]):
        raise ScowlMissing("SCOWL word lists not found in %s (no english-words.* file)"
                           % scowl_dir)
    return found


def load_scowl(scowl_dir, max_size=MAX_VALID_SIZE, variants=None):
    """Maps every a-z word of at least 3 letters to the smallest SCOWL size that lists it.

    When `variants` is a set, it receives the words listed only as American or only as
    British spellings ("color", "colour")."""
    sizes = {}
    shared = set()
    for size, path in scowl_files(scowl_dir, max_size):
        is_shared = os.path.basename(path).startswith("english-")
        with open(path, encoding="utf-8") as f:
            for line in f:
                word = line.strip()
                if WORD.match(word):
                    if size < sizes.get(word, 1000):
                        sizes[word] = size
                    if is_shared:
                        shared.add(word)
    if variants is not None:
        variants.update(w for w in sizes if w not in shared)
    return sizes


def read_word_file(path):
    """Lower-case words separated by white space; '#' starts a comment. Anything else is
    rejected loudly, so a typo never silently unblocks a word."""
    words = []
    with open(path, encoding="utf-8") as f:
        for number, line in enumerate(f, 1):
            for text in line.split("#", 1)[0].split():
                if not re.match(r"^[a-z]+$", text):
                    raise ValueError("%s:%d: not a lower-case word: %r" % (path, number, text))
                words.append(text)
    return words


def load_blocklist(tool_dir=TOOL_DIR):
    """Blocked words: the single a-z entries of the naughty-words list plus our additions.

    Entries of several words or with other characters can never be a wheel word and are
    left out."""
    with open(os.path.join(tool_dir, "naughty-words", "en.json"), encoding="utf-8") as f:
        listed = json.load(f)
    blocked = {w for w in listed if re.match(r"^[a-z]+$", w)}
    blocked.update(read_word_file(os.path.join(tool_dir, "blocklist-extra.txt")))
    return blocked


def load_allowlist(tool_dir=TOOL_DIR):
    return set(read_word_file(os.path.join(tool_dir, "allowlist.txt")))


def load_not_answers(tool_dir=TOOL_DIR):
    return set(read_word_file(os.path.join(tool_dir, "not-answers.txt")))


def load_board(tool_dir=TOOL_DIR):
    with open(os.path.join(tool_dir, "board.json"), encoding="utf-8") as f:
        board = json.load(f)
    return float(board["boardWidth"]), float(board["boardHeight"]), float(board["minCellSize"])


def contains_blocked(word, blocked):
    """The blocked words that occur inside `word`, sorted."""
    return sorted(b for b in blocked if b in word)


def answer_is_clean(word, blocked, allowed):
    return word not in blocked and (word in allowed or not contains_blocked(word, blocked))


def letter_key(letters):
    return "".join(sorted(letters))


def anagram_index(words, max_length=7):
    """Maps each sorted letter key to the words spelt with exactly those letters."""
    index = {}
    for word in sorted(words):
        if len(word) <= max_length:
            index.setdefault(letter_key(word), []).append(word)
    return index


def formable_words(index, letters):
    """Every word of the index with at least 3 letters that `letters` can form, sorted."""
    counts = sorted(Counter(letters).items())
    found = []
    for picks in product(*[range(c + 1) for _, c in counts]):
        if sum(picks) >= 3:
            key = "".join(ch * p for (ch, _), p in zip(counts, picks))
            found.extend(index.get(key, ()))
    found.sort()
    return found


def cell_size(lengths, width, height):
    """Cell side of a board whose answers (in board order) have these letter counts.

    The same arithmetic as the gameplay board: one column up to 4 answers, two up to 10,
    three beyond; each column as wide as its bottom answer."""
    n = len(lengths)
    cols = 1 if n <= 4 else (2 if n <= 10 else 3)
    rows = -(-n // cols)
    s = 0
    k = 1
    while k * rows <= n:
        s += lengths[k * rows - 1]
        k += 1
    if n % cols != 0:
        s += lengths[n - 1]
    if cols > 1:
        b = (cols - 1) * COL_GAP_COEF + (s - cols) * CELL_GAP_COEF + s
        size = width / b
        height_limit = height / ((rows + 1) * CELL_GAP_COEF + rows)
        return min(size, height_limit)
    size = height / ((rows - 1) * CELL_GAP_COEF + rows + 2 * COL_GAP_COEF)
    width_limit = width / ((s - 1) * CELL_GAP_COEF + s)
    return min(size, width_limit)


# Knuth's subtractive generator, exactly as the game's seeded shuffle uses it: 32-bit
# two's-complement arithmetic with wrap-around.
_MBIG = 2147483647
_MSEED = 161803398


def _i32(x):
    x &= 0xFFFFFFFF
    return x - 0x100000000 if x >= 0x80000000 else x


class SubtractiveRandom:
    def __init__(self, seed):
        seed = _i32(seed)
        a = _MBIG if seed == -0x80000000 else abs(seed)
        s = [0] * 56
        mj = _i32(_MSEED - a)
        s[55] = mj
        mk = 1
        ii = 0
        for _ in range(1, 55):
            ii = (ii + 21) % 55
            s[ii] = mk
            mk = _i32(mj - mk)
            if mk < 0:
                mk = _i32(mk + _MBIG)
            mj = s[ii]
        for _ in range(4):
            for i in range(1, 56):
                s[i] = _i32(s[i] - s[1 + (i + 30) % 55])
                if s[i] < 0:
                    s[i] = _i32(s[i] + _MBIG)
        self._s = s
        self._inext = 0
        self._inextp = 21

    def sample(self):
        self._inext += 1
        if self._inext >= 56:
            self._inext = 1
        self._inextp += 1
        if self._inextp >= 56:
            self._inextp = 1
        r = _i32(self._s[self._inext] - self._s[self._inextp])
        if r == _MBIG:
            r = _MBIG - 1
        if r < 0:
            r = _i32(r + _MBIG)
        self._s[self._inext] = r
        return r

    def next(self, m):
        """Uniform integer in [0, m)."""
        if m < 0:
            raise ValueError("negative bound")
        return int(self.sample() * 4.656612875245797e-10 * m)

    def uniform(self):
        return self.sample() * 4.656612875245797e-10


def seeded_shuffle(items, seed):
    """Shuffles the list in place the way the wheel does for a level never opened before."""
    rng = SubtractiveRandom(seed)
    n = len(items)
    while n >= 2:
        k = rng.next(n)
        items[k], items[n - 1] = items[n - 1], items[k]
        n -= 1


def initial_slot_order(num_letters, level):
    """The wheel's first slot order: slot k shows letter order[k] of the level's word."""
    order = list(range(num_letters))
    seeded_shuffle(order, level)
    return order


def wheel_readings(wheel, all_starts):
    """The texts a player reads around the wheel: from slot 0 (or every slot) both ways."""
    n = len(wheel)
    starts = range(n) if all_starts else (0,)
    readings = []
    for s in starts:
        forward = "".join(wheel[(s + i) % n] for i in range(n))
        backward = "".join(wheel[(s - i) % n] for i in range(n))
        readings.append(forward)
        readings.append(backward)
    return readings


def initial_wheel_problems(word, answers, level, blocked):
    """Why the first wheel of a level gives too much away, or shows a blocked word."""
    n = len(word)
    order = initial_slot_order(n, level)
    wheel = "".join(word[order[k]] for k in range(n))
    full = {a for a in answers if len(a) == n}
    problems = []
    for reading in wheel_readings(wheel, all_starts=n >= 4):
        if reading in full:
            problems.append("the first wheel %r reads the answer %r" % (wheel, reading))
    ring = wheel + wheel
    ring_back = ring[::-1]
    for b in sorted(blocked):
        if len(b) <= n and (b in ring or b in ring_back):
            problems.append("the first wheel %r shows the blocked word %r" % (wheel, b))
    return problems


def median(values):
    ordered = sorted(values)
    mid = len(ordered) // 2
    if len(ordered) % 2:
        return ordered[mid]
    return (ordered[mid - 1] + ordered[mid]) / 2
