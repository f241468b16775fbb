#!/usr/bin/env python3
"""check_declarations.py finds a planted fault: copies of the header and the
bindings, each with one value changed, dropped or added, must fail with a
message that names the binding, the value and both numbers.
  check_declarations_test.py zarvo_ua.h zarvo_ua.bas ZarvoUa.cs zarvo_ua.pas __init__.py api.js
"""
import contextlib
import io
import pathlib
import sys
import tempfile
import unittest

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))
import check_declarations  # noqa: E402

SOURCES = sys.argv[1:7]
HEADER, VBA, CS, PASCAL, PYTHON, JS = range(6)

# (what, file, text, planted text, lines the output must hold)
PLANTED = [
    ("a wrong VBA value", VBA, "ZARVO_E_BUFFER As Long = -3", "ZARVO_E_BUFFER As Long = -4",
     ["VBA ZARVO_E_BUFFER: zarvo_ua.h has ZARVO_E_BUFFER = -3, the binding -4"]),
    ("a wrong C# value", CS, "public const int Male = 1;", "public const int Male = 2;",
     ["C# GetSexResult.Male: zarvo_ua.h has ZARVO_GETSEX_MALE = 1, the binding 2"]),
    ("a wrong C# enum value", CS, "Legacy = 0, Norm = 1", "Legacy = 0, Norm = 2",
     ["C# Rules.Norm: zarvo_ua.h has ZARVO_RULES_NORM = 1, the binding 2"]),
    ("a wrong Pascal value", PASCAL, "ZARVO_SETRULES_REFUSED = -1;", "ZARVO_SETRULES_REFUSED = 1;",
     ["Pascal ZARVO_SETRULES_REFUSED: zarvo_ua.h has ZARVO_SETRULES_REFUSED = -1, the binding 1"]),
    ("a wrong Python value", PYTHON, "_E_ENCODING = -7", "_E_ENCODING = -6",
     ["Python _E_ENCODING: zarvo_ua.h has ZARVO_E_ENCODING = -7, the binding -6"]),
    ("a header value changed", HEADER, "#define ZARVO_E_FAILED (-6)", "#define ZARVO_E_FAILED (-9)",
     ["VBA ZARVO_E_FAILED: zarvo_ua.h has ZARVO_E_FAILED = -9, the binding -6",
      "C# ResultCode.Failed: zarvo_ua.h has ZARVO_E_FAILED = -9, the binding -6",
      "Pascal ZARVO_E_FAILED: zarvo_ua.h has ZARVO_E_FAILED = -9, the binding -6",
      "Python _E_FAILED: zarvo_ua.h has ZARVO_E_FAILED = -9, the binding -6",
      "JavaScript E_FAILED: zarvo_ua.h has ZARVO_E_FAILED = -9, the binding -6"]),
    ("a value missing in VBA", VBA, "Public Const ZARVO_DICTIONARY_NOT_LOADED", "' ",
     ["VBA lacks ZARVO_DICTIONARY_NOT_LOADED (0)"]),
    ("a value missing in Python", PYTHON, "_SEX_FEMALE = 2\n", "",
     ["Python lacks ZARVO_SEX_FEMALE (2)"]),
    ("a wrong JavaScript value", JS, "const E_TOO_LONG = -10;", "const E_TOO_LONG = -11;",
     ["JavaScript E_TOO_LONG: zarvo_ua.h has ZARVO_E_TOO_LONG = -10, the binding -11"]),
    ("a value missing in JavaScript", JS, "const SEX_FEMALE = 2;\n", "",
     ["JavaScript lacks ZARVO_SEX_FEMALE (2)"]),
    ("a value the header lacks", PASCAL, "  ZARVO_RULES_NORM = 1;",
     "  ZARVO_RULES_NORM = 1;\n  ZARVO_RULES_2019 = 1;",
     ["Pascal declares ZARVO_RULES_2019 = 1, which zarvo_ua.h does not name"]),
    ("a worksheet function that returns a String", VBA,
     "Public Function ZarvoTitle(ByVal Title As String, ByVal CaseNumber As Long, _\r\n"
     "                           Optional ByVal Office As String = \"\", _\r\n"
     "                           Optional ByVal Rules As Long = ZARVO_RULES_NORM) As Variant",
     "Public Function ZarvoTitle(ByVal Title As String, ByVal CaseNumber As Long) As String",
     ["VBA worksheet function ZarvoTitle returns String, not Variant"]),
    ("a worksheet function missing", VBA, "Public Function ZarvoSex(", "Public Function ZarvoGender(",
     ["VBA lacks the worksheet function ZarvoSex"]),
    ("a call of an undeclared function", VBA, "code = zarvo_sex(VarPtr(t(0)), Rules)",
     "code = zarvo_gender(VarPtr(t(0)), Rules)",
     ["VBA calls zarvo_gender, which it does not declare"]),
    ("a VBA declaration with a wrong kind", VBA,
     "ByVal text As LongPtr, ByVal from_case As Long", "ByVal text As LongPtr, ByRef from_case As Long",
     ["VBA zarvo_nominative: expected ('int', ['pointer', 'pointer', 'int', 'int', 'int', 'int', "
      "'pointer', 'int*']), declared ('int', ['pointer', 'pointer', 'int*', 'int', 'int', 'int', "
      "'pointer', 'int*'])"]),
    ("a header signature that no binding declares", HEADER,
     "const char* text, int32_t from_case, int32_t sex,\n                                              int32_t rules, int32_t flags,",
     "const char* text, int32_t from_case, int32_t sex,\n                                              int32_t rules,",
     ["VBA zarvo_nominative: expected ('int', ['pointer', 'pointer', 'int', 'int', 'int', 'pointer', "
      "'int*']), declared ('int', ['pointer', 'pointer', 'int', 'int', 'int', 'int', 'pointer', "
      "'int*'])",
      "C# zarvo_nominative: expected ('int', ['pointer', 'pointer', 'int', 'int', 'int', 'pointer', "
      "'int*']), declared ('int', ['pointer', 'pointer', 'int', 'int', 'int', 'int', 'pointer', "
      "'int*'])",
      "Pascal zarvo_nominative: expected ('int', ['pointer', 'pointer', 'int', 'int', 'int', "
      "'pointer', 'int*']), declared ('int', ['pointer', 'pointer', 'int', 'int', 'int', 'int', "
      "'pointer', 'int*'])"]),
    ("a VBA module with a line that ends with LF", VBA, 'Attribute VB_Name = "zarvo_ua"\r\n',
     'Attribute VB_Name = "zarvo_ua"\n',
     ["VBA module: line 1 ends with LF alone, not CR LF (1 such lines)"]),
    ("a VBA module with a letter outside ASCII", VBA, "Attribute VB_Name", "Атрибут VB_Name",
     ["VBA module: a byte outside ASCII at offset 0"]),
    ("a new header value no binding has", HEADER, "#define ZARVO_RULES_NORM 1",
     "#define ZARVO_RULES_NORM 1\n#define ZARVO_RULES_NEXT 2",
     ["VBA lacks ZARVO_RULES_NEXT (2)", "C# lacks ZARVO_RULES_NEXT (2)",
      "Pascal lacks ZARVO_RULES_NEXT (2)", "Python lacks ZARVO_RULES_NEXT (2)",
      "JavaScript lacks ZARVO_RULES_NEXT (2)"]),
    # Each binding declares every function, zarvo_nominative too (both DLLs
    # export it at ordinal 35).
    ("a function missing in C#", CS, "public static extern int zarvo_nominative(",
     "public static extern int zarvo_nominative_gone(",
     ["C# zarvo_nominative: expected ('int', ['pointer', 'pointer', 'int', 'int', 'int', 'int', "
      "'pointer', 'int*']), declared None",
      "C# declares zarvo_nominative_gone, which zarvo_ua.h does not"]),
    ("a function missing in VBA", VBA, "Public Declare PtrSafe Function zarvo_nominative ",
     "Public Declare PtrSafe Function zarvo_nominative_gone ",
     ["VBA zarvo_nominative: expected ('int', ['pointer', 'pointer', 'int', 'int', 'int', 'int', "
      "'pointer', 'int*']), declared None",
      "VBA declares zarvo_nominative_gone, which zarvo_ua.h does not",
      "VBA calls zarvo_nominative, which it does not declare"]),
]


