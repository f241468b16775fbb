Attribute VB_Name = "zarvo_ua"
' zarvo_ua for VBA: Excel, Word, Access 2010 or later (VBA7), 32- and 64-bit.
'
' Import this module (File > Import File) and tell it where zarvo_ua.dll is:
'     ZarvoLoad "C:\Program Files\zarvo_ua\bin"
' The DLL must have the bitness of Office: the 32-bit zarvo_ua.dll for 32-bit
' Office, the 64-bit one for 64-bit Office (File > Account > About shows it).
' Then, for example in a worksheet cell (see "worksheet functions" below):
'     =ZarvoName(A2; 2)           the full name in A2 in the genitive (2019 rules)
'     =ZarvoTitle(B2; 3; C2)      job title B2 with department C2, dative
'     =ZarvoFIO(A2; 2)            the same name by the DLL's rule set (legacy)
'
' Texts: VBA strings are UTF-16. A "Declare ... As String" would convert them
' through the system's ANSI code page and lose Cyrillic on a Windows whose
' code page is not 1251, so these declarations pass byte arrays instead,
' converted with code page 1251 (legacy functions) or UTF-8 (zarvo_*
' functions) by WideCharToMultiByte and MultiByteToWideChar. Characters
' that Windows-1251 lacks become "?" in the legacy functions; the UTF-8
' functions refuse them (error -7).
'
' Errors: a negative result code raises the error vbObjectError + 1000 - code
' (code -1: vbObjectError + 1001, ...) with the source "zarvo_ua".
'
' This file holds only ASCII characters, so that it imports alike whatever
' the system's code page is.
Option Explicit

' Result codes
Public Const ZARVO_OK As Long = 0
Public Const ZARVO_ECHO_CASE As Long = -1           ' case number outside 1..7
Public Const ZARVO_ECHO_SEX As Long = -2            ' sex not found
Public Const ZARVO_E_BUFFER As Long = -3            ' buffer too small
Public Const ZARVO_E_FIRST_NAME_BUFFER As Long = -4
Public Const ZARVO_E_PATRONYMIC_BUFFER As Long = -5
Public Const ZARVO_E_FAILED As Long = -6            ' not completed
Public Const ZARVO_E_ENCODING As Long = -7          ' no Windows-1251 form
Public Const ZARVO_E_ARGUMENT As Long = -8          ' unknown rule set or sex
Public Const ZARVO_NOT_CYRILLIC As Long = -9        ' a word of the name has no Cyrillic letter
Public Const ZARVO_E_TOO_LONG As Long = -10         ' a text longer than ZARVO_MAX_TEXT_BYTES
Public Const ZARVO_AMBIGUOUS As Long = -11          ' zarvo_nominative: another nominative too
Public Const ZARVO_NO_NOMINATIVE As Long = -12      ' zarvo_nominative: none found
Public Const ZARVO_MAX_TEXT_BYTES As Long = 1048576 ' the longest text of a UTF-8 function, in bytes
Public Const ZARVO_FLAG_VARIANTS As Long = 1        ' zarvo_name_ex: every accepted form, separated by |
Public Const ZARVO_ORDER_SIZE As Long = 4           ' the size of zarvo_split_order's order buffer

Public Const ZARVO_NOMINATIVE_TITLE As Long = 1     ' flags of zarvo_nominative: a job title,
Public Const ZARVO_NOMINATIVE_OFFICE As Long = 2    ' a department alone,
Public Const ZARVO_NOMINATIVE_ALTERNATIVE As Long = 4 ' "likeliest|other" when ambiguous

Public Const ZARVO_RULES_LEGACY As Long = 0
Public Const ZARVO_RULES_NORM As Long = 1
Public Const ZARVO_SETRULES_REFUSED As Long = -1    ' SetRules: no such rule set

Public Const ZARVO_SEX_AUTO As Long = 0             ' find it from the name
Public Const ZARVO_SEX_MALE As Long = 1
Public Const ZARVO_SEX_FEMALE As Long = 2

' Results of GetSex (numbers of their own, unlike ZARVO_SEX_*)
Public Const ZARVO_GETSEX_MALE As Long = 1
Public Const ZARVO_GETSEX_FEMALE As Long = 0
Public Const ZARVO_GETSEX_UNKNOWN As Long = -1      ' not found

