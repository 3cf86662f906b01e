# zelta_add_test(NAME SOURCES files... LIBS libs... [NO_DATABASE])
# One Qt Test program per call, run headless by CTest. A program that touches
# a database runs once per backend: NAME_sqlite and NAME_postgresql (the latter
# is skipped when the run has no PostgreSQL server: ZELTA_TEST_PG_URI unset;
# ./dev test starts one). NO_DATABASE registers a database-free program once.
# The labels in ZELTA_TEST_LABELS (set by a folder for all its tests) go on the
# test that needs no server, the program or its SQLite run. Each run keeps the
# settings a desk keeps (the folders last used) in a folder of its own under
# the build, never in the home of whoever runs the tests.
set(ZELTA_POSTGRES_LAUNCHER ${CMAKE_CURRENT_LIST_DIR}/../tests/support/with-postgres.sh)

function(zelta_add_test name)
  cmake_parse_arguments(T "NO_DATABASE" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${T_SOURCES})
  target_link_libraries(${name} PRIVATE Qt6::Test ${T_LIBS})
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/tests/support)
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
  # The desk's settings of its own (the host keeps each user's language
  # there): what one test chooses never reaches another, nor the developer's.
  set(env "QT_QPA_PLATFORM=offscreen;ZELTA_BUILD_DIR=${CMAKE_BINARY_DIR};ZELTA_SOURCE_DIR=${PROJECT_SOURCE_DIR}")
  # A locale of no language, whatever the developer's: the host a test runs
  # speaks Portuguese unless the test asks for another language.
  string(APPEND env ";LANG=C.UTF-8;LC_ALL=;LC_MESSAGES=")
  set(config "XDG_CONFIG_HOME=${CMAKE_BINARY_DIR}/tests/config")
  if(T_NO_DATABASE)
    add_test(NAME ${name} COMMAND ${name})
    set_tests_properties(${name} PROPERTIES ENVIRONMENT "${env};${config}/${name}" TIMEOUT 600)
    zelta_label_test(${name} ${name} ${ZELTA_TEST_LABELS})
    return()
  endif()
  add_test(NAME ${name}_sqlite COMMAND ${name})
  set_tests_properties(${name}_sqlite PROPERTIES ENVIRONMENT "${env};${config}/${name}_sqlite;ZELTA_TEST_BACKEND=sqlite" TIMEOUT 600)
  zelta_label_test(${name}_sqlite ${name} ${ZELTA_TEST_LABELS})
  add_test(NAME ${name}_postgresql COMMAND sh ${ZELTA_POSTGRES_LAUNCHER} $<TARGET_FILE:${name}>)
  set_tests_properties(${name}_postgresql PROPERTIES
    ENVIRONMENT "${env};${config}/${name}_postgresql;ZELTA_TEST_BACKEND=postgresql" SKIP_RETURN_CODE 77 TIMEOUT 900)
endfunction()

# zelta_label_test(TEST TARGET labels...)
# Gives a test its CTest labels (ctest -L LABEL runs them) and makes the
# program TARGET part of the target tests_LABEL, which builds every program
# the tests of that label run.
function(zelta_label_test test target)
  if(NOT ARGN)
    return()
  endif()
  set_property(TEST ${test} APPEND PROPERTY LABELS ${ARGN})
  foreach(label ${ARGN})
    if(NOT TARGET tests_${label})
      add_custom_target(tests_${label})
    endif()
    add_dependencies(tests_${label} ${target})
  endforeach()
endfunction()

# zelta_add_screen_runs(NAME)
# Runs the test program NAME of zelta_add_test again (on SQLite) on the
# screens a clerk may have: 1366x768 at 125 % and at 150 % scale, and an
# older 1024x768 at 100 %. The windows it opens must fit each of them.
function(zelta_add_screen_runs name)
  set(screens "1366x768@1.25;1366x768@1.5;1024x768@1")
  set(names "tela1366_125;tela1366_150;tela1024")
  foreach(i RANGE 2)
    list(GET screens ${i} screen)
    list(GET names ${i} suffix)
    string(REGEX MATCH "^([0-9]+)x([0-9]+)@(.+)$" _ "${screen}")
    set(config ${CMAKE_BINARY_DIR}/tests/screens/${CMAKE_MATCH_1}x${CMAKE_MATCH_2}.json)
    file(WRITE ${config}
      "{ \"screens\": [ { \"name\": \"tela\", \"x\": 0, \"y\": 0, \"width\": ${CMAKE_MATCH_1}, \"height\": ${CMAKE_MATCH_2}, \"logicalDpi\": 96, \"logicalBaseDpi\": 96, \"dpr\": 1 } ] }\n")
    add_test(NAME ${name}_${suffix} COMMAND ${name})
    set_tests_properties(${name}_${suffix} PROPERTIES
      ENVIRONMENT "QT_QPA_PLATFORM=offscreen:configfile=${config};QT_SCALE_FACTOR=${CMAKE_MATCH_3};ZELTA_BUILD_DIR=${CMAKE_BINARY_DIR};ZELTA_SOURCE_DIR=${PROJECT_SOURCE_DIR};ZELTA_TEST_BACKEND=sqlite;XDG_CONFIG_HOME=${CMAKE_BINARY_DIR}/tests/config/${name}_${suffix}"
      TIMEOUT 600)
    zelta_label_test(${name}_${suffix} ${name} ${ZELTA_TEST_LABELS})
  endforeach()
endfunction()
