#!/bin/sh
# zarvo_ua.dll: named zarvo_ua.dll in its export table, the flat functions
# at their ordinals (1-16, SetRules 21 and GetRules 22; 17-20 hold the
# automation object's registration functions), the UTF-8 functions at
# 23-32, undecorated names, and imports of system DLLs only.
# Usage: check_dll.sh OBJDUMP zarvo_ua.dll
set -u
objdump=$1 dll=$2
dump=$("$objdump" -p "$dll") || { echo "cannot read $dll"; exit 1; }
fail=0

echo "$dump" | grep -q "^Name[[:space:]].* zarvo_ua\.dll$" || { echo "export table does not name zarvo_ua.dll"; fail=1; }
echo "$dump" | grep -q "^Ordinal Base[[:space:]]*1$" || { echo "ordinal base is not 1"; fail=1; }

# Lines "	[   N] Name" of the export name table: N is ordinal - base.
exports=$(echo "$dump" | sed -n 's/^[[:space:]]*\[ *\([0-9][0-9]*\)\] \([A-Za-z_@0-9]*\)$/\2 \1/p' | awk '{print $1, $2 + 1}' | sort)
expected=$(sort <<'LIST'
SetDictionary 1
GetExceptionsFileName 2
UpdateExceptions 3
SetMessageProc 4
SetStatusProc 5
GetFIOParts 6
GetSex 7
GetFullAppointmentZarvo 8
GetOfficeZarvo 9
GetAppointmentZarvo 10
GetIFZarvoFS 11
GetIFZarvo 12
GetFIOZarvoFSAS 13
GetFIOZarvoFS 14
GetFIOZarvoAS 15
GetFIOZarvo 16
SetRules 21
GetRules 22
LIST
)
utf8=$(sort <<'LIST'
zarvo_dictionary_open 23
zarvo_dictionary_close 24
zarvo_name 25
zarvo_name_parts 26
zarvo_title 27
zarvo_office 28
zarvo_split 29
zarvo_sex 30
zarvo_result_message 31
zarvo_version 32
zarvo_name_ex 33
zarvo_split_order 34
zarvo_nominative 35
LIST
)
com=$(sort <<'LIST'
DllUnregisterServer 17
DllRegisterServer 18
DllCanUnloadNow 19
DllGetClassObject 20
LIST
)
flat=$(echo "$exports" | grep -v '^Dll' | grep -v '^zarvo_')
utf8_seen=$(echo "$exports" | grep '^zarvo_')
if [ "$utf8_seen" != "$utf8" ]; then
  echo "UTF-8 exports differ:"; echo "$utf8_seen"; fail=1
fi
if [ "$flat" != "$expected" ]; then
  echo "flat exports differ:"; echo "$exports"; fail=1
fi
others=$(echo "$exports" | grep '^Dll' || true)
if [ -n "$others" ] && [ "$others" != "$com" ]; then
  echo "unexpected registration exports:"; echo "$others"; fail=1
fi

imports=$(echo "$dump" | sed -n 's/^[[:space:]]*DLL Name: //p' | tr 'A-Z' 'a-z' | sort -u)
for name in $imports; do
  case "$name" in
    kernel32.dll|msvcrt.dll|advapi32.dll|ole32.dll|oleaut32.dll|user32.dll) ;;
    *) echo "imports a non-system DLL: $name"; fail=1 ;;
  esac
done

echo "exports:"; echo "$exports"
echo "imports: $(echo $imports)"
[ $fail -eq 0 ] && echo "OK"
exit $fail
