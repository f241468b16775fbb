"""The Python package over the UTF-8 functions: results, case names, errors,
apostrophes, threads, and where the package finds its library."""

import os
import pathlib
import shutil
import subprocess
import sys
import threading

import pytest

import zarvo_ua

REPOSITORY = pathlib.Path(__file__).resolve().parents[2]


# The forms of both rule sets are rows of tests/paradigms/names.tsv
# (test_paradigms.py, by case number); a case may also be named, in English
# or Ukrainian, in any letter case and with blanks around it.
CASE_NAMES = [
    ("Шевченко Тарас Григорович", "dative", 3),
    ("Шевченко Тарас Григорович", "орудний", 5),
    ("Коваленко Ольга Петрівна", "Genitive", 2),
    ("Коваленко Ольга Петрівна", " знахідний ", 4),
    ("Коваленко Петро Іванович", "nom", 1),
]


@pytest.mark.parametrize("rules", ["norm", "legacy"])
@pytest.mark.parametrize("full_name,case,number", CASE_NAMES)
def test_a_case_name_is_its_number(full_name, case, number, rules):
    assert zarvo_ua.name(full_name, case, rules=rules) == zarvo_ua.name(full_name, number, rules=rules)


def test_norm_is_the_default_rule_set():
    for case in range(1, 8):
        assert zarvo_ua.name("Шевченко Тарас Григорович", case) == \
            zarvo_ua.name("Шевченко Тарас Григорович", case, rules="norm")


def test_legacy_vocative_and_given_sex():
    assert zarvo_ua.name("Шевченко Тарас Григорович", "vocative", rules="legacy") == \
        "Шевченку Тарасу Григоровиче"
    assert zarvo_ua.name("Грищенко Олег", 2, sex="m", rules="legacy") == "Грищенка Олега"
    assert zarvo_ua.name("Коваленко Ольга", 2, sex="f") == "Коваленко Ольги"


NORM_RULES_PRESENT = (zarvo_ua.name("Шевченко Тарас Григорович", 7, rules="norm")
                      != zarvo_ua.name("Шевченко Тарас Григорович", 7, rules="legacy"))


@pytest.mark.skipif(not NORM_RULES_PRESENT, reason="the core declines norm as legacy so far")
def test_norm_forms_of_the_orthography():
    # Vocative: the first name takes -е and the patronymic -у.
    assert zarvo_ua.name("Шевченко Тарас Григорович", "кличний") == "Шевченку Тарасе Григоровичу"


def test_norm_finds_the_sex_from_the_first_name_without_a_patronymic():
    assert zarvo_ua.name("Грищенко Олег", "родовий") == "Грищенка Олега"
    assert zarvo_ua.sex("Грищенко Олена") == "f"
    assert zarvo_ua.sex("Петро") == "m"
    with pytest.raises(zarvo_ua.DeclensionError):
        zarvo_ua.name("Грищенко Олег", 2, rules="legacy")


def test_name_parts_title_and_office():
    assert zarvo_ua.name_parts("Коваленко", "Петро", "Іванович", 3) == "Коваленку Петру Івановичу"
    assert zarvo_ua.name_parts("", "Петро", "Іванович", "gen") == "Петра Івановича"
    assert zarvo_ua.title("начальник відділу кадрів", 3, office="відділ кадрів") == \
        "начальнику відділу кадрів"
    assert zarvo_ua.title("головний бухгалтер", "instrumental") == "головним бухгалтером"
    assert zarvo_ua.title("головний бухгалтер", 5, office="") == "головним бухгалтером"
    assert zarvo_ua.office("відділ кадрів", "родовий") == "відділу кадрів"


def test_a_result_longer_than_the_first_buffer(monkeypatch):
    department = " ".join(["відділ кадрів"] * 80)  # a result beyond the 1024-byte buffer
    expected = zarvo_ua.office(department, 2)
    monkeypatch.setattr(zarvo_ua, "_initial_capacity", lambda texts: 1)
    assert zarvo_ua.office(department, 2) == expected
    assert zarvo_ua.name("Коваленко Петро Іванович", 3) == "Коваленку Петру Івановичу"


