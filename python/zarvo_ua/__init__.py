"""Declension of Ukrainian personal names, job titles and department names.

    >>> import zarvo_ua
    >>> zarvo_ua.name("Шевченко Тарас Григорович", "родовий")
    'Шевченка Тараса Григоровича'

A thin ctypes layer over the UTF-8 functions of libzarvo_ua (zarvo_* in
zarvo_ua.h). A case is a Case, its number 1..7 or its name in English or
Ukrainian; the rule set is "norm" (the 2019 orthography, the default) or
"legacy". Every error raises DeclensionError, a ValueError, with the
library's reason.

The library is looked for, in this order, at $ZARVO_UA_LIBRARY, beside this
package (where the wheel puts it), in the build tree when the package is
run from the repository (build/native/bin), and then by the system's usual
search for libzarvo_ua.so.1 (the library of the .deb).
"""

from __future__ import annotations

import ctypes
import ctypes.util
import enum
import os
import pathlib
import threading
from typing import Callable, List, NamedTuple, NoReturn, Optional, Sequence, Tuple, Union

__all__ = ["Case", "CaseLike", "DeclensionError", "NameParts", "OrderedNameParts", "name",
           "name_variants", "name_parts", "title", "split_order",
           "office", "split", "sex", "nominative", "nominatives"]

# The named values of zarvo_ua.h (ZARVO_OK is _OK), those of the UTF-8
# functions; tests/bindings/check_declarations.py compares them.
_OK = 0
_ECHO_CASE = -1
_ECHO_SEX = -2
_E_BUFFER = -3
_E_FIRST_NAME_BUFFER = -4
_E_PATRONYMIC_BUFFER = -5
_E_FAILED = -6
_E_ENCODING = -7
_E_ARGUMENT = -8
_NOT_CYRILLIC = -9
_E_TOO_LONG = -10
_AMBIGUOUS = -11
_NO_NOMINATIVE = -12
_NOMINATIVE_TITLE = 1
_NOMINATIVE_OFFICE = 2
_NOMINATIVE_ALTERNATIVE = 4
_MAX_TEXT_BYTES = 1048576
_RULES_LEGACY = 0
_RULES_NORM = 1
_SEX_AUTO = 0
_SEX_MALE = 1
_SEX_FEMALE = 2
_FLAG_VARIANTS = 1
_ORDER_SIZE = 4
_RULES = {"legacy": _RULES_LEGACY, "norm": _RULES_NORM}
_SEXES = {"m": _SEX_MALE, "male": _SEX_MALE, "м": _SEX_MALE,
          "f": _SEX_FEMALE, "female": _SEX_FEMALE, "ж": _SEX_FEMALE}


class Case(enum.IntEnum):
    """The seven cases, numbered as the library numbers them.

    A Case is an int, and Case() also takes a case name in English or
    Ukrainian, in any letter case: Case(2), Case("genitive"), Case("gen")
    and Case("родовий") are all Case.GENITIVE."""

    NOMINATIVE = 1
    GENITIVE = 2
    DATIVE = 3
    ACCUSATIVE = 4
    INSTRUMENTAL = 5
    LOCATIVE = 6
    VOCATIVE = 7

    @classmethod
    def _missing_(cls, value: object) -> Optional[Case]:
        if isinstance(value, str):
            number = _CASE_NAMES.get(value.strip().lower())
            if number is not None:
                return cls(number)
        return None


_CASE_NAMES = {}
for _number, _names in enumerate([
        ("nominative", "nom", "називний"),
        ("genitive", "gen", "родовий"),
        ("dative", "dat", "давальний"),
        ("accusative", "acc", "знахідний"),
        ("instrumental", "ins", "орудний"),
        ("locative", "loc", "місцевий"),
        ("vocative", "voc", "кличний")], start=1):
    for _name in _names:
        _CASE_NAMES[_name] = _number

# What a case argument may be: a Case, its number or its name.
CaseLike = Union[Case, int, str]


class NameParts(NamedTuple):
    """A full name cut into its parts; a part that is not there is ""."""

    surname: str
    first_name: str
    patronymic: str


class OrderedNameParts(NamedTuple):
    """A full name read under a rule set: its parts, and their order in the
    text as letters (S surname, F first name, P patronymic, f and p their
    initials): 'SFP', 'FPS', 'FS', 'Sfp', ..."""

    surname: str
    first_name: str
    patronymic: str
    order: str


