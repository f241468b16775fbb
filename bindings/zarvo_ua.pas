{ zarvo_ua for Delphi and Free Pascal: the functions of zarvo_ua.h, and
  helpers that take and give UnicodeString.

  Windows: zarvo_ua.dll, stdcall (the 32-bit DLL for a 32-bit program, the
  64-bit DLL for a 64-bit one). Elsewhere: libzarvo_ua.so, cdecl.

    uses zarvo_ua;
    S := ZarvoName('Шевченко Тарас Григорович', 2);   // Шевченка Тараса Григоровича
    S := ZarvoFIO('Коваленко', 'Петро', 'Іванович', True, 3);

  The legacy flat functions take NUL-terminated Windows-1251 texts
  (ZarvoToCp1251 makes one from a UnicodeString, whatever the system's code
  page is) and work with the process-wide dictionary and rule set. The UTF-8
  functions (zarvo_*) take UTF-8 texts and name the rule set and sex in
  every call. }
unit zarvo_ua;

{$IFDEF FPC}
  {$MODE DELPHI}
  {$PACKRECORDS C}
{$ENDIF}

interface

uses
  SysUtils;

const
{$IFDEF MSWINDOWS}
  ZarvoLibrary = 'zarvo_ua.dll';
{$ELSE}
  {$IFDEF FPC}
  ZarvoLibrary = 'zarvo_ua';  // linked as -lzarvo_ua
  {$ELSE}
  ZarvoLibrary = 'libzarvo_ua.so';
  {$ENDIF}
{$ENDIF}

  { Result codes of the functions with a result buffer. }
  ZARVO_OK = 0;                   // done, the text is in the buffer
  ZARVO_ECHO_CASE = -1;           // case number outside 1..7; the buffer holds the echo
  ZARVO_ECHO_SEX = -2;            // sex not found; the buffer holds the echo
  ZARVO_E_BUFFER = -3;            // buffer too small, or a nil buffer, length or record
  ZARVO_E_FIRST_NAME_BUFFER = -4; // GetFIOParts, zarvo_split
  ZARVO_E_PATRONYMIC_BUFFER = -5; // GetFIOParts, zarvo_split
  ZARVO_E_FAILED = -6;            // not completed (memory exhausted)
  ZARVO_E_ENCODING = -7;          // UTF-8 functions: not UTF-8, or no Windows-1251 form
  ZARVO_E_ARGUMENT = -8;          // UTF-8 functions: unknown rule set or sex value
  ZARVO_NOT_CYRILLIC = -9;        // zarvo_name, zarvo_name_parts (norm): a word with no Cyrillic letter
  ZARVO_E_TOO_LONG = -10;         // UTF-8 functions: a text longer than ZARVO_MAX_TEXT_BYTES
  ZARVO_AMBIGUOUS = -11;          // zarvo_nominative: another nominative declines into the text too
  ZARVO_NO_NOMINATIVE = -12;      // zarvo_nominative: none declines into the text; the echo
  ZARVO_MAX_TEXT_BYTES = 1048576; // the longest text of a UTF-8 function, in bytes
  ZARVO_FLAG_VARIANTS = 1;        // zarvo_name_ex: every accepted form, separated by |
  ZARVO_ORDER_SIZE = 4;           // the size of zarvo_split_order's order buffer

  ZARVO_NOMINATIVE_TITLE = 1;     // flags of zarvo_nominative: a job title,
  ZARVO_NOMINATIVE_OFFICE = 2;    // a department alone,
  ZARVO_NOMINATIVE_ALTERNATIVE = 4; // and "likeliest|other" when ambiguous

  ZARVO_RULES_LEGACY = 0;
  ZARVO_RULES_NORM = 1;
  ZARVO_SETRULES_REFUSED = -1;    // SetRules: no such rule set, nothing changed

  ZARVO_SEX_AUTO = 0;             // argument: find it; result: not found
  ZARVO_SEX_MALE = 1;
  ZARVO_SEX_FEMALE = 2;

  { Results of GetSex (numbers of their own, unlike ZARVO_SEX_*). }
  ZARVO_GETSEX_MALE = 1;
  ZARVO_GETSEX_FEMALE = 0;
  ZARVO_GETSEX_UNKNOWN = -1;      // not found

  { Results of UpdateExceptions and SetDictionary. }
  ZARVO_DICTIONARY_LOADED = 1;    // the file was read, or was missing and has been created
  ZARVO_DICTIONARY_NOT_LOADED = 0;

