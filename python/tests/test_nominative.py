"""nominative() and nominatives(): the nominative of a name, job title or
department given in another case."""

import pytest

import zarvo_ua

NOMINATIVES = [
    ("Шевченка Тараса Григоровича", {}, "Шевченко Тарас Григорович"),
    ("Шевченкові Тарасові Григоровичу", {"from_case": "locative"}, "Шевченко Тарас Григорович"),
    ("Павловій Ользі", {"from_case": 3, "sex": "f"}, "Павлова Ольга"),
    ("Павловій Ользі", {"from_case": zarvo_ua.Case.DATIVE}, "Павлова Ольга"),
    ("Кравця Андрія", {}, "Кравець Андрій"),
    ("директорові департаменту", {"kind": "title"}, "директор департаменту"),
    ("відділу кадрів", {"kind": "office", "from_case": "родовий"}, "відділ кадрів"),
    ("Коваленко Петро Іванович", {"from_case": 0}, "Коваленко Петро Іванович"),
]


@pytest.mark.parametrize("text,options,expected", NOMINATIVES)
def test_the_nominative_of_a_text_in_another_case(text, options, expected):
    assert zarvo_ua.nominative(text, **options) == expected
    assert zarvo_ua.nominatives(text, **options) == [expected]


def test_an_ambiguous_text_gives_the_likelier_and_nominatives_both():
    # Павлову: the dative of Павлов, the accusative of Павлова.
    assert zarvo_ua.nominative("Павлову") == "Павлов"
    assert zarvo_ua.nominatives("Павлову") == ["Павлов", "Павлова"]
    assert zarvo_ua.nominatives("Павлову", sex="f") == ["Павлова"]


@pytest.mark.parametrize("call,message", [
    (lambda: zarvo_ua.nominative("Шевченко Тарас", 3), "no nominative declines into the text"),
    (lambda: zarvo_ua.nominative("Шевченка", 8), "outside 1..7"),
    (lambda: zarvo_ua.nominative("Шевченка", "восьмий"), "unknown case name"),
    (lambda: zarvo_ua.nominative("Шевченка", kind="job"), "unknown kind"),
    (lambda: zarvo_ua.nominative("Шевченка", sex="x"), "unknown sex"),
    (lambda: zarvo_ua.nominative("Шевченка 中"), r"U\+4E2D"),
    (lambda: zarvo_ua.nominative("а" * 5000), "longer than 4096 bytes"),
])
def test_errors_raise_declension_error(call, message):
    with pytest.raises(zarvo_ua.DeclensionError, match=message):
        call()


def test_arguments_of_the_wrong_type_raise_type_error():
    with pytest.raises(TypeError):
        zarvo_ua.nominative(None)  # type: ignore[arg-type]
    with pytest.raises(TypeError):
        zarvo_ua.nominative("Шевченка", True)  # type: ignore[arg-type]