# name takes the usual call (a str, a case number, sex None/"m"/"f", a rule
# set) by a short path of its own; every other spelling of the same
# arguments goes the general way and must give the same result.
@pytest.mark.parametrize("rules", ["norm", "legacy"])
@pytest.mark.parametrize("full_name, sex", [("Коваленко Петро Іванович", "m"),
                                            ("Шевченко Ольга Петрівна", "f"),
                                            ("Квітка-Основʼяненко Дарʼя Петрівна", "f")])
def test_every_spelling_of_the_arguments_gives_the_same_result(full_name, sex, rules):
    for number in range(1, 8):
        usual = zarvo_ua.name(full_name, number, sex=sex, rules=rules)
        assert zarvo_ua.name(full_name, zarvo_ua.Case(number), sex=sex, rules=rules) == usual
        assert zarvo_ua.name(full_name, number, sex=f" {sex.upper()} ", rules=rules) == usual
        assert zarvo_ua.name(full_name, number, rules=rules) == usual  # sex found
        assert zarvo_ua.name_parts(*full_name.split(" "), number, sex=sex, rules=rules) == usual


def test_the_short_path_keeps_every_error():
    with pytest.raises(zarvo_ua.DeclensionError) as error:  # sex not found: the general message
        zarvo_ua.name("Коваленко", 2, rules="legacy")
    assert "Коваленко" in str(error.value)
    with pytest.raises(zarvo_ua.DeclensionError):
        zarvo_ua.name("Коваленко\0Петро", 2)
    with pytest.raises(zarvo_ua.DeclensionError):
        zarvo_ua.name("Коваленко \ud800", 2)
    with pytest.raises(zarvo_ua.DeclensionError):
        zarvo_ua.name("Коваленко Петро", 2, sex="x")
    with pytest.raises(zarvo_ua.DeclensionError):
        zarvo_ua.name("Коваленко Петро", 2, rules="2019")
    with pytest.raises(zarvo_ua.DeclensionError):
        zarvo_ua.name("Коваленко Петро", 2, sex=1)
    with pytest.raises(TypeError):
        zarvo_ua.name("Коваленко Петро", True)  # a bool is no case number
    with pytest.raises(TypeError):
        zarvo_ua.name(b"Kovalenko", 2)
    long_name = "Коваленко Петро " + "Іванович" * 300  # beyond the first buffer
    assert zarvo_ua.name(long_name, 1) == long_name


def test_split_and_sex():
    assert zarvo_ua.split("Коваленко  Дарʼя Петрівна Огли") == ("Коваленко", "Дарʼя", "Петрівна Огли")
    assert zarvo_ua.split("Коваленко") == ("Коваленко", "", "")
    assert zarvo_ua.split("") == ("", "", "")
    assert zarvo_ua.sex("Іванович") == "m"
    assert zarvo_ua.sex("Коваленко Ольга Петрівна") == "f"
    assert zarvo_ua.sex("Мамедов Рашид Огли") == "m"
    assert zarvo_ua.sex("") is None
    assert zarvo_ua.sex("Коваленко") is None


def test_modifier_letter_apostrophe_comes_back():
    typographic = zarvo_ua.name_parts("Коваленко", "Дар’я", "Петрівна", 2)
    modifier = zarvo_ua.name_parts("Коваленко", "Дарʼя", "Петрівна", 2)
    assert modifier == typographic.replace("’", "ʼ")
    assert "ʼ" in modifier and "’" not in modifier


# --- errors -----------------------------------------------------------------

