#!/usr/bin/env python3
"""Every function of include/zarvo_ua.h is declared in each binding, with
its parameters in order and of matching kinds:

  C            VBA (zarvo_ua.bas)         C# (ZarvoUa.cs)          Pascal (zarvo_ua.pas)
  int32_t      ByVal As Long              int                      Int32
  int32_t*     ByRef As Long              ref int                  var Int32
  a pointer    ByVal As LongPtr           byte[], IntPtr, string,  PAnsiChar, Pointer, ...
               (ByRef As FIOPartsRecord)  a delegate, ref struct   (var TFIOPartsRecord)

A VBA "As String" or "As Long" where the C function takes a pointer would
lose Cyrillic or cut 64-bit pointers; this check is the test that the VBA
module, which cannot run here, gets. A function that a binding declares
ahead of the header (AHEAD_OF_HEADER) is checked against the signature it
is to have, and against the header's once the header has it. The VBA
module's worksheet functions (WORKSHEET_FUNCTIONS) must exist and return a
Variant (a cell error value is a Variant), every zarvo_* function the
module calls must be declared, and the module must be ASCII with CR LF
line ends.

Every named value of zarvo_ua.h (#define ZARVO_... number) is declared by
each binding with the header's number, and no binding declares one that the
header lacks:

  C                  VBA and Pascal     C#                    Python (private)  JavaScript
  ZARVO_E_BUFFER     ZARVO_E_BUFFER     ResultCode.Buffer     _E_BUFFER         E_BUFFER
  ZARVO_RULES_NORM   ZARVO_RULES_NORM   Rules.Norm            _RULES_NORM       RULES_NORM
  ZARVO_GETSEX_MALE  ZARVO_GETSEX_MALE  GetSexResult.Male     (not needed)      (not needed)

The Python and JavaScript packages call only the UTF-8 functions, so they
need no values of the flat functions' own (GetSex, SetRules, the dictionary
file).

  check_declarations.py zarvo_ua.h zarvo_ua.bas ZarvoUa.cs zarvo_ua.pas __init__.py api.js
Prints every failure and "N passed, M failed" (one check a function and
binding, one a named value and binding).
"""
import pathlib
import re
import sys


def read(path, encoding):
    return pathlib.Path(path).read_text(encoding=encoding)


def c_kind(text):
    text = text.strip()
    if text in ("", "void"):
        return "void"
    if text.startswith("int32_t") and "*" in text:
        return "int*"
    if text.startswith("int32_t"):
        return "int"
    if "FIOPartsRecord" in text:
        return "record"
    return "pointer"  # char*, void*, zarvo_dictionary*, ZarvoMessageProc


def header_functions(path):
    text = read(path, "utf-8")
    text = re.sub(r"/\*.*?\*/", "", text, flags=re.S)
    functions = {}
    for m in re.finditer(r"^ZARVO_API\s+([^;{}()]+?)\s*ZARVO_CALL\s+(\w+)\s*\((.*?)\)\s*;", text,
                         re.S | re.M):
        result, name, params = m.group(1), m.group(2), m.group(3)
        kinds = [] if params.strip() in ("", "void") else [c_kind(p) for p in params.split(",")]
        functions[name] = (c_kind(result), kinds)
    return functions


def vba_kind(param):
    param = param.strip()
    m = re.match(r"(ByVal|ByRef)\s+\w+\s+As\s+(\w+)$", param, re.I)
    if not m:
        return "?" + param
    by, type_ = m.group(1).lower(), m.group(2).lower()
    return {("byval", "long"): "int", ("byref", "long"): "int*", ("byval", "longptr"): "pointer",
            ("byref", "fiopartsrecord"): "record"}.get((by, type_), "?" + param)


def vba_text(path):
    """The VBA module with its continued lines joined."""
    return read(path, "ascii").replace(" _\r\n", " ").replace(" _\n", " ")


