#!/usr/bin/env python3
"""Generates the Ukrainian lexicon table of the core from Debian's hunspell-uk.

Reads uk_UA.dic and uk_UA.aff, expands every entry with its suffix rules and
keeps the words whose declension names need: masculine nouns of the second
declension (consonant, -й, -ь), nouns in -а/-я, adjectives and their feminine
forms. The .aff has no case tags, so the facts are read from which forms
exist: the instrumental singular (-ом hard, -ем soft or mixed, -єм soft)
gives the stem and the group, and the genitive is that stem with -а/-я or
-у/-ю.

Writes src/core/lexicon/lexicon_data.inc (a minimal automaton over the
reversed words, each word ending in a transition to its class of facts) and
tests/core/lexicon_sample.inc (lemmas with the genitive the dictionary gives,
for the agreement test). Prints the counts of each class.

  generate.py [--dic FILE] [--aff FILE] [--out DIR]   (DIR: the repository)
"""

import argparse
import collections
import os
import re
import sys

PINNED_VERSION = "1:7.5.0-1"
ALPHABET = "'абвгґдеєжзиіїйклмнопрстуфхцчшщьюя"
VOWELS = set("аеєиіїоуюя")
SIBILANTS = set("жчшщ")
LETTERS = set(ALPHABET)
# Adjectives whose ending alone tells that they are adjectives, and the
# comparatives: not stored. A feminine form is found through its masculine
# lemma (весела: веселий), so feminine forms are not stored either.
ADJECTIVES_LEFT_TO_RULES = ("ський", "цький", "зький", "ший")

# Stem edit classes; the numbers are those of lexicon::StemEdit.
EDIT_CLASSES = ["none", "soft_sign_or_yot_dropped", "i_to_o", "i_to_e",
                "yi_to_ye", "fleeting_vowel", "ye_to_yot", "other"]
GROUPS = ["hard", "soft", "mixed"]
ADJECTIVE_KINDS = ["hard", "soft", "possessive"]


def read_affixes(path):
    rules = collections.defaultdict(list)
    with open(path, encoding="utf-8") as aff:
        for line in aff:
            parts = line.split()
            if len(parts) < 5 or parts[0] != "SFX":
                continue
            flag, strip, add, condition = parts[1], parts[2], parts[3], parts[4]
            strip = "" if strip == "0" else strip
            add = "" if add == "0" else add.split("/")[0]
            pattern = re.compile("(?:" + (condition if condition != "." else "") + ")$")
            rules[flag].append((strip, add, pattern))
    return rules


def read_entries(path):
    with open(path, encoding="utf-8") as dic:
        next(dic)  # the entry count
        for line in dic:
            line = line.rstrip("\n")
            if not line:
                continue
            word, _, flags = line.partition("/")
            yield word, flags


def expand(word, flags, rules):
    forms = {word}
    for flag in flags:
        for strip, add, pattern in rules.get(flag, ()):
            if word.endswith(strip) and pattern.search(word):
                forms.add(word[:len(word) - len(strip)] + add)
    return forms


def common_prefix_length(a, b):
    n = 0
    while n < len(a) and n < len(b) and a[n] == b[n]:
        n += 1
    return n


def classify_edit(lemma, stem):
    """Names the change from the lemma to the genitive stem."""
    if stem == lemma:
        return "none"
    base = lemma
    dropped = False
    if lemma[-1] in "йь" and not stem.endswith(lemma[-1]):
        base = lemma[:-1]
        dropped = True
    if stem == base:
        return "soft_sign_or_yot_dropped" if dropped else "other"
    if len(stem) == len(base):
        diffs = [i for i in range(len(base)) if base[i] != stem[i]]
        if len(diffs) == 1:
            pair = base[diffs[0]] + stem[diffs[0]]
            return {"іо": "i_to_o", "іе": "i_to_e", "їє": "yi_to_ye",
                    "еь": "fleeting_vowel", "єй": "ye_to_yot",
                    "е'": "fleeting_vowel"}.get(pair, "other")
        return "other"
    if len(stem) == len(base) - 1:
        for i in range(len(base)):
            if base[:i] + base[i + 1:] == stem:
                return "fleeting_vowel" if base[i] in "ео" else "other"
    return "other"


