"""The package as pip installed it into the virtualenv: a platform wheel
carrying the library of the build, py.typed and type hints; the Case enum
and the named tuple of split."""

import filecmp
import importlib.metadata
import inspect
import pathlib
import sys
import sysconfig
import typing
from typing import List, Optional

import pytest

import zarvo_ua
from zarvo_ua import Case, CaseLike, NameParts

REPOSITORY = pathlib.Path(__file__).resolve().parents[2]
PACKAGE = pathlib.Path(zarvo_ua.__file__).resolve().parent
LIBRARY = "libzarvo_ua.so"


def test_the_package_under_test_is_installed_in_a_virtualenv():
    assert sys.prefix != sys.base_prefix, "run the tests with scripts/python_test.sh"
    assert PACKAGE.is_relative_to(pathlib.Path(sys.prefix).resolve())
    assert not PACKAGE.is_relative_to(REPOSITORY / "python")
    assert zarvo_ua._library_path == PACKAGE / LIBRARY
    # The library of the wheel is the one of the build.
    assert filecmp.cmp(PACKAGE / LIBRARY, REPOSITORY / "build" / "native" / "bin" / LIBRARY,
                       shallow=False)


def test_a_platform_wheel_of_the_library_version():
    distribution = importlib.metadata.distribution("zarvo_ua")
    wheel = distribution.read_text("WHEEL")
    tags = [line.split(":", 1)[1].strip() for line in wheel.splitlines() if line.startswith("Tag:")]
    platform = sysconfig.get_platform().replace("-", "_").replace(".", "_")
    assert tags == [f"py3-none-{platform}"]
    assert "Root-Is-Purelib: false" in wheel
    assert distribution.version == zarvo_ua.__version__


def test_the_wheel_ships_the_library_py_typed_and_the_licences():
    files = {str(path) for path in importlib.metadata.files("zarvo_ua")}
    shipped = {"zarvo_ua/__init__.py", "zarvo_ua/py.typed", f"zarvo_ua/{LIBRARY}",
               "zarvo_ua/LICENSE", "zarvo_ua/NOTICE"}
    assert shipped <= files
    assert all((PACKAGE.parent / name).is_file() for name in shipped)
    assert "MIT License" in (PACKAGE / "LICENSE").read_text(encoding="utf-8")


HINTS = [
    (zarvo_ua.name, {"full_name": str, "case": CaseLike, "sex": Optional[str], "rules": str,
                     "return": str}),
    (zarvo_ua.name_parts, {"surname": str, "first_name": str, "patronymic": str,
                           "case": CaseLike, "sex": Optional[str], "rules": str, "return": str}),
    (zarvo_ua.title, {"title": str, "case": CaseLike, "office": Optional[str], "rules": str,
                      "return": str}),
    (zarvo_ua.office, {"office": str, "case": CaseLike, "rules": str, "return": str}),
    (zarvo_ua.split, {"full_name": str, "return": NameParts}),
    (zarvo_ua.sex, {"text": str, "return": Optional[str]}),
    (zarvo_ua.name_variants, {"full_name": str, "case": CaseLike, "sex": Optional[str],
                              "rules": str, "return": list[str]}),
    (zarvo_ua.split_order, {"full_name": str, "rules": str,
                            "return": zarvo_ua.OrderedNameParts}),
    (zarvo_ua.nominative, {"text": str, "from_case": Optional[CaseLike], "sex": Optional[str],
                           "kind": str, "rules": str, "return": str}),
    (zarvo_ua.nominatives, {"text": str, "from_case": Optional[CaseLike], "sex": Optional[str],
                            "kind": str, "rules": str, "return": List[str]}),
]


@pytest.mark.parametrize("function,hints", HINTS, ids=[f.__name__ for f, _ in HINTS])
def test_type_hints_of_the_installed_functions(function, hints):
    assert typing.get_type_hints(function) == hints


def test_every_public_function_has_hints():
    functions = {name for name in zarvo_ua.__all__ if inspect.isfunction(getattr(zarvo_ua, name))}
    assert functions == {f.__name__ for f, _ in HINTS}
    assert CaseLike == typing.Union[Case, int, str]
    assert typing.get_type_hints(NameParts) == {"surname": str, "first_name": str, "patronymic": str}
    assert typing.get_type_hints(zarvo_ua.OrderedNameParts) == {
        "surname": str, "first_name": str, "patronymic": str, "order": str}


# --- Case ------------------------------------------------------------------------

CASES = [
    (1, "nominative", "nom", "називний"),
    (2, "genitive", "gen", "родовий"),
    (3, "dative", "dat", "давальний"),
    (4, "accusative", "acc", "знахідний"),
    (5, "instrumental", "ins", "орудний"),
    (6, "locative", "loc", "місцевий"),
    (7, "vocative", "voc", "кличний"),
]


@pytest.mark.parametrize("number,english,short,ukrainian", CASES)
def test_case_from_its_number_and_names(number, english, short, ukrainian):
    member = Case[english.upper()]
    assert member == number and isinstance(member, int)
    for value in (number, english, short.upper(), ukrainian, ukrainian.capitalize(), f" {english} "):
        assert Case(value) is member, value


@pytest.mark.parametrize("value", [0, 8, "2", "", "сьомий", "gen.", None])
def test_no_case_of_other_values(value):
    with pytest.raises(ValueError):
        Case(value)


DECLINE = [
    (lambda case, rules: zarvo_ua.name("Коваленко Петро Іванович", case, rules=rules),
     "Коваленка Петра Івановича"),
    (lambda case, rules: zarvo_ua.name_parts("Бондар", "Олена", "Іванівна", case, rules=rules),
     "Бондар Олени Іванівни"),
    (lambda case, rules: zarvo_ua.title("головний бухгалтер", case, rules=rules),
     "головного бухгалтера"),
    (lambda case, rules: zarvo_ua.office("відділ кадрів", case, rules=rules), "відділу кадрів"),
]


@pytest.mark.parametrize("rules", ["norm", "legacy"])
@pytest.mark.parametrize("decline,genitive", DECLINE)
def test_case_genitive_its_number_and_its_names_decline_alike(decline, genitive, rules):
    for case in (Case.GENITIVE, 2, "genitive", "родовий", "GEN", Case("родовий")):
        assert decline(case, rules) == genitive, case


# --- split ---------------------------------------------------------------------

def test_split_returns_a_named_tuple():
    parts = zarvo_ua.split("Коваленко Дарʼя Петрівна")
    assert type(parts) is NameParts and isinstance(parts, tuple)
    assert parts._fields == ("surname", "first_name", "patronymic")
    assert (parts.surname, parts.first_name, parts.patronymic) == ("Коваленко", "Дарʼя", "Петрівна")
    assert zarvo_ua.name_parts(*parts, Case.DATIVE) == "Коваленко Дарʼї Петрівні"
    assert zarvo_ua.split("Коваленко")._asdict() == {"surname": "Коваленко", "first_name": "",
                                                     "patronymic": ""}
