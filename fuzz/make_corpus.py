#!/usr/bin/env python3
"""Writes the seed corpus of every fuzz target into fuzz/corpus/<target>/.

Seeds are short names, job titles and dictionary fragments in Windows-1251
bytes, plus a few inputs of about a megabyte that must still decline fast
(the engine is linear). Files whose name starts with "regression-" are
inputs that once crashed or hung; this script never touches them, nor
dictionary/builtin (the built-in dictionary text as the library writes it).

Run again after changing the input format of a target:
    python3 fuzz/make_corpus.py
"""
import os
import pathlib
import sys

ROOT = pathlib.Path(__file__).resolve().parent / "corpus"
MEGABYTE = 1 << 20


def cp(text):
    return text.encode("cp1251")


def write(target, name, data):
    folder = ROOT / target
    folder.mkdir(parents=True, exist_ok=True)
    (folder / name).write_bytes(data)


def clean(target):
    folder = ROOT / target
    if folder.is_dir():
        for f in folder.iterdir():
            if f.is_file() and not f.name.startswith("regression-") and f.name != "builtin":
                f.unlink()


def repeat_to(unit, size=MEGABYTE):
    return (unit * (size // len(unit) + 1))[:size]


# Megabyte texts: long runs of every separator the engine cuts at.
BIG_TEXTS = {
    "hyphens": repeat_to(cp("а-")),
    "opening-brackets": repeat_to(cp("а(")),
    "closing-brackets": repeat_to(cp("а)")),
    "blanks": repeat_to(cp("а ")),
    "dots": repeat_to(cp("а.")),
    "slashes": repeat_to(cp("а/")),
    "mixed": repeat_to(cp("Ко-ва(лен.ко/ Пе)тро ")),
    "one-word": repeat_to(cp("ковал")) + cp("енко"),
    "numeric-prefix": repeat_to(cp("5-")) + cp("го"),
}

WORDS = [
    "Коваленко", "Петро", "Іванович", "Ігор", "Лазар", "Секретар", "Олефір",
    "Лаврін", "Шевченко", "Коваль", "Гарсіа", "Дюпре", "Плоха", "Рева",
    "водій", "пресс-центр", "Санкт-Петербург", "Коваль-Чорний", "5-го",
    "перший", "двадцятий", "ТОВ", "в.о.", "(в.о.)", "заступник начальника",
    "Кузьмінична", "Koвaлeнкo", "Мамед огли", "Алі кизи", "Гладких", "Золя",
    "Гойя", "управління", "Кравець", "Швець", "Мельник", "Чорновіл", "Ілліч",
    "Лукич", "Петрівна", "Олександра", "Юрій", "Ольга", "Любов", "Ніч",
]

NAMES = [
    ("Коваленко", "Петро", "Іванович"),
    ("Шевченко", "Ольга", "Петрівна"),
    ("Коваль", "Ігор", "Лазарович"),
    ("Олефір", "Лаврін", "Леонідович"),
    ("Гарсіа", "Марія", ""),
    ("", "Петро", "Іванович"),
    ("Коваль-Чорний", "Юрій", "Ілліч"),
    ("Алієв", "Мамед", "Алі огли"),
    ("Кравець", "Любов", "Кузьмінична"),
    ("Плоха", "Олександра", "Іванівна"),
    ("Дюпре", "Жан", ""),
    (" Коваленко", "Петро ", " Іванович "),
]

TITLES = [
    ("начальник", "відділ кадрів"),
    ("головний бухгалтер", "Управління справами"),
    ("пресс-секретар", "апарат Президента"),
    ("заступник начальника", "Відділ соціального захисту населення"),
    ("старший інспектор", "підрозділ охорони"),
    ("водій", ""),
    ("", "Центрально-Міський район"),
    ("в.о. директора", "ТОВ \"Світанок\""),
    ("перший заступник", "(тимчасовий) відділ/сектор"),
    ("арт-директор", "веб-студія"),
]


def decline_word():
    t = "decline_word"
    clean(t)
    for i, word in enumerate(WORDS):
        # case, sex, hint/head: walk through every value.
        control = bytes([i % 10, i % 6, i % 6])
        write(t, f"word-{i:02d}", control + cp(word))
    write(t, "empty", bytes([2, 0, 0]))
    write(t, "latin-only", bytes([3, 1, 0]) + b"Kovalenko")
    write(t, "nul-inside", bytes([2, 0, 0]) + cp("Ко") + b"\0" + cp("валенко"))
    for name, text in BIG_TEXTS.items():
        write(t, f"big-{name}", bytes([2, 0, 0]) + text)


def full_name():
    t = "full_name"
    clean(t)
    for i, parts in enumerate(NAMES):
        control = bytes([i % 10, i % 6])
        write(t, f"name-{i:02d}", control + cp("\n".join(parts)))
    for i, (title, office) in enumerate(TITLES):
        control = bytes([(i + 2) % 10, 0])
        write(t, f"title-{i:02d}", control + cp(title + "\n" + office))
    write(t, "one-text", bytes([5, 1]) + cp("Коваленко Петро Іванович молодший"))
    write(t, "tabs", bytes([2, 0]) + cp("Коваленко\tПетро\tІванович"))
    for name in ("hyphens", "blanks", "mixed"):
        write(t, f"big-{name}", bytes([2, 0]) + BIG_TEXTS[name])
    write(t, "big-lines", bytes([3, 0]) + repeat_to(cp("а\n")))


def dictionary():
    t = "dictionary"
    clean(t)
    fragments = {
        "soft-r": "[МягкаяР]\r\nІгор                ;Ігоря\r\nЛазар\r\n",
        "no-alternation": "[НетЧередованияИО]\r\nЛаврін\r\nОлефір\r\n",
        "as-nouns": "[КакСуществительные]\r\nРева\r\nводій\r\n",
        "as-adjectives": "[КакПрилагательные]\r\nПлоха\r\n",
        "before-hyphen": "[НеСклоняетсяПередДефисом]\r\nпресс\r\nарт\r\n",
        "genitive-u": "[РодительныйПадеж2огоСклоненияОкончаниеУЮ]\r\nвідділ\r\n",
        "neuter": "[СреднийРод]\r\nуправління\r\n",
        "indeclinable": "[НеСклоняется]\r\nпані\r\nЗоля\r\n",
        "office-lower": "[НижнийРегистрПервоеСловоОтдела]\r\nвідділ\r\n",
        "blank-header": "[МягкаяР]\r\nІгор\r\n[   ]\r\nЛазар\r\n[]\r\nСекретар\r\n",
        "padded-header": "[ МягкаяР ]\r\nІгор\r\n",
        "small-header": "[мягкаяр]\r\nІгор\r\n",
        "twice": "[МягкаяР]\r\nІгор\r\n[СреднийРод]\r\nбюро\r\n[мягкаяр]\r\nЛазар\r\n",
        "no-bracket": "[МягкаяР]\r\n[Ігор\r\nЛазар]\r\n",
        "comments": "; comment only\r\n;[МягкаяР]\r\n[МягкаяР];x\r\nІгор;;\r\n",
        "lone-cr-lf": "[МягкаяР]\rІгор\nЛазар\r\rСекретар\n\n",
        "entry-before-header": "Ігор\r\n[МягкаяР]\r\nЛазар\r\n",
        "blanks-inside": "[МягкаяР]\r\n  Ігор  Петро  \r\n\t\x0bЛазар\r\n",
    }
    for name, text in fragments.items():
        write(t, name, cp(text))
    write(t, "bom", b"\xef\xbb\xbf" + cp("[МягкаяР]\r\nІгор\r\n[СреднийРод]\r\nбюро\r\n"))
    write(t, "nul", cp("[МягкаяР]\r\nІгор\r\n") + b"\0" + cp("Лазар\r\n"))
    write(t, "empty", b"")
    all_sections = "".join(fragments[k] for k in (
        "soft-r", "no-alternation", "as-nouns", "as-adjectives", "before-hyphen",
        "genitive-u", "neuter", "indeclinable", "office-lower"))
    write(t, "all-sections", cp(all_sections))
    # Megabyte files: one long section, one long line, brackets, one header
    # many times. (Many distinct headers: regression-many-sections.)
    write(t, "big-one-section", cp("[МягкаяР]\r\n") + repeat_to(cp("ігор\r\n")))
    write(t, "big-one-line", cp("[МягкаяР]\r\n") + repeat_to(cp("а")))
    write(t, "big-brackets", repeat_to(b"["))
    write(t, "big-same-header", repeat_to(cp("[МягкаяР]\r\nІгор\r\n")))


def flat():
    t = "flat"
    clean(t)
    # TEXT, NUL, control bytes (dictionary, capacities, cases, ...).
    controls = [b"", b"\0" * 16, bytes(range(40)), bytes(range(255, 215, -1)),
                b"\x02" * 24, b"\x07\x01" * 12, b"\xc8\xc9\xca\xcb" * 6, b"\xff" * 30]
    for i, parts in enumerate(NAMES):
        control = controls[i % len(controls)]
        write(t, f"name-{i:02d}", cp("\n".join(parts)) + (b"\0" + control if control else b""))
    for i, (title, office) in enumerate(TITLES):
        control = controls[(i + 3) % len(controls)]
        write(t, f"title-{i:02d}", cp(title + "\n" + office) + b"\0" + control)
    write(t, "dictionary-text",
          cp("[МягкаяР]\nПетро\n[НеСклоняется]\nКоваленко") + b"\0\x03")
    write(t, "empty", b"")
    for name in ("hyphens", "opening-brackets", "blanks", "mixed"):
        write(t, f"big-{name}", BIG_TEXTS[name])


def main():
    for make in (decline_word, full_name, dictionary, flat):
        make()
    return 0


if __name__ == "__main__":
    sys.exit(main())