def masculine_reading(lemma, forms):
    """(stem, group, genitive letters) of a second-declension noun, or None."""
    if lemma[-1] in VOWELS or lemma[-1] == "'":
        return None
    best = None
    for form in forms:
        if form == lemma or len(form) < 3:
            continue
        ending = form[-2:]
        if ending not in ("ом", "ем", "єм"):
            continue
        stem = form[:-2]
        if not stem:
            continue
        if ending == "ом":
            group, letters = "hard", "ау"
        elif ending == "єм":
            group, letters = "soft", "яю"
        elif stem[-1] in SIBILANTS:
            group, letters = "mixed", "ау"
        else:
            group, letters = "soft", "яюау"
        genitive = "".join(sorted({c for c in letters if stem + c in forms}))
        if not genitive:
            continue
        # The nearest stem to the lemma wins; a hard reading before a soft one.
        key = (-common_prefix_length(lemma, stem), abs(len(lemma) - len(stem)),
               GROUPS.index(group), stem)
        if best is None or key < best[0]:
            best = (key, stem, group, genitive)
    if best is None:
        return None
    return best[1], best[2], best[3]


def first_declension_reading(lemma, forms):
    """(group, dative alternation) of a noun in -а/-я, or None."""
    if lemma[-1] not in "ая" or len(lemma) < 3:
        return None
    stem = lemma[:-1]
    if lemma[-1] == "а":
        if stem + "ою" in forms and stem + "и" in forms:
            group = "hard"
        elif stem + "ею" in forms and stem[-1] in SIBILANTS and stem + "і" in forms:
            group = "mixed"
        else:
            return None
    else:
        if not ({stem + "ею", stem + "єю"} & forms and {stem + "і", stem + "ї"} & forms):
            return None
        group = "soft"
    alternation = False
    if stem[-1] in "гкх":
        changed = stem[:-1] + {"г": "з", "к": "ц", "х": "с"}[stem[-1]] + "і"
        alternation = changed in forms and stem + "і" not in forms
    return group, alternation


def adjective_reading(lemma, forms):
    """(kind, feminine form) of an adjective, or None."""
    if lemma.endswith("ий") and len(lemma) > 3:
        x = lemma[:-2]
        if x + "ого" in forms and x + "а" in forms and x + "ої" in forms:
            return "hard", x + "а"
    if (lemma.endswith("ій") or lemma.endswith("їй")) and len(lemma) > 3:
        x = lemma[:-2]
        if ({x + "ього", x + "його"} & forms) and x + "я" in forms:
            return "soft", x + "я"
    if lemma[-2:] in ("ин", "ін", "їн") and lemma + "ого" in forms and lemma + "а" in forms \
            and lemma + "ої" in forms:
        return "possessive", lemma + "а"
    if lemma[-2:] in ("ів", "їв"):
        x = lemma[:-2] + ("ов" if lemma[-2] == "і" else "єв")
        if x + "ого" in forms and x + "а" in forms and x + "ої" in forms:
            return "possessive", x + "а"
    return None


def word_shape(word):
    """The lower-case word and whether it was a proper name, or None."""
    lower = word.lower().replace("ʼ", "'").replace("’", "'")
    if not lower or any(c not in LETTERS for c in lower) or lower[0] == "'":
        return None
    if word == lower:
        return lower, False
    if word[0].isupper() and word[1:] == lower[1:]:
        return lower, True
    return None  # abbreviations and mixed case


class Facts:
    """The facts of one key; a common word's reading wins over a name's."""

    def __init__(self):
        self.masculine = None  # (edit class, strip, append, group, genitive)
        self.masculine_proper = True
        self.first = None      # (group, alternation)
        self.first_proper = True
        self.adjective = None  # kind


def merge(slot_value, slot_proper, value, proper, conflicts, key, what):
    if slot_value is None or (slot_proper and not proper):
        return value, proper
    if slot_proper == proper and slot_value != value:
        conflicts[what] += 1
    return slot_value, slot_proper