@pytest.mark.parametrize("case", [0, 8, -1, 2**40, "сьомий", "", "gen."])
def test_bad_case_is_a_declension_error(case):
    with pytest.raises(zarvo_ua.DeclensionError) as error:
        zarvo_ua.name("Коваленко Петро Іванович", case)
    assert isinstance(error.value, ValueError)
    assert "case" in str(error.value)


@pytest.mark.parametrize("case", [None, 2.0, True, b"2"])
def test_case_of_the_wrong_type_is_a_type_error(case):
    with pytest.raises(TypeError):
        zarvo_ua.name("Коваленко Петро Іванович", case)


def test_text_without_a_windows_1251_form():
    with pytest.raises(zarvo_ua.DeclensionError) as error:
        zarvo_ua.name("Коваленко 中 Іванович", 2, sex="m")
    assert error.value.code == -7
    assert "Windows-1251" in str(error.value) and "U+4E2D" in str(error.value)
    for call in (lambda: zarvo_ua.office("відділ é", 2),
                 lambda: zarvo_ua.title("інженер", 2, office="😀"),
                 lambda: zarvo_ua.split("Ковалéнко"),
                 lambda: zarvo_ua.sex("Ковалéнко"),
                 lambda: zarvo_ua.name("Коваленко \ud800", 2),
                 lambda: zarvo_ua.name("Коваленко\0Петро", 2)):
        with pytest.raises(zarvo_ua.DeclensionError):
            call()


def test_sex_not_found_names_the_text():
    with pytest.raises(zarvo_ua.DeclensionError) as error:
        zarvo_ua.name("Коваленко Петро", 2, rules="legacy")
    assert error.value.code == -2
    assert "Коваленко Петро" in str(error.value)


def test_messages_quote_a_short_excerpt_of_a_long_text_and_the_position():
    long_name = "Коваленко " * 50_000 + "\u00e9"  # a character Windows-1251 lacks at the end
    with pytest.raises(zarvo_ua.DeclensionError) as error:
        zarvo_ua.name(long_name, 2, sex="m")
    message = str(error.value)
    assert len(message) < 400
    assert f"position {len(long_name) - 1}" in message and "\u00e9" in message
    assert f"({len(long_name)} characters)" in message
    with pytest.raises(zarvo_ua.DeclensionError) as error:
        zarvo_ua.name("Коваленко " * 500, 2, rules="legacy")
    assert len(str(error.value)) < 400
    # A short text is quoted whole.
    with pytest.raises(zarvo_ua.DeclensionError) as error:
        zarvo_ua.name("Коваленко Петро", 2, rules="legacy")
    assert "'Коваленко Петро'" in str(error.value)


def test_a_name_in_latin_letters_is_reported_and_left_as_written():
    # Norm declines no word without a Cyrillic letter; look-alike Latin
    # letters inside a Cyrillic word are read as Cyrillic.
    for kwargs in ({"sex": "m"}, {}):
        with pytest.raises(zarvo_ua.DeclensionError) as error:
            zarvo_ua.name("Kovalenko Petro Ivanovych", 2, **kwargs)
        assert error.value.code == -9
        assert "Kovalenko Petro Ivanovych" in str(error.value)
    assert zarvo_ua.name("C\u043cирнов O\u043bег", 2) == "Смирнова Олега"


@pytest.mark.parametrize("keywords", [{"rules": "2019"}, {"rules": None}, {"sex": "x"}, {"sex": 1}])
def test_unknown_rule_set_or_sex(keywords):
    with pytest.raises(zarvo_ua.DeclensionError):
        zarvo_ua.name("Коваленко Петро Іванович", 2, **keywords)


def test_texts_must_be_str():
    with pytest.raises(TypeError):
        zarvo_ua.name(b"Kovalenko", 2)
    with pytest.raises(TypeError):
        zarvo_ua.split(None)


# --- threads and the library ------------------------------------------------------