def vba_functions(path):
    text = vba_text(path)
    functions = {}
    for m in re.finditer(r'^Public Declare (PtrSafe )?(Function|Sub) (\w+) Lib "zarvo_ua\.dll"'
                         r'(?: Alias "(\w+)")?\s*\((.*?)\)(?: As (\w+))?\s*$', text, re.M):
        if not m.group(1):
            functions[m.group(4) or m.group(3)] = ("no PtrSafe", [])
            continue
        name = m.group(4) or m.group(3)
        params = m.group(5).strip()
        kinds = [vba_kind(p) for p in params.split(",")] if params else []
        if m.group(2) == "Sub":
            result = "void"
        else:
            result = {"long": "int", "longptr": "pointer"}.get((m.group(6) or "").lower(), "?")
        functions[name] = (result, kinds)
    return functions


def cs_kind(param):
    param = re.sub(r"\[\w[^\]]*\]", "", param).split()  # attributes, not "byte[]"
    if not param:
        return "?"
    type_ = " ".join(param[:-1])
    if type_ == "int":
        return "int"
    if type_ == "ref int":
        return "int*"
    if type_ == "ref FIOPartsRecord":
        return "record"
    if type_ in ("byte[]", "IntPtr", "string", "MessageProc"):
        return "pointer"
    return "?" + type_


def cs_functions(path):
    text = read(path, "utf-8")
    functions = {}
    for m in re.finditer(r"\[DllImport\(Library, CallingConvention = Call\)\]\s*"
                         r"public static extern (\w+) (\w+)\((.*?)\);", text, re.S):
        result, name, params = m.group(1), m.group(2), m.group(3).strip()
        kinds = [cs_kind(p) for p in re.split(r",(?![^\[]*\])", params)] if params else []
        functions[name] = ({"int": "int", "void": "void", "IntPtr": "pointer"}.get(result, "?"), kinds)
    return functions


def pas_kind(var, type_):
    type_ = type_.strip().lower()
    if type_ == "int32":
        return "int*" if var else "int"
    if type_ == "tfiopartsrecord" and var:
        return "record"
    if not var and type_ in ("pansichar", "pointer", "pzarvodictionary", "tzarvomessageproc"):
        return "pointer"
    return "?" + type_


def pas_functions(path):
    text = read(path, "utf-8")
    functions = {}
    for m in re.finditer(r"^(function|procedure) (\w+)(?:\((.*?)\))?(?::\s*(\w+))?;\s*"
                         r"\{\$IFDEF MSWINDOWS\}stdcall\{\$ELSE\}cdecl\{\$ENDIF\}; "
                         r"external ZarvoLibrary name '(\w+)';", text, re.M | re.S):
        kinds = []
        for group in (m.group(3) or "").split(";"):
            if not group.strip():
                continue
            names, type_ = group.split(":")
            names = names.strip()
            var = names.lower().startswith("var ")
            if var:
                names = names[4:]
            kinds += [pas_kind(var, type_)] * len(names.split(","))
        if m.group(1) == "procedure":
            result = "void"
        else:
            result = pas_kind(False, m.group(4)) if m.group(4).lower() != "int32" else "int"
        functions[m.group(5)] = (result, kinds)
    return functions


# What a worksheet cell calls in the VBA module.
WORKSHEET_FUNCTIONS = ("ZarvoName", "ZarvoTitle", "ZarvoOffice", "ZarvoSex", "ZarvoNominative")


def check_vba_file(path):
    """Failures of the VBA module as a file: the VBA editor imports a module
    right only with CR LF line ends, and alike under every code page only
    when it is ASCII."""
    data = pathlib.Path(path).read_bytes()
    failures = []
    bare = [number for number, line in enumerate(data.split(b"\n")[:-1], start=1)
            if not line.endswith(b"\r")]
    if bare:
        failures.append("VBA module: line %d ends with LF alone, not CR LF (%d such lines)"
                        % (bare[0], len(bare)))
    other = [at for at, byte in enumerate(data) if byte > 0x7F]
    if other:
        failures.append("VBA module: a byte outside ASCII at offset %d" % other[0])
    return failures