def build(dic_path, aff_path):
    rules = read_affixes(aff_path)
    facts = collections.defaultdict(Facts)
    counts = collections.Counter()
    conflicts = collections.Counter()
    samples = []
    for word, flags in read_entries(dic_path):
        shape = word_shape(word)
        if shape is None or not flags:
            continue
        lemma, proper = shape
        forms = {f.lower().replace("ʼ", "'") for f in expand(word, flags, rules)}
        counts["entries considered"] += 1
        kept = False
        if lemma[-1] not in VOWELS and lemma[-1] != "'":
            reading = masculine_reading(lemma, forms)
            # a noun with an adjective's forms (-ий, -ого) is an adjective
            adjective = adjective_reading(lemma, forms)
            if reading and not adjective:
                stem, group, genitive = reading
                n = common_prefix_length(lemma, stem)
                value = (classify_edit(lemma, stem), len(lemma) - n, stem[n:], group, genitive)
                slot = facts[lemma]
                slot.masculine, slot.masculine_proper = merge(
                    slot.masculine, slot.masculine_proper, value, proper, conflicts, lemma,
                    "masculine noun")
                counts["masculine noun: stem edit " + value[0]] += 1
                counts["masculine noun: group " + group] += 1
                counts["masculine noun: genitive " + genitive] += 1
                samples.append((lemma, proper, stem, genitive))
                kept = True
            elif adjective and lemma.endswith(ADJECTIVES_LEFT_TO_RULES):
                counts["adjective left to the rules (-ський, -цький, -зький, -ший)"] += 1
            elif adjective:
                kind = adjective[0]
                facts[lemma].adjective = kind
                counts["adjective: " + kind] += 1
                kept = True
            elif lemma[-2:] not in ("ий", "ій", "їй"):
                counts["not classified: consonant, -й or -ь lemma"] += 1
            else:
                counts["not classified: -ий/-ій lemma"] += 1
        elif lemma[-1] in "ая":
            reading = first_declension_reading(lemma, forms)
            if reading:
                slot = facts[lemma]
                slot.first, slot.first_proper = merge(
                    slot.first, slot.first_proper, reading, proper, conflicts, lemma,
                    "noun in -а/-я")
                counts["noun in -а/-я: group " + reading[0]] += 1
                if reading[1]:
                    counts["noun in -а/-я: dative г/к/х -> з/ц/с"] += 1
                kept = True
            else:
                counts["not classified: -а/-я lemma"] += 1
        if kept:
            counts["entries kept"] += 1
    for what, n in conflicts.items():
        counts["readings differing between two entries of one key (first kept): " + what] = n
    return facts, counts, samples


# ---------------------------------------------------------------- automaton

class Node:
    __slots__ = ("edges", "final_class", "id")

    def __init__(self):
        self.edges = {}          # label -> Node
        self.final_class = None  # facts class of the word that ends here
        self.id = None

    def signature(self):
        return (self.final_class, tuple((k, id(v)) for k, v in sorted(self.edges.items())))


def build_automaton(words):
    """Minimal acyclic automaton (Daciuk et al.) of the sorted (word, class) list."""
    register = {}
    root = Node()
    previous = ""

    def minimize(node, depth_word, down_to):
        # replace the suffix chain of depth_word below down_to with registered nodes
        path = [node]
        for c in depth_word:
            path.append(path[-1].edges[c])
        for i in range(len(depth_word) - 1, down_to - 1, -1):
            parent, child = path[i], path[i + 1]
            sig = child.signature()
            if sig in register:
                parent.edges[depth_word[i]] = register[sig]
            else:
                register[sig] = child

    for word, fact_class in words:
        n = common_prefix_length(previous, word)
        minimize(root, previous, n)
        node = root
        for c in word[:n]:
            node = node.edges[c]
        for c in word[n:]:
            child = Node()
            node.edges[c] = child
            node = child
        node.final_class = fact_class
        previous = word
    minimize(root, previous, 0)
    return root


def serialize(root, letter_index):
    """Transitions as 32-bit words: label (6 bits, 0 = end of a word whose
    facts class is the target), last sibling (1 bit), target (25 bits)."""
    order = []
    seen = set()
    queue = collections.deque([root])
    while queue:  # breadth-first numbering, deterministic by label order
        node = queue.popleft()
        if id(node) in seen:
            continue
        seen.add(id(node))
        order.append(node)
        for label in sorted(node.edges, key=lambda c: letter_index[c]):
            queue.append(node.edges[label])
    first = {}
    position = 0
    for node in order:
        first[id(node)] = position
        position += len(node.edges) + (node.final_class is not None)
        if not node.edges and node.final_class is None:
            raise ValueError("empty node")
    out = []
    for node in order:
        entries = []
        if node.final_class is not None:
            entries.append((0, node.final_class))
        for label in sorted(node.edges, key=lambda c: letter_index[c]):
            entries.append((letter_index[label], first[id(node.edges[label])]))
        for i, (label, target) in enumerate(entries):
            last = 1 if i == len(entries) - 1 else 0
            if target >= 1 << 25:
                raise ValueError("automaton too large")
            out.append((label << 26) | (last << 25) | target)
    return out


