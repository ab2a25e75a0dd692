"""Reading the WordNet 3.0 database files and finding the lemma of an inflected word.

The files are the ones Debian's wordnet-base installs (index.POS, data.POS, POS.exc). Only
what the definitions need is read: per part of speech the lemmas with their synsets (most
frequent sense first, as the index lists them), and per synset its gloss and whether WordNet
marks it as offensive usage. Everything is deterministic: lists keep the file order and no
set is iterated unsorted.
"""

import os
import re

DEFAULT_WORDNET_DIR = "/usr/share/wordnet"

# WordNet's own file suffixes, in the order parts of speech are tried when nothing else
# decides (a noun before a verb before an adjective before an adverb).
POS_FILES = (("noun", "noun"), ("verb", "verb"), ("adjective", "adj"), ("adverb", "adv"))

# Detachment rules of WordNet's morphology (morphy): an ending and what replaces it, tried in
# this order after the exception lists.
SUFFIX_RULES = {
    "noun": (("s", ""), ("ses", "s"), ("xes", "x"), ("zes", "z"), ("ches", "ch"),
             ("shes", "sh"), ("men", "man"), ("ies", "y")),
    "verb": (("s", ""), ("ies", "y"), ("es", "e"), ("es", ""), ("ed", "e"), ("ed", ""),
             ("ing", "e"), ("ing", "")),
    "adjective": (("er", ""), ("est", ""), ("er", "e"), ("est", "e")),
    "adverb": (),
}

# Usage domains whose members are insults or obscenities; their senses are never shown.
OFFENSIVE_USAGE = frozenset({
    "06717170",  # disparagement
    "06718862",  # ethnic slur
    "07124340",  # obscenity
})


class WordNetMissing(Exception):
    pass


# cntlist.rev's synset types: 1 noun, 2 verb, 3 adjective, 4 adverb, 5 adjective satellite.
SENSE_KEY_POS = {"1": "noun", "2": "verb", "3": "adjective", "4": "adverb", "5": "adjective"}


class Sense:
    __slots__ = ("offset", "gloss", "offensive", "forms")

    def __init__(self, offset, gloss, offensive, forms):
        self.offset = offset
        self.gloss = gloss
        self.offensive = offensive
        self.forms = forms  # the synset's words as WordNet writes them ("Kyd", "kid")

    def is_proper_for(self, lemma):
        """True when the synset has `lemma` only capitalised: a name or an acronym ("Kid"
        the dramatist, "WHO"), not a sense of the lower-case word."""
        spelt = [f for f in self.forms if f.lower() == lemma]
        return bool(spelt) and lemma not in spelt


def clean_gloss(raw):
    """The definition part of a WordNet gloss: example sentences (the quoted parts) and the
    separators left around them are dropped, white space is collapsed."""
    # An example may name its source after it: "... wealth was counted in cows" - Bible
    text = re.sub(r'"[^"]*"(\s*-+\s*[^;"]*)?', "", raw)
    # A quote left open by a damaged gloss takes the rest of the text with it.
    text = text.split('"', 1)[0]
    text = re.sub(r"\s*;\s*(?=;|$)", "", text.strip())
    text = re.sub(r"\s+", " ", text)
    text = re.sub(r"[\s;:,]+$", "", text)
    text = re.sub(r"\(\s*\)", "", text).strip()
    return text


