Attribute VB_Name = "zarvo_ua"
' zarvo_ua for VBA: Excel, Word, Access 2010 or later (VBA7), 32- and 64-bit.
'
' Import this module (File > Import File) and tell it where zarvo_ua.dll is:
'     ZarvoLoad "C:\Program Files\zarvo_ua\bin"
' The DLL must have the bitness of Office: the 32-bit zarvo_ua.dll for 32-bit
' Office, the 64-bit one for 64-bit Office (File > Account > About shows it).
' Then, for example in a worksheet cell:
'     =ZarvoFIO(A2; 2)            the full name in A2 in the genitive
'     =ZarvoAppointment(B2; C2; 3) job title B2 with department C2, dative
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
Public Const ZARVO_MAX_TEXT_BYTES As Long = 1048576 ' the longest text of a UTF-8 function, in bytes
Public Const ZARVO_AMBIGUOUS As Long = -11         ' zarvo_nominative (not in the DLL): another nominative too
Public Const ZARVO_NO_NOMINATIVE As Long = -12     ' zarvo_nominative (not in the DLL): none found

Public Const ZARVO_NOMINATIVE_TITLE As Long = 1     ' flags of zarvo_nominative (not in the DLL)
Public Const ZARVO_NOMINATIVE_OFFICE As Long = 2
Public Const ZARVO_NOMINATIVE_ALTERNATIVE As Long = 4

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

' "m", "f" or "" (not found) for a patronymic or a full name.
Public Function ZarvoSex(ByVal Text As String) As String
    Dim t() As Byte
    t = Encode(Text, CP_1251)
    Select Case GetSex(VarPtr(t(0)))
        Case ZARVO_GETSEX_MALE: ZarvoSex = "m"
        Case ZARVO_GETSEX_FEMALE: ZarvoSex = "f"
        Case Else: ZarvoSex = ""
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

' ---- UTF-8 functions with VBA strings ---------------------------------------
' Rules: ZARVO_RULES_NORM (the 2019 orthography, the default here) or
' ZARVO_RULES_LEGACY. Sex: ZARVO_SEX_AUTO, ZARVO_SEX_MALE, ZARVO_SEX_FEMALE.

Public Function ZarvoName(ByVal FullName As String, ByVal CaseNumber As Long, _
                          Optional ByVal Sex As Long = ZARVO_SEX_AUTO, _
                          Optional ByVal Rules As Long = ZARVO_RULES_NORM) As String
    Dim t() As Byte, r() As Byte, n As Long, code As Long
    t = Encode(FullName, CP_UTF8)
    ReDim r(FIRST_BUFFER - 1)
    n = FIRST_BUFFER
    code = zarvo_name(0, VarPtr(t(0)), CaseNumber, Sex, Rules, VarPtr(r(0)), n)
    If code = ZARVO_E_BUFFER And n >= FIRST_BUFFER Then
        ReDim r(n)
        n = n + 1
        code = zarvo_name(0, VarPtr(t(0)), CaseNumber, Sex, Rules, VarPtr(r(0)), n)
    End If
    If code <> ZARVO_OK Then RaiseCode code
    ZarvoName = Decode(r, n, CP_UTF8)
End Function

' A job title, followed by its department when Office is not empty.
Public Function ZarvoTitle(ByVal Title As String, ByVal CaseNumber As Long, _
                           Optional ByVal Office As String = "", _
                           Optional ByVal Rules As Long = ZARVO_RULES_NORM) As String
    Dim t() As Byte, o() As Byte, r() As Byte, n As Long, code As Long
    t = Encode(Title, CP_UTF8)
    o = Encode(Office, CP_UTF8)
    ReDim r(FIRST_BUFFER - 1)
    n = FIRST_BUFFER
    code = zarvo_title(0, VarPtr(t(0)), VarPtr(o(0)), CaseNumber, Rules, VarPtr(r(0)), n)
    If code = ZARVO_E_BUFFER And n >= FIRST_BUFFER Then
        ReDim r(n)
        n = n + 1
        code = zarvo_title(0, VarPtr(t(0)), VarPtr(o(0)), CaseNumber, Rules, VarPtr(r(0)), n)
    End If
    If code <> ZARVO_OK Then RaiseCode code
    ZarvoTitle = Decode(r, n, CP_UTF8)
End Function

Public Function ZarvoOffice(ByVal Office As String, ByVal CaseNumber As Long, _
                            Optional ByVal Rules As Long = ZARVO_RULES_NORM) As String
    Dim o() As Byte, r() As Byte, n As Long, code As Long
    o = Encode(Office, CP_UTF8)
    ReDim r(FIRST_BUFFER - 1)
    n = FIRST_BUFFER
    code = zarvo_office(0, VarPtr(o(0)), CaseNumber, Rules, VarPtr(r(0)), n)
    If code = ZARVO_E_BUFFER And n >= FIRST_BUFFER Then
        ReDim r(n)
        n = n + 1
        code = zarvo_office(0, VarPtr(o(0)), CaseNumber, Rules, VarPtr(r(0)), n)
    End If
    If code <> ZARVO_OK Then RaiseCode code
    ZarvoOffice = Decode(r, n, CP_UTF8)
End Function
