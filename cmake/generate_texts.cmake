# SPDX-FileCopyrightText: 2026 Tessaro
# SPDX-License-Identifier: Apache-2.0

# Turns the table of texts (src/l10n/kiosk_texts.txt) into C++: run by the build whenever the
# table or this script changes, as
#
#   cmake -DTABLE=<table> -DOUTPUT_DIR=<dir> -P generate_texts.cmake
#
# and writes into OUTPUT_DIR/l10n/:
#   text_ids.h             enum TextId, one per key, and the tables below
#   text_accessors.inc     the C++ accessors, included inside class TranslateTexts
#   translate_bindings.h   class TranslateBindings: a property per text without parameters
#                          and a function per text with parameters, for QML
#   text_table.cpp         the keys, their parameter counts and each language's wording
#
# A table that cannot be read fails the build with the table's line: an unknown line, a key
# given twice, a language missing, given twice or unknown, a placeholder beyond the key's
# parameters, a parameter name that is not a C++ name.
# Files are only rewritten when their content changes, so an edit of one text recompiles
# only the table of texts.

cmake_minimum_required(VERSION 3.25)

if(NOT TABLE OR NOT OUTPUT_DIR)
  message(FATAL_ERROR "usage: cmake -DTABLE=<table> -DOUTPUT_DIR=<dir> -P generate_texts.cmake")
endif()

# The languages, in the order of the columns the program reads (kiosk::TranslateLanguage).
set(languages en de fr)
set(en_column englishTexts)
set(de_column germanTexts)
set(fr_column frenchTexts)

function(table_error line_number message)
  message(FATAL_ERROR "${TABLE}:${line_number}: ${message}")
endfunction()

# CMake lists are split at ";" and guard "[...]": both are swapped for markers before the
# table is cut into lines, and put back in the generated text.
file(READ "${TABLE}" content)
string(REPLACE ";" "<:semicolon:>" content "${content}")
string(REPLACE "[" "<:open:>" content "${content}")
string(REPLACE "]" "<:close:>" content "${content}")
string(REPLACE "\\" "<:backslash:>" content "${content}")
string(REPLACE "\r" "" content "${content}")
string(REPLACE "\n" ";" lines "${content}")

# The characters hidden from CMake's lists, back in a text.
function(restore_characters out text)
  string(REPLACE "<:semicolon:>" ";" text "${text}")
  string(REPLACE "<:open:>" "[" text "${text}")
  string(REPLACE "<:close:>" "]" text "${text}")
  string(REPLACE "<:backslash:>" "\\" text "${text}")
  set(${out} "${text}" PARENT_SCOPE)
endfunction()

# A wording as the body of a C++ u"" literal.
function(cxx_literal out text)
  string(REPLACE "\"" "\\\"" text "${text}")
  string(REPLACE "<:backslash:>" "<:backslash:><:backslash:>" text "${text}")
  restore_characters(text "${text}")
  set(${out} "${text}" PARENT_SCOPE)
endfunction()

# Names the accessors' class has already.
set(reserved_keys text localeName formatCount texts wording)

set(keys "")
set(line_number 0)
set(current "")
set(pending_comment "")
set(accessors "")
set(bindings "")

# Checks that the key being read has every language, then forgets it.
macro(finish_key)
  if(NOT current STREQUAL "")
    foreach(language ${languages})
      if(NOT DEFINED text_${current}_${language})
        table_error(${key_line_${current}} "\"${current}\" has no \"${language}\" text")
      endif()
    endforeach()
  endif()
  set(current "")
endmacro()