' Results of UpdateExceptions and SetDictionary
Public Const ZARVO_DICTIONARY_LOADED As Long = 1    ' read, or created when missing
Public Const ZARVO_DICTIONARY_NOT_LOADED As Long = 0

' The record of GetFIOParts, in the layout of the DLL that Office loads:
' 32-bit: pointers at 0, 4, 8, capacities at 12, 16, 20;
' 64-bit: pointers at 0, 8, 16, capacities at 24, 28, 32.
' Capacities count the terminating NUL; on return they hold the lengths.
#If Win64 Then
Public Type FIOPartsRecord
    cLastName As LongPtr
    cFirstName As LongPtr
    cMiddleName As LongPtr
    nLastName As Long
    nFirstName As Long
    nMiddleName As Long
End Type
#Else
Public Type FIOPartsRecord
    cLastName As Long
    cFirstName As Long
    cMiddleName As Long
    nLastName As Long
    nFirstName As Long
    nMiddleName As Long
End Type
#End If

' ---- The functions of zarvo_ua.dll -------------------------------------
' Texts are pointers to NUL-terminated bytes (VarPtr(bytes(0))); nLen is the
' capacity of the result buffer in, the length of the result out.

' Legacy flat functions: Windows-1251 texts.
Public Declare PtrSafe Function GetSex Lib "zarvo_ua.dll" (ByVal cMiddleName As LongPtr) As Long
Public Declare PtrSafe Function GetFIOParts Lib "zarvo_ua.dll" (ByVal cFIO As LongPtr, _
    ByRef pParts As FIOPartsRecord) As Long
Public Declare PtrSafe Sub SetStatusProc Lib "zarvo_ua.dll" (ByVal pProc As LongPtr)
Public Declare PtrSafe Sub SetMessageProc Lib "zarvo_ua.dll" (ByVal pProc As LongPtr)
Public Declare PtrSafe Function GetFIOZarvo Lib "zarvo_ua.dll" (ByVal cLastName As LongPtr, _
    ByVal cFirstName As LongPtr, ByVal cMiddleName As LongPtr, ByVal bMale As Long, _
    ByVal nZarvo As Long, ByVal cResult As LongPtr, ByRef nLen As Long) As Long
Public Declare PtrSafe Function GetFIOZarvoAS Lib "zarvo_ua.dll" (ByVal cLastName As LongPtr, _
    ByVal cFirstName As LongPtr, ByVal cMiddleName As LongPtr, ByVal nZarvo As Long, _
    ByVal cResult As LongPtr, ByRef nLen As Long) As Long
Public Declare PtrSafe Function GetFIOZarvoFS Lib "zarvo_ua.dll" (ByVal cFIO As LongPtr, _
    ByVal bMale As Long, ByVal nZarvo As Long, ByVal cResult As LongPtr, ByRef nLen As Long) As Long
Public Declare PtrSafe Function GetFIOZarvoFSAS Lib "zarvo_ua.dll" (ByVal cFIO As LongPtr, _
    ByVal nZarvo As Long, ByVal cResult As LongPtr, ByRef nLen As Long) As Long
Public Declare PtrSafe Function GetIFZarvo Lib "zarvo_ua.dll" (ByVal cFirstName As LongPtr, _
    ByVal cLastName As LongPtr, ByVal bMale As Long, ByVal nZarvo As Long, _
    ByVal cResult As LongPtr, ByRef nLen As Long) As Long
Public Declare PtrSafe Function GetIFZarvoFS Lib "zarvo_ua.dll" (ByVal cIF As LongPtr, _
    ByVal bMale As Long, ByVal nZarvo As Long, ByVal cResult As LongPtr, ByRef nLen As Long) As Long
Public Declare PtrSafe Function GetAppointmentZarvo Lib "zarvo_ua.dll" (ByVal cAppointment As LongPtr, _
    ByVal nZarvo As Long, ByVal cResult As LongPtr, ByRef nLen As Long) As Long
Public Declare PtrSafe Function GetOfficeZarvo Lib "zarvo_ua.dll" (ByVal cOffice As LongPtr, _
    ByVal nZarvo As Long, ByVal cResult As LongPtr, ByRef nLen As Long) As Long