# ---------------------------------------------------------------- output

def cp1251_bytes(text):
    return text.encode("cp1251")


def char_literals(text):
    return ", ".join("'\\x%02X'" % b if b >= 0x80 else "'\\''" if b == 0x27 else "'%c'" % b
                     for b in cp1251_bytes(text))


def header_comment(version):
    return f"""// Generated by scripts/lexicon/generate.py from Debian's hunspell-uk {version}
// (uk_UA.dic, uk_UA.aff; source package libreoffice-dictionaries). Do not edit.
//
// This file is a work derived from the Ukrainian hunspell dictionary,
// Copyright 1999 Vladimir Yakovchuk, 1999 Oleg Podgurniy, 2001 Dmytro Kovalyov,
// 2001 Maksym Polyakov, 2001-2009 Andriy Rysin, 2002 Valentyn Solomko,
// 2002 Volodymyr M. Lisivka, 2005 Eugeniy Meshcheryakov.
// It is offered under the Mozilla Public License 1.1 (one of the licences the
// dictionary is offered under: GPL-2+, LGPL-2.1+ or MPL-1.1). The contents of
// this file are subject to the Mozilla Public License Version 1.1; you may not
// use this file except in compliance with the License. You may obtain a copy
// of the License at https://www.mozilla.org/MPL/1.1/ . Software distributed
// under the License is distributed on an "AS IS" basis, WITHOUT WARRANTY OF
// ANY KIND, either express or implied.
"""


def write_tables(out_dir, facts, version):
    classes = {}
    class_list = []
    edits = {}
    edit_list = []
    words = []
    for key in sorted(facts):
        f = facts[key]
        if f.masculine is None and f.first is None and f.adjective is None:
            continue
        edit = (0, "", "none")
        if f.masculine:
            edit = (f.masculine[1], f.masculine[2], f.masculine[0])
        if edit not in edits:
            edits[edit] = len(edit_list)
            edit_list.append(edit)
        value = (f.masculine is not None,
                 f.masculine[3] if f.masculine else "hard",
                 f.masculine[4] if f.masculine else "",
                 edits[edit],
                 f.first is not None,
                 f.first[0] if f.first else "hard",
                 bool(f.first and f.first[1]),
                 f.adjective)
        if value not in classes:
            classes[value] = len(class_list)
            class_list.append(value)
        words.append((key[::-1], classes[value]))
    words.sort()
    letter_index = {c: i + 1 for i, c in enumerate(ALPHABET)}
    root = build_automaton(words)
    transitions = serialize(root, letter_index)

    lines = [header_comment(version)]
    lines.append("// Included by src/core/lexicon.cpp only.\n")
    lines.append(f"// {len(words)} words, {len(class_list)} classes of facts, "
                 f"{len(edit_list)} stem edits, {len(transitions)} transitions.\n")
    lines.append("namespace lexicon_data {\n")
    index = [0] * 256
    for c, i in letter_index.items():
        index[cp1251_bytes(c)[0]] = i
    lines.append("// Label of each Windows-1251 byte in the automaton; 0: not a lexicon letter.")
    lines.append("inline constexpr std::uint8_t kLetterLabel[256] = {")
    for row in range(0, 256, 16):
        lines.append("    " + ", ".join(str(v) for v in index[row:row + 16]) + ",")
    lines.append("};\n")
    lines.append("// Genitive-stem edits: letters dropped from the end, letters appended, class.")
    lines.append("inline constexpr StemEditData kStemEdits[] = {")
    for strip, add, name in edit_list:
        chars = char_literals(add) if add else ""
        lines.append(f"    {{{strip}, {len(cp1251_bytes(add))}, {{{chars}}}, "
                     f"StemEdit::k{''.join(p.capitalize() for p in name.split('_'))}}},")
    lines.append("};\n")
    lines.append("// Classes of facts: masculine noun, its group, genitive -а/-я, -у/-ю, soft")
    lines.append("// letter (я/ю), edit; noun in -а/-я, its group, dative alternation; adjective.")
    lines.append("inline constexpr FactsData kFacts[] = {")
    group_name = {"hard": "kHard", "soft": "kSoft", "mixed": "kMixed"}
    for (masc, mgroup, genitive, edit, first, fgroup, alternation, adjective) in class_list:
        def kind(k):
            return "AdjectiveKind::kNone" if k is None else "AdjectiveKind::k" + k.capitalize()
        lines.append(
            f"    {{{int(masc)}, NounGroup::{group_name[mgroup]}, "
            f"{int(bool(set(genitive) & set('ая')))}, {int(bool(set(genitive) & set('ую')))}, "
            f"{int(bool(set(genitive) & set('яю')))}, "
            f"{edit}, {int(first)}, NounGroup::{group_name[fgroup]}, {int(alternation)}, "
            f"{kind(adjective)}}},")
    lines.append("};\n")
    lines.append("// Transitions: label << 26 | last sibling << 25 | target (first transition")
    lines.append("// of the next node; for label 0, the class of facts of the word ending here).")
    lines.append("// The root's transitions start at 0.")
    lines.append("inline constexpr std::uint32_t kTransitions[] = {")
    for row in range(0, len(transitions), 8):
        lines.append("    " + ", ".join("0x%08X" % t for t in transitions[row:row + 8]) + ",")
    lines.append("};\n")
    lines.append("}  // namespace lexicon_data\n")
    path = os.path.join(out_dir, "src", "core", "lexicon", "lexicon_data.inc")
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8", newline="\n") as out:
        out.write("\n".join(lines))
    return len(words), len(class_list), len(edit_list), len(transitions)


