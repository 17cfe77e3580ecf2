# One test executable per library. Every test runs on Qt's offscreen platform
# with the sanitizer options the test build needs.
set(VORDA_TEST_ENV
    "QT_QPA_PLATFORM=offscreen"
    "ASAN_OPTIONS=detect_leaks=1:alloc_dealloc_mismatch=0:intercept_tls_get_addr=0"
    "LSAN_OPTIONS=suppressions=${PROJECT_SOURCE_DIR}/tests/lsan.supp:print_suppressions=0"
    "UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1"
    "VORDA_TEST_TMP=${CMAKE_BINARY_DIR}/testtmp")

function(vorda_test name)
  cmake_parse_arguments(ARG "" "" "LIBS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS
       ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
  add_executable(${name} ${sources})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} vorda_test_support
                        GTest::gmock)
  target_precompile_headers(${name} PRIVATE ${VORDA_PRECOMPILADOS} <gtest/gtest.h>)
  # Every test (and the listing of the tests) starts through `cmake -E env`
  # with the whole environment: a list given as the ENVIRONMENT property
  # reaches the discovered tests cut to its first entry.
  set_target_properties(${name} PROPERTIES CROSSCOMPILING_EMULATOR
                        "${CMAKE_COMMAND};-E;env;${VORDA_TEST_ENV}")
  gtest_discover_tests(${name}
      DISCOVERY_MODE PRE_TEST
      DISCOVERY_TIMEOUT 60
      PROPERTIES TIMEOUT 120)
endfunction()

# The tests of `name` that `filtro` selects (a --gtest_filter pattern), run
# once more as `prefixo`.<test> with one more variable in their environment
# (`ambiente`, "NAME=value"), set before the process starts.
function(vorda_test_repetido name prefixo filtro ambiente)
  gtest_discover_tests(${name}
      TEST_PREFIX "${prefixo}."
      TEST_FILTER "${filtro}"
      DISCOVERY_MODE PRE_TEST
      DISCOVERY_TIMEOUT 60
      PROPERTIES TIMEOUT 120 ENVIRONMENT "${ambiente}")
endfunction()
