#!/usr/bin/env python3
"""The cost of the Python package's wrapper over a bare ctypes call.

Declines the same full names through zarvo_ua.name and through the bare
ctypes call of zarvo_name that it wraps (the text encoded, the function
called with a buffer made once, the result decoded), and prints the time of
each per call and the wrapper's share over the bare call.

    python3 bench/python_wrapper.py [NAMES]   (default 2000 distinct names)

Uses the package of python/ and build/native/bin/libzarvo_ua.so unless
ZARVO_UA_LIBRARY names another library.
"""

import ctypes
import pathlib
import sys
import timeit

root = pathlib.Path(__file__).resolve().parent.parent
sys.path.insert(0, str(root / "python"))
import zarvo_ua  # noqa: E402

SURNAMES = ["Коваленко", "Шевченко", "Бондаренко", "Ткаченко", "Мельник", "Поліщук", "Савчук",
            "Гнатюк", "Іванов", "Грушевський", "Кравець", "Лисенко", "Марченко", "Руденко",
            "Петренко", "Мороз", "Олійник", "Бойко", "Коваль", "Левицький"]
MEN = [("Петро", "Петрович"), ("Іван", "Іванович"), ("Андрій", "Андрійович"),
       ("Олег", "Олегович"), ("Тарас", "Тарасович"), ("Михайло", "Михайлович"),
       ("Сергій", "Сергійович"), ("Федір", "Федорович"), ("Василь", "Васильович"),
       ("Юрій", "Юрійович")]
WOMEN = ["Ольга", "Марія", "Оксана", "Наталія", "Ірина", "Галина", "Тетяна", "Юлія"]


def full_names(count):
    names = []
    for surname in SURNAMES:
        for first, _ in MEN:
            for _, patronymic in MEN:
                names.append((f"{surname} {first} {patronymic}", "m"))
    return names[:count]


def main():
    count = int(sys.argv[1]) if len(sys.argv) > 1 else 2000
    names = full_names(count)
    lib = zarvo_ua._lib
    buffer = ctypes.create_string_buffer(1024)
    length = ctypes.c_int32()
    length_pointer = ctypes.byref(length)
    zarvo_name = lib.zarvo_name

    def bare():
        for i, (text, _) in enumerate(names):
            length.value = 1024
            zarvo_name(None, text.encode(), i % 7 + 1, 1, 1, buffer, length_pointer)
            buffer[:length.value].decode()

    def wrapped():
        for i, (text, sex) in enumerate(names):
            zarvo_ua.name(text, i % 7 + 1, sex=sex)

    for function in (bare, wrapped):  # the same results, and warm
        function()
    rounds = 7
    bare_time = min(timeit.repeat(bare, number=1, repeat=rounds)) / len(names)
    wrapped_time = min(timeit.repeat(wrapped, number=1, repeat=rounds)) / len(names)
    print(f"bare ctypes call  {bare_time * 1e9:8.0f} ns per name")
    print(f"zarvo_ua.name     {wrapped_time * 1e9:8.0f} ns per name")
    print(f"wrapper's cost    {(wrapped_time / bare_time - 1) * 100:+7.1f}%")


if __name__ == "__main__":
    main()
