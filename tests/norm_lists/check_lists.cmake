# Norm's word lists at build time: what cmake/NormLists.cmake makes of a
# list, the faults that it stops at, and the faults that stop
# src/core/norm_words.cpp from compiling. Run by ctest:
#   cmake -DZARVO_ROOT=<repository> -DWORK=<folder> -DCXX=<compiler>
#         -DPART=generator|compiler -P check_lists.cmake
cmake_minimum_required(VERSION 3.21)

set(failures "")

# generate(<folder> <result variable> <message variable>): runs the
# generator over the lists in <folder>, writing <folder>/core/norm_lists.inc.
function(generate folder result_variable message_variable)
  execute_process(
    COMMAND ${CMAKE_COMMAND} -DZARVO_ROOT=${ZARVO_ROOT} -DZARVO_LISTS=${folder}
            -DZARVO_OUTPUT=${folder}/core/norm_lists.inc -P ${ZARVO_ROOT}/cmake/NormLists.cmake
    RESULT_VARIABLE result ERROR_VARIABLE message OUTPUT_QUIET)
  set(${result_variable} ${result} PARENT_SCOPE)
  set(${message_variable} "${message}" PARENT_SCOPE)
endfunction()

# A fresh folder for a case, holding lists.dic with the given text.
function(case_folder name text folder_variable)
  set(folder ${WORK}/${name})
  file(REMOVE_RECURSE ${folder})
  file(WRITE ${folder}/lists.dic "${text}")
  set(${folder_variable} ${folder} PARENT_SCOPE)
endfunction()

# expect_generator_error(<case> <list text> <regex of the message>)
function(expect_generator_error name text expected)
  case_folder(${name} "${text}" folder)
  generate(${folder} result message)
  if(result EQUAL 0)
    set(failures "${failures}${name}: the generator accepted the list\n" PARENT_SCOPE)
  elseif(NOT message MATCHES "${expected}")
    set(failures "${failures}${name}: no \"${expected}\" in:\n${message}\n" PARENT_SCOPE)
  endif()
endfunction()

if(PART STREQUAL "generator")
  # Comments, blank lines, CR LF line ends and a byte order mark; the same
  # word in two sections.
  string(ASCII 239 187 191 bom)
  case_folder(accepted "${bom}; Final р soft.\r\n[МягкаяР]\r\nігор   ; Ігоря\r\n\r\n  лазар\r\n[ЧергуванняІО]\r\n; Федора\r\nфедір\r\nігор" folder)
  generate(${folder} result message)
  if(NOT result EQUAL 0)
    string(APPEND failures "accepted: the generator failed:\n${message}\n")
  else()
    file(READ ${folder}/core/norm_lists.inc generated)
    # The places name the list as seen from the repository: keep the file name.
    string(REGEX REPLACE "[^ \"]*/lists\\.dic" "lists.dic" generated "${generated}")
    string(REGEX REPLACE "^.*// lists\\.dic\n" "" words "${generated}")
    set(expected [=[
ZARVO_NORM_WORD(kSoftR, "ігор", "lists.dic:3")
ZARVO_NORM_WORD(kSoftR, "лазар", "lists.dic:5")
ZARVO_NORM_WORD(kAlternationIO, "федір", "lists.dic:8")
ZARVO_NORM_WORD(kAlternationIO, "ігор", "lists.dic:9")
]=])
    string(REGEX REPLACE "^\n" "" expected "${expected}")
    if(NOT words STREQUAL expected)
      string(APPEND failures "accepted: expected\n${expected}got\n${generated}\n")
    endif()
  endif()

  expect_generator_error(unknown_section "[МягкаяР]\nігор\n[ЧергуванняИО]\nфедір\n"
                         "lists\\.dic:3: \\[ЧергуванняИО\\] is no section; the sections are .*\\[ЧергуванняІО\\]")
  # The dictionary does not trim a section's name inside its brackets.
  expect_generator_error(blank_in_header "[ МягкаяР]\nігор\n" "lists\\.dic:1: \\[ МягкаяР\\] is no section")
  expect_generator_error(empty_header "[]\nігор\n" "lists\\.dic:1: \\[\\] is no section")
  expect_generator_error(unclosed_header "[МягкаяР\nігор\n"
                         "lists\\.dic:1: \"\\[МягкаяР\" is a \\[Section\\] header without its \"]\"")
  expect_generator_error(word_before_header "; list\nігор\n[МягкаяР]\nлазар\n"
                         "lists\\.dic:2: \"ігор\" stands before the first \\[Section\\] header")
  expect_generator_error(two_words_a_line "[МягкаяР]\nігор лазар\n"
                         "lists\\.dic:2: \"ігор лазар\" holds a blank; a list has one word a line")
  expect_generator_error(tab_in_word "[МягкаяР]\nігор\tлазар\n" "lists\\.dic:2: .* holds a blank")
  expect_generator_error(quotation_mark "[МягкаяР]\nі\"гор\n" "lists\\.dic:2: .* holds a quotation mark")
  expect_generator_error(listed_twice "[МягкаяР]\nігор\nлазар\n\n[МягкаяР]\nігор\n"
                         "lists\\.dic:6: \"ігор\" is listed already, at [^\n]*lists\\.dic:2")
  # Every fault is reported, not only the first.
  expect_generator_error(every_fault "[Немає]\nігор\n[МягкаяР]\nа б\n"
                         "lists\\.dic:1: \\[Немає\\] is no section.*lists\\.dic:4: \"а б\" holds a blank")