foreach(line IN LISTS lines)
  math(EXPR line_number "${line_number} + 1")
  if(line MATCHES "^[ \t]*$")
    finish_key()
    set(pending_comment "")
  elseif(line MATCHES "^##[ \t]*(.*)$")
    finish_key()
    set(pending_comment "")
    string(APPEND accessors "\n    // ${CMAKE_MATCH_1}\n")
    string(APPEND bindings "\n    // ${CMAKE_MATCH_1}\n")
  elseif(line MATCHES "^#")
    if(line MATCHES "^# ?(.*)$")
      restore_characters(comment_text "${CMAKE_MATCH_1}")
      string(APPEND pending_comment "    // ${comment_text}\n")
    endif()
  elseif(line MATCHES "^([A-Za-z_][A-Za-z0-9_]*)[ \t]*(\\((.*)\\))?[ \t]*$")
    finish_key()
    set(current "${CMAKE_MATCH_1}")
    set(parameter_text "${CMAKE_MATCH_3}")
    if(current IN_LIST keys)
      table_error(${line_number} "\"${current}\" is given twice")
    endif()
    if(current IN_LIST reserved_keys)
      table_error(${line_number} "\"${current}\" is taken by the class of the accessors")
    endif()
    list(APPEND keys "${current}")
    set(key_line_${current} ${line_number})
    # Parameters: "name" is a text, "name: number" a whole number.
    set(signature "")
    set(arguments "")
    set(count 0)
    if(NOT parameter_text STREQUAL "")
      string(REPLACE "," ";" parameters "${parameter_text}")
      foreach(parameter IN LISTS parameters)
        string(STRIP "${parameter}" parameter)
        if(parameter MATCHES "^([A-Za-z_][A-Za-z0-9_]*)[ \t]*:[ \t]*number$")
          list(APPEND signature "qint64 ${CMAKE_MATCH_1}")
          list(APPEND arguments "formatCount(${CMAKE_MATCH_1})")
        elseif(parameter MATCHES "^[A-Za-z_][A-Za-z0-9_]*$")
          list(APPEND signature "const QString &${parameter}")
          list(APPEND arguments "${parameter}")
        else()
          table_error(${line_number} "\"${parameter}\" is not a parameter (a name, or \"name: number\")")
        endif()
        math(EXPR count "${count} + 1")
      endforeach()
    endif()
    set(parameter_count_${current} ${count})
    if(count EQUAL 0)
      string(APPEND accessors "${pending_comment}    QString ${current}() const { return text(TextId::${current}); }\n")
      string(APPEND bindings "    Q_PROPERTY(QString ${current} READ ${current} NOTIFY languageChanged)\n")
    else()
      list(JOIN signature ", " signature)
      list(JOIN arguments ", " arguments)
      string(APPEND accessors "${pending_comment}    QString ${current}(${signature}) const\n"
                              "    {\n        return fillParameters(text(TextId::${current}), {${arguments}});\n    }\n")
      string(REGEX REPLACE "(const QString &|qint64 )" "" names "${signature}")
      string(APPEND bindings "    Q_INVOKABLE QString ${current}(${signature}) const\n"
                             "    {\n        return TranslateTexts::${current}(${names});\n    }\n")
    endif()
    set(pending_comment "")
  elseif(line MATCHES "^[ \t]+([A-Za-z]+)[ \t]+\"(.*)\"[ \t]*$")
    set(language "${CMAKE_MATCH_1}")
    set(wording "${CMAKE_MATCH_2}")
    if(current STREQUAL "")
      table_error(${line_number} "a text before its key")
    endif()
    if(NOT language IN_LIST languages)
      table_error(${line_number} "\"${language}\" is not one of the languages (${languages})")
    endif()
    if(DEFINED text_${current}_${language})
      table_error(${line_number} "\"${current}\" has two \"${language}\" texts")
    endif()
    string(REGEX MATCHALL "%[1-9]" placeholders "${wording}")
    foreach(placeholder IN LISTS placeholders)
      string(SUBSTRING "${placeholder}" 1 1 index)
      if(index GREATER parameter_count_${current})
        table_error(${line_number}
          "${placeholder} in \"${current}\", which takes ${parameter_count_${current}} parameter(s)")
      endif()
    endforeach()
    set(text_${current}_${language} "${wording}")
  else()
    table_error(${line_number} "not a key, a text (  en \"...\"), a heading (##) or a comment (#)")
  endif()
endforeach()
finish_key()

list(LENGTH keys key_count)
if(key_count EQUAL 0)
  message(FATAL_ERROR "${TABLE}: no texts")
