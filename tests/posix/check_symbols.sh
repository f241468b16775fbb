#!/bin/sh
# libzarvo_ua.so defines exactly the flat functions and the 11 UTF-8
# functions in its dynamic symbol table. Usage: check_symbols.sh NM libzarvo_ua.so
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
SetRules
GetRules
zarvo_dictionary_open
zarvo_dictionary_close
zarvo_name
zarvo_name_parts
zarvo_title
zarvo_office
zarvo_split
zarvo_sex
zarvo_result_message
zarvo_version
zarvo_name_ex
zarvo_split_order
zarvo_nominative
LIST
)
if [ "$defined" != "$expected" ]; then
  echo "dynamic symbols differ from the flat and UTF-8 functions:"
  echo "$defined"
  exit 1
fi
echo "OK: $(echo "$defined" | wc -l) symbols"