Public Declare PtrSafe Function GetFullAppointmentZarvo Lib "zarvo_ua.dll" ( _
    ByVal cAppointment As LongPtr, ByVal cOffice As LongPtr, ByVal nZarvo As Long, _
    ByVal cResult As LongPtr, ByRef nLen As Long) As Long
Public Declare PtrSafe Function UpdateExceptions Lib "zarvo_ua.dll" () As Long
Public Declare PtrSafe Function GetExceptionsFileName Lib "zarvo_ua.dll" (ByVal cResult As LongPtr, _
    ByRef nLen As Long) As Long
Public Declare PtrSafe Function SetDictionary Lib "zarvo_ua.dll" (ByVal cFileName As LongPtr) As Long
' The rule set of the legacy functions, process-wide: SetRules returns the
' previous one, ZARVO_SETRULES_REFUSED for an unknown value.
Public Declare PtrSafe Function SetRules Lib "zarvo_ua.dll" (ByVal nRules As Long) As Long
Public Declare PtrSafe Function GetRules Lib "zarvo_ua.dll" () As Long

' UTF-8 functions: UTF-8 texts, lengths in bytes, the rule set and sex in
' every call. dictionary: 0 for the built-in one.
Public Declare PtrSafe Function zarvo_dictionary_open Lib "zarvo_ua.dll" (ByVal path As LongPtr) As LongPtr
Public Declare PtrSafe Sub zarvo_dictionary_close Lib "zarvo_ua.dll" (ByVal dictionary As LongPtr)
Public Declare PtrSafe Function zarvo_name Lib "zarvo_ua.dll" (ByVal dictionary As LongPtr, _
    ByVal full_name As LongPtr, ByVal case_number As Long, ByVal sex As Long, ByVal rules As Long, _
    ByVal result As LongPtr, ByRef length As Long) As Long
Public Declare PtrSafe Function zarvo_name_parts Lib "zarvo_ua.dll" (ByVal dictionary As LongPtr, _
    ByVal surname As LongPtr, ByVal first_name As LongPtr, ByVal patronymic As LongPtr, _
    ByVal case_number As Long, ByVal sex As Long, ByVal rules As Long, _
    ByVal result As LongPtr, ByRef length As Long) As Long
Public Declare PtrSafe Function zarvo_title Lib "zarvo_ua.dll" (ByVal dictionary As LongPtr, _
    ByVal title As LongPtr, ByVal office As LongPtr, ByVal case_number As Long, ByVal rules As Long, _
    ByVal result As LongPtr, ByRef length As Long) As Long
Public Declare PtrSafe Function zarvo_office Lib "zarvo_ua.dll" (ByVal dictionary As LongPtr, _
    ByVal office As LongPtr, ByVal case_number As Long, ByVal rules As Long, _
    ByVal result As LongPtr, ByRef length As Long) As Long
Public Declare PtrSafe Function zarvo_split Lib "zarvo_ua.dll" (ByVal full_name As LongPtr, _
    ByVal surname As LongPtr, ByRef surname_length As Long, _
    ByVal first_name As LongPtr, ByRef first_name_length As Long, _
    ByVal patronymic As LongPtr, ByRef patronymic_length As Long) As Long
Public Declare PtrSafe Function zarvo_sex Lib "zarvo_ua.dll" (ByVal text As LongPtr, _
    ByVal rules As Long) As Long
' The nominative of a text in from_case (0: found by the DLL); flags: 0 (a
' full name), ZARVO_NOMINATIVE_TITLE or _OFFICE, plus _ALTERNATIVE.
Public Declare PtrSafe Function zarvo_nominative Lib "zarvo_ua.dll" (ByVal dictionary As LongPtr, _
    ByVal text As LongPtr, ByVal from_case As Long, ByVal sex As Long, ByVal rules As Long, _
    ByVal flags As Long, ByVal result As LongPtr, ByRef length As Long) As Long
