# Sourced by scripts/test.sh and scripts/sanitize.sh: the one way both read
# a ctest log.
#
#   ctest_results LOG   sets ctest_passed, ctest_failed and ctest_skipped
#                       from the per-test result lines
#                       ("  3/12 Test  #3: name ....   Passed    0.01 sec").
# A test that failed, timed out, crashed or did not run counts as failed. A
# log without any result line (ctest ran nothing, or died) counts as one
# failure, and ctest_empty is set to 1.
ctest_results() {
  local log=$1 all
  ctest_passed=$(grep -Ec '^ *[0-9]+/[0-9]+ Test +#[0-9]+: .* +Passed +[0-9.]+ sec' "$log")
  ctest_skipped=$(grep -Ec '^ *[0-9]+/[0-9]+ Test +#[0-9]+: .*\*\*\*Skipped' "$log")
  all=$(grep -Ec '^ *[0-9]+/[0-9]+ Test +#[0-9]+: ' "$log")
  ctest_failed=$((all - ctest_passed - ctest_skipped))
  ctest_empty=0
  if [ "$all" -eq 0 ]; then
    ctest_failed=1
    ctest_empty=1
  fi
}
