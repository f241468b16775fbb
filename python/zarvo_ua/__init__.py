"""Declension of Ukrainian personal names, job titles and department names.

    >>> import zarvo_ua
    >>> zarvo_ua.name("Шевченко Тарас Григорович", "родовий")
    'Шевченка Тараса Григоровича'

A thin ctypes layer over the UTF-8 functions of libzarvo_ua (zarvo_* in
zarvo_ua.h). Cases are 1..7 or their names in English or Ukrainian; the rule
set is "norm" (the 2019 orthography, the default) or "legacy". Every error
raises DeclensionError, a ValueError, with the library's reason.

The library is looked for, in this order, at $ZARVO_UA_LIBRARY, beside this
package, and in the build tree (build/native/bin of the repository).
"""

import ctypes
import os
import pathlib
import threading

__all__ = ["DeclensionError", "name", "name_parts", "title", "office", "split", "sex"]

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
_RULES_LEGACY = 0
_RULES_NORM = 1
_SEX_AUTO = 0
_SEX_MALE = 1
_SEX_FEMALE = 2
_RULES = {"legacy": _RULES_LEGACY, "norm": _RULES_NORM}
_SEXES = {"m": _SEX_MALE, "male": _SEX_MALE, "м": _SEX_MALE,
          "f": _SEX_FEMALE, "female": _SEX_FEMALE, "ж": _SEX_FEMALE}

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


class DeclensionError(ValueError):
    """A text, case, sex or rule set the library cannot decline with.

    ``code`` is the library's result code (0 for errors found before the
    call, such as an unknown case name)."""

    def __init__(self, message, code=0):
        super().__init__(message)
        self.code = code


def _candidates():
    if os.name == "nt":
        file_name = "zarvo_ua.dll"
    else:
        file_name = "libzarvo_ua.so"
    here = pathlib.Path(__file__).resolve().parent
    explicit = os.environ.get("ZARVO_UA_LIBRARY")
    if explicit:
        return [pathlib.Path(explicit)]
    return [here / file_name, here.parent.parent / "build" / "native" / "bin" / file_name]


def _load():
    tried = []
    for path in _candidates():
        if path.is_file():
            loader = ctypes.WinDLL if os.name == "nt" and ctypes.sizeof(ctypes.c_void_p) == 4 else ctypes.CDLL
            return loader(str(path)), path
        tried.append(str(path))
    raise ImportError("zarvo_ua: the library is not at " + " or ".join(tried) +
                      "; build it (cmake --build build/native) or set ZARVO_UA_LIBRARY")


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
_lib.zarvo_result_message.argtypes = [ctypes.c_int32]
_lib.zarvo_result_message.restype = ctypes.c_char_p
_lib.zarvo_version.argtypes = []
_lib.zarvo_version.restype = ctypes.c_char_p
for _function in ("zarvo_name", "zarvo_name_parts", "zarvo_title", "zarvo_office",
                  "zarvo_split", "zarvo_sex"):
    getattr(_lib, _function).restype = ctypes.c_int32

__version__ = _lib.zarvo_version().decode("ascii")


def _reason(code):
    return _lib.zarvo_result_message(code).decode("utf-8")


def _without_cp1251_form(text):
    """The first character of text that the library cannot take, if any."""
    for character in text:
        if character == "\u02bc":
            continue
        try:
            character.encode("cp1251")
        except UnicodeEncodeError:
            return character
    return None


def _encode(text, what):
    if not isinstance(text, str):
        raise TypeError(f"zarvo_ua: {what} must be a str, not {type(text).__name__}")
    if "\0" in text:
        raise DeclensionError(f"{what} holds a NUL character: {text!r}", _E_ENCODING)
    try:
        return text.encode("utf-8")
    except UnicodeEncodeError:
        raise DeclensionError(f"{what} is not valid Unicode text: {text!r}", _E_ENCODING) from None


def _case(case):
    if type(case) is int and 1 <= case <= 7:
        return case
    if isinstance(case, bool):
        raise TypeError("zarvo_ua: case must be 1..7 or a case name, not a bool")
    if isinstance(case, int):
        return case if -2**31 <= case < 2**31 else 0
    if isinstance(case, str):
        number = _CASE_NAMES.get(case.strip().lower())
        if number is None:
            raise DeclensionError(f"unknown case name {case!r}: use 1..7, "
                                  "nominative … vocative or називний … кличний")
        return number
    raise TypeError(f"zarvo_ua: case must be 1..7 or a case name, not {type(case).__name__}")