Public Declare PtrSafe Function zarvo_name_ex Lib "zarvo_ua.dll" (ByVal dictionary As LongPtr, _
    ByVal full_name As LongPtr, ByVal case_number As Long, ByVal sex As Long, ByVal rules As Long, _
    ByVal flags As Long, ByVal result As LongPtr, ByRef length As Long) As Long
Public Declare PtrSafe Function zarvo_split_order Lib "zarvo_ua.dll" (ByVal dictionary As LongPtr, _
    ByVal full_name As LongPtr, ByVal rules As Long, _
    ByVal surname As LongPtr, ByRef surname_length As Long, _
    ByVal first_name As LongPtr, ByRef first_name_length As Long, _
    ByVal patronymic As LongPtr, ByRef patronymic_length As Long, ByVal order As LongPtr) As Long
Public Declare PtrSafe Function zarvo_result_message Lib "zarvo_ua.dll" (ByVal code As Long) As LongPtr
Public Declare PtrSafe Function zarvo_version Lib "zarvo_ua.dll" () As LongPtr

' ---- Windows -------------------------------------------------------------
Private Declare PtrSafe Function LoadLibraryW Lib "kernel32" (ByVal lpLibFileName As LongPtr) As LongPtr
Private Declare PtrSafe Function WideCharToMultiByte Lib "kernel32" (ByVal CodePage As Long, _
    ByVal dwFlags As Long, ByVal lpWideCharStr As LongPtr, ByVal cchWideChar As Long, _
    ByVal lpMultiByteStr As LongPtr, ByVal cbMultiByte As Long, _
    ByVal lpDefaultChar As LongPtr, ByVal lpUsedDefaultChar As LongPtr) As Long
Private Declare PtrSafe Function MultiByteToWideChar Lib "kernel32" (ByVal CodePage As Long, _
    ByVal dwFlags As Long, ByVal lpMultiByteStr As LongPtr, ByVal cbMultiByte As Long, _
    ByVal lpWideCharStr As LongPtr, ByVal cchWideChar As Long) As Long
Private Declare PtrSafe Function lstrlenA Lib "kernel32" (ByVal lpString As LongPtr) As Long
Private Declare PtrSafe Sub CopyMemory Lib "kernel32" Alias "RtlMoveMemory" ( _
    ByVal Destination As LongPtr, ByVal Source As LongPtr, ByVal Length As LongPtr)

Private Const CP_1251 As Long = 1251
Private Const CP_UTF8 As Long = 65001
Private Const WC_NO_BEST_FIT_CHARS As Long = &H400
Private Const FIRST_BUFFER As Long = 256

' ---- Loading --------------------------------------------------------------

' Loads zarvo_ua.dll from Folder once; the declarations above then use it.
' Without it Windows looks for the DLL beside the Office program, in the
' system folders and on PATH.
Public Sub ZarvoLoad(ByVal Folder As String)
    Dim path As String
    path = Folder
    If Right$(path, 1) <> "\" Then path = path & "\"
    path = path & "zarvo_ua.dll"
    If LoadLibraryW(StrPtr(path)) = 0 Then
        Err.Raise vbObjectError + 1000, "zarvo_ua", "cannot load " & path & _
            " (missing, or not of the bitness of Office)"
    End If
End Sub

' ---- Conversions ------------------------------------------------------------

' The text in CodePage, followed by a NUL byte. The array always has at
' least one element, so VarPtr(b(0)) is always valid. Code page 1251 gets no
' best-fit letters: a character that it lacks becomes "?", as in the
' automation object.
Private Function Encode(ByVal Text As String, ByVal CodePage As Long) As Byte()
    Dim b() As Byte, n As Long, flags As Long
    If CodePage = CP_1251 Then flags = WC_NO_BEST_FIT_CHARS
    If Len(Text) = 0 Then
        ReDim b(0)
    Else
        n = WideCharToMultiByte(CodePage, flags, StrPtr(Text), Len(Text), 0, 0, 0, 0)
        ReDim b(n)   ' n bytes and the NUL in b(n)
        If n > 0 Then WideCharToMultiByte CodePage, flags, StrPtr(Text), Len(Text), VarPtr(b(0)), n, 0, 0
    End If
    Encode = b
End Function