def run_check(folder, texts):
    paths = []
    for source, text in zip(SOURCES, texts):
        path = pathlib.Path(folder) / pathlib.Path(source).name
        path.write_bytes(text)
        paths.append(str(path))
    out = io.StringIO()
    with contextlib.redirect_stdout(out):
        code = check_declarations.main(paths)
    return code, out.getvalue()


class PlantedFaults(unittest.TestCase):
    def setUp(self):
        self.texts = [pathlib.Path(s).read_bytes() for s in SOURCES]
        self.folder = tempfile.TemporaryDirectory()
        self.addCleanup(self.folder.cleanup)

    def test_the_sources_as_they_are_pass(self):
        code, out = run_check(self.folder.name, self.texts)
        self.assertEqual(code, 0, out)
        self.assertRegex(out, r"^\d+ passed, 0 failed\n$")

    def test_each_planted_fault_fails_with_its_message(self):
        for what, index, text, planted, messages in PLANTED:
            with self.subTest(what):
                texts = list(self.texts)
                self.assertIn(text.encode(), texts[index])
                texts[index] = texts[index].replace(text.encode(), planted.encode(), 1)
                code, out = run_check(self.folder.name, texts)
                self.assertEqual(code, 1, out)
                lines = out.splitlines()
                for message in messages:
                    self.assertIn(message, lines)
                self.assertEqual(lines[-1].split(", ")[1], "%d failed" % len(messages), out)


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1] + sys.argv[7:])