elseif(PART STREQUAL "compiler")
  # norm_words.cpp compiled against the real lists plus extra.dic.
  function(compile name extra result_variable message_variable)
    set(folder ${WORK}/${name})
    file(REMOVE_RECURSE ${folder})
    file(GLOB lists ${ZARVO_ROOT}/data/norm/*.dic)
    file(COPY ${lists} DESTINATION ${folder})
    if(NOT extra STREQUAL "")
      file(WRITE ${folder}/extra.dic "${extra}")
    endif()
    generate(${folder} result message)
    if(NOT result EQUAL 0)
      set(${result_variable} generator PARENT_SCOPE)
      set(${message_variable} "${message}" PARENT_SCOPE)
      return()
    endif()
    execute_process(
      COMMAND ${CXX} -std=c++20 -fsyntax-only -I${ZARVO_ROOT}/src -I${ZARVO_ROOT}/include
              -I${folder} ${ZARVO_ROOT}/src/core/norm_words.cpp
      RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE message)
    set(${result_variable} ${result} PARENT_SCOPE)
    set(${message_variable} "${output}${message}" PARENT_SCOPE)
  endfunction()

  compile(control "" result message)
  if(NOT result EQUAL 0)
    string(APPEND failures "control: the lists of data/norm do not compile:\n${message}\n")
  endif()

  # expect_compile_error(<case> <text of extra.dic> <regex of the message>)
  function(expect_compile_error name text expected)
    compile(${name} "${text}" result message)
    if(result EQUAL 0)
      set(failures "${failures}${name}: norm_words.cpp compiled\n" PARENT_SCOPE)
    elseif(NOT message MATCHES "${expected}")
      set(failures "${failures}${name}: no \"${expected}\" in:\n${message}\n" PARENT_SCOPE)
    endif()
  endfunction()

  expect_compile_error(capital_letter "[МягкаяР]\nІгор\n"
                       "extra\\.dic:2: \"Ігор\" has a capital letter; the lists are lower case")
  expect_compile_error(latin_capital "[МягкаяР]\nігоR\n" "extra\\.dic:2: \"ігоR\" has a capital letter")
  expect_compile_error(outside_windows_1251 "[МягкаяР]\n; a comment\ncafé\n"
                       "extra\\.dic:3: \"café\" is not UTF-8 or has a letter outside Windows-1251")
  string(ASCII 200 225 cp1251_bytes)  # "Иб" in Windows-1251: no UTF-8
  expect_compile_error(saved_as_windows_1251 "[МягкаяР]\n${cp1251_bytes}\n" "extra\\.dic:2: .* is not UTF-8")
  expect_compile_error(section_norm_does_not_read "[НижнийРегистрПервоеСловоОтдела]\nвідділ\n"
                       "kSupplementedSections \\(norm_words\\.h\\) must name exactly the sections")
else()
  message(FATAL_ERROR "check_lists.cmake: PART is generator or compiler")
endif()

if(NOT failures STREQUAL "")
  message(FATAL_ERROR "${failures}")
endif()
message(STATUS "norm's word lists: ${PART} checks passed")
