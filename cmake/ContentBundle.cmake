# Downloadable content bundles: Qt binary resource files (.rcc) holding scene data, pictures and sounds.
#
# content_bundle(NAME <name> DIRECTORY <folder> OUTPUT_DIRECTORY <folder> [KEYS <key>...] [LABELS <label>...])
#   Packs every file under DIRECTORY into <OUTPUT_DIRECTORY>/<name>.rcc, each readable as
#   ":/content/<path under DIRECTORY>" once mounted (so DIRECTORY holds one folder per key), and writes
#   its catalogue entry <OUTPUT_DIRECTORY>/<name>.json with the size and SHA-256 of the packed file.
#   Target: content_<name>.
# content_catalog(NAME <target> OUTPUT_DIRECTORY <folder> BUNDLES <name>...)
#   Joins the entries of the named bundles into <OUTPUT_DIRECTORY>/catalog.json, the file the content host
#   serves next to the bundles. Target: <target>.
# content_embed(TARGET <target> DIRECTORY <folder>)
#   Packages the same files into the executable under ":/content/", for the local-content switch.
#
# Run as a script (cmake -P) it does the build steps:
#   -DACTION=pack -DNAME= -DDIRECTORY= -DOUTPUT_DIRECTORY= -DRCC=<rcc tool> [-DKEYS=a|b] [-DLABELS=a|b]
#   -DACTION=catalog -DOUTPUT= -DENTRIES=<entry.json>|<entry.json>...

function(_content_json_strings out items)
  set(json "[]")
  set(i 0)
  foreach(item IN LISTS items)
    string(REPLACE "\\" "\\\\" item "${item}")
    string(REPLACE "\"" "\\\"" item "${item}")
    string(JSON json SET "${json}" ${i} "\"${item}\"")
    math(EXPR i "${i} + 1")
  endforeach()
  set(${out} "${json}" PARENT_SCOPE)
endfunction()

function(_content_xml_escape out text)
  string(REPLACE "&" "&amp;" text "${text}")
  string(REPLACE "<" "&lt;" text "${text}")
  string(REPLACE ">" "&gt;" text "${text}")
  string(REPLACE "\"" "&quot;" text "${text}")
  set(${out} "${text}" PARENT_SCOPE)
endfunction()

function(_content_pack)
  if(NOT NAME MATCHES "^[A-Za-z0-9_-]([A-Za-z0-9_.-]*[A-Za-z0-9_-])?$" OR NAME MATCHES "\\.\\.")
    message(FATAL_ERROR "content bundle name not allowed: ${NAME}")
  endif()
  file(GLOB_RECURSE files LIST_DIRECTORIES false RELATIVE "${DIRECTORY}" "${DIRECTORY}/*")
  list(SORT files)
  if(NOT files)
    message(FATAL_ERROR "content bundle ${NAME}: no files under ${DIRECTORY}")
  endif()
  set(qrc "<RCC>\n<qresource prefix=\"/content\">\n")
  foreach(f IN LISTS files)
    _content_xml_escape(alias "${f}")
    _content_xml_escape(source "${DIRECTORY}/${f}")
    string(APPEND qrc "<file alias=\"${alias}\">${source}</file>\n")
  endforeach()
  string(APPEND qrc "</qresource>\n</RCC>\n")
  file(MAKE_DIRECTORY "${OUTPUT_DIRECTORY}")
  file(WRITE "${OUTPUT_DIRECTORY}/${NAME}.qrc" "${qrc}")
  execute_process(COMMAND "${RCC}" --binary -o "${OUTPUT_DIRECTORY}/${NAME}.rcc" "${OUTPUT_DIRECTORY}/${NAME}.qrc"
                  RESULT_VARIABLE result)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "content bundle ${NAME}: rcc failed (${result})")
  endif()
  file(SIZE "${OUTPUT_DIRECTORY}/${NAME}.rcc" size)
  file(SHA256 "${OUTPUT_DIRECTORY}/${NAME}.rcc" sha)
  string(REPLACE "|" ";" keys "${KEYS}")
  string(REPLACE "|" ";" labels "${LABELS}")
  _content_json_strings(keys_json "${keys}")
  _content_json_strings(labels_json "${labels}")
  set(entry "{}")
  string(JSON entry SET "${entry}" name "\"${NAME}\"")
  string(JSON entry SET "${entry}" size "${size}")
  string(JSON entry SET "${entry}" sha256 "\"${sha}\"")
  string(JSON entry SET "${entry}" keys "${keys_json}")
  string(JSON entry SET "${entry}" labels "${labels_json}")
  file(WRITE "${OUTPUT_DIRECTORY}/${NAME}.json" "${entry}\n")