def test_threads_with_other_rule_sets_do_not_disturb_each_other():
    expected = {rules: zarvo_ua.name("Шевченко Тарас Григорович", 7, rules=rules)
                for rules in ("norm", "legacy")}
    wrong = []

    def work(rules):
        for _ in range(300):
            if zarvo_ua.name("Шевченко Тарас Григорович", 7, rules=rules) != expected[rules]:
                wrong.append(rules)

    threads = [threading.Thread(target=work, args=(r,)) for r in ("norm", "legacy") * 4]
    for t in threads:
        t.start()
    for t in threads:
        t.join()
    assert wrong == []


def run_python(code, env_changes, cwd):
    env = {k: v for k, v in os.environ.items() if k != "ZARVO_UA_LIBRARY"}
    env.update(env_changes)
    return subprocess.run([sys.executable, "-c", code], env=env, cwd=cwd,
                          capture_output=True, text=True, timeout=60)


def test_found_in_the_build_tree_and_nothing_written_next_to_python(tmp_path):
    result = run_python("import zarvo_ua; print(zarvo_ua._library_path)",
                        {"PYTHONPATH": str(REPOSITORY / "python")}, tmp_path)
    assert result.returncode == 0, result.stderr
    assert pathlib.Path(result.stdout.strip()) == \
        REPOSITORY / "build" / "native" / "bin" / "libzarvo_ua.so"
    assert not (pathlib.Path(sys.executable).resolve().parent / "zarvo_ua.dic").exists()


def test_zarvo_ua_library_names_the_library(tmp_path):
    result = run_python("import zarvo_ua", {"PYTHONPATH": str(REPOSITORY / "python"),
                                            "ZARVO_UA_LIBRARY": str(tmp_path / "none.so")}, tmp_path)
    assert result.returncode != 0
    assert "none.so" in result.stderr and "ZARVO_UA_LIBRARY" in result.stderr


# Prints where the library was found, a declined name and the file the
# process has mapped.
LOAD_AND_DECLINE = """import zarvo_ua
print(zarvo_ua._library_path)
print(zarvo_ua.name('Коваленко Петро Іванович', 'давальний'))
print(next(line.split()[-1] for line in open('/proc/self/maps') if 'libzarvo_ua' in line))
"""


@pytest.mark.skipif(not sys.platform.startswith("linux"), reason="the loader's search of Linux")
def test_without_a_library_beside_it_the_installed_one_is_loaded(tmp_path):
    package = pathlib.Path(zarvo_ua.__file__).resolve().parent
    site = tmp_path / "site"
    shutil.copytree(package, site / "zarvo_ua",
                    ignore=shutil.ignore_patterns("libzarvo_ua.so*", "__pycache__"))
    # A library folder of the loader's search, as /usr/lib/<triplet> is for the .deb.
    system = tmp_path / "lib"
    system.mkdir()
    shutil.copyfile(package / "libzarvo_ua.so", system / "libzarvo_ua.so.1")
    result = run_python(LOAD_AND_DECLINE, {"PYTHONPATH": str(site), "LD_LIBRARY_PATH": str(system)},
                        tmp_path)
    assert result.returncode == 0, result.stderr
    found, declined, mapped = result.stdout.splitlines()
    assert found == "libzarvo_ua.so.1"
    assert declined == "Коваленку Петру Івановичу"
    assert pathlib.Path(mapped) == system / "libzarvo_ua.so.1"

    # Nowhere at all: the error names what was tried and the way out.
    (tmp_path / "empty").mkdir()
    result = run_python(LOAD_AND_DECLINE, {"PYTHONPATH": str(site),
                                           "LD_LIBRARY_PATH": str(tmp_path / "empty")}, tmp_path)
    if result.returncode == 0:  # this machine has the library installed
        assert not result.stdout.splitlines()[2].startswith(str(tmp_path))
    else:
        assert "ImportError" in result.stderr
        assert "libzarvo_ua.so.1" in result.stderr and "ZARVO_UA_LIBRARY" in result.stderr
