{ Tests of bindings/zarvo_ua.pas, compiled by Free Pascal and linked against
  libzarvo_ua.so.
    zarvo_ua_test DICTIONARY_FILE VERSION
  Prints every failure and "N passed, M failed"; exit code 1 when anything
  failed. }
program zarvo_ua_test;

{$MODE DELPHI}
{$CODEPAGE UTF8}

uses
  SysUtils, zarvo_ua;

var
  Passed, Failed: Integer;
  DictionaryFile, Version: RawByteString;

procedure Check(Ok: Boolean; const What: string);
begin
  if Ok then
    Inc(Passed)
  else
  begin
    Inc(Failed);
    WriteLn('FAILED ', What);
  end;
end;

procedure Same(const Expected, Actual: UnicodeString; const What: string);
begin
  if Expected = Actual then
    Inc(Passed)
  else
  begin
    Inc(Failed);
    WriteLn('FAILED ', What, ': expected "', UTF8Encode(Expected), '", got "', UTF8Encode(Actual), '"');
  end;
end;

{ The code of the EZarvoError that Call raises, or 1 when it raises none. }
type
  TProcedure = procedure;

function RaisedCode(Call: TProcedure): Integer;
begin
  Result := 1;
  try
    Call;
  except
    on E: EZarvoError do Result := E.Code;
  end;
end;

procedure CaseZero; begin ZarvoFIO('Коваленко', 'Петро', 'Іванович', True, 0); end;
procedure SexNotFound; begin ZarvoFIOFromText('Коваленко Петро Петро', 2); end;

procedure TestLegacyFullNames;
const
  Expected: array[1..7] of UnicodeString = (
    'Коваленко Петро Іванович', 'Коваленка Петра Івановича', 'Коваленку Петру Івановичу',
    'Коваленка Петра Івановича', 'Коваленком Петром Івановичем', 'Коваленкові Петрові Івановичеві',
    'Коваленку Петру Івановиче');
var
  C: Integer;
begin
  for C := 1 to 7 do
    Same(Expected[C], ZarvoFIO('Коваленко', 'Петро', 'Іванович', True, C), 'case ' + IntToStr(C));
  Same('Коваленко Олені Петрівні', ZarvoFIOFromText('Коваленко Олена Петрівна', 3), 'sex found');
  Same('Коваленка Петра', ZarvoFIO('Коваленко', 'Петро', '', True, 2), 'no patronymic');
  Same('головному бухгалтеру відділу кадрів',
       ZarvoAppointment('головний бухгалтер', 'відділ кадрів', 3), 'title and office');
  Check(RaisedCode(CaseZero) = ZARVO_ECHO_CASE, 'case 0 raises -1');
  Check(RaisedCode(SexNotFound) = ZARVO_ECHO_SEX, 'no sex raises -2');
end;

{ The dictionary file name by the buffer protocol: a first call that learns
  the length, a second with room for it, so that a file name of any length
  comes back whole. }
procedure TestExceptionsFileName;
var
  Name: array of AnsiChar;
  Len: Int32;
  Got: RawByteString;