endfunction()

function(_content_catalog)
  string(REPLACE "|" ";" entries "${ENTRIES}")
  set(list "[]")
  set(i 0)
  foreach(entry_file IN LISTS entries)
    file(READ "${entry_file}" entry)
    string(JSON list SET "${list}" ${i} "${entry}")
    math(EXPR i "${i} + 1")
  endforeach()
  set(catalog "{}")
  string(JSON catalog SET "${catalog}" bundles "${list}")
  file(WRITE "${OUTPUT}" "${catalog}\n")
endfunction()

if(CMAKE_SCRIPT_MODE_FILE)
  if(ACTION STREQUAL "pack")
    _content_pack()
  elseif(ACTION STREQUAL "catalog")
    _content_catalog()
  else()
    message(FATAL_ERROR "ContentBundle.cmake: ACTION must be pack or catalog")
  endif()
  return()
endif()

set(_CONTENT_BUNDLE_SCRIPT "${CMAKE_CURRENT_LIST_FILE}")

function(content_bundle)
  cmake_parse_arguments(ARG "" "NAME;DIRECTORY;OUTPUT_DIRECTORY" "KEYS;LABELS" ${ARGN})
  get_filename_component(dir "${ARG_DIRECTORY}" ABSOLUTE)
  get_filename_component(out "${ARG_OUTPUT_DIRECTORY}" ABSOLUTE BASE_DIR "${CMAKE_CURRENT_BINARY_DIR}")
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS LIST_DIRECTORIES false "${dir}/*")
  string(REPLACE ";" "|" keys "${ARG_KEYS}")
  string(REPLACE ";" "|" labels "${ARG_LABELS}")
  # A renamed or removed file changes no time stamp; the listing in the command makes it repack.
  string(MD5 listing "${sources}")
  add_custom_command(
    OUTPUT "${out}/${ARG_NAME}.rcc" "${out}/${ARG_NAME}.json"
    COMMAND "${CMAKE_COMMAND}" -DACTION=pack "-DNAME=${ARG_NAME}" "-DDIRECTORY=${dir}" "-DOUTPUT_DIRECTORY=${out}"
            "-DRCC=$<TARGET_FILE:Qt6::rcc>" "-DKEYS=${keys}" "-DLABELS=${labels}" "-DLISTING=${listing}"
            -P "${_CONTENT_BUNDLE_SCRIPT}"
    DEPENDS ${sources} "${_CONTENT_BUNDLE_SCRIPT}"
    COMMENT "Packing content bundle ${ARG_NAME}"
    VERBATIM)
  add_custom_target(content_${ARG_NAME} ALL DEPENDS "${out}/${ARG_NAME}.rcc" "${out}/${ARG_NAME}.json")
endfunction()

function(content_catalog)
  cmake_parse_arguments(ARG "" "NAME;OUTPUT_DIRECTORY" "BUNDLES" ${ARGN})
  get_filename_component(out "${ARG_OUTPUT_DIRECTORY}" ABSOLUTE BASE_DIR "${CMAKE_CURRENT_BINARY_DIR}")
  set(entries "")
  foreach(bundle IN LISTS ARG_BUNDLES)
    list(APPEND entries "${out}/${bundle}.json")
  endforeach()
  string(REPLACE ";" "|" joined "${entries}")
  add_custom_command(
    OUTPUT "${out}/catalog.json"
    COMMAND "${CMAKE_COMMAND}" -DACTION=catalog "-DOUTPUT=${out}/catalog.json" "-DENTRIES=${joined}"
            -P "${_CONTENT_BUNDLE_SCRIPT}"
    DEPENDS ${entries} "${_CONTENT_BUNDLE_SCRIPT}"
    COMMENT "Writing content catalogue ${ARG_NAME}"
    VERBATIM)
  add_custom_target(${ARG_NAME} ALL DEPENDS "${out}/catalog.json")
endfunction()

function(content_embed)
  cmake_parse_arguments(ARG "" "TARGET;DIRECTORY" "" ${ARGN})
  get_filename_component(dir "${ARG_DIRECTORY}" ABSOLUTE)
  file(GLOB_RECURSE files CONFIGURE_DEPENDS LIST_DIRECTORIES false "${dir}/*")
  string(MD5 id "${dir}")
  qt_add_resources(${ARG_TARGET} "content_${id}" PREFIX "/content" BASE "${dir}" FILES ${files})
endfunction()