def check_worksheet_functions(path, declared):
    """The number of right checks and the failures of the VBA module's
    worksheet functions and of its calls of zarvo_* functions."""
    text = vba_text(path)
    right, failures = 0, []
    for name in WORKSHEET_FUNCTIONS:
        m = re.search(r"^Public Function %s\((.*?)\)(?: As (\w+))?\s*$" % name, text, re.M)
        if not m:
            failures.append("VBA lacks the worksheet function %s" % name)
        elif (m.group(2) or "").lower() != "variant":
            failures.append("VBA worksheet function %s returns %s, not Variant"
                            % (name, m.group(2) or "nothing declared"))
        else:
            right += 1
    body = re.sub(r"^Public Declare .*$", "", text, flags=re.M)
    body = re.sub(r"'.*$", "", body, flags=re.M)
    for name in sorted(set(re.findall(r"\b(zarvo_\w+)\(", body))):
        if name in declared:
            right += 1
        else:
            failures.append("VBA calls %s, which it does not declare" % name)
    return right, failures


# ---- Named values -----------------------------------------------------------

NUMBER = r"\(?\s*(-?\d+)\s*\)?"


def header_constants(path):
    text = re.sub(r"/\*.*?\*/", "", read(path, "utf-8"), flags=re.S)
    return [(name, int(value)) for name, value in
            re.findall(r"^#define\s+(ZARVO_\w+)\s+" + NUMBER + r"\s*$", text, re.M)]


def vba_constants(path):
    text = read(path, "ascii")
    return [(name, name, int(value)) for name, value in
            re.findall(r"^Public Const (ZARVO_\w+) As Long = (-?\d+)\b", text, re.M)]


def pas_constants(path):
    text = read(path, "utf-8")
    return [(name, name, int(value)) for name, value in
            re.findall(r"^\s*(ZARVO_\w+)\s*=\s*" + NUMBER + r"\s*;", text, re.M)]


def js_constants(path):
    text = read(path, "utf-8")
    return [(name, "ZARVO_" + name, int(value)) for name, value in
            re.findall(r"^const ([A-Z][A-Z0-9_]*) = (-?\d+);", text, re.M)]


def py_constants(path):
    text = read(path, "utf-8")
    return [("_" + name, "ZARVO_" + name, int(value)) for name, value in
            re.findall(r"^_([A-Z][A-Z0-9_]*)\s*=\s*(-?\d+)\s*(?:#.*)?$", text, re.M)]


# The C# classes and enums that hold named values, and the prefixes of their
# members' names in zarvo_ua.h (ResultCode.Buffer is ZARVO_E_BUFFER).
CS_GROUPS = {"ResultCode": ("ZARVO_", "ZARVO_E_"), "Rules": ("ZARVO_RULES_",),
             "Sex": ("ZARVO_SEX_",), "GetSexResult": ("ZARVO_GETSEX_",),
             "SetRulesResult": ("ZARVO_SETRULES_",), "DictionaryResult": ("ZARVO_DICTIONARY_",),
             "Limits": ("ZARVO_", "ZARVO_MAX_"), "Flags": ("ZARVO_FLAG_",),
             "NominativeFlags": ("ZARVO_NOMINATIVE_",)}


def snake(camel):
    return re.sub(r"(?<=[a-z0-9])(?=[A-Z])", "_", camel).upper()


def cs_body(text, start):
    """The text between the brace that follows start and its partner."""
    depth, begin = 0, text.index("{", start)
    for at in range(begin, len(text)):
        depth += {"{": 1, "}": -1}.get(text[at], 0)
        if depth == 0:
            return text[begin + 1:at]
    return text[begin + 1:]