' The first ByteCount bytes of b, decoded from CodePage.
Private Function Decode(b() As Byte, ByVal ByteCount As Long, ByVal CodePage As Long) As String
    Dim s As String, n As Long
    If ByteCount <= 0 Then Exit Function
    n = MultiByteToWideChar(CodePage, 0, VarPtr(b(0)), ByteCount, 0, 0)
    s = String$(n, vbNullChar)
    MultiByteToWideChar CodePage, 0, VarPtr(b(0)), ByteCount, StrPtr(s), n
    Decode = s
End Function

Public Function ZarvoToCp1251(ByVal Text As String) As Byte()
    ZarvoToCp1251 = Encode(Text, CP_1251)
End Function

Public Function ZarvoFromCp1251(b() As Byte, ByVal ByteCount As Long) As String
    ZarvoFromCp1251 = Decode(b, ByteCount, CP_1251)
End Function

' A NUL-terminated UTF-8 text that the library owns.
Private Function Utf8FromPointer(ByVal p As LongPtr) As String
    Dim b() As Byte, n As Long
    If p = 0 Then Exit Function
    n = lstrlenA(p)
    If n = 0 Then Exit Function
    ReDim b(n - 1)
    CopyMemory VarPtr(b(0)), p, n
    Utf8FromPointer = Decode(b, n, CP_UTF8)
End Function

Public Function ZarvoMessage(ByVal Code As Long) As String
    ZarvoMessage = Utf8FromPointer(zarvo_result_message(Code))
End Function

Public Function ZarvoVersion() As String
    ZarvoVersion = Utf8FromPointer(zarvo_version())
End Function

Private Sub RaiseCode(ByVal Code As Long)
    Err.Raise vbObjectError + 1000 - Code, "zarvo_ua", ZarvoMessage(Code)
End Sub

' ---- Legacy functions with VBA strings (Windows-1251 inside) -----------------
' Each makes its call with a buffer of 256 bytes, and again with the size
' that the DLL asked for when that was too small.

' The full name "Surname First-name Patronymic", the sex found from the
' patronymic; CaseNumber 1..7.
Public Function ZarvoFIO(ByVal FullName As String, ByVal CaseNumber As Long) As String
    Dim t() As Byte, r() As Byte, n As Long, code As Long
    t = Encode(FullName, CP_1251)
    ReDim r(FIRST_BUFFER - 1)
    n = FIRST_BUFFER
    code = GetFIOZarvoFSAS(VarPtr(t(0)), CaseNumber, VarPtr(r(0)), n)
    If code = ZARVO_E_BUFFER And n >= FIRST_BUFFER Then
        ReDim r(n)
        n = n + 1
        code = GetFIOZarvoFSAS(VarPtr(t(0)), CaseNumber, VarPtr(r(0)), n)
    End If
    If code <> ZARVO_OK Then RaiseCode code
    ZarvoFIO = Decode(r, n, CP_1251)
End Function

' The same with the sex given: Male True or False.
Public Function ZarvoFIOSex(ByVal FullName As String, ByVal Male As Boolean, _
                            ByVal CaseNumber As Long) As String
    Dim t() As Byte, r() As Byte, n As Long, code As Long, m As Long
    If Male Then m = 1
    t = Encode(FullName, CP_1251)
    ReDim r(FIRST_BUFFER - 1)
    n = FIRST_BUFFER
    code = GetFIOZarvoFS(VarPtr(t(0)), m, CaseNumber, VarPtr(r(0)), n)
    If code = ZARVO_E_BUFFER And n >= FIRST_BUFFER Then
        ReDim r(n)
        n = n + 1
        code = GetFIOZarvoFS(VarPtr(t(0)), m, CaseNumber, VarPtr(r(0)), n)
    End If
    If code <> ZARVO_OK Then RaiseCode code
    ZarvoFIOSex = Decode(r, n, CP_1251)
End Function

