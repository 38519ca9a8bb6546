# Shared compile settings and one-library-per-folder helpers.

add_library(zandivar_options INTERFACE)
target_compile_features(zandivar_options INTERFACE cxx_std_20)
target_compile_options(zandivar_options INTERFACE -Wall -Wextra -Wpedantic -Wshadow
                       -Wnon-virtual-dtor -Wcast-align -Wunused -Woverloaded-virtual)
if(ZANDIVAR_WERROR)
  target_compile_options(zandivar_options INTERFACE -Werror)
endif()
if(CMAKE_BUILD_TYPE STREQUAL "Debug")
  target_compile_definitions(zandivar_options INTERFACE _GLIBCXX_ASSERTIONS)
endif()
if(ZANDIVAR_SANITIZE)
  target_compile_options(zandivar_options INTERFACE -fsanitize=address,undefined
                         -fno-sanitize-recover=all -fno-omit-frame-pointer)
  target_link_options(zandivar_options INTERFACE -fsanitize=address,undefined)
endif()
target_include_directories(zandivar_options INTERFACE ${PROJECT_SOURCE_DIR}/src)

# zandivar_folder_library(<name> <folder> [DEPS ...]): a static library of every
# .cpp directly inside <folder>, so adding a file needs no CMake edit.
function(zandivar_folder_library name folder)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${folder}/*.cpp)
  if(NOT sources)
    add_library(${name} INTERFACE)
    target_link_libraries(${name} INTERFACE zandivar_options ${ARG_DEPS})
    return()
  endif()
  add_library(${name} STATIC ${sources})
  target_link_libraries(${name} PUBLIC zandivar_options ${ARG_DEPS})
endfunction()

# zandivar_test_folder(<folder> DEPS ...): one GoogleTest executable per test folder.
function(zandivar_test_folder folder)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${folder}/*.cpp)
  if(NOT sources)
    return()
  endif()
  set(target test_${folder})
  add_executable(${target} ${sources})
  target_link_libraries(${target} PRIVATE ${ARG_DEPS} zandivar_testsupport GTest::gmock GTest::gtest_main)
  target_compile_definitions(${target} PRIVATE
    ZANDIVAR_SOURCE_DIR="${PROJECT_SOURCE_DIR}"
    ZANDIVAR_BINARY_DIR="${PROJECT_BINARY_DIR}")
  add_test(NAME ${folder} COMMAND ${target})
  set_tests_properties(${folder} PROPERTIES ENVIRONMENT "ASAN_OPTIONS=detect_leaks=1")
endfunction()
