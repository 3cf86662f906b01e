# zelta_add_test(NAME SOURCES files... LIBS libs... [NO_DATABASE])
# One Qt Test program per call, run headless by CTest. A program that touches
# a database runs once per backend: NAME_sqlite and NAME_postgresql (the latter
# is skipped when the run has no PostgreSQL server: ZELTA_TEST_PG_URI unset;
# ./dev test starts one). NO_DATABASE registers a database-free program once.
set(ZELTA_POSTGRES_LAUNCHER ${CMAKE_CURRENT_LIST_DIR}/../tests/support/with-postgres.sh)

function(zelta_add_test name)
  cmake_parse_arguments(T "NO_DATABASE" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${T_SOURCES})
  target_link_libraries(${name} PRIVATE Qt6::Test ${T_LIBS})
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/tests/support)
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
  set(env "QT_QPA_PLATFORM=offscreen;ZELTA_BUILD_DIR=${CMAKE_BINARY_DIR};ZELTA_SOURCE_DIR=${PROJECT_SOURCE_DIR}")
  if(T_NO_DATABASE)
    add_test(NAME ${name} COMMAND ${name})
    set_tests_properties(${name} PROPERTIES ENVIRONMENT "${env}" TIMEOUT 600)
    return()
  endif()
  add_test(NAME ${name}_sqlite COMMAND ${name})
  set_tests_properties(${name}_sqlite PROPERTIES ENVIRONMENT "${env};ZELTA_TEST_BACKEND=sqlite" TIMEOUT 600)
  add_test(NAME ${name}_postgresql COMMAND sh ${ZELTA_POSTGRES_LAUNCHER} $<TARGET_FILE:${name}>)
  set_tests_properties(${name}_postgresql PROPERTIES
    ENVIRONMENT "${env};ZELTA_TEST_BACKEND=postgresql" SKIP_RETURN_CODE 77 TIMEOUT 900)
endfunction()