def _sex(sex):
    if sex is None:
        return _SEX_AUTO
    if isinstance(sex, str):
        value = _SEXES.get(sex.strip().lower())
        if value is not None:
            return value
    raise DeclensionError(f"unknown sex {sex!r}: use 'm', 'f' or None (found from the name)")


def _rules(rules):
    value = _RULES.get(rules) if isinstance(rules, str) else None
    if value is None:
        raise DeclensionError(f"unknown rule set {rules!r}: use 'norm' or 'legacy'")
    return value


def _fail(code, texts):
    reason = _reason(code)
    if code == _E_ENCODING:
        for text in texts:
            bad = _without_cp1251_form(text)
            if bad is not None:
                reason += f": {bad!r} (U+{ord(bad):04X}) in {text!r}"
                break
    elif code == _ECHO_SEX:
        reason += f" (pass sex='m' or 'f'): {' '.join(t for t in texts if t)!r}"
    elif code in (_ECHO_CASE, _NOT_CYRILLIC):
        reason += f": {' '.join(t for t in texts if t)!r}"
    raise DeclensionError(reason, code)


def _initial_capacity(texts):
    # Enough for nearly every result: Cyrillic letters take two bytes, and
    # endings add a few.
    return 64 + 3 * sum(map(len, texts))


_buffers = threading.local()


def _buffer(capacity):
    """A result buffer of this thread with at least capacity bytes."""
    buffer = getattr(_buffers, "buffer", None)
    if buffer is None or len(buffer) < capacity:
        buffer = ctypes.create_string_buffer(max(capacity, 1024))
        _buffers.buffer = buffer
        _buffers.length = ctypes.c_int32()
        _buffers.length_pointer = ctypes.byref(_buffers.length)
    return buffer


def _call(function, texts, *arguments):
    """Calls a zarvo_* function that places one text, growing the buffer as
    the library asks."""
    capacity = _initial_capacity(texts)
    while True:
        buffer = _buffer(capacity)
        length = _buffers.length
        length.value = len(buffer)
        code = function(*arguments, buffer, _buffers.length_pointer)
        if code == _OK:
            return ctypes.string_at(buffer, length.value).decode("utf-8")
        if code == _E_BUFFER and length.value >= len(buffer):
            capacity = length.value + 1
            continue
        _fail(code, texts)


def name(full_name, case, *, sex=None, rules="norm"):
    """Declines "Surname First-name Patronymic" given as one text.

    sex: 'm', 'f' or None to find it from the patronymic (norm: or else
    from the first name)."""
    return _call(_lib.zarvo_name, (full_name,), None, _encode(full_name, "full_name"),
                 _case(case), _sex(sex), _rules(rules))


def name_parts(surname, first_name, patronymic, case, *, sex=None, rules="norm"):
    """Declines a full name given as its parts ("" for a part that is not there)."""
    texts = (surname, first_name, patronymic)
    return _call(_lib.zarvo_name_parts, texts, None, _encode(surname, "surname"),
                 _encode(first_name, "first_name"), _encode(patronymic, "patronymic"),
                 _case(case), _sex(sex), _rules(rules))


def title(title, case, *, office=None, rules="norm"):
    """Declines a job title, followed by its department when office is given."""
    texts = (title, office or "")
    return _call(_lib.zarvo_title, texts, None, _encode(title, "title"),
                 None if office is None else _encode(office, "office"), _case(case),
                 _rules(rules))


def office(office, case, *, rules="norm"):
    """Declines a department name."""
    return _call(_lib.zarvo_office, (office,), None, _encode(office, "office"), _case(case),
                 _rules(rules))


def split(full_name):
    """(surname, first_name, patronymic) of a full name cut at its first two
    blanks; everything after the second belongs to the patronymic."""
    encoded = _encode(full_name, "full_name")
    capacity = len(encoded) + 1
    buffers = [ctypes.create_string_buffer(capacity) for _ in range(3)]
    lengths = [ctypes.c_int32(capacity) for _ in range(3)]
    code = _lib.zarvo_split(encoded, buffers[0], ctypes.byref(lengths[0]), buffers[1],
                            ctypes.byref(lengths[1]), buffers[2], ctypes.byref(lengths[2]))
    if code != _OK:
        _fail(code, (full_name,))
    return tuple(b.raw[:n.value].decode("utf-8") for b, n in zip(buffers, lengths))


def sex(text):
    """'m', 'f' or None: the sex of a patronymic or a full name (norm rules:
    from the first name when there is no patronymic)."""
    code = _lib.zarvo_sex(_encode(text, "text"), _RULES["norm"])
    if code == _SEX_MALE:
        return "m"
    if code == _SEX_FEMALE:
        return "f"
    if code == _SEX_AUTO:
        return None
    _fail(code, (text,))
