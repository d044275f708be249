# Writes the accessors of the message catalogue class S from the English catalogue:
#   cmake -DCATALOGUE_DIR=<dir> -DTRANSLATIONS=lv,ru -DOUTPUT_HEADER=<file> -DOUTPUT_SOURCE=<file>
#         -P messageaccessors.cmake
# <dir> holds en.json (key: English text), one <language>.json per translation and
# arguments.json (key: ["int count", "QString path", ...]) for the texts with placeholders: the
# catalogues stay plain key-to-text objects, as the translation tools read them. One accessor per
# key, named after it (a C++ keyword gets a trailing underscore); argument i fills {i}.
#
# A CMake script rather than a helper program or Python: CMake is already there on every machine
# that builds the project, it runs before anything is compiled (also when cross-compiling), and
# it adds no package to install.
#
# Refuses, naming the file and the key: a catalogue that is not a JSON object, a key that
# one language has and another lacks, a key that is no identifier, and placeholders that do not
# match the arguments. An output is rewritten only when its text changes, so editing a text
# rebuilds the accessors alone and not everything that includes s.h.
cmake_minimum_required(VERSION 3.25)

foreach(variable CATALOGUE_DIR TRANSLATIONS OUTPUT_HEADER OUTPUT_SOURCE)
  if(NOT DEFINED ${variable})
    message(FATAL_ERROR "messageaccessors.cmake: -D${variable}=... is required")
  endif()
endforeach()
string(REPLACE "," ";" translations "${TRANSLATIONS}")

# <out>: the file's JSON text, refused unless it is an object.
function(velko_read_catalogue out path)
  get_filename_component(name "${path}" NAME)
  if(NOT EXISTS "${path}")
    message(FATAL_ERROR "${name}: the file is missing (${path})")
  endif()
  file(READ "${path}" json)
  string(JSON type ERROR_VARIABLE error TYPE "${json}")
  if(error)
    message(FATAL_ERROR "${name}: not valid JSON: ${error}")
  endif()
  if(NOT type STREQUAL "OBJECT")
    message(FATAL_ERROR "${name}: holds a JSON ${type}, not an object by key")
  endif()
  set(${out} "${json}" PARENT_SCOPE)
endfunction()

# <out>: the keys of a catalogue, in file order.
function(velko_catalogue_keys out json)
  string(JSON count LENGTH "${json}")
  set(keys)
  if(count GREATER 0)
    math(EXPR last "${count} - 1")
    foreach(index RANGE ${last})
      string(JSON key MEMBER "${json}" ${index})
      list(APPEND keys "${key}")
    endforeach()
  endif()
  set(${out} "${keys}" PARENT_SCOPE)
endfunction()

# <out>: <text> as the inside of a C++ string literal.
function(velko_cxx_literal out text)
  string(REPLACE "\\" "\\\\" text "${text}")
  string(REPLACE "\"" "\\\"" text "${text}")
  string(REPLACE "\n" "\\n" text "${text}")
  string(REPLACE "\r" "\\r" text "${text}")
  string(REPLACE "\t" "\\t" text "${text}")
  set(${out} "${text}" PARENT_SCOPE)
endfunction()

# Writes <path> only when <text> differs from what it holds.
function(velko_write_if_changed path text)
  if(EXISTS "${path}")
    file(READ "${path}" old)
    if(old STREQUAL text)
      return()
    endif()
  endif()
  file(WRITE "${path}" "${text}")
endfunction()

set(keywords alignas alignof and and_eq asm auto bitand bitor bool break case catch char char8_t
    char16_t char32_t class compl concept const consteval constexpr constinit const_cast continue
    co_await co_return co_yield decltype default delete do double dynamic_cast else enum explicit
    export extern false float for friend goto if inline int long mutable namespace new noexcept
    not not_eq nullptr operator or or_eq private protected public register reinterpret_cast
    requires return short signed sizeof static static_assert static_cast struct switch template
    this thread_local throw true try typedef typeid typename union unsigned using virtual void
    volatile wchar_t while xor xor_eq)

velko_read_catalogue(english "${CATALOGUE_DIR}/en.json")
velko_catalogue_keys(englishKeys "${english}")