class DeclensionError(ValueError):
    """A text, case, sex or rule set the library cannot decline with.

    ``code`` is the library's result code (0 for errors found before the
    call, such as an unknown case name)."""

    def __init__(self, message: str, code: int = 0) -> None:
        super().__init__(message)
        self.code = code


_FILE_NAME = "zarvo_ua.dll" if os.name == "nt" else "libzarvo_ua.so"
# The name the system's loader searches for: the runtime library's soname.
_SYSTEM_NAME = "zarvo_ua.dll" if os.name == "nt" else "libzarvo_ua.so.1"


def _files() -> list[pathlib.Path]:
    """The library files to try, in order, before the system's search."""
    explicit = os.environ.get("ZARVO_UA_LIBRARY")
    if explicit:
        return [pathlib.Path(explicit)]
    here = pathlib.Path(__file__).resolve().parent
    files = [here / _FILE_NAME]
    if (here.parent / "pyproject.toml").is_file():  # python/zarvo_ua of the repository
        files.append(here.parent.parent / "build" / "native" / "bin" / _FILE_NAME)
    return files


def _open(path: str) -> ctypes.CDLL:
    if os.name == "nt" and ctypes.sizeof(ctypes.c_void_p) == 4:
        return ctypes.WinDLL(path)
    return ctypes.CDLL(path)


def _load() -> tuple[ctypes.CDLL, Union[pathlib.Path, str]]:
    tried = []
    for path in _files():
        if path.is_file():
            try:
                return _open(str(path)), path
            except OSError as error:
                raise ImportError(f"zarvo_ua: cannot load {path}: {error}") from None
        tried.append(str(path))
    if os.environ.get("ZARVO_UA_LIBRARY"):
        raise ImportError(f"zarvo_ua: the library is not at {tried[0]} (named by ZARVO_UA_LIBRARY)")
    # The installed library, by its soname or else by what the linker's
    # cache knows of the name zarvo_ua.
    for system_name in (_SYSTEM_NAME, ctypes.util.find_library("zarvo_ua")):
        if system_name:
            try:
                return _open(system_name), system_name
            except OSError:
                tried.append(system_name)
    raise ImportError("zarvo_ua: the library is not at " + " nor ".join(tried) +
                      "; install the wheel built with it, the library's package (libzarvo_ua.so.1),"
                      " or set ZARVO_UA_LIBRARY")


_lib, _library_path = _load()

_c_int32_p = ctypes.POINTER(ctypes.c_int32)
_lib.zarvo_name.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int32, ctypes.c_int32,
                            ctypes.c_int32, ctypes.c_char_p, _c_int32_p]
_lib.zarvo_name_parts.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_char_p,
                                  ctypes.c_char_p, ctypes.c_int32, ctypes.c_int32,
                                  ctypes.c_int32, ctypes.c_char_p, _c_int32_p]
_lib.zarvo_title.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_char_p, ctypes.c_int32,
                             ctypes.c_int32, ctypes.c_char_p, _c_int32_p]
_lib.zarvo_office.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int32, ctypes.c_int32,
                              ctypes.c_char_p, _c_int32_p]
_lib.zarvo_split.argtypes = [ctypes.c_char_p, ctypes.c_char_p, _c_int32_p, ctypes.c_char_p,
                             _c_int32_p, ctypes.c_char_p, _c_int32_p]
_lib.zarvo_sex.argtypes = [ctypes.c_char_p, ctypes.c_int32]
_lib.zarvo_name_ex.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int32, ctypes.c_int32,
                               ctypes.c_int32, ctypes.c_int32, ctypes.c_char_p, _c_int32_p]
_lib.zarvo_split_order.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int32,
                                   ctypes.c_char_p, _c_int32_p, ctypes.c_char_p, _c_int32_p,
                                   ctypes.c_char_p, _c_int32_p, ctypes.c_char_p]
_lib.zarvo_nominative.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int32, ctypes.c_int32,
                                  ctypes.c_int32, ctypes.c_int32, ctypes.c_char_p, _c_int32_p]
_lib.zarvo_result_message.argtypes = [ctypes.c_int32]
_lib.zarvo_result_message.restype = ctypes.c_char_p
_lib.zarvo_version.argtypes = []
_lib.zarvo_version.restype = ctypes.c_char_p
for _function in ("zarvo_name", "zarvo_name_parts", "zarvo_title", "zarvo_office",
                  "zarvo_split", "zarvo_sex", "zarvo_name_ex", "zarvo_split_order",
                  "zarvo_nominative"):
    getattr(_lib, _function).restype = ctypes.c_int32

__version__ = _lib.zarvo_version().decode("ascii")


