"""The daily puzzles (assets/daily.json): one a day of a leap year, of middle difficulty.

Keys are "Daily_0" to "Daily_365", the day of the year counted from 0 (1 January is Daily_0,
29 February Daily_59, 31 December of a leap year Daily_365; a common year skips Daily_59 or
not as the game decides). Records have the form of assets/levels.json. The puzzles follow the
catalogue's rules: common answers, every other real word accepted, the block list, letter
multisets used once in this file and never in the main catalogue, legible boards, the base
word an answer, and a first wheel (the seeded shuffle with the day number as seed) that does
not spell the base word.
"""

import check_wordlists
import levelrules as R

DAYS = 366
WHEEL_SIZES = (6, 7)
MIN_ANSWERS, MAX_ANSWERS = 6, 12
ANSWER_CAP = 35  # SCOWL size of every answer, the base word included
RARITY = 0.8  # the mean rarity aimed at: the middle of the main catalogue
SAMPLE = 700  # candidate letter sets scored per day
RECENT = 8  # days whose base words keep similar letters away


def key(day):
    return "Daily_%d" % day


def plan(day):
    """Wheel sizes alternate day by day; the answer count runs 6..12 over a week, so every
    size meets every count."""
    return {"n": WHEEL_SIZES[day % 2], "k": MIN_ANSWERS + day % 7, "rarity": RARITY,
            "cap": ANSWER_CAP, "base_cap": ANSWER_CAP, "max_rare": 0, "t": 0.5}


def generate(lex, board, seed, main_levels, choose):
    """The 366 daily records, none sharing letters with `main_levels` or with each other.

    `choose` is the generator's choice of a record among candidate letter sets."""
    rng = R.SubtractiveRandom(seed + DAYS)
    pools = {}
    for k in sorted(lex.by_key):
        pools.setdefault(len(k), []).append(k)
    used_keys = {R.letter_key(r["word"]) for r in main_levels.values()}
    usage = {}
    last_used = {}
    recent = []
    days = {}
    for day in range(DAYS):
        p = plan(day)
        banned = {w for w, at in last_used.items() if day - at < R.REPEAT_GAP}
        banned.update(w for w, uses in usage.items() if uses >= R.MAX_LEVELS_PER_ANSWER)
        pool = [k for k in pools[p["n"]] if k not in used_keys]
        if len(pool) > SAMPLE:
            pool = sorted(set(pool[rng.next(len(pool))] for _ in range(SAMPLE)))
        record = choose(lex, p, board, banned, pool, day, rng, recent, usage)
        if record is None:
            raise SystemExit("levelgen: no letters fit %s (plan %r)" % (key(day), p))
        answers = record["answers"].split("|")
        used_keys.add(R.letter_key(record["word"]))
        for a in answers:
            usage[a] = usage.get(a, 0) + 1
            last_used[a] = day
        recent = (recent + [record.pop("base")])[-RECENT:]
        days[key(day)] = record
    return days


def problems(days, main_levels, lex, board):
    """Every rule the daily file breaks, one text each."""
    found = []
    expected = [key(day) for day in range(DAYS)]
    if list(days) != expected:
        found.append("the keys are not Daily_0..Daily_%d in order" % (DAYS - 1))
    found.extend(check_wordlists.check_records(days, lex.sizes, lex.blocked,
                                               lambda path: check_wordlists.DAILY_ANSWER_CAP))
    width, height, minimum = board
    main_keys = {R.letter_key(r["word"]): p for p, r in main_levels.items()}
    seen = {}
    last_seen = {}
    uses = {}
    for day, path in enumerate(expected):
        r = days.get(path)
        if r is None:
            continue
        word = r["word"]
        answers = r["answers"].split("|")
        letters = R.letter_key(word)
        if letters in seen:
            found.append("%s: the letters of %s" % (path, seen[letters]))
        if letters in main_keys:
            found.append("%s: the letters of %s" % (path, main_keys[letters]))
        seen[letters] = path
        if len(word) not in WHEEL_SIZES:
            found.append("%s: a wheel of %d letters" % (path, len(word)))
        if not MIN_ANSWERS <= len(answers) <= MAX_ANSWERS:
            found.append("%s: %d answers" % (path, len(answers)))
        if not any(len(a) == len(word) for a in answers):
            found.append("%s: no answer uses every letter" % path)
        if answers != sorted(answers, key=lambda a: (len(a), a)):
            found.append("%s: answers not in board order" % path)
        for p in R.initial_wheel_problems(word, answers, day, lex.blocked):
            found.append("%s: %s" % (path, p))
        if R.cell_size([len(a) for a in answers], width, height) < minimum:
            found.append("%s: cells below %g px" % (path, minimum))
        extra = R.plurals(answers)
        if len(extra) > R.MAX_PLURALS_PER_LEVEL:
            found.append("%s: plurals of other answers: %s" % (path, ", ".join(extra)))
        for a in answers:
            if a in last_seen and day - last_seen[a] < R.REPEAT_GAP:
                found.append("%s: %r again %d days after %s"
                             % (path, a, day - last_seen[a], key(last_seen[a])))
            last_seen[a] = day
            uses[a] = uses.get(a, 0) + 1
    for a in sorted(uses):
        if uses[a] > R.MAX_LEVELS_PER_ANSWER:
            found.append("%r is an answer of %d daily puzzles" % (a, uses[a]))
    return found


def summary(days):
    sizes = {}
    counts = {}
    for r in days.values():
        sizes[len(r["word"])] = sizes.get(len(r["word"]), 0) + 1
        k = len(r["answers"].split("|"))
        counts[k] = counts.get(k, 0) + 1
    return ("daily puzzles: %d; wheels %s; answers per puzzle %s"
            % (len(days), ", ".join("%d letters: %d" % (n, sizes[n]) for n in sorted(sizes)),
               ", ".join("%d: %d" % (k, counts[k]) for k in sorted(counts))))
