# Runs the dump driver in its small-list mode from a fresh folder of its own,
# where no zarvo_ua.dic lies next to it (the library would read one), and
# compares the output with the golden file and its digest.
#   cmake -DDRIVER=... -DLIBRARY=... -DRULES=0|1 -DGOLDEN=... -DSUMS=...
#         -DWORK=... -P run_golden.cmake
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}")
file(COPY "${DRIVER}" DESTINATION "${WORK}")
get_filename_component(driver_name "${DRIVER}" NAME)
get_filename_component(golden_name "${GOLDEN}" NAME)
execute_process(
  COMMAND "${WORK}/${driver_name}" --small "${LIBRARY}" "${WORK}/${golden_name}" ${RULES}
          "${GOLDEN}" "${SUMS}"
  WORKING_DIRECTORY "${WORK}"
  RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "${golden_name}: the output does not match the golden file (status ${status})")
endif()
