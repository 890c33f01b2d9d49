# Build helpers shared by every subsystem folder.
#
# letterfall_library(NAME [DIRS d ...] [PUBLIC a ...] [PRIVATE b ...]) builds
# the *.cpp files of DIRS (default: the folder of the calling CMakeLists.txt)
# into library NAME. It links exactly the libraries its own sources include:
# PUBLIC those a header includes, PRIVATE those only .cpp files include
# (tools/arrows/check_arrows.py, run as the build.arrows test, holds the links
# to the includes).
# A folder without sources yet gives an interface library, so the dependency
# arrows can be declared before the code lands.
function(letterfall_library name)
  cmake_parse_arguments(ARG "" "" "DIRS;PUBLIC;PRIVATE" ${ARGN})
  if(ARG_UNPARSED_ARGUMENTS)
    message(FATAL_ERROR "letterfall_library(${name}): unexpected ${ARG_UNPARSED_ARGUMENTS}; "
      "list the libraries after PUBLIC (a header includes them) or PRIVATE (only .cpp files do)")
  endif()
  set(dirs ${ARG_DIRS})
  if(NOT dirs)
    set(dirs ${CMAKE_CURRENT_SOURCE_DIR})
  endif()
  set(sources "")
  foreach(dir ${dirs})
    file(GLOB found CONFIGURE_DEPENDS ${dir}/*.cpp)
    list(APPEND sources ${found})
  endforeach()
  if(sources)
    add_library(${name} STATIC ${sources})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${name} PUBLIC ${ARG_PUBLIC} PRIVATE ${ARG_PRIVATE})
  else()
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${name} INTERFACE ${ARG_PUBLIC})
  endif()
endfunction()

# letterfall_tests(NAME [NEEDS_BINARY] DEPS a b ...) builds tests/<folder>/*.cpp
# into one GoogleTest program registered with CTest, run from the source tree
# so tests can reach assets/ and tests/ fixtures by relative path. NEEDS_BINARY
# is for tests that run the `letterfall` executable (LETTERFALL_BINARY): only
# those wait for the whole game to build. DEPS are the libraries the program's
# sources include, and only those (held by build.arrows, as for the libraries).
function(letterfall_tests name)
  cmake_parse_arguments(ARG "NEEDS_BINARY" "" "DEPS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  if(NOT sources)
    return()
  endif()
  add_executable(${name} ${sources})
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} GTest::gtest GTest::gmock GTest::gtest_main)
  target_compile_definitions(${name} PRIVATE
    LETTERFALL_SOURCE_DIR="${PROJECT_SOURCE_DIR}"
    LETTERFALL_BINARY="$<TARGET_FILE:letterfall>")
  if(ARG_NEEDS_BINARY)
    add_dependencies(${name} letterfall)
  endif()
  gtest_discover_tests(${name} WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
    DISCOVERY_TIMEOUT 60 PROPERTIES TIMEOUT 600)
endfunction()

# letterfall_fuzz(NAME SOURCE DEPS a b ...) builds a fuzz target. With
# LETTERFALL_FUZZ it links libFuzzer; otherwise it links a small driver that
# replays every file of tests/fuzz/<NAME>/ once, registered as a CTest test,
# so the seed corpus is a regression suite in every build.
function(letterfall_fuzz name source)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  add_executable(${name} ${source})
  target_link_libraries(${name} PRIVATE ${ARG_DEPS})
  if(LETTERFALL_FUZZ)
    target_link_options(${name} PRIVATE -fsanitize=fuzzer)
  else()
    target_sources(${name} PRIVATE ${PROJECT_SOURCE_DIR}/tests/fuzz/ReplayMain.cpp)
    if(LETTERFALL_TESTS)
      add_test(NAME ${name}.corpus
        COMMAND ${name} ${PROJECT_SOURCE_DIR}/tests/fuzz/${name}
        WORKING_DIRECTORY ${PROJECT_SOURCE_DIR})
    endif()
  endif()
endfunction()
