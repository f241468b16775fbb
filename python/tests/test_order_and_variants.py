"""Names in any order and with initials, the sex of a surname, and the
accepted forms of a name (norm)."""

import pytest

import zarvo_ua


@pytest.mark.parametrize("full_name, expected", [
    ("Тарас Григорович Шевченко", ("Шевченко", "Тарас", "Григорович", "FPS")),
    ("ШЕВЧЕНКО Тарас Григорович", ("ШЕВЧЕНКО", "Тарас", "Григорович", "SFP")),
    ("Тарас Шевченко", ("Шевченко", "Тарас", "", "FS")),
    ("Олег Степан", ("Олег", "Степан", "", "SF")),
    ("Павлова О. Є.", ("Павлова", "О.", "Є.", "Sfp")),
    ("О.Є. Павлова", ("Павлова", "О.", "Є.", "fpS")),
    ("", ("", "", "", "")),
])
def test_split_order(full_name, expected):
    assert zarvo_ua.split_order(full_name) == expected


def test_split_order_under_legacy_is_split():
    parts = zarvo_ua.split_order("Тарас Григорович Шевченко", rules="legacy")
    assert parts[:3] == tuple(zarvo_ua.split("Тарас Григорович Шевченко"))
    assert parts.order == "SFP"


@pytest.mark.parametrize("full_name, case, expected", [
    ("Тарас Григорович Шевченко", 2, "Тараса Григоровича Шевченка"),
    ("Павлова О. Є.", 3, "Павловій О. Є."),
    ("О. Є. Павлова", 5, "О. Є. Павловою"),
    ("Тарас ШЕВЧЕНКО", 3, "Тарасу ШЕВЧЕНКУ"),
])
def test_any_order_keeps_the_callers_order(full_name, case, expected):
    assert zarvo_ua.name(full_name, case) == expected


@pytest.mark.parametrize("text, expected", [
    ("Павлова О. Є.", "f"), ("Ковальська", "f"), ("Павлов", "m"),
    ("Шевчук", None), ("Шевченко О. Є.", None), ("Тарас Григорович Шевченко", "m"),
])
def test_sex_from_the_surname(text, expected):
    assert zarvo_ua.sex(text) == expected


@pytest.mark.parametrize("full_name, case, sex, expected", [
    ("Коваленко Петро Іванович", 3, None,
     ["Коваленку Петру Івановичу", "Коваленкові Петрові Івановичу"]),
    ("Коваленко Петро Іванович", "locative", None,
     ["Коваленкові Петрові Івановичу", "Коваленку Петру Івановичу"]),
    ("Коваленко Оля", 7, "f", ["Коваленко Олю", "Коваленко Оле"]),
    ("Коваленко Петро Іванович", 2, None, ["Коваленка Петра Івановича"]),
])
def test_name_variants(full_name, case, sex, expected):
    variants = zarvo_ua.name_variants(full_name, case, sex=sex)
    assert variants == expected
    assert variants[0] == zarvo_ua.name(full_name, case, sex=sex)


def test_name_variants_errors():
    assert zarvo_ua.name_variants("Коваленко Петро", 3, sex="m", rules="legacy") == [
        zarvo_ua.name("Коваленко Петро", 3, sex="m", rules="legacy")]
    with pytest.raises(zarvo_ua.DeclensionError):
        zarvo_ua.name_variants("Коваленко|Петро", 3, sex="m")
    with pytest.raises(zarvo_ua.DeclensionError):
        zarvo_ua.name_variants("Шевчук", 3)
    with pytest.raises(zarvo_ua.DeclensionError):
        zarvo_ua.split_order("Шевчук", rules="other")