' A job title, followed by its department when Office is not empty.
Public Function ZarvoAppointment(ByVal Appointment As String, ByVal Office As String, _
                                 ByVal CaseNumber As Long) As String
    Dim a() As Byte, o() As Byte, r() As Byte, n As Long, code As Long
    a = Encode(Appointment, CP_1251)
    o = Encode(Office, CP_1251)
    ReDim r(FIRST_BUFFER - 1)
    n = FIRST_BUFFER
    code = GetFullAppointmentZarvo(VarPtr(a(0)), VarPtr(o(0)), CaseNumber, VarPtr(r(0)), n)
    If code = ZARVO_E_BUFFER And n >= FIRST_BUFFER Then
        ReDim r(n)
        n = n + 1
        code = GetFullAppointmentZarvo(VarPtr(a(0)), VarPtr(o(0)), CaseNumber, VarPtr(r(0)), n)
    End If
    If code <> ZARVO_OK Then RaiseCode code
    ZarvoAppointment = Decode(r, n, CP_1251)
End Function

' "m", "f" or "" (not found) for a patronymic or a full name. Under norm
' (the default, through zarvo_sex) also for a first name without a
' patronymic ("Olha" gives "f"), and in a cell a text that the DLL refuses
' (a character that Windows-1251 lacks) gives #VALUE!. Rules
' ZARVO_RULES_LEGACY is GetSex: the patronymic alone, such characters "?".
Public Function ZarvoSex(ByVal Text As String, Optional ByVal Rules As Long = ZARVO_RULES_NORM) As Variant
    Dim t() As Byte, code As Long
    If Rules = ZARVO_RULES_LEGACY Then
        t = Encode(Text, CP_1251)
        Select Case GetSex(VarPtr(t(0)))
            Case ZARVO_GETSEX_MALE: ZarvoSex = "m"
            Case ZARVO_GETSEX_FEMALE: ZarvoSex = "f"
            Case Else: ZarvoSex = ""
        End Select
        Exit Function
    End If
    t = Encode(Text, CP_UTF8)
    code = zarvo_sex(VarPtr(t(0)), Rules)
    Select Case code
        Case ZARVO_SEX_MALE: ZarvoSex = "m"
        Case ZARVO_SEX_FEMALE: ZarvoSex = "f"
        Case ZARVO_SEX_AUTO: ZarvoSex = ""
        Case Else: ZarvoSex = Refused(code)
    End Select
End Function

' Splits a full name: Surname, FirstName and Patronymic receive the parts.
Public Sub ZarvoSplit(ByVal FullName As String, ByRef Surname As String, _
                      ByRef FirstName As String, ByRef Patronymic As String)
    Dim t() As Byte, s() As Byte, f() As Byte, p() As Byte
    Dim parts As FIOPartsRecord, capacity As Long, code As Long
    t = Encode(FullName, CP_1251)
    capacity = UBound(t) + 1   ' the whole text and its NUL: enough for any part
    ReDim s(capacity - 1): ReDim f(capacity - 1): ReDim p(capacity - 1)
    parts.cLastName = VarPtr(s(0))
    parts.cFirstName = VarPtr(f(0))
    parts.cMiddleName = VarPtr(p(0))
    parts.nLastName = capacity
    parts.nFirstName = capacity
    parts.nMiddleName = capacity
    code = GetFIOParts(VarPtr(t(0)), parts)
    If code <> ZARVO_OK Then RaiseCode code
    Surname = Decode(s, parts.nLastName, CP_1251)
    FirstName = Decode(f, parts.nFirstName, CP_1251)
    Patronymic = Decode(p, parts.nMiddleName, CP_1251)
End Sub

' Reads the dictionary FileName for the legacy functions (created when
' missing). False when it could not be read.
Public Function ZarvoSetDictionary(ByVal FileName As String) As Boolean
    Dim t() As Byte
    t = Encode(FileName, CP_1251)
    ZarvoSetDictionary = (SetDictionary(VarPtr(t(0))) = ZARVO_DICTIONARY_LOADED)
End Function