def write_sample(out_dir, samples, facts, version, size=200):
    """Every n-th common noun whose kept reading is its own: lemma, genitive
    singular forms the dictionary gives (а-type first)."""
    chosen = []
    own = [s for s in samples if not s[1] and facts[s[0]].masculine
           and facts[s[0]].masculine[0] is not None]
    own.sort()
    step = max(1, len(own) // size)
    for lemma, _, stem, genitive in own[::step][:size]:
        f = facts[lemma].masculine
        n = len(lemma) - f[1]
        if lemma[:n] + f[2] != stem:
            continue  # another entry of the same key won
        chosen.append((lemma, [stem + c for c in sorted(genitive, key="аяую".index)]))
    lines = [header_comment(version).replace("Do not edit.", "Do not edit.\n// Lemmas and the "
                                             "genitive singular forms the dictionary gives them.")]
    lines.append("// {lemma, first genitive form, second genitive form or \"\"}")
    for lemma, genitive in chosen:
        second = genitive[1] if len(genitive) > 1 else ""
        lines.append(f'{{"{lemma}", "{genitive[0]}", "{second}"}},')
    path = os.path.join(out_dir, "tests", "core", "lexicon_sample.inc")
    with open(path, "w", encoding="utf-8", newline="\n") as out:
        out.write("\n".join(lines) + "\n")
    return len(chosen)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--dic", default="/usr/share/hunspell/uk_UA.dic")
    parser.add_argument("--aff", default="/usr/share/hunspell/uk_UA.aff")
    parser.add_argument("--out", default=os.path.join(os.path.dirname(__file__), "..", ".."))
    parser.add_argument("--version", default=PINNED_VERSION)
    args = parser.parse_args()
    facts, counts, samples = build(args.dic, args.aff)
    words, classes, edits, transitions = write_tables(args.out, facts, args.version)
    sampled = write_sample(args.out, samples, facts, args.version)
    for name in sorted(counts):
        print(f"{counts[name]:8d}  {name}")
    print(f"{words:8d}  words in the table")
    print(f"{classes:8d}  classes of facts, {edits} stem edits")
    print(f"{transitions:8d}  transitions ({transitions * 4} bytes)")
    print(f"{sampled:8d}  lemmas in the agreement sample")
    return 0


if __name__ == "__main__":
    sys.exit(main())
