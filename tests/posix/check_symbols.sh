#!/bin/sh
# libzarvo_ua.so defines exactly the 16 flat functions in its dynamic
# symbol table. Usage: check_symbols.sh NM libzarvo_ua.so
set -u
nm=$1 lib=$2
defined=$("$nm" -D --defined-only "$lib" | awk '{print $NF}' | sort) || exit 1
expected=$(sort <<'LIST'
SetDictionary
GetExceptionsFileName
UpdateExceptions
SetMessageProc
SetStatusProc
GetFIOParts
GetSex
GetFullAppointmentZarvo
GetOfficeZarvo
GetAppointmentZarvo
GetIFZarvoFS
GetIFZarvo
GetFIOZarvoFSAS
GetFIOZarvoFS
GetFIOZarvoAS
GetFIOZarvo
LIST
)
if [ "$defined" != "$expected" ]; then
  echo "dynamic symbols differ from the 16 flat functions:"
  echo "$defined"
  exit 1
fi
echo "OK: $(echo "$defined" | wc -l) symbols"