' ---- UTF-8 functions with VBA strings: worksheet functions ------------------
' Rules: ZARVO_RULES_NORM (the 2019 orthography, the default here) or
' ZARVO_RULES_LEGACY, per call: these functions never change the DLL's
' process-wide rule set (SetRules), which the legacy functions and the
' automation object of the same Office process share. Sex: ZARVO_SEX_AUTO
' (0, found from the name), ZARVO_SEX_MALE (1), ZARVO_SEX_FEMALE (2), or in a
' cell the letters "m", "f" (also the Cyrillic letters for them); empty is
' auto. CaseNumber: 1..7.
'
' In a worksheet cell a refused request gives a cell error value instead of
' raising an error: #N/A when the sex cannot be found from the name (give it
' as an argument) or the function is missing from the DLL, #VALUE! for
' anything else (a case number outside 1..7, an unknown sex or rule set, a
' character that Windows-1251 lacks, a text over 1 MiB); an empty cell gives
' an empty text, and a name with a word in Latin letters gives that word as
' written. Called from VBA code, they raise vbObjectError + 1000 - code as
' the other functions do (ZARVO_NOT_CYRILLIC included).
'     =ZarvoName(A2; 2)          =ZarvoName(A2; 3; "f")
'     =ZarvoTitle(B2; 3; C2)     =ZarvoOffice(C2; 6)
'     =ZarvoSex(A2)              =ZarvoNominative(A2)
'     =IFERROR(ZarvoName(A2; 2); A2)    the name unchanged where it is refused

' Excel's cell error values (xlErrNA, xlErrValue), named here so that the
' module also compiles in Word and Access.
Private Const XL_ERR_NA As Long = 2042
Private Const XL_ERR_VALUE As Long = 2015
' VBA's "Can't find DLL entry point": the DLL is older than the function.
Private Const ERR_NO_ENTRY_POINT As Long = 453
' The UTF-8 functions that CallUtf8 calls.
Private Const CALL_NAME As Long = 1
Private Const CALL_TITLE As Long = 2
Private Const CALL_OFFICE As Long = 3
Private Const CALL_NOMINATIVE As Long = 4

' Whether the running function was called from a worksheet cell. Late bound,
' so that the module compiles where Application has no Caller (Word).
Private Function FromCell() As Boolean
    Dim host As Object
    On Error Resume Next
    Set host = Application
    FromCell = (TypeName(host.Caller) = "Range")
End Function

' A refused request: a cell error value in a cell, else the error raised.
Private Function Refused(ByVal Code As Long) As Variant
    If Not FromCell() Then RaiseCode Code
    If Code = ZARVO_ECHO_SEX Or Code = ZARVO_NO_NOMINATIVE Then
        Refused = CVErr(XL_ERR_NA)
    Else
        Refused = CVErr(XL_ERR_VALUE)
    End If
End Function

' A worksheet function's answer for the result code of its call.
Private Function Answer(ByVal Code As Long, ByVal Text As String, ByVal Given As String) As Variant
    If Code = ZARVO_OK Then
        Answer = Text
    ElseIf Len(Given) = 0 And FromCell() Then
        Answer = ""
    ElseIf Code = ZARVO_NOT_CYRILLIC And FromCell() Then
        Answer = Text
    Else
        Answer = Refused(Code)
    End If
End Function

' A sex argument: ZARVO_SEX_* as a number, or "m", "f", their Cyrillic
' letters or "" in a cell; -1 for anything else (refused by the DLL).
Private Function SexCode(ByVal Sex As Variant) As Long
    Dim letter As String
    If IsNumeric(Sex) And VarType(Sex) <> vbString Then
        SexCode = CLng(Sex)
        Exit Function
    End If
    letter = LCase$(Trim$(CStr(Sex)))
    Select Case letter
        Case "", "0": SexCode = ZARVO_SEX_AUTO
        Case "m", "1", ChrW(&H43C), ChrW(&H447): SexCode = ZARVO_SEX_MALE   ' m, ch
        Case "f", "2", ChrW(&H436): SexCode = ZARVO_SEX_FEMALE             ' zh
        Case Else: SexCode = -1
    End Select
End Function

