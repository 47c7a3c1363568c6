# client_layer(NAME DEPS ...): a static library of every .cpp in the calling folder and its subfolders.
function(client_layer name)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h
       ${CMAKE_CURRENT_SOURCE_DIR}/*.qrc)
  add_library(${name} STATIC ${sources})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
  target_link_libraries(${name} PUBLIC ${ARG_DEPS})
endfunction()

# client_tests(LAYER DEPS ...): one Qt Test executable for every tst_*.cpp in the calling folder,
# registered with CTest as LAYER_NAME. Helpers (*.cpp without the tst_ prefix) link into each.
function(client_tests layer)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  file(GLOB tests CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/tst_*.cpp)
  file(GLOB helpers CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
  list(FILTER helpers EXCLUDE REGEX "/tst_[^/]*\\.cpp$")
  foreach(test IN LISTS tests)
    get_filename_component(base ${test} NAME_WE)
    string(REGEX REPLACE "^tst_" "" short ${base})
    set(target ${layer}_${short})
    add_executable(${target} ${test} ${helpers})
    target_link_libraries(${target} PRIVATE Qt6::Test ${ARG_DEPS})
    target_include_directories(${target} PRIVATE ${CMAKE_CURRENT_SOURCE_DIR} ${PROJECT_SOURCE_DIR}/tests)
    add_test(NAME ${target} COMMAND ${target})
    set_tests_properties(${target} PROPERTIES
      ENVIRONMENT "QT_QPA_PLATFORM=offscreen;CLIENT_SOURCE_DIR=${PROJECT_SOURCE_DIR};CLIENT_BINARY_DIR=${PROJECT_BINARY_DIR}"
      TIMEOUT 300)
  endforeach()
endfunction()
