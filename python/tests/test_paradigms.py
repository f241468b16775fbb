"""The shared table of paradigms (tests/paradigms/names.tsv) through the
Python package: one test per row, named after its line."""

import pathlib

import pytest

import zarvo_ua

TABLE = pathlib.Path(__file__).resolve().parents[2] / "tests" / "paradigms" / "names.tsv"
CASES = ["nominative", "genitive", "dative", "accusative", "instrumental", "locative", "vocative"]


def read_table(path):
    """The rows as (line number, {column: cell}); the first line that is not
    a comment names the columns."""
    columns, rows = None, []
    for number, line in enumerate(path.read_text(encoding="utf-8").splitlines(), start=1):
        if not line or line.startswith("#"):
            continue
        cells = line.split("\t")
        if columns is None:
            columns = cells
            continue
        assert len(cells) == len(columns), f"names.tsv:{number}: {len(cells)} cells"
        rows.append((number, dict(zip(columns, cells))))
    return rows


ROWS = read_table(TABLE)


def decline(row, case):
    rules = row["rules"]
    sex = {"m": "m", "f": "f", "auto": None, "": None}[row["sex"]]
    kind, text = row["kind"], row["input"]
    if kind == "name":
        return zarvo_ua.name(text, case, sex=sex, rules=rules)
    if kind == "parts":
        return zarvo_ua.name_parts(*text.split("|"), case, sex=sex, rules=rules)
    if kind == "title":
        return zarvo_ua.title(text, case, rules=rules)
    if kind == "office":
        return zarvo_ua.office(text, case, rules=rules)
    assert kind == "title+office", kind
    job, department = text.split("|")
    return zarvo_ua.title(job, case, office=department, rules=rules)


@pytest.mark.parametrize("number,row", ROWS, ids=[f"line{number}" for number, _ in ROWS])
def test_paradigm_row(number, row):
    checked = 0
    for case, column in enumerate(CASES, start=1):
        expected = row[column]
        if expected:
            where = f"names.tsv:{number} {row['rules']} {row['kind']} «{row['input']}» case {case}"
            assert decline(row, case) == expected, where + (f" ({row['note']})" if row["note"] else "")
            checked += 1
    assert checked > 0, f"names.tsv:{number}: no form given"