' Calls the UTF-8 function Which (CALL_*) with a buffer of 256 bytes, and
' again with the size that the DLL asked for when that was too small.
' Result receives the text (also the name of ZARVO_NOT_CYRILLIC and the
' likeliest nominative of ZARVO_AMBIGUOUS).
Private Function CallUtf8(ByVal Which As Long, ByVal Text As String, ByVal Other As String, _
                          ByVal CaseNumber As Long, ByVal Sex As Long, ByVal Rules As Long, _
                          ByRef Result As String) As Long
    Dim t() As Byte, o() As Byte, r() As Byte, n As Long, capacity As Long, code As Long
    t = Encode(Text, CP_UTF8)
    o = Encode(Other, CP_UTF8)
    capacity = FIRST_BUFFER
    Do
        ReDim r(capacity - 1)
        n = capacity
        Select Case Which
            Case CALL_NAME
                code = zarvo_name(0, VarPtr(t(0)), CaseNumber, Sex, Rules, VarPtr(r(0)), n)
            Case CALL_TITLE
                code = zarvo_title(0, VarPtr(t(0)), VarPtr(o(0)), CaseNumber, Rules, VarPtr(r(0)), n)
            Case CALL_OFFICE
                code = zarvo_office(0, VarPtr(t(0)), CaseNumber, Rules, VarPtr(r(0)), n)
            Case Else
                code = zarvo_nominative(0, VarPtr(t(0)), CaseNumber, Sex, Rules, 0, VarPtr(r(0)), n)
        End Select
        If code <> ZARVO_E_BUFFER Or n < capacity Or capacity > FIRST_BUFFER Then Exit Do
        capacity = n + 1
    Loop
    If code = ZARVO_OK Or code = ZARVO_NOT_CYRILLIC Or code = ZARVO_AMBIGUOUS Then
        Result = Decode(r, n, CP_UTF8)
    End If
    CallUtf8 = code
End Function

' A full name "Surname First-name Patronymic" in CaseNumber.
Public Function ZarvoName(ByVal FullName As String, ByVal CaseNumber As Long, _
                          Optional ByVal Sex As Variant = ZARVO_SEX_AUTO, _
                          Optional ByVal Rules As Long = ZARVO_RULES_NORM) As Variant
    Dim declined As String, code As Long
    code = CallUtf8(CALL_NAME, FullName, "", CaseNumber, SexCode(Sex), Rules, declined)
    ZarvoName = Answer(code, declined, FullName)
End Function

' A job title, followed by its department when Office is not empty.
Public Function ZarvoTitle(ByVal Title As String, ByVal CaseNumber As Long, _
                           Optional ByVal Office As String = "", _
                           Optional ByVal Rules As Long = ZARVO_RULES_NORM) As Variant
    Dim declined As String, code As Long
    code = CallUtf8(CALL_TITLE, Title, Office, CaseNumber, ZARVO_SEX_AUTO, Rules, declined)
    ZarvoTitle = Answer(code, declined, Title & Office)
End Function

' A department name alone.
Public Function ZarvoOffice(ByVal Office As String, ByVal CaseNumber As Long, _
                            Optional ByVal Rules As Long = ZARVO_RULES_NORM) As Variant
    Dim declined As String, code As Long
    code = CallUtf8(CALL_OFFICE, Office, "", CaseNumber, ZARVO_SEX_AUTO, Rules, declined)
    ZarvoOffice = Answer(code, declined, Office)
End Function

' The nominative of a full name given in another case: FromCase 1..7 is
' that case, 0 (the default) lets the DLL find it. Where two nominatives
' are as likely (Pavlovu: Pavlov, Pavlova) it gives the likeliest; where
' none declines into the text, #N/A. A zarvo_ua.dll older than
' zarvo_nominative gives #N/A in a cell and error 453 ("Can't find DLL
' entry point") in VBA code.
Public Function ZarvoNominative(ByVal FullName As String, Optional ByVal FromCase As Long = 0, _
                                Optional ByVal Sex As Variant = ZARVO_SEX_AUTO, _
                                Optional ByVal Rules As Long = ZARVO_RULES_NORM) As Variant
    Dim declined As String, code As Long
    On Error GoTo Unavailable
    code = CallUtf8(CALL_NOMINATIVE, FullName, "", FromCase, SexCode(Sex), Rules, declined)
    On Error GoTo 0
    If code = ZARVO_AMBIGUOUS Then code = ZARVO_OK
    ZarvoNominative = Answer(code, declined, FullName)
    Exit Function
Unavailable:
    If Err.Number <> ERR_NO_ENTRY_POINT Or Not FromCell() Then
        Err.Raise Err.Number, Err.Source, Err.Description
    End If
    ZarvoNominative = CVErr(XL_ERR_NA)
End Function