class WordNet:
    """The database of one WordNet folder."""

    def __init__(self, folder=DEFAULT_WORDNET_DIR):
        self.folder = folder
        self.index = {}       # pos -> {lemma: [synset offset, ...]} most frequent first
        self.exceptions = {}  # pos -> {inflected: [base, ...]}
        self._data_paths = {}
        self._senses = {}     # (pos, offset) -> Sense, read when first asked for
        self.frequency = self._read_counts(os.path.join(folder, "cntlist.rev"))
        for pos, suffix in POS_FILES:
            index_path = os.path.join(folder, "index." + suffix)
            data_path = os.path.join(folder, "data." + suffix)
            for path in (index_path, data_path):
                if not os.path.isfile(path):
                    raise WordNetMissing(
                        "WordNet not found: %s is missing (install the Debian package "
                        "wordnet-base, or pass --wordnet-dir)" % path)
            self.index[pos] = self._read_index(index_path)
            self.exceptions[pos] = self._read_exceptions(os.path.join(folder, suffix + ".exc"))
            self._data_paths[pos] = data_path
        self._data = {pos: self._read_data(path) for pos, path in self._data_paths.items()}

    @staticmethod
    def _read_index(path):
        lemmas = {}
        with open(path, encoding="latin-1") as f:
            for line in f:
                if line.startswith(" "):
                    continue  # the licence at the top of every file
                fields = line.split()
                lemma = fields[0]
                synset_count = int(fields[2])
                pointer_count = int(fields[3])
                at = 4 + pointer_count
                # sense_cnt and tagsense_cnt come before the synsets
                lemmas[lemma] = fields[at + 2: at + 2 + synset_count]
        return lemmas

    @staticmethod
    def _read_counts(path):
        """(lemma, pos) -> how often its senses occur in WordNet's tagged corpus."""
        counts = {}
        if not os.path.isfile(path):
            return counts
        with open(path, encoding="latin-1") as f:
            for line in f:
                fields = line.split()
                if len(fields) != 3 or "%" not in fields[0]:
                    continue
                lemma, _, rest = fields[0].partition("%")
                pos = SENSE_KEY_POS.get(rest[:1])
                if pos:
                    key = (lemma, pos)
                    counts[key] = counts.get(key, 0) + int(fields[2])
        return counts

    @staticmethod
    def _read_exceptions(path):
        found = {}
        if not os.path.isfile(path):
            return found
        with open(path, encoding="latin-1") as f:
            for line in f:
                fields = line.split()
                if len(fields) >= 2:
                    found.setdefault(fields[0], []).extend(fields[1:])
        return found

    @staticmethod
    def _read_data(path):
        lines = {}
        with open(path, encoding="latin-1") as f:
            for line in f:
                if not line.startswith(" "):
                    lines[line[:8]] = line
        return lines

    def licence(self):
        """The licence that heads every database file, as plain text."""
        lines = []
        with open(self._data_paths["noun"], encoding="latin-1") as f:
            for line in f:
                if not line.startswith("  "):
                    break
                lines.append(re.sub(r"^  \d+ ?", "", line).rstrip())
        return "\n".join(lines).strip() + "\n"

    def sense(self, pos, offset):
        key = (pos, offset)
        if key not in self._senses:
            line = self._data[pos].get(offset)
            if line is None:
                raise ValueError("WordNet: no synset %s in data.%s" % (offset, pos))
            head, _, gloss = line.partition(" | ")
            offensive = any(m.group(1) in OFFENSIVE_USAGE
                            for m in re.finditer(r" ;u (\d{8}) n ", head))
            fields = head.split()
            count = int(fields[3], 16)
            # Adjectives may carry a position marker: "galore(ip)".
            forms = [re.sub(r"\(\w+\)$", "", fields[4 + 2 * i]).replace("_", " ")
                     for i in range(count)]
            self._senses[key] = Sense(offset, clean_gloss(gloss), offensive, forms)
        return self._senses[key]

    def lemmas(self, word, pos):
        """The lemmas of `word` as a `pos` that WordNet lists, best first: the bases the
        exception list gives (an irregular form: "ran" -> "run", "geese" -> "goose"), then
        the word itself, then the bases the detachment rules give ("cats" -> "cat")."""
        index = self.index[pos]
        candidates = list(self.exceptions[pos].get(word, ()))
        candidates.append(word)
        # Like morphy: a noun ending in "ss" is not a plural ("glass", "moss").
        if not (pos == "noun" and word.endswith("ss")):
            for ending, replacement in SUFFIX_RULES[pos]:
                if word.endswith(ending) and len(word) > len(ending):
                    candidates.append(word[: len(word) - len(ending)] + replacement)
        found = []
        for candidate in candidates:
            if candidate in index and candidate not in found:
                found.append(candidate)
        return found

    def lemma(self, word, pos=None):
        """The first lemma of `word` in `pos` (or in the first part of speech that has one),
        or None."""
        for p, _ in POS_FILES:
            if pos is None or p == pos:
                found = self.lemmas(word, p)
                if found:
                    return found[0]
        return None
