' VBScript client of zarvo_ua.Declension, late-bound through IDispatch,
' with SeparateFIO's in-out strings as script variables.
' Usage: cscript //nologo declension_test.vbs TEMPFOLDER
' TEMPFOLDER is an existing empty folder for the dictionary files. Prints
' one ASCII line per check and "PASSED n checks" at the end; exits with 1
' on any failure.
Option Explicit
On Error Resume Next

Dim checks, failures
checks = 0
failures = 0

' Wine's VBScript lacks ChrW and AscW, so texts cross between "\u041a"
' escapes and characters through a scratch file: the UTF-16LE bytes of the
' text, written as an ANSI file (every byte below 128, the same in any code
' page) and read back as a Unicode file, and the other way round.
Dim fso, scratch
Set fso = CreateObject("Scripting.FileSystemObject")

Function U(text)
  Dim i, code, bytes, stream
  bytes = ""
  i = 1
  Do While i <= Len(text)
    If Mid(text, i, 2) = "\u" Then
      code = CLng("&H" & Mid(text, i + 2, 4))
      i = i + 6
    Else
      code = Asc(Mid(text, i, 1))
      i = i + 1
    End If
    If (code And &HFF) >= 128 Or code \ 256 >= 128 Then
      Err.Raise 5, "U", "cannot write code " & Hex(code)
    End If
    bytes = bytes & Chr(code And &HFF) & Chr(code \ 256)
  Loop
  Set stream = fso.CreateTextFile(scratch, True, False)
  stream.Write bytes
  stream.Close
  If Len(bytes) = 0 Then
    U = ""
  Else
    Set stream = fso.OpenTextFile(scratch, 1, False, -1)
    U = stream.ReadAll
    stream.Close
  End If
End Function

' A text with its non-ASCII characters as escapes, for the verdict lines.
Function Show(value)
  Dim i, code, bytes, stream, out
  If VarType(value) <> vbString Then
    Show = CStr(value) & " (" & TypeName(value) & ")"
    Exit Function
  End If
  Set stream = fso.CreateTextFile(scratch, True, True)
  stream.Write value
  stream.Close
  Set stream = fso.OpenTextFile(scratch, 1, False, 0)
  bytes = ""
  If Not stream.AtEndOfStream Then bytes = stream.ReadAll
  stream.Close
  out = ""
  For i = 3 To Len(bytes) - 1 Step 2  ' after the byte-order mark
    code = Asc(Mid(bytes, i, 1)) + 256 * Asc(Mid(bytes, i + 1, 1))
    If code >= 32 And code < 128 Then
      out = out & Chr(code)
    Else
      out = out & "\u" & Right("000" & LCase(Hex(code)), 4)
    End If
  Next
  Show = """" & out & """"
End Function

Sub Check(name, got, want)
  checks = checks + 1
  If Err.Number <> 0 Then
    failures = failures + 1
    WScript.Echo "FAIL - " & name & ": error " & Hex(Err.Number) & " " & Show(Err.Description)
    Err.Clear
  ElseIf VarType(got) = VarType(want) And got = want Then
    WScript.Echo "ok - " & name
  Else
    failures = failures + 1
    WScript.Echo "FAIL - " & name & ": got " & Show(got) & ", want " & Show(want)
  End If
End Sub

If WScript.Arguments.Count <> 1 Then
  WScript.Echo "FAIL - usage: declension_test.vbs TEMPFOLDER"
  WScript.Quit 2
End If
' The host and the architecture it runs in (x86 or AMD64), for the caller
' to see that the script host of the right bitness ran the checks.
WScript.Echo "host: " & WScript.FullName & " " & _
  CreateObject("WScript.Shell").Environment("PROCESS")("PROCESSOR_ARCHITECTURE")

Dim folder
folder = WScript.Arguments(0)
scratch = folder & "\text.tmp"

Dim LAST, FIRST, MIDDLE, MALE, FEMALE, FULL, DATIVE, GENITIVE, OFFICE, DIRECTOR
LAST = U("\u041a\u043e\u0432\u0430\u043b\u0435\u043d\u043a\u043e")
FIRST = U("\u041f\u0435\u0442\u0440\u043e")
MIDDLE = U("\u0406\u0432\u0430\u043d\u043e\u0432\u0438\u0447")
MALE = U("\u043c")
FEMALE = U("\u0436")
FULL = LAST & " " & FIRST & " " & MIDDLE
DATIVE = U("\u041a\u043e\u0432\u0430\u043b\u0435\u043d\u043a\u0443 \u041f\u0435\u0442\u0440\u0443 \u0406\u0432\u0430\u043d\u043e\u0432\u0438\u0447\u0443")
GENITIVE = U("\u041a\u043e\u0432\u0430\u043b\u0435\u043d\u043a\u0430 \u041f\u0435\u0442\u0440\u0430 \u0406\u0432\u0430\u043d\u043e\u0432\u0438\u0447\u0430")
OFFICE = U("\u0412\u0456\u0434\u0434\u0456\u043b \u043a\u0430\u0434\u0440\u0456\u0432")
DIRECTOR = U("\u0414\u0438\u0440\u0435\u043a\u0442\u043e\u0440")

Dim o
Set o = CreateObject("zarvo_ua.Declension")
' The object's type is its default interface, which extends IDeclension.
Check "CreateObject", TypeName(o), "IDeclension2"

