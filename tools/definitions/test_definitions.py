#!/usr/bin/env python3
"""Tests of the definitions tool: the lemma rules, the gloss cleaning and filters, the
checks, and that the shipped assets/definitions.json is exactly what the tool makes from
the shipped catalogue. Tests that need WordNet are skipped, with the reason, without it."""

import io
import json
import os
import sys
import tempfile
import unittest
from contextlib import redirect_stderr, redirect_stdout

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import definitions as D  # noqa: E402
import wordnet as WN  # noqa: E402

WORDNET_DIR = os.environ.get("WW_WORDNET_DIR", WN.DEFAULT_WORDNET_DIR)


def load_wordnet():
    try:
        return WN.WordNet(WORDNET_DIR)
    except WN.WordNetMissing as e:
        raise unittest.SkipTest(str(e))


class LemmaRules(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.wordnet = load_wordnet()

    def test_inflected_forms_find_their_lemma(self):
        cases = [
            ("cats", "noun", "cat"),       # -s
            ("boxes", "noun", "box"),      # -xes
            ("flies", "verb", "fly"),      # -ies
            ("geese", "noun", "goose"),    # exception list
            ("ran", "verb", "run"),        # exception list
            ("running", "verb", "run"),    # exception list (doubled consonant)
            ("baked", "verb", "bake"),     # -ed -> -e
            ("boxed", "verb", "box"),      # -ed
            ("happier", "adjective", "happy"),  # exception list
            ("glass", "noun", "glass"),    # -ss is no plural
            ("cat", "noun", "cat"),        # a lemma is its own
        ]
        for word, pos, lemma in cases:
            with self.subTest(word=word, pos=pos):
                self.assertEqual(self.wordnet.lemma(word, pos), lemma)

    def test_the_word_itself_comes_between_irregular_and_regular_bases(self):
        # "saw" is first the past of "see", then the tool; "flies" is a noun of its own
        # (a theatre's), then the plural of "fly".
        self.assertEqual(self.wordnet.lemmas("saw", "verb")[:2], ["see", "saw"])
        self.assertEqual(self.wordnet.lemmas("flies", "noun"), ["flies", "fly"])
        self.assertIsNone(self.wordnet.lemma("with"))

    def test_names_and_acronyms_are_no_senses_of_the_word(self):
        blocked = D.load_blocklist()
        kid = D.wordnet_entry("kid", self.wordnet, blocked)
        glosses = [s for g in kid for s in g["senses"]]
        self.assertFalse(any("dramatist" in s for s in glosses), glosses)  # Thomas Kyd
        self.assertEqual(D.wordnet_entry("who", self.wordnet, blocked), [])  # WHO


class Glosses(unittest.TestCase):
    def test_examples_are_cut_from_glosses(self):
        cases = [
            ('a young dog; "she loved the puppy"  ', "a young dog"),
            ('move fast; "he ran"; "run home"', "move fast"),
            ("plain text", "plain text"),
            ('an open quote; "never closed', "an open quote"),
            ('animals as a group; "head of cattle"; "counted in cows" - Bible', "animals as a group"),
            ('a lit spire; "the steeple-top" -- A. Poet; and more', "a lit spire; and more"),
        ]
        for raw, clean in cases:
            with self.subTest(raw=raw):
                self.assertEqual(WN.clean_gloss(raw), clean)

    def test_block_list_matches_words_not_parts_of_words(self):
        blocked = ({"ass"}, ["two words"])
        self.assertTrue(D.is_blocked("a kind of ass", blocked))
        self.assertTrue(D.is_blocked("Ass, said loudly", blocked))
        self.assertFalse(D.is_blocked("a school class", blocked))
        self.assertTrue(D.is_blocked("it has two  words here", blocked))
        self.assertFalse(D.is_blocked("two other words", blocked))

    def test_a_malformed_gloss_line_is_an_error(self):
        for line in ["with | preposition", "With | preposition | x", "w t | noun | x",
                     "with | | x"]:
            with self.subTest(line=line), tempfile.NamedTemporaryFile("w", suffix=".txt") as f:
                f.write(line + "\n")
                f.flush()
                with self.assertRaises(ValueError):
                    D.read_glosses(f.name)

    def test_our_glosses_come_first_and_fill_up_to_two_senses(self):
        hand = D.hand_entry("may", {"may": [("may", "verb", "might possibly")]})
        found = [{"pos": "verb", "lemma": "may", "senses": ["a", "b"]},
                 {"pos": "noun", "lemma": "may", "senses": ["shrub"]}]
        self.assertEqual(D.merge(hand, found), [
            {"pos": "verb", "lemma": "may", "senses": ["might possibly", "a"]},
            {"pos": "noun", "lemma": "may", "senses": ["shrub"]},
        ])


class Checks(unittest.TestCase):
    GOOD = {"cat": [{"pos": "noun", "lemma": "cat", "senses": ["a small furry animal"]}]}

    def test_a_good_file_passes(self):
        self.assertEqual(D.check(json.dumps(self.GOOD), ["cat"]), [])

    def test_each_fault_is_reported(self):
        cases = [
            ("not json", "{", "not readable JSON"),
            ("not an object", "[]", "not a JSON object"),
            ("answer missing", json.dumps(self.GOOD), "without a definition (add them to glosses.txt): dog"),
            ("empty entry", json.dumps(dict(self.GOOD, dog=[])), "empty"),
            ("empty sense", json.dumps(dict(self.GOOD, dog=[
                {"pos": "noun", "lemma": "dog", "senses": [" "]}])), "without a lemma"),
            ("no senses", json.dumps(dict(self.GOOD, dog=[
                {"pos": "noun", "lemma": "dog"}])), "without a lemma"),
        ]
        for name, text, expected in cases:
            with self.subTest(name):
                problems = D.check(text, ["cat", "dog"])
                self.assertTrue(any(expected in p for p in problems), problems)

    def test_a_blocked_gloss_is_reported(self):
        text = json.dumps({"cat": [{"pos": "noun", "lemma": "cat", "senses": ["an ass"]}]})
        self.assertTrue(D.check(text, ["cat"], ({"ass"}, [])))


class ShippedDefinitions(unittest.TestCase):
    """The shipped file must be the tool's output for the shipped catalogue."""

    def test_shipped_file_passes_the_checks(self):
        answers, _ = D.read_catalogue(D.DEFAULT_LEVELS)
        with open(D.DEFAULT_OUT, encoding="utf-8") as f:
            problems = D.check(f.read(), answers, D.load_blocklist())
        self.assertEqual(problems, [])

    def test_regenerating_gives_the_same_bytes(self):
        load_wordnet()
        with tempfile.TemporaryDirectory() as folder:
            out = os.path.join(folder, "definitions.json")
            for run in range(2):
                with redirect_stdout(io.StringIO()), redirect_stderr(io.StringIO()) as err:
                    status = D.main(["--out", out, "--wordnet-dir", WORDNET_DIR])
                self.assertEqual(status, 0, err.getvalue())
                with open(out, "rb") as f:
                    made = f.read()
                with open(D.DEFAULT_OUT, "rb") as f:
                    self.assertTrue(made == f.read(),
                                    "assets/definitions.json is not what the tool makes from "
                                    "assets/levels.json: run `make definitions`")
            with open(os.path.join(folder, D.LICENCE_NAME), "rb") as f, \
                    open(os.path.join(os.path.dirname(D.DEFAULT_OUT), D.LICENCE_NAME),
                         "rb") as shipped:
                self.assertEqual(f.read(), shipped.read())


if __name__ == "__main__":
    unittest.main()
