# SPDX-FileCopyrightText: 2026 Tessaro
# SPDX-License-Identifier: Apache-2.0

# The text generator (cmake/generate_texts.cmake) on small tables: each broken table fails
# with its line and the reason, and a table with the characters CMake treats specially
# (";", "[", "]", "\", quotes) keeps them in the generated C++.
#
#   cmake -DGENERATOR=<generate_texts.cmake> -DWORK_DIR=<scratch dir> -P generate_texts_cases.cmake

set(fine "ok\n    en \"OK\"\n    de \"OK\"\n    fr \"OK\"\n")

# name | table | what the error must say
set(case_names
  missing_language duplicate_key placeholder_beyond_parameters unknown_language twice_a_language
  stray_line bad_parameter text_before_key reserved_key)
set(missing_language_table "${fine}close\n    en \"Close\"\n    fr \"Fermer\"\n")
set(missing_language_error "table.txt:5: \"close\" has no \"de\" text")
set(duplicate_key_table "${fine}\n${fine}")
set(duplicate_key_error "table.txt:6: \"ok\" is given twice")
set(placeholder_beyond_parameters_table "copy(title)\n    en \"%1 and %2\"\n    de \"%1\"\n    fr \"%1\"\n")
set(placeholder_beyond_parameters_error "table.txt:2: %2 in \"copy\", which takes 1 parameter")
set(unknown_language_table "${fine}yes\n    en \"Yes\"\n    de \"Ja\"\n    it \"Si\"\n")
set(unknown_language_error "table.txt:8: \"it\" is not one of the languages")
set(twice_a_language_table "yes\n    en \"Yes\"\n    en \"Yeah\"\n    de \"Ja\"\n    fr \"Oui\"\n")
set(twice_a_language_error "table.txt:3: \"yes\" has two \"en\" texts")
set(stray_line_table "${fine}    en Yes\n")
set(stray_line_error "table.txt:5: not a key")
set(bad_parameter_table "copy(a b)\n    en \"%1\"\n    de \"%1\"\n    fr \"%1\"\n")
set(bad_parameter_error "table.txt:1: \"a b\" is not a parameter")
set(text_before_key_table "# no key yet\n    en \"Yes\"\n")
set(text_before_key_error "table.txt:2: a text before its key")
set(reserved_key_table "text\n    en \"x\"\n    de \"x\"\n    fr \"x\"\n")
set(reserved_key_error "table.txt:1: \"text\" is taken")

set(failures "")
foreach(name ${case_names})
  set(dir "${WORK_DIR}/${name}")
  file(REMOVE_RECURSE "${dir}")
  file(WRITE "${dir}/table.txt" "${${name}_table}")
  execute_process(COMMAND ${CMAKE_COMMAND} -DTABLE=${dir}/table.txt -DOUTPUT_DIR=${dir}/out -P ${GENERATOR}
    RESULT_VARIABLE result ERROR_VARIABLE error OUTPUT_QUIET)
  # CMake wraps long messages at blanks.
  string(REGEX REPLACE "[ \t\n]+" " " error "${error}")
  string(FIND "${error}" "${${name}_error}" found)
  if(result EQUAL 0 OR found EQUAL -1 OR EXISTS "${dir}/out/l10n/text_table.cpp")
    string(APPEND failures "${name}: exit ${result}, said: ${error}\n")
  endif()
endforeach()

# Characters CMake lists would eat, a leading and a trailing blank, a number parameter.
set(dir "${WORK_DIR}/special_characters")
file(REMOVE_RECURSE "${dir}")
file(WRITE "${dir}/table.txt"
  "## Odd texts\n"
  "# A comment that goes to the accessor.\n"
  "odd(count: number, name)\n"
  "    en \" a;b [c] \\ \"quoted\" %1 %2 \"\n"
  "    de \"x;y\"\n"
  "    fr \"[%2]\"\n")
execute_process(COMMAND ${CMAKE_COMMAND} -DTABLE=${dir}/table.txt -DOUTPUT_DIR=${dir}/out -P ${GENERATOR}
  RESULT_VARIABLE result ERROR_VARIABLE error)
if(NOT result EQUAL 0)
  string(APPEND failures "special_characters: exit ${result}: ${error}\n")
else()
  file(READ "${dir}/out/l10n/text_table.cpp" table)
  file(READ "${dir}/out/l10n/text_accessors.inc" accessors)
  file(READ "${dir}/out/l10n/translate_bindings.h" bindings)
  function(expect_in content file expected)
    string(FIND "${content}" "${expected}" found)
    if(found EQUAL -1)
      set(failures "${failures}special_characters: ${file} lacks ${expected}\n" PARENT_SCOPE)
    endif()
  endfunction()
  expect_in("${table}" text_table.cpp "u\" a;b [c] \\\\ \\\"quoted\\\" %1 %2 \",")
  expect_in("${table}" text_table.cpp "u\"x;y\",")
  expect_in("${table}" text_table.cpp "u\"[%2]\",")
  expect_in("${table}" text_table.cpp "    2,\n")
  expect_in("${accessors}" text_accessors.inc "// A comment that goes to the accessor.")
  expect_in("${accessors}" text_accessors.inc "QString odd(qint64 count, const QString &name) const")
  expect_in("${accessors}" text_accessors.inc "{formatCount(count), name}")
  string(FIND "${bindings}" "Q_INVOKABLE QString odd(qint64 count, const QString &name) const" found)
  if(found EQUAL -1)
    string(APPEND failures "special_characters: translate_bindings.h lacks the function\n")
  endif()
endif()

if(failures)
  message(FATAL_ERROR "${failures}")
endif()
message(STATUS "every table case as expected")