Check "GetFIOZarvo case 3", o.GetFIOZarvo(LAST, FIRST, MIDDLE, MALE, 3), DATIVE
Check "GetFIOZarvo 258 acts as 2", o.GetFIOZarvo(LAST, FIRST, MIDDLE, MALE, 258), GENITIVE
Check "GetFIOZarvo wrong sex declines as male", o.GetFIOZarvo(LAST, FIRST, MIDDLE, FEMALE, 2), GENITIVE
Check "GetFIOZarvo case 0 gives a text", VarType(o.GetFIOZarvo(LAST, FIRST, MIDDLE, MALE, 0)), vbString
Check "GetFIOZarvo case 8 gives a text", VarType(o.GetFIOZarvo(LAST, FIRST, MIDDLE, MALE, 8)), vbString
Check "GetFIOZarvo case as text", o.GetFIOZarvo(LAST, FIRST, MIDDLE, MALE, "3"), DATIVE
Check "GetFIOZarvoFS", o.GetFIOZarvoFS(FULL, MALE, 3), DATIVE
Check "GetIFZarvo surname first", o.GetIFZarvo(FIRST, LAST, MALE, 2), U("\u041a\u043e\u0432\u0430\u043b\u0435\u043d\u043a\u0430 \u041f\u0435\u0442\u0440\u0430")
Check "GetIFZarvoFS surname, first name, patronymic", o.GetIFZarvoFS(FIRST & " " & LAST & " " & MIDDLE, MALE, 2), GENITIVE
Check "GetAppointmentZarvo", o.GetAppointmentZarvo(DIRECTOR, 3), U("\u0434\u0438\u0440\u0435\u043a\u0442\u043e\u0440\u0443")
Check "GetOfficeZarvo", o.GetOfficeZarvo(OFFICE, 1), U("\u0432\u0456\u0434\u0434\u0456\u043b \u043a\u0430\u0434\u0440\u0456\u0432")
Check "GetFullAppointmentZarvo", o.GetFullAppointmentZarvo(DIRECTOR, OFFICE, 1), U("\u0434\u0438\u0440\u0435\u043a\u0442\u043e\u0440 \u0432\u0456\u0434\u0434\u0456\u043b\u0443 \u043a\u0430\u0434\u0440\u0456\u0432")
Check "GetSex male", o.GetSex(MIDDLE), CLng(1)
Check "GetSex female", o.GetSex(U("\u041f\u0435\u0442\u0440\u0456\u0432\u043d\u0430")), CLng(0)
Check "GetSex not found", o.GetSex(FIRST), CLng(-1)

' The variables receive the parts whatever they held before.
Dim a, b, c
a = 5
b = "old"
o.SeparateFIO FULL, a, b, c
Check "SeparateFIO surname", a, LAST
Check "SeparateFIO first name", b, FIRST
Check "SeparateFIO patronymic", c, MIDDLE
o.SeparateFIO LAST, a, b, c
Check "SeparateFIO one word: surname", a, LAST
Check "SeparateFIO one word: first name", b, ""
Check "SeparateFIO one word: patronymic", c, ""
Dim s
s = FULL
o.SeparateFIO s, s, b, c
Check "SeparateFIO into its own text", s & "|" & b & "|" & c, LAST & "|" & FIRST & "|" & MIDDLE

'' The rule set: 0 legacy (the default), 1 the 2019 orthography, shared by
' every object of the process.
Check "Rules is legacy by default", o.Rules, CLng(0)
o.Rules = 1
Check "Rules put", o.Rules, CLng(1)
' Norm tells a man's sex from his first name when there is no patronymic.
Check "norm declines by the first name's sex", o.GetFIOZarvoFS(U("\u0413\u0440\u0438\u0449\u0435\u043d\u043a\u043e \u041e\u043b\u0435\u0433"), "", 2), U("\u0413\u0440\u0438\u0449\u0435\u043d\u043a\u0430 \u041e\u043b\u0435\u0433\u0430")
Check "Rules shared by objects", CreateObject("zarvo_ua.Declension").Rules, CLng(1)
o.Rules = 2
checks = checks + 1
If Err.Number = &H80070057 Then
  WScript.Echo "ok - Rules refuses 2 with E_INVALIDARG"
Else
  failures = failures + 1
  WScript.Echo "FAIL - Rules = 2: error " & Hex(Err.Number)
End If
Err.Clear
Check "Rules unchanged", o.Rules, CLng(1)
o.Rules = "0"
Check "Rules back to legacy from a text", o.Rules, CLng(0)
Check "legacy dative after the switch", o.GetFIOZarvo(LAST, FIRST, MIDDLE, MALE, 3), DATIVE

Dim name
name = folder & "\" & U("\u0441\u043b\u043e\u0432\u043d\u0438\u043a \u0407\u0454\u2116.dic")
o.DictionaryFileName = name
Check "DictionaryFileName round trip", o.DictionaryFileName, name
Check "put does not create the file", fso.FileExists(name), False
Check "UpdateDictionary creates the missing file", o.UpdateDictionary, True
Check "UpdateDictionary is -1", CInt(o.UpdateDictionary), -1
Check "the file exists", fso.FileExists(name), True
o.DictionaryFileName = folder & "\no such folder\zarvo_ua.dic"
Check "UpdateDictionary fails where the file cannot be created", o.UpdateDictionary, False
Check "UpdateDictionary is 0", CInt(o.UpdateDictionary), 0

Dim other
Set other = CreateObject("zarvo_ua.Declension")
Check "name shared by objects", other.DictionaryFileName, folder & "\no such folder\zarvo_ua.dic"

' A member that does not exist raises a script error.
Dim missing
missing = o.Decline(LAST)
checks = checks + 1
If Err.Number = 438 Then
  WScript.Echo "ok - unknown member is error 438"
  Err.Clear
Else
  failures = failures + 1
  WScript.Echo "FAIL - unknown member: error " & Err.Number
  Err.Clear
End If

If failures > 0 Then
  WScript.Echo "FAILED " & failures & " of " & checks & " checks"
  WScript.Quit 1
End If
WScript.Echo "PASSED " & checks & " checks"
WScript.Quit 0