def _reason(code: int) -> str:
    return _lib.zarvo_result_message(code).decode("utf-8")


_excerpt_characters = 80  # of a text that an error message quotes


def _excerpt(text: str, at: int = 0) -> str:
    """text for a message: whole when short, else about 80 characters around
    position at, with the length."""
    if len(text) <= _excerpt_characters:
        return repr(text)
    start = max(0, min(at - _excerpt_characters // 2, len(text) - _excerpt_characters))
    part = text[start:start + _excerpt_characters]
    return (("…" if start > 0 else "") + repr(part) + ("…" if start + _excerpt_characters < len(text) else "")
            + f" ({len(text)} characters)")


def _without_cp1251_form(text: str) -> Optional[int]:
    """The position of the first character of text that the library cannot
    take, if any."""
    for at, character in enumerate(text):
        if character == "\u02bc":
            continue
        try:
            character.encode("cp1251")
        except UnicodeEncodeError:
            return at
    return None


def _encode(text: str, what: str) -> bytes:
    if not isinstance(text, str):
        raise TypeError(f"zarvo_ua: {what} must be a str, not {type(text).__name__}")
    if "\0" in text:
        raise DeclensionError(f"{what} holds a NUL character at position {text.index(chr(0))}: "
                              f"{_excerpt(text, text.index(chr(0)))}", _E_ENCODING)
    try:
        return text.encode("utf-8")
    except UnicodeEncodeError:
        raise DeclensionError(f"{what} is not valid Unicode text: {_excerpt(text)}",
                              _E_ENCODING) from None


def _case(case: CaseLike) -> int:
    if isinstance(case, bool):
        raise TypeError("zarvo_ua: case must be a Case, 1..7 or a case name, not a bool")
    if isinstance(case, int):  # a Case too; the library rejects a number out of range
        return int(case) if -2**31 <= case < 2**31 else 0
    if isinstance(case, str):
        try:
            return Case(case)
        except ValueError:
            raise DeclensionError(f"unknown case name {case!r}: use 1..7, "
                                  "nominative … vocative or називний … кличний") from None
    raise TypeError("zarvo_ua: case must be a Case, 1..7 or a case name, "
                    f"not {type(case).__name__}")


def _sex(sex: Optional[str]) -> int:
    if sex is None:
        return _SEX_AUTO
    if isinstance(sex, str):
        value = _SEXES.get(sex.strip().lower())
        if value is not None:
            return value
    raise DeclensionError(f"unknown sex {sex!r}: use 'm', 'f' or None (found from the name)")


def _rules(rules: str) -> int:
    value = _RULES.get(rules) if isinstance(rules, str) else None
    if value is None:
        raise DeclensionError(f"unknown rule set {rules!r}: use 'norm' or 'legacy'")
    return value


def _fail(code: int, texts: Sequence[str]) -> NoReturn:
    reason = _reason(code)
    if code == _E_ENCODING:
        for text in texts:
            at = _without_cp1251_form(text)
            if at is not None:
                reason += (f": {text[at]!r} (U+{ord(text[at]):04X}) at position {at} in "
                           f"{_excerpt(text, at)}")
                break
    elif code == _ECHO_SEX:
        reason += f" (pass sex='m' or 'f'): {_excerpt(' '.join(t for t in texts if t))}"
    elif code in (_ECHO_CASE, _NOT_CYRILLIC, _NO_NOMINATIVE):
        reason += f": {_excerpt(' '.join(t for t in texts if t))}"
    raise DeclensionError(reason, code)


def _initial_capacity(texts: Sequence[str]) -> int:
    # Enough for nearly every result: Cyrillic letters take two bytes, and
    # endings add a few.
    return 64 + 3 * sum(map(len, texts))


_buffers = threading.local()
_first_capacity = 1024


def _buffer(capacity: int) -> tuple[ctypes.Array[ctypes.c_char], ctypes.c_int32, object, int]:
    """This thread's result buffer with at least capacity bytes, its length,
    a pointer to the length and its size."""
    try:
        state = _buffers.state
    except AttributeError:
        state = None
    if state is None or state[3] < capacity:
        length = ctypes.c_int32()
        size = max(capacity, _first_capacity)
        state = (ctypes.create_string_buffer(size), length, ctypes.byref(length), size)
        _buffers.state = state
    return state


def _call_accepting(accepted: Tuple[int, ...], function: Callable[..., int],
                    texts: Sequence[str], *arguments: object) -> Tuple[int, str]:
    """Calls a zarvo_* function that places one text, growing the buffer as
    the library asks; the code (one of accepted) and the text."""
    capacity = _initial_capacity(texts)
    while True:
        buffer, length, length_pointer, size = _buffer(capacity)
        length.value = size
        code = function(*arguments, buffer, length_pointer)
        if code in accepted:
            return code, buffer[:length.value].decode("utf-8")
        if code == _E_BUFFER and length.value >= size:
            capacity = length.value + 1
            continue
        _fail(code, texts)


def _call(function: Callable[..., int], texts: Sequence[str], *arguments: object) -> str:
    return _call_accepting((_OK,), function, texts, *arguments)[1]


# name's arguments as the library takes them, for the common values; any
# other value goes through _sex, _case and _encode, which explain it.
_sex_arguments = {None: _SEX_AUTO, **_SEXES}
_zarvo_name = _lib.zarvo_name


def name(full_name: str, case: CaseLike, *, sex: Optional[str] = None, rules: str = "norm") -> str:
    """Declines "Surname First-name Patronymic" given as one text.

    sex: 'm', 'f' or None to find it from the patronymic (norm: or else
    from the first name)."""
    # The usual call, a text without NUL, a case number, a known sex and
    # rule set, declined straight into this thread's buffer; anything else
    # by the general path.
    if (type(full_name) is str and type(case) is int and 0 < case < 8 and type(rules) is str and
            (sex is None or type(sex) is str) and "\0" not in full_name):
        sex_argument = _sex_arguments.get(sex)
        rules_argument = _RULES.get(rules)
        if sex_argument is not None and rules_argument is not None:
            try:
                encoded = full_name.encode("utf-8")
            except UnicodeEncodeError:
                encoded = None
            if encoded is not None:
                try:
                    buffer, length, length_pointer, size = _buffers.state
                except AttributeError:
                    buffer, length, length_pointer, size = _buffer(_first_capacity)
                if len(encoded) * 3 + 64 <= size:
                    length.value = size
                    code = _zarvo_name(None, encoded, case, sex_argument, rules_argument, buffer,
                                       length_pointer)
                    if code == _OK:
                        return buffer[:length.value].decode("utf-8")
    return _call(_lib.zarvo_name, (full_name,), None, _encode(full_name, "full_name"),
                 _case(case), _sex(sex), _rules(rules))


def name_variants(full_name: str, case: CaseLike, *, sex: Optional[str] = None,
                  rules: str = "norm") -> list[str]:
    """Every accepted form of a full name in the case, the one name() gives
    first: ['Коваленку Петру', 'Коваленкові Петрові'] in the dative. A name
    with one form (and every name under legacy) gives a list of one."""
    if "|" in full_name:
        raise DeclensionError("a name asked for its variants may not hold '|': %s"
                              % _excerpt(full_name, full_name.index("|")), _E_ARGUMENT)
    return _call(_lib.zarvo_name_ex, (full_name,), None, _encode(full_name, "full_name"),
                 _case(case), _sex(sex), _rules(rules), _FLAG_VARIANTS).split("|")


def name_parts(surname: str, first_name: str, patronymic: str, case: CaseLike, *,
               sex: Optional[str] = None, rules: str = "norm") -> str:
    """Declines a full name given as its parts ("" for a part that is not there)."""
    texts = (surname, first_name, patronymic)
    return _call(_lib.zarvo_name_parts, texts, None, _encode(surname, "surname"),
                 _encode(first_name, "first_name"), _encode(patronymic, "patronymic"),
                 _case(case), _sex(sex), _rules(rules))


def title(title: str, case: CaseLike, *, office: Optional[str] = None, rules: str = "norm") -> str:
    """Declines a job title, followed by its department when office is given."""
    texts = (title, office or "")
    return _call(_lib.zarvo_title, texts, None, _encode(title, "title"),
                 None if office is None else _encode(office, "office"), _case(case),
                 _rules(rules))


def office(office: str, case: CaseLike, *, rules: str = "norm") -> str:
    """Declines a department name."""
    return _call(_lib.zarvo_office, (office,), None, _encode(office, "office"), _case(case),
                 _rules(rules))


_KINDS = {"name": 0, "title": _NOMINATIVE_TITLE, "office": _NOMINATIVE_OFFICE}
_nominative_max_bytes = 4096  # zarvo_nominative's limit (zarvo_ua.h)


def _nominative(text: str, from_case: Optional[CaseLike], sex: Optional[str], kind: str,
                rules: str, flags: int) -> Tuple[int, str]:
    if from_case is None:
        case_number = 0
    elif isinstance(from_case, int) and not isinstance(from_case, bool) and from_case == 0:
        case_number = 0
    else:
        case_number = _case(from_case)
    kind_flag = _KINDS.get(kind) if isinstance(kind, str) else None
    if kind_flag is None:
        raise DeclensionError(f"unknown kind {kind!r}: use 'name', 'title' or 'office'")
    encoded = _encode(text, "text")
    if len(encoded) > _nominative_max_bytes:
        raise DeclensionError(f"the text is longer than {_nominative_max_bytes} bytes, the most "
                              f"the nominative is searched for: {_excerpt(text)}", _E_TOO_LONG)
    return _call_accepting((_OK, _AMBIGUOUS), _lib.zarvo_nominative, (text,), None, encoded,
                           case_number, _sex(sex), _rules(rules), kind_flag | flags)


def nominative(text: str, from_case: Optional[CaseLike] = None, *, sex: Optional[str] = None,
               kind: str = "name", rules: str = "norm") -> str:
    """The nominative of a full name, or (kind 'title', 'office') of a job
    title with its department or a department, given in another case:
    nominative("Шевченка Тараса Григоровича") is 'Шевченко Тарас Григорович'.

    from_case: the case the text is in, or None to find it; sex: 'm', 'f' or
    None to find it. Where two nominatives decline into the text, the
    likelier (nominatives() gives both). DeclensionError when none does."""
    return _nominative(text, from_case, sex, kind, rules, 0)[1]


def nominatives(text: str, from_case: Optional[CaseLike] = None, *, sex: Optional[str] = None,
                kind: str = "name", rules: str = "norm") -> List[str]:
    """As nominative(), with every nominative as likely: [likeliest] or
    [likeliest, other] (nominatives("Павлову") is ['Павлов', 'Павлова'])."""
    code, found = _nominative(text, from_case, sex, kind, rules, _NOMINATIVE_ALTERNATIVE)
    return found.split("|", 1) if code == _AMBIGUOUS else [found]


def split(full_name: str) -> NameParts:
    """The parts of a full name cut at its first two blanks, as a NameParts
    (surname, first_name, patronymic); everything after the second blank
    belongs to the patronymic."""
    encoded = _encode(full_name, "full_name")
    capacity = len(encoded) + 1
    buffers = [ctypes.create_string_buffer(capacity) for _ in range(3)]
    lengths = [ctypes.c_int32(capacity) for _ in range(3)]
    code = _lib.zarvo_split(encoded, buffers[0], ctypes.byref(lengths[0]), buffers[1],
                            ctypes.byref(lengths[1]), buffers[2], ctypes.byref(lengths[2]))
    if code != _OK:
        _fail(code, (full_name,))
    return NameParts(*(b.raw[:n.value].decode("utf-8") for b, n in zip(buffers, lengths)))


def split_order(full_name: str, *, rules: str = "norm") -> OrderedNameParts:
    """The parts of a full name in any order, and the order found: under
    norm 'Тарас Григорович Шевченко' gives ('Шевченко', 'Тарас',
    'Григорович', 'FPS') and 'Павлова О. Є.' ('Павлова', 'О.', 'Є.',
    'Sfp'); under legacy the parts of split()."""
    encoded = _encode(full_name, "full_name")
    rules_number = _rules(rules)
    capacity = len(encoded) + 1
    buffers = [ctypes.create_string_buffer(capacity) for _ in range(3)]
    lengths = [ctypes.c_int32(capacity) for _ in range(3)]
    order = ctypes.create_string_buffer(_ORDER_SIZE)
    code = _lib.zarvo_split_order(None, encoded, rules_number, buffers[0],
                                  ctypes.byref(lengths[0]), buffers[1], ctypes.byref(lengths[1]),
                                  buffers[2], ctypes.byref(lengths[2]), order)
    if code != _OK:
        _fail(code, (full_name,))
    parts = (b.raw[:n.value].decode("utf-8") for b, n in zip(buffers, lengths))
    return OrderedNameParts(*parts, order.value.decode("ascii"))


def sex(text: str) -> Optional[str]:
    """'m', 'f' or None: the sex of a patronymic or a full name (norm rules:
    from the first name when there is no patronymic, from the surname's form
    when neither tells: 'Павлова О. Є.' is 'f'; names in any order)."""
    code = _lib.zarvo_sex(_encode(text, "text"), _RULES["norm"])
    if code == _SEX_MALE:
        return "m"
    if code == _SEX_FEMALE:
        return "f"
    if code == _SEX_AUTO:
        return None
    _fail(code, (text,))
