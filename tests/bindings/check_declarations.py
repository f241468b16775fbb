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
module, which cannot run here, gets.
  check_declarations.py zarvo_ua.h zarvo_ua.bas ZarvoUa.cs zarvo_ua.pas
Prints "N passed, M failed" (one check a function and binding).
"""
import re
import sys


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
    text = open(path, encoding="utf-8").read()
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


def vba_functions(path):
    text = open(path, encoding="ascii").read().replace(" _\r\n", " ").replace(" _\n", " ")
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
    text = open(path, encoding="utf-8").read()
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
    text = open(path, encoding="utf-8").read()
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


def main():
    header, bas, cs, pas = sys.argv[1:5]
    expected = header_functions(header)
    if len(expected) < 20:
        print("too few functions read from %s: %d" % (header, len(expected)))
        print("0 passed, 1 failed")
        return 1
    passed = failed = 0
    for binding, found in (("VBA", vba_functions(bas)), ("C#", cs_functions(cs)),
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
    print("%d passed, %d failed" % (passed, failed))
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