# Every language has exactly the English keys: a missing one would show the English text in the
# middle of a translated window.
foreach(language IN LISTS translations)
  velko_read_catalogue(translated "${CATALOGUE_DIR}/${language}.json")
  velko_catalogue_keys(translatedKeys "${translated}")
  set(problems)
  foreach(key IN LISTS englishKeys)
    if(NOT key IN_LIST translatedKeys)
      list(APPEND problems "${language}.json lacks the key \"${key}\" that en.json has")
    endif()
  endforeach()
  foreach(key IN LISTS translatedKeys)
    if(NOT key IN_LIST englishKeys)
      list(APPEND problems "${language}.json has the key \"${key}\" that en.json lacks")
    endif()
  endforeach()
  if(problems)
    list(JOIN problems "\n" problems)
    message(FATAL_ERROR "${problems}")
  endif()
endforeach()

velko_read_catalogue(arguments "${CATALOGUE_DIR}/arguments.json")
velko_catalogue_keys(argumentKeys "${arguments}")
foreach(key IN LISTS argumentKeys)
  if(NOT key IN_LIST englishKeys)
    message(FATAL_ERROR "arguments.json has the key \"${key}\" that en.json lacks")
  endif()
endforeach()

set(header "// Made by cmake/messageaccessors.cmake from en.json and arguments.json; do not edit.\n")
string(APPEND header "// The body of class S includes it: one accessor per catalogue key.\n\n")
set(source "${header}#include \"core/l10n/s.h\"\n\nnamespace velko {\n")
foreach(key IN LISTS englishKeys)
  if(NOT key MATCHES "^[A-Za-z_][A-Za-z0-9_]*$")
    message(FATAL_ERROR "en.json: the key \"${key}\" cannot name an accessor (letters, digits, _)")
  endif()
  set(name "${key}")
  if(key IN_LIST keywords)
    set(name "${key}_")
  endif()
  string(JSON type TYPE "${english}" "${key}")
  if(NOT type STREQUAL "STRING")
    message(FATAL_ERROR "en.json: the key \"${key}\" holds a JSON ${type}, not a text")
  endif()
  string(JSON text GET "${english}" "${key}")
  velko_cxx_literal(literal "${text}")

  # The parameters, and the arguments of format() in placeholder order.
  set(parameters)
  set(values)
  set(count 0)
  if(key IN_LIST argumentKeys)
    string(JSON count ERROR_VARIABLE error LENGTH "${arguments}" "${key}")
    if(error)
      message(FATAL_ERROR "arguments.json: \"${key}\" is not a list of arguments")
    endif()
    math(EXPR last "${count} - 1")
    foreach(index RANGE ${last})
      string(JSON argument GET "${arguments}" "${key}" ${index})
      if(argument MATCHES "^int ([A-Za-z_][A-Za-z0-9_]*)$")
        list(APPEND parameters "int ${CMAKE_MATCH_1}")
        list(APPEND values "QString::number(${CMAKE_MATCH_1})")
      elseif(argument MATCHES "^QString ([A-Za-z_][A-Za-z0-9_]*)$")
        list(APPEND parameters "const QString &${CMAKE_MATCH_1}")
        list(APPEND values "${CMAKE_MATCH_1}")
      else()
        message(FATAL_ERROR "arguments.json: \"${key}\" argument ${index} is \"${argument}\", "
                            "not \"int <name>\" or \"QString <name>\"")
      endif()
    endforeach()
  endif()

  # The English text holds {0} to {count - 1}, each at least once, and no other: S::format
  # fills single-digit placeholders only.
  string(REGEX MATCHALL "{[0-9]+}" placeholders "${text}")
  list(REMOVE_DUPLICATES placeholders)
  list(SORT placeholders)
  set(expected)
  if(count GREATER 0)
    math(EXPR last "${count} - 1")
    foreach(index RANGE ${last})
      list(APPEND expected "{${index}}")
    endforeach()
  endif()
  if(count GREATER 10 OR NOT "${placeholders}" STREQUAL "${expected}")
    list(JOIN placeholders " " found)
    message(FATAL_ERROR "en.json: the text of \"${key}\" holds the placeholders \"${found}\", "
                        "but arguments.json gives it ${count} argument(s)")
  endif()

  list(JOIN parameters ", " parameters)
  string(APPEND header "QString ${name}(${parameters}) const;\n")
  string(APPEND source "\nQString S::${name}(${parameters}) const\n{\n")
  set(lookup "lookup(u\"${key}\", QStringLiteral(\"${literal}\"))")
  if(count EQUAL 0)
    string(APPEND source "    return ${lookup};\n}\n")
  else()
    list(JOIN values ", " values)
    string(APPEND source "    return format(${lookup}, {${values}});\n}\n")
  endif()
endforeach()
string(APPEND source "\n} // namespace velko\n")

velko_write_if_changed("${OUTPUT_HEADER}" "${header}")
velko_write_if_changed("${OUTPUT_SOURCE}" "${source}")
