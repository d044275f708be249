# Runs cmake/messageaccessors.cmake on small catalogues, one case each: the accessors it writes
# from matching catalogues, and the message that names the file and the key when they do not match.
#   cmake -DGENERATOR=<messageaccessors.cmake> -DWORK_DIR=<scratch folder> -P messageaccessors_cases.cmake
cmake_minimum_required(VERSION 3.25)

set(failures)

# Writes the catalogues of a case and runs the generator on them. <expected> is a regular
# expression the generator's message must match when it is to fail, or OK when it is to succeed.
function(velko_case name expected en lv ru arguments)
  set(dir "${WORK_DIR}/${name}")
  file(REMOVE_RECURSE "${dir}")
  file(MAKE_DIRECTORY "${dir}")
  foreach(file en lv ru arguments)
    if(NOT "${${file}}" STREQUAL "ABSENT")
      file(WRITE "${dir}/${file}.json" "${${file}}")
    endif()
  endforeach()
  execute_process(COMMAND ${CMAKE_COMMAND} -DCATALOGUE_DIR=${dir} -DTRANSLATIONS=lv,ru
                          -DOUTPUT_HEADER=${dir}/s_accessors.inc
                          -DOUTPUT_SOURCE=${dir}/s_accessors.cpp -P ${GENERATOR}
      RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
  string(REGEX REPLACE "[ \n]+" " " output "${output}")
  if(expected STREQUAL "OK")
    if(NOT result EQUAL 0)
      set(failure "${name}: refused: ${output}")
    endif()
  elseif(result EQUAL 0)
    set(failure "${name}: accepted, expected a message matching ${expected}")
  elseif(NOT output MATCHES "${expected}")
    set(failure "${name}: the message \"${output}\" does not match ${expected}")
  elseif(EXISTS "${dir}/s_accessors.inc" OR EXISTS "${dir}/s_accessors.cpp")
    set(failure "${name}: refused, but wrote an output")
  endif()
  if(failure)
    set(failures ${failures} "${failure}" PARENT_SCOPE)
  endif()
endfunction()

set(en [=[{"title": "Title", "count": "{0} of {1}", "path": "Saved to {0}; \"{0}\" \\ kept", "delete": "Delete"}]=])
set(lv [=[{"title": "Virsraksts", "count": "{0} no {1}", "path": "Saglabāts {0}", "delete": "Dzēst"}]=])
set(ru [=[{"title": "Заголовок", "count": "{0} из {1}", "path": "Сохранено {0}", "delete": "Удалить"}]=])
set(arguments [=[{"count": ["int done", "QString total"], "path": ["QString path"]}]=])

velko_case(matching OK "${en}" "${lv}" "${ru}" "${arguments}")
set(dir "${WORK_DIR}/matching")
if(EXISTS "${dir}/s_accessors.inc" AND EXISTS "${dir}/s_accessors.cpp")
  file(READ "${dir}/s_accessors.inc" header)
  file(READ "${dir}/s_accessors.cpp" source)
  # A text the header or the source must hold.
  function(velko_expect where text)
    string(FIND "${${where}}" "${text}" at)
    if(at LESS 0)
      set(failures ${failures} "matching: the ${where} lacks: ${text}" PARENT_SCOPE)
    endif()
  endfunction()
  velko_expect(header "QString title() const;")
  velko_expect(header "QString count(int done, const QString &total) const;")
  velko_expect(header "QString path(const QString &path) const;")
  velko_expect(header "QString delete_() const;")
  velko_expect(source "return lookup(u\"title\", QStringLiteral(\"Title\"));")
  velko_expect(source "return format(lookup(u\"count\", QStringLiteral(\"{0} of {1}\")), {QString::number(done), total});")
  velko_expect(source "QStringLiteral(\"Saved to {0}; \\\"{0}\\\" \\\\ kept\")")
  velko_expect(source "QString S::delete_() const\n{\n    return lookup(u\"delete\"")
else()
  list(APPEND failures "matching: no header or source written")
endif()

velko_case(latvian-lacks-a-key "lv\\.json lacks the key \"count\" that en\\.json has"
    "${en}" [=[{"title": "Virsraksts", "path": "Saglabāts {0}", "delete": "Dzēst"}]=] "${ru}"
    "${arguments}")
velko_case(russian-has-an-extra-key "ru\\.json has the key \"subtitle\" that en\\.json lacks"
    "${en}" "${lv}"
    [=[{"title": "Заголовок", "count": "{0} из {1}", "path": "Сохранено {0}", "delete": "Удалить", "subtitle": "Подзаголовок"}]=]
    "${arguments}")
velko_case(translation-missing "ru\\.json: the file is missing" "${en}" "${lv}" ABSENT
    "${arguments}")
velko_case(translation-not-json "lv\\.json: not valid JSON" "${en}" [=[{"title": "Virsraksts",]=]
    "${ru}" "${arguments}")
velko_case(catalogue-not-an-object "en\\.json: holds a JSON ARRAY" [=[["Title"]]=] "${lv}" "${ru}"
    "${arguments}")
velko_case(text-not-a-string "en\\.json: the key \"title\" holds a JSON NUMBER"
    [=[{"title": 1, "count": "{0} of {1}", "path": "Saved to {0}", "delete": "Delete"}]=]
    "${lv}" "${ru}" "${arguments}")
velko_case(key-not-an-identifier "en\\.json: the key \"two words\" cannot name an accessor"
    [=[{"two words": "Two words"}]=] [=[{"two words": "Divi vārdi"}]=] [=[{"two words": "Два слова"}]=]
    "{}")
velko_case(arguments-for-an-unknown-key "arguments\\.json has the key \"ghost\" that en\\.json lacks"
    "${en}" "${lv}" "${ru}"
    [=[{"count": ["int done", "QString total"], "path": ["QString path"], "ghost": ["int n"]}]=])
velko_case(placeholder-without-argument
    "\"path\" holds the placeholders \"{0}\", but arguments\\.json gives it 0 argument"
    "${en}" "${lv}" "${ru}" [=[{"count": ["int done", "QString total"]}]=])
velko_case(argument-without-placeholder
    "\"count\" holds the placeholders \"{0} {1}\", but arguments\\.json gives it 3 argument"
    "${en}" "${lv}" "${ru}"
    [=[{"count": ["int done", "QString total", "int extra"], "path": ["QString path"]}]=])
velko_case(argument-of-an-unknown-type "\"path\" argument 0 is \"double path\""
    "${en}" "${lv}" "${ru}" [=[{"count": ["int done", "QString total"], "path": ["double path"]}]=])
velko_case(arguments-not-a-list "arguments\\.json: \"path\" is not a list of arguments"
    "${en}" "${lv}" "${ru}" [=[{"count": ["int done", "QString total"], "path": "QString path"}]=])

if(failures)
  list(JOIN failures "\n" failures)
  message(FATAL_ERROR "${failures}")
endif()
message(STATUS "Every case of the message catalogue's generator holds")