endif()

set(banner "// Generated by cmake/generate_texts.cmake from src/l10n/kiosk_texts.txt: edit the table.\n")

# ---- text_ids.h ---------------------------------------------------------------------------
set(ids "")
foreach(key ${keys})
  string(APPEND ids "    ${key},\n")
endforeach()
set(text_ids_h "${banner}
#pragma once

#include <QtGlobal>

#include <string_view>

namespace kiosk {

// One per text of the table, in its order.
enum class TextId : quint16 {
${ids}};

inline constexpr int textCount = ${key_count};

// By TextId: the key (\"installButton\"), how many parameters the text takes, and its
// wording in each language.
extern const char *const textKeys[textCount];
extern const quint8 textParameterCounts[textCount];
extern const std::u16string_view englishTexts[textCount];
extern const std::u16string_view germanTexts[textCount];
extern const std::u16string_view frenchTexts[textCount];

} // namespace kiosk
")

# ---- text_table.cpp -------------------------------------------------------------------------
set(key_rows "")
set(count_rows "")
foreach(key ${keys})
  string(APPEND key_rows "    \"${key}\",\n")
  string(APPEND count_rows "    ${parameter_count_${key}},\n")
endforeach()
set(columns "")
foreach(language ${languages})
  string(APPEND columns "\nconst std::u16string_view ${${language}_column}[textCount] = {\n")
  foreach(key ${keys})
    cxx_literal(literal "${text_${key}_${language}}")
    string(APPEND columns "    u\"${literal}\",\n")
  endforeach()
  string(APPEND columns "};\n")
endforeach()
set(text_table_cpp "${banner}
#include \"l10n/text_ids.h\"

namespace kiosk {

const char *const textKeys[textCount] = {
${key_rows}};

const quint8 textParameterCounts[textCount] = {
${count_rows}};
${columns}
} // namespace kiosk
")

# ---- translate_bindings.h -------------------------------------------------------------------
set(translate_bindings_h "${banner}
#pragma once

#include \"l10n/translate_texts.h\"
#include \"l10n/wording.h\"

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace kiosk {

// What QML binds to: a property per text without parameters and a function per text with
// parameters, all following languageChanged. The Translate singleton is the one object.
class TranslateBindings : public QObject, public TranslateTexts {
    Q_OBJECT
    // Known to QML's tools as Translate's base, so the compiled QML reads these directly.
    QML_ANONYMOUS

    Q_PROPERTY(QString localeName READ localeName NOTIFY languageChanged)
    // This object again, as a property that notifies on a change of language. A binding
    // that calls a text with parameters must reach it through here, as in
    // `text: Translate.texts.uninstallDialogTitle(title)`: calling a function registers no
    // dependency, so `Translate.uninstallDialogTitle(title)` would keep its first language.
    Q_PROPERTY(kiosk::TranslateBindings *texts READ texts NOTIFY languageChanged)

public:
    TranslateBindings *texts() { return this; }

    // A text a controller chose (see Wording), in the current language; reached as
    // `Translate.texts.wording(state.label)` so that it follows the language too.
    Q_INVOKABLE QString wording(const kiosk::Wording &wording) const { return wording.in(*this); }
${bindings}
Q_SIGNALS:
    // Every text above changes with the language; this one signal serves every binding.
    void languageChanged();

protected:
    using QObject::QObject;
};

} // namespace kiosk
")

function(write_if_changed path content)
  if(EXISTS "${path}")
    file(READ "${path}" old)
    if(old STREQUAL content)
      return()
    endif()
  endif()
  file(WRITE "${path}" "${content}")
endfunction()

# The accessors are a fragment of a class body; the rest are whole files.
set(text_accessors_inc "${banner}${accessors}")
foreach(out text_ids.h text_accessors.inc translate_bindings.h text_table.cpp)
  string(MAKE_C_IDENTIFIER "${out}" variable)
  write_if_changed("${OUTPUT_DIR}/l10n/${out}" "${${variable}}")
endforeach()