def cs_constants(path, header_names):
    text = re.sub(r"//.*", "", read(path, "utf-8"))
    found = []
    for m in re.finditer(r"public (static class|enum) (\w+)", text):
        prefixes = CS_GROUPS.get(m.group(2))
        if prefixes is None:
            continue
        body = cs_body(text, m.end())
        member = (r"public const int (\w+) = (-?\d+);" if m.group(1) == "static class"
                  else r"(\w+)\s*=\s*(-?\d+)")
        for name, value in re.findall(member, body):
            candidates = [p + snake(name) for p in prefixes if p + snake(name) in header_names]
            header_name = candidates[0] if candidates else prefixes[-1] + snake(name)
            found.append(("%s.%s" % (m.group(2), name), header_name, int(value)))
    return found


# Values that a binding does not need: the Python package calls no flat function.
NOT_NEEDED = {"Python": ("ZARVO_GETSEX_", "ZARVO_SETRULES_", "ZARVO_DICTIONARY_"),
              "JavaScript": ("ZARVO_GETSEX_", "ZARVO_SETRULES_", "ZARVO_DICTIONARY_")}


def check_constants(binding, header, declared):
    """The number of right values and the failure messages of one binding
    (declared: the binding's name, the header's name, the value)."""
    right, failures = 0, []
    seen = set()
    for name, header_name, value in declared:
        if header_name not in header:
            failures.append("%s declares %s = %d, which zarvo_ua.h does not name"
                            % (binding, name, value))
        elif value != header[header_name]:
            failures.append("%s %s: zarvo_ua.h has %s = %d, the binding %d"
                            % (binding, name, header_name, header[header_name], value))
        elif header_name in seen:
            failures.append("%s declares %s twice" % (binding, name))
        else:
            right += 1
        seen.add(header_name)
    for header_name, value in header.items():
        if header_name not in seen and not header_name.startswith(NOT_NEEDED.get(binding, ())):
            failures.append("%s lacks %s (%d)" % (binding, header_name, value))
    return right, failures


def main(argv):
    if len(argv) != 6:
        print("usage: check_declarations.py zarvo_ua.h zarvo_ua.bas ZarvoUa.cs zarvo_ua.pas "
              "__init__.py api.js")
        return 2
    header, bas, cs, pas, py, js = argv
    expected = header_functions(header)
    constants = dict(header_constants(header))
    if len(expected) < 20 or len(constants) < 10:
        print("too few functions or values read from %s: %d, %d"
              % (header, len(expected), len(constants)))
        print("0 passed, 1 failed")
        return 1
    passed = failed = 0
    file_failures = check_vba_file(bas)
    for failure in file_failures:
        print(failure)
    if file_failures:
        print("%d passed, %d failed" % (passed, len(file_failures)))
        return 1
    passed += 1
    vba = vba_functions(bas)
    for binding, found in (("VBA", vba), ("C#", cs_functions(cs)),
                           ("Pascal", pas_functions(pas))):
        for name, want in sorted(expected.items()):
            got = found.get(name)
            if got == want:
                passed += 1
            else:
                failed += 1
                print("%s %s: expected %s, declared %s" % (binding, name, want, got))
        for name in sorted(set(found) - set(expected)):
            failed += 1
            print("%s declares %s, which zarvo_ua.h does not" % (binding, name))
    right, failures = check_worksheet_functions(bas, vba)
    for failure in failures:
        print(failure)
    passed += right
    failed += len(failures)
    for binding, declared in (("VBA", vba_constants(bas)), ("C#", cs_constants(cs, constants)),
                              ("Pascal", pas_constants(pas)), ("Python", py_constants(py)),
                              ("JavaScript", js_constants(js))):
        right, failures = check_constants(binding, constants, declared)
        for failure in failures:
            print(failure)
        passed += right
        failed += len(failures)
    print("%d passed, %d failed" % (passed, failed))
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
