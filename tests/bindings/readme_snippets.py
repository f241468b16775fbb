#!/usr/bin/env python3
"""The README's C, C# and Pascal examples, compiled and run as written
against the built library; every result a line's comment names
(// Шевченка ..., /* ... */) must be in the program's output.

    readme_snippets.py README.md INCLUDE_DIR BINDINGS_DIR LIBRARY_DIR

Fragments (no main program) are left out. A language whose compiler is
missing is skipped (exit 77 when all are)."""
import os
import re
import shutil
import subprocess
import sys
import tempfile

FENCE = re.compile(r"^```(\w+)\n(.*?)^```", re.M | re.S)
COMMENT = re.compile(r"(?://|/\*)\s*(.+?)\s*(?:\*/)?$")


def snippets(readme):
    with open(readme, encoding="utf-8") as f:
        text = f.read()
    # Whole programs only; the other blocks are fragments of one.
    whole = {"c": "int main", "csharp": "static void Main", "pascal": "program "}
    return [(lang, body) for lang, body in FENCE.findall(text)
            if lang in whole and whole[lang] in body]


def expected_results(body):
    """The Cyrillic results the comments at the ends of code lines name."""
    found = []
    for line in body.splitlines():
        code, _, _ = line.partition("//") if "//" in line else line.partition("/*")
        if not code.strip():
            continue  # a comment line, not a result
        match = COMMENT.search(line)
        if match and re.search("[А-Яа-яІіЇїЄєҐґ]", match.group(1)):
            found.append(match.group(1))
    return found


def run(command, cwd, env=None):
    result = subprocess.run(command, cwd=cwd, env=env, capture_output=True, text=True)
    if result.returncode != 0:
        raise RuntimeError(f"{' '.join(command)} failed ({result.returncode}):\n"
                           f"{result.stdout}{result.stderr}")
    return result.stdout


def build_and_run(lang, body, include, bindings, libdir, work):
    env = dict(os.environ, LD_LIBRARY_PATH=libdir)
    if lang == "c":
        if not shutil.which("cc"):
            return None
        with open(os.path.join(work, "app.c"), "w", encoding="utf-8") as f:
            f.write(body)
        run(["cc", "app.c", f"-I{include}", f"-L{libdir}", "-lzarvo_ua", "-o", "app"], work)
    elif lang == "csharp":
        if not (shutil.which("mcs") and shutil.which("mono")):
            return None
        with open(os.path.join(work, "app.cs"), "w", encoding="utf-8") as f:
            f.write(body)
        run(["mcs", "-nologo", "app.cs", os.path.join(bindings, "ZarvoUa.cs"), "-out:app.exe"], work)
        return run(["mono", "app.exe"], work, env)
    else:
        if not shutil.which("fpc"):
            return None
        with open(os.path.join(work, "hello.pas"), "w", encoding="utf-8") as f:
            f.write(body)
        # As the README says, with the bindings folder read-only: -FU. puts the unit here.
        run(["fpc", "-v0", f"-Fu{bindings}", "-FU.", f"-Fl{libdir}", "hello.pas"], work)
        return run(["./hello"], work, env)
    return run(["./app"], work, env)


def main():
    readme, include, bindings, libdir = (os.path.abspath(a) for a in sys.argv[1:5])
    passed = failed = skipped = 0
    for index, (lang, body) in enumerate(snippets(readme)):
        with tempfile.TemporaryDirectory() as work:
            # The bindings as an installed, read-only folder.
            ro = os.path.join(work, "bindings")
            shutil.copytree(bindings, ro)
            for root, _, files in os.walk(ro):
                for name in files:
                    os.chmod(os.path.join(root, name), 0o444)
            try:
                output = build_and_run(lang, body, include, ro, libdir, work)
            except RuntimeError as error:
                print(f"FAIL: README {lang} example {index + 1}: {error}")
                failed += 1
                continue
            if output is None:
                print(f"skipped: README {lang} example {index + 1} (no compiler)")
                skipped += 1
                continue
            missing = [text for text in expected_results(body) if text not in output]
            if missing:
                print(f"FAIL: README {lang} example {index + 1}: no {missing} in its output:\n{output}")
                failed += 1
            else:
                passed += 1
    print(f"{passed} passed, {failed} failed, {skipped} skipped")
    if failed:
        return 1
    return 77 if passed == 0 else 0  # ctest: skipped


if __name__ == "__main__":
    sys.exit(main())