type
  { GetFIOParts' record, in the C layout of the target: 24 bytes in a 32-bit
    program, 40 in a 64-bit one (pointers at 0, 8, 16, capacities at 24,
    28, 32). }
  TFIOPartsRecord = record
    cLastName: PAnsiChar;
    cFirstName: PAnsiChar;
    cMiddleName: PAnsiChar;
    nLastName: Int32;   // in: capacity, NUL included; out: length
    nFirstName: Int32;
    nMiddleName: Int32;
  end;
  PFIOPartsRecord = ^TFIOPartsRecord;

  { The message callback: a Windows-1251 text, valid during the call. }
  TZarvoMessageProc = procedure(Message: PAnsiChar);
    {$IFDEF MSWINDOWS}stdcall{$ELSE}cdecl{$ENDIF};

  PZarvoDictionary = Pointer;  // nil: the built-in dictionary

  { A negative result code, with the library's reason. }
  EZarvoError = class(Exception)
  public
    Code: Integer;
    constructor CreateCode(ACode: Integer; const AMessage: string);
  end;

{ ---- Legacy flat functions: Windows-1251 texts; nLen is the buffer's
  capacity in, the text's length out. ---- }
{ ZARVO_GETSEX_MALE, ZARVO_GETSEX_FEMALE or ZARVO_GETSEX_UNKNOWN. }
function GetSex(cMiddleName: PAnsiChar): Int32;
  {$IFDEF MSWINDOWS}stdcall{$ELSE}cdecl{$ENDIF}; external ZarvoLibrary name 'GetSex';
function GetFIOParts(cFIO: PAnsiChar; var pParts: TFIOPartsRecord): Int32;
  {$IFDEF MSWINDOWS}stdcall{$ELSE}cdecl{$ENDIF}; external ZarvoLibrary name 'GetFIOParts';
procedure SetStatusProc(pProc: Pointer);
  {$IFDEF MSWINDOWS}stdcall{$ELSE}cdecl{$ENDIF}; external ZarvoLibrary name 'SetStatusProc';
procedure SetMessageProc(pProc: TZarvoMessageProc);
  {$IFDEF MSWINDOWS}stdcall{$ELSE}cdecl{$ENDIF}; external ZarvoLibrary name 'SetMessageProc';

function GetFIOZarvo(cLastName, cFirstName, cMiddleName: PAnsiChar; bMale, nZarvo: Int32;
  cResult: PAnsiChar; var nLen: Int32): Int32;
  {$IFDEF MSWINDOWS}stdcall{$ELSE}cdecl{$ENDIF}; external ZarvoLibrary name 'GetFIOZarvo';
function GetFIOZarvoAS(cLastName, cFirstName, cMiddleName: PAnsiChar; nZarvo: Int32;
  cResult: PAnsiChar; var nLen: Int32): Int32;
  {$IFDEF MSWINDOWS}stdcall{$ELSE}cdecl{$ENDIF}; external ZarvoLibrary name 'GetFIOZarvoAS';
function GetFIOZarvoFS(cFIO: PAnsiChar; bMale, nZarvo: Int32; cResult: PAnsiChar;
  var nLen: Int32): Int32;
  {$IFDEF MSWINDOWS}stdcall{$ELSE}cdecl{$ENDIF}; external ZarvoLibrary name 'GetFIOZarvoFS';
function GetFIOZarvoFSAS(cFIO: PAnsiChar; nZarvo: Int32; cResult: PAnsiChar;
  var nLen: Int32): Int32;
  {$IFDEF MSWINDOWS}stdcall{$ELSE}cdecl{$ENDIF}; external ZarvoLibrary name 'GetFIOZarvoFSAS';
function GetIFZarvo(cFirstName, cLastName: PAnsiChar; bMale, nZarvo: Int32; cResult: PAnsiChar;
  var nLen: Int32): Int32;
  {$IFDEF MSWINDOWS}stdcall{$ELSE}cdecl{$ENDIF}; external ZarvoLibrary name 'GetIFZarvo';
function GetIFZarvoFS(cIF: PAnsiChar; bMale, nZarvo: Int32; cResult: PAnsiChar;
  var nLen: Int32): Int32;
  {$IFDEF MSWINDOWS}stdcall{$ELSE}cdecl{$ENDIF}; external ZarvoLibrary name 'GetIFZarvoFS';

function GetAppointmentZarvo(cAppointment: PAnsiChar; nZarvo: Int32; cResult: PAnsiChar;
  var nLen: Int32): Int32;
  {$IFDEF MSWINDOWS}stdcall{$ELSE}cdecl{$ENDIF}; external ZarvoLibrary name 'GetAppointmentZarvo';
function GetOfficeZarvo(cOffice: PAnsiChar; nZarvo: Int32; cResult: PAnsiChar;
  var nLen: Int32): Int32;
  {$IFDEF MSWINDOWS}stdcall{$ELSE}cdecl{$ENDIF}; external ZarvoLibrary name 'GetOfficeZarvo';
function GetFullAppointmentZarvo(cAppointment, cOffice: PAnsiChar; nZarvo: Int32;
  cResult: PAnsiChar; var nLen: Int32): Int32;
  {$IFDEF MSWINDOWS}stdcall{$ELSE}cdecl{$ENDIF}; external ZarvoLibrary name 'GetFullAppointmentZarvo';

{ ZARVO_DICTIONARY_LOADED or ZARVO_DICTIONARY_NOT_LOADED (UpdateExceptions
  and SetDictionary). }
function UpdateExceptions: Int32;
  {$IFDEF MSWINDOWS}stdcall{$ELSE}cdecl{$ENDIF}; external ZarvoLibrary name 'UpdateExceptions';
function GetExceptionsFileName(cResult: PAnsiChar; var nLen: Int32): Int32;
  {$IFDEF MSWINDOWS}stdcall{$ELSE}cdecl{$ENDIF}; external ZarvoLibrary name 'GetExceptionsFileName';
function SetDictionary(cFileName: PAnsiChar): Int32;
  {$IFDEF MSWINDOWS}stdcall{$ELSE}cdecl{$ENDIF}; external ZarvoLibrary name 'SetDictionary';

{ The rule set of the flat functions, process-wide; SetRules returns the
  previous one, or ZARVO_SETRULES_REFUSED for an unknown value. }
function SetRules(nRules: Int32): Int32;
  {$IFDEF MSWINDOWS}stdcall{$ELSE}cdecl{$ENDIF}; external ZarvoLibrary name 'SetRules';
function GetRules: Int32;
  {$IFDEF MSWINDOWS}stdcall{$ELSE}cdecl{$ENDIF}; external ZarvoLibrary name 'GetRules';

{ ---- UTF-8 functions: lengths in bytes. ---- }
function zarvo_dictionary_open(Path: PAnsiChar): PZarvoDictionary;
  {$IFDEF MSWINDOWS}stdcall{$ELSE}cdecl{$ENDIF}; external ZarvoLibrary name 'zarvo_dictionary_open';
procedure zarvo_dictionary_close(Dictionary: PZarvoDictionary);
  {$IFDEF MSWINDOWS}stdcall{$ELSE}cdecl{$ENDIF}; external ZarvoLibrary name 'zarvo_dictionary_close';
function zarvo_name(Dictionary: PZarvoDictionary; FullName: PAnsiChar;
  CaseNumber, Sex, Rules: Int32; ResultBuffer: PAnsiChar; var ResultLength: Int32): Int32;
  {$IFDEF MSWINDOWS}stdcall{$ELSE}cdecl{$ENDIF}; external ZarvoLibrary name 'zarvo_name';
function zarvo_name_parts(Dictionary: PZarvoDictionary; Surname, FirstName, Patronymic: PAnsiChar;
  CaseNumber, Sex, Rules: Int32; ResultBuffer: PAnsiChar; var ResultLength: Int32): Int32;
  {$IFDEF MSWINDOWS}stdcall{$ELSE}cdecl{$ENDIF}; external ZarvoLibrary name 'zarvo_name_parts';
{ Office: nil or empty for the job title alone. }
function zarvo_title(Dictionary: PZarvoDictionary; Title, Office: PAnsiChar;
  CaseNumber, Rules: Int32; ResultBuffer: PAnsiChar; var ResultLength: Int32): Int32;
  {$IFDEF MSWINDOWS}stdcall{$ELSE}cdecl{$ENDIF}; external ZarvoLibrary name 'zarvo_title';
function zarvo_office(Dictionary: PZarvoDictionary; Office: PAnsiChar;
  CaseNumber, Rules: Int32; ResultBuffer: PAnsiChar; var ResultLength: Int32): Int32;
  {$IFDEF MSWINDOWS}stdcall{$ELSE}cdecl{$ENDIF}; external ZarvoLibrary name 'zarvo_office';
function zarvo_split(FullName: PAnsiChar; Surname: PAnsiChar; var SurnameLength: Int32;
  FirstName: PAnsiChar; var FirstNameLength: Int32;
  Patronymic: PAnsiChar; var PatronymicLength: Int32): Int32;
  {$IFDEF MSWINDOWS}stdcall{$ELSE}cdecl{$ENDIF}; external ZarvoLibrary name 'zarvo_split';
{ The nominative of a text in any case (FromCase 0: found). }
function zarvo_nominative(Dictionary: PZarvoDictionary; Text: PAnsiChar;
  FromCase, Sex, Rules, Flags: Int32; ResultBuffer: PAnsiChar; var ResultLength: Int32): Int32;
  {$IFDEF MSWINDOWS}stdcall{$ELSE}cdecl{$ENDIF}; external ZarvoLibrary name 'zarvo_nominative';
{ ZARVO_SEX_MALE, ZARVO_SEX_FEMALE, ZARVO_SEX_AUTO (not found) or a negative code. }
function zarvo_sex(Text: PAnsiChar; Rules: Int32): Int32;
  {$IFDEF MSWINDOWS}stdcall{$ELSE}cdecl{$ENDIF}; external ZarvoLibrary name 'zarvo_sex';
{ Flags: 0 or ZARVO_FLAG_VARIANTS (the accepted forms separated by |). }
function zarvo_name_ex(Dictionary: PZarvoDictionary; FullName: PAnsiChar;
  CaseNumber, Sex, Rules, Flags: Int32; ResultBuffer: PAnsiChar; var ResultLength: Int32): Int32;
  {$IFDEF MSWINDOWS}stdcall{$ELSE}cdecl{$ENDIF}; external ZarvoLibrary name 'zarvo_name_ex';
{ Order: nil or ZARVO_ORDER_SIZE bytes, the letters of the parts' order. }
function zarvo_split_order(Dictionary: PZarvoDictionary; FullName: PAnsiChar; Rules: Int32;
  Surname: PAnsiChar; var SurnameLength: Int32; FirstName: PAnsiChar; var FirstNameLength: Int32;
  Patronymic: PAnsiChar; var PatronymicLength: Int32; Order: PAnsiChar): Int32;
  {$IFDEF MSWINDOWS}stdcall{$ELSE}cdecl{$ENDIF}; external ZarvoLibrary name 'zarvo_split_order';
{ Static UTF-8 texts of the library; never free them. }
function zarvo_result_message(Code: Int32): PAnsiChar;
  {$IFDEF MSWINDOWS}stdcall{$ELSE}cdecl{$ENDIF}; external ZarvoLibrary name 'zarvo_result_message';
function zarvo_version: PAnsiChar;
  {$IFDEF MSWINDOWS}stdcall{$ELSE}cdecl{$ENDIF}; external ZarvoLibrary name 'zarvo_version';

{ ---- Helpers ---- }

{ Windows-1251 bytes of a text; characters that it lacks become '?'. The
  result converts to a NUL-terminated PAnsiChar. }
function ZarvoToCp1251(const S: UnicodeString): RawByteString;
function ZarvoFromCp1251(P: PAnsiChar; Len: Integer): UnicodeString;

{ The legacy functions with UnicodeString; a negative code raises EZarvoError. }
function ZarvoFIO(const LastName, FirstName, MiddleName: UnicodeString; Male: Boolean;
  CaseNumber: Integer): UnicodeString;
function ZarvoFIOFromText(const FullName: UnicodeString; CaseNumber: Integer): UnicodeString;
function ZarvoAppointment(const Appointment, Office: UnicodeString;
  CaseNumber: Integer): UnicodeString;

{ The UTF-8 functions with UnicodeString; rules default to norm. }
function ZarvoName(const FullName: UnicodeString; CaseNumber: Integer;
  Sex: Integer = ZARVO_SEX_AUTO; Rules: Integer = ZARVO_RULES_NORM;
  Dictionary: PZarvoDictionary = nil): UnicodeString;
function ZarvoTitle(const Title, Office: UnicodeString; CaseNumber: Integer;
  Rules: Integer = ZARVO_RULES_NORM; Dictionary: PZarvoDictionary = nil): UnicodeString;
function ZarvoSexOf(const Text: UnicodeString; Rules: Integer = ZARVO_RULES_NORM): Integer;
function ZarvoMessage(Code: Integer): UnicodeString;

implementation

const
  { The characters of the bytes $80..$FF ($98 has none). }
  Cp1251High: array[$80..$FF] of Word = (
    $0402, $0403, $201A, $0453, $201E, $2026, $2020, $2021, $20AC, $2030, $0409, $2039, $040A, $040C, $040B, $040F,
    $0452, $2018, $2019, $201C, $201D, $2022, $2013, $2014, $FFFD, $2122, $0459, $203A, $045A, $045C, $045B, $045F,
    $00A0, $040E, $045E, $0408, $00A4, $0490, $00A6, $00A7, $0401, $00A9, $0404, $00AB, $00AC, $00AD, $00AE, $0407,
    $00B0, $00B1, $0406, $0456, $0491, $00B5, $00B6, $00B7, $0451, $2116, $0454, $00BB, $0458, $0405, $0455, $0457,
    $0410, $0411, $0412, $0413, $0414, $0415, $0416, $0417, $0418, $0419, $041A, $041B, $041C, $041D, $041E, $041F,
    $0420, $0421, $0422, $0423, $0424, $0425, $0426, $0427, $0428, $0429, $042A, $042B, $042C, $042D, $042E, $042F,
    $0430, $0431, $0432, $0433, $0434, $0435, $0436, $0437, $0438, $0439, $043A, $043B, $043C, $043D, $043E, $043F,
    $0440, $0441, $0442, $0443, $0444, $0445, $0446, $0447, $0448, $0449, $044A, $044B, $044C, $044D, $044E, $044F);

constructor EZarvoError.CreateCode(ACode: Integer; const AMessage: string);
begin
  inherited Create(AMessage);
  Code := ACode;
end;

{ The byte of a character, or '?'. }
function Cp1251Byte(C: Word): Integer;
var
  B: Integer;
begin
  for B := $80 to $FF do
    if Cp1251High[B] = C then
    begin
      Result := B;
      Exit;
    end;
  Result := Ord('?');
end;

function ZarvoToCp1251(const S: UnicodeString): RawByteString;
var
  I, N, B: Integer;
  C: Word;
begin
  SetLength(Result, Length(S));
  N := 0;
  I := 1;
  while I <= Length(S) do
  begin
    C := Ord(S[I]);
    B := Ord('?');
    if (C > 0) and (C < $80) then
      B := C
    else if C <> $FFFD then
      B := Cp1251Byte(C);
    { A surrogate pair is one character. }
    if (C >= $D800) and (C <= $DBFF) and (I < Length(S)) and
       (Ord(S[I + 1]) >= $DC00) and (Ord(S[I + 1]) <= $DFFF) then Inc(I);
    Inc(N);
    Result[N] := AnsiChar(B);
    Inc(I);
  end;
  SetLength(Result, N);
  if N > 0 then SetCodePage(Result, 1251, False);
end;

function ZarvoFromCp1251(P: PAnsiChar; Len: Integer): UnicodeString;
var
  I: Integer;
  B: Byte;
begin
  SetLength(Result, Len);
  for I := 1 to Len do
  begin
    B := Ord(P[I - 1]);
    if B < $80 then Result[I] := WideChar(B) else Result[I] := WideChar(Cp1251High[B]);
  end;
end;

function Utf8Text(const S: UnicodeString): RawByteString;
begin
  Result := UTF8Encode(S);
end;

function DecodeUtf8(const Bytes: RawByteString): UnicodeString;
begin
{$IFDEF FPC}
  Result := UTF8Decode(Bytes);
{$ELSE}
  Result := UTF8ToString(Bytes);
{$ENDIF}
end;

{ A NUL-terminated text that the library owns. }
function FromUtf8(P: PAnsiChar): UnicodeString;
var
  Bytes: RawByteString;
  Len: Integer;
begin
  Len := 0;
  if P <> nil then
    while P[Len] <> #0 do Inc(Len);
  SetLength(Bytes, Len);
  if Len > 0 then Move(P^, Bytes[1], Len);
  Result := DecodeUtf8(Bytes);
end;

function ZarvoMessage(Code: Integer): UnicodeString;
begin
  Result := FromUtf8(zarvo_result_message(Code));
end;

function LegacyMessage(Code: Integer): string;
begin
  case Code of
    ZARVO_ECHO_CASE: Result := 'case number outside 1..7';
    ZARVO_ECHO_SEX: Result := 'the sex cannot be found from the patronymic';
    ZARVO_E_FAILED: Result := 'the request could not be completed';
  else
    Result := 'result code ' + IntToStr(Code);
  end;
end;

type
  { One call of a function with a result buffer. }
  TBufferCall = function(Buffer: PAnsiChar; var Len: Int32): Int32 of object;

  { The arguments of one helper call, so that a method can make it twice. }
  TCall = class
    Dictionary: PZarvoDictionary;
    A, B, C: RawByteString;
    Number, Sex, Rules: Int32;
    Male: Boolean;
    function LegacyFIO(Buffer: PAnsiChar; var Len: Int32): Int32;
    function LegacyFIOFromText(Buffer: PAnsiChar; var Len: Int32): Int32;
    function LegacyAppointment(Buffer: PAnsiChar; var Len: Int32): Int32;
    function Name(Buffer: PAnsiChar; var Len: Int32): Int32;
    function Title(Buffer: PAnsiChar; var Len: Int32): Int32;
  end;

function TCall.LegacyFIO(Buffer: PAnsiChar; var Len: Int32): Int32;
begin
  Result := GetFIOZarvo(PAnsiChar(A), PAnsiChar(B), PAnsiChar(C), Ord(Male), Number, Buffer, Len);
end;

function TCall.LegacyFIOFromText(Buffer: PAnsiChar; var Len: Int32): Int32;
begin
  Result := GetFIOZarvoFSAS(PAnsiChar(A), Number, Buffer, Len);
end;

function TCall.LegacyAppointment(Buffer: PAnsiChar; var Len: Int32): Int32;
begin
  Result := GetFullAppointmentZarvo(PAnsiChar(A), PAnsiChar(B), Number, Buffer, Len);
end;

function TCall.Name(Buffer: PAnsiChar; var Len: Int32): Int32;
begin
  Result := zarvo_name(Dictionary, PAnsiChar(A), Number, Sex, Rules, Buffer, Len);
end;

function TCall.Title(Buffer: PAnsiChar; var Len: Int32): Int32;
begin
  Result := zarvo_title(Dictionary, PAnsiChar(A), PAnsiChar(B), Number, Rules, Buffer, Len);
end;

{ Calls with 256 bytes, again with the size asked for when too small; the
  result code, and the bytes of the result in Bytes when it is ZARVO_OK. }
function Place(Call: TBufferCall; out Bytes: RawByteString): Integer;
var
  Buffer: array of AnsiChar;
  Len: Int32;
begin
  Bytes := '';
  SetLength(Buffer, 256);
  Len := Length(Buffer);
  Result := Call(@Buffer[0], Len);
  if (Result = ZARVO_E_BUFFER) and (Len >= Length(Buffer)) then
  begin
    SetLength(Buffer, Len + 1);
    Len := Length(Buffer);
    Result := Call(@Buffer[0], Len);
  end;
  if Result <> ZARVO_OK then Exit;
  SetLength(Bytes, Len);
  if Len > 0 then Move(Buffer[0], Bytes[1], Len);
end;

function PlaceLegacy(Call: TBufferCall): UnicodeString;
var
  Bytes: RawByteString;
  Code: Integer;
begin
  Code := Place(Call, Bytes);
  if Code <> ZARVO_OK then raise EZarvoError.CreateCode(Code, LegacyMessage(Code));
  Result := ZarvoFromCp1251(PAnsiChar(Bytes), Length(Bytes));
end;

function PlaceUtf8(Call: TBufferCall): UnicodeString;
var
  Bytes: RawByteString;
  Code: Integer;
begin
  Code := Place(Call, Bytes);
  if Code <> ZARVO_OK then raise EZarvoError.CreateCode(Code, string(ZarvoMessage(Code)));
  Result := DecodeUtf8(Bytes);
end;

function ZarvoFIO(const LastName, FirstName, MiddleName: UnicodeString; Male: Boolean;
  CaseNumber: Integer): UnicodeString;
var
  Call: TCall;
begin
  Call := TCall.Create;
  try
    Call.A := ZarvoToCp1251(LastName);
    Call.B := ZarvoToCp1251(FirstName);
    Call.C := ZarvoToCp1251(MiddleName);
    Call.Male := Male;
    Call.Number := CaseNumber;
    Result := PlaceLegacy(Call.LegacyFIO);
  finally
    Call.Free;
  end;
end;

function ZarvoFIOFromText(const FullName: UnicodeString; CaseNumber: Integer): UnicodeString;
var
  Call: TCall;
begin
  Call := TCall.Create;
  try
    Call.A := ZarvoToCp1251(FullName);
    Call.Number := CaseNumber;
    Result := PlaceLegacy(Call.LegacyFIOFromText);
  finally
    Call.Free;
  end;
end;

function ZarvoAppointment(const Appointment, Office: UnicodeString;
  CaseNumber: Integer): UnicodeString;
var
  Call: TCall;
begin
  Call := TCall.Create;
  try
    Call.A := ZarvoToCp1251(Appointment);
    Call.B := ZarvoToCp1251(Office);
    Call.Number := CaseNumber;
    Result := PlaceLegacy(Call.LegacyAppointment);
  finally
    Call.Free;
  end;
end;

function ZarvoName(const FullName: UnicodeString; CaseNumber: Integer; Sex: Integer;
  Rules: Integer; Dictionary: PZarvoDictionary): UnicodeString;
var
  Call: TCall;
begin
  Call := TCall.Create;
  try
    Call.Dictionary := Dictionary;
    Call.A := Utf8Text(FullName);
    Call.Number := CaseNumber;
    Call.Sex := Sex;
    Call.Rules := Rules;
    Result := PlaceUtf8(Call.Name);
  finally
    Call.Free;
  end;
end;

function ZarvoTitle(const Title, Office: UnicodeString; CaseNumber: Integer; Rules: Integer;
  Dictionary: PZarvoDictionary): UnicodeString;
var
  Call: TCall;
begin
  Call := TCall.Create;
  try
    Call.Dictionary := Dictionary;
    Call.A := Utf8Text(Title);
    Call.B := Utf8Text(Office);
    Call.Number := CaseNumber;
    Call.Rules := Rules;
    Result := PlaceUtf8(Call.Title);
  finally
    Call.Free;
  end;
end;

function ZarvoSexOf(const Text: UnicodeString; Rules: Integer): Integer;
begin
  Result := zarvo_sex(PAnsiChar(Utf8Text(Text)), Rules);
  if Result < 0 then raise EZarvoError.CreateCode(Result, string(ZarvoMessage(Result)));
end;

end.