begin
  SetLength(Name, 1);
  Len := 1;
  Check(GetExceptionsFileName(@Name[0], Len) = ZARVO_E_BUFFER, 'GetExceptionsFileName too small');
  Check(Len = Length(DictionaryFile), 'GetExceptionsFileName length needed');
  SetLength(Name, Len + 1);
  Len := Length(Name);
  Check(GetExceptionsFileName(@Name[0], Len) = ZARVO_OK, 'GetExceptionsFileName');
  SetString(Got, PAnsiChar(@Name[0]), Len);
  Check((Len = Length(DictionaryFile)) and (Got = DictionaryFile) and (Name[Len] = #0),
        'GetExceptionsFileName gives the file name');
end;

procedure TestLegacyRawCalls;
var
  Buffer: array[0..63] of AnsiChar;
  Len, I: Int32;
  Name, Dative: RawByteString;
  Last, First, Middle: array[0..31] of AnsiChar;
  Parts: TFIOPartsRecord;
  Untouched: Boolean;
begin
  Check(GetSex(PAnsiChar(ZarvoToCp1251('Іванович'))) = ZARVO_GETSEX_MALE, 'GetSex male');
  Check(GetSex(PAnsiChar(ZarvoToCp1251('Петрівна'))) = ZARVO_GETSEX_FEMALE, 'GetSex female');
  Check(GetSex(PAnsiChar(ZarvoToCp1251('Петро'))) = ZARVO_GETSEX_UNKNOWN, 'GetSex not found');

  { Too small a buffer: -3, the length needed, nothing past the capacity. }
  Name := ZarvoToCp1251('Коваленко Петро Іванович');
  Dative := ZarvoToCp1251('Коваленку Петру Івановичу');
  FillChar(Buffer, SizeOf(Buffer), $AA);
  Len := 4;
  Check(GetFIOZarvoFS(PAnsiChar(Name), 1, 3, @Buffer[0], Len) = ZARVO_E_BUFFER, 'small buffer code');
  Check(Len = Length(Dative), 'small buffer length');
  Untouched := True;
  for I := 4 to High(Buffer) do
    if Ord(Buffer[I]) <> $AA then Untouched := False;
  Check(Untouched, 'nothing written past the capacity');
  Len := Length(Dative) + 1;
  Check(GetFIOZarvoFS(PAnsiChar(Name), 1, 3, @Buffer[0], Len) = ZARVO_OK, 'exact fit');
  Same('Коваленку Петру Івановичу', ZarvoFromCp1251(@Buffer[0], Len), 'exact fit text');

  Parts.cLastName := @Last[0];
  Parts.cFirstName := @First[0];
  Parts.cMiddleName := @Middle[0];
  Parts.nLastName := SizeOf(Last);
  Parts.nFirstName := SizeOf(First);
  Parts.nMiddleName := SizeOf(Middle);
  Check(GetFIOParts(PAnsiChar(Name), Parts) = ZARVO_OK, 'GetFIOParts');
  Same('Коваленко', ZarvoFromCp1251(Parts.cLastName, Parts.nLastName), 'surname');
  Same('Петро', ZarvoFromCp1251(Parts.cFirstName, Parts.nFirstName), 'first name');
  Same('Іванович', ZarvoFromCp1251(Parts.cMiddleName, Parts.nMiddleName), 'patronymic');
{$IF SizeOf(Pointer) = 8}
  Check(SizeOf(TFIOPartsRecord) = 40, 'record of 40 bytes');
{$ELSE}
  Check(SizeOf(TFIOPartsRecord) = 24, 'record of 24 bytes');
{$IFEND}

  Check(SetDictionary(PAnsiChar(DictionaryFile)) = ZARVO_DICTIONARY_LOADED, 'SetDictionary');
  TestExceptionsFileName;
  Check(SetDictionary(PAnsiChar(DictionaryFile + '.missing' + PathDelim + 'zarvo_ua.dic')) =
        ZARVO_DICTIONARY_NOT_LOADED, 'SetDictionary in a missing folder');
  Check(SetDictionary(PAnsiChar(DictionaryFile)) = ZARVO_DICTIONARY_LOADED, 'SetDictionary again');
end;

{ The process-wide rule set of the legacy functions. }
procedure TestRuleSet;
begin
  Check(GetRules = ZARVO_RULES_LEGACY, 'legacy by default');
  Same('відділові кадрів', ZarvoAppointment('', 'відділ кадрів', 6), 'legacy locative');
  Check(SetRules(ZARVO_RULES_NORM) = ZARVO_RULES_LEGACY, 'SetRules returns the previous set');
  Check(GetRules = ZARVO_RULES_NORM, 'norm');
  Same('відділі кадрів', ZarvoAppointment('', 'відділ кадрів', 6), 'norm locative');
  Check(SetRules(7) = ZARVO_SETRULES_REFUSED, 'an unknown rule set');
  Check(GetRules = ZARVO_RULES_NORM, 'unchanged by an unknown value');
  Check(SetRules(ZARVO_RULES_LEGACY) = ZARVO_RULES_NORM, 'back to legacy');
end;

procedure TestCp1251;
const
  Letters: UnicodeString =
    'АаБбВвГгҐґДдЕеЄєЖжЗзИиІіЇїЙйКкЛлМмНнОоПпРрСсТтУуФфХхЦцЧчШшЩщЬьЮюЯя’№«»';
var
  Bytes: RawByteString;
begin
  Bytes := ZarvoToCp1251(Letters);
  Check(Length(Bytes) = Length(Letters), 'one byte a letter');
  Same(Letters, ZarvoFromCp1251(PAnsiChar(Bytes), Length(Bytes)), 'round trip');
  Bytes := ZarvoToCp1251('a中b' + UnicodeString(#$D83D#$DE00) + 'c');
  Check(Bytes = 'a?b?c', 'no Windows-1251 form becomes ?');
  Check(Ord(ZarvoToCp1251('Ґ')[1]) = $A5, 'Ґ is $A5');
end;

procedure BadCase; begin ZarvoName('Коваленко Петро Іванович', 8); end;
procedure NoCp1251Form; begin ZarvoName('Коваленко 中 Іванович', 2); end;

procedure TestUtf8;
var
  Dictionary: PZarvoDictionary;
begin
  Same('Коваленку Петру Івановичу', ZarvoName('Коваленко Петро Іванович', 3, ZARVO_SEX_AUTO,
       ZARVO_RULES_LEGACY), 'legacy name');
  Same('Коваленка Петра Івановича', ZarvoName('Коваленко Петро Іванович', 2), 'norm name');
  Same('Коваленко Олені Петрівні', ZarvoName('Коваленко Олена Петрівна', 3, ZARVO_SEX_FEMALE,
       ZARVO_RULES_LEGACY), 'given sex');
  Same('головному бухгалтеру відділу кадрів', ZarvoTitle('головний бухгалтер', 'відділ кадрів', 3,
       ZARVO_RULES_LEGACY), 'title');
  Check(ZarvoSexOf('Іванович') = ZARVO_SEX_MALE, 'sex male');
  Check(ZarvoSexOf('Петрівна') = ZARVO_SEX_FEMALE, 'sex female');
  Check(RaisedCode(BadCase) = ZARVO_ECHO_CASE, 'case 8 raises -1');
  Check(RaisedCode(NoCp1251Form) = ZARVO_E_ENCODING, 'no Windows-1251 form raises -7');
  Check(ZarvoMessage(ZARVO_E_BUFFER) <> '', 'a message for -3');
  Check(RawByteString(zarvo_version) = Version, 'version ' + string(zarvo_version));

  Dictionary := zarvo_dictionary_open(PAnsiChar(DictionaryFile));
  Check(Dictionary <> nil, 'dictionary opened');
  Same('Ігоря', ZarvoName('Ігор', 2, ZARVO_SEX_MALE, ZARVO_RULES_LEGACY, Dictionary), 'with the file');
  zarvo_dictionary_close(Dictionary);
  Check(zarvo_dictionary_open(PAnsiChar(DictionaryFile + '.missing')) = nil, 'missing dictionary');
end;

begin
  DictionaryFile := ParamStr(1);
  Version := ParamStr(2);
  TestLegacyFullNames;
  TestLegacyRawCalls;
  TestCp1251;
  TestRuleSet;
  TestUtf8;
  WriteLn(Passed, ' passed, ', Failed, ' failed');
  if Failed > 0 then Halt(1);
end.
