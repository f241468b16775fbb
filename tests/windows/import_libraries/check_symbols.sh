#!/bin/sh
# Every public export of the .def in an import library, under the names that
# a caller's object file refers to: on 32-bit "_Name@N" and "__imp__Name@N"
# (stdcall), on 64-bit "Name" and "__imp_Name". The private registration
# exports (Dll*) must not be there.
# Usage: check_symbols.sh LLVM_NM BITS zarvo_ua.def LIBRARY...
set -u
nm=$1 bits=$2 def=$3; shift 3
names=$(sed -n 's/^[[:space:]]*\([A-Za-z_][A-Za-z0-9_]*\)[[:space:]][[:space:]]*@[0-9][0-9]*[[:space:]]*$/\1/p' "$def")
private=$(sed -n 's/^[[:space:]]*\([A-Za-z_][A-Za-z0-9_]*\)[[:space:]].*PRIVATE.*$/\1/p' "$def")
[ -n "$names" ] || { echo "no exports in $def"; exit 1; }
fail=0
for lib in "$@"; do
  symbols=$("$nm" "$lib" 2>/dev/null) || { echo "cannot read $lib"; fail=1; continue; }
  for name in $names; do
    if [ "$bits" = 32 ]; then
      thunk=$(echo "$symbols" | grep -Ec " T _${name}@[0-9]+$")
      pointer=$(echo "$symbols" | grep -Ec " [TI] __imp__${name}@[0-9]+$")
    else
      thunk=$(echo "$symbols" | grep -Ec " T ${name}$")
      pointer=$(echo "$symbols" | grep -Ec " [TI] __imp_${name}$")
    fi
    if [ "$thunk" -ne 1 ] || [ "$pointer" -ne 1 ]; then
      echo "$lib: $name not found as the caller names it"; fail=1
    fi
  done
  for name in $private; do
    if echo "$symbols" | grep -Eq "[ _]${name}(@[0-9]+)?$"; then
      echo "$lib: private export $name is in the import library"; fail=1
    fi
  done
done
[ $fail -eq 0 ] && echo "OK: $(echo $names | wc -w) exports in $#"
exit $fail
