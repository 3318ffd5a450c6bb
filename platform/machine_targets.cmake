# The machine's own programs: the benchmark, the demonstration and the child program of the tests.
add_executable(vpc_bench ${CMAKE_CURRENT_SOURCE_DIR}/bench/vpc_bench.cpp)
target_link_libraries(vpc_bench PRIVATE vpc project_warnings)
# Watches a program's window from outside, through the X server (scripts/window_bench.sh).
pkg_check_modules(XBENCH IMPORTED_TARGET x11 xtst xdamage)
if(XBENCH_FOUND)
  add_executable(window_bench ${CMAKE_CURRENT_SOURCE_DIR}/bench/window_bench.cpp)
  target_link_libraries(window_bench PRIVATE PkgConfig::XBENCH project_warnings)
endif()

add_executable(vpc_demo ${CMAKE_CURRENT_SOURCE_DIR}/demo/vpc_demo.cpp)
target_link_libraries(vpc_demo PRIVATE vpc project_warnings)

# Two headless runs of the demonstration with one script give the same files, byte for byte.
set(VPC_DEMO_EXPECTED demo_text.txt demo_text.png demo_320.png demo_640.png demo_256.png demo_mono.png demo.wav)
add_test(NAME vpc_demo_is_deterministic
  COMMAND ${CMAKE_COMMAND} -DDEMO=$<TARGET_FILE:vpc_demo> -DSCRIPT=${CMAKE_CURRENT_SOURCE_DIR}/demo/demo.script
          -DWORK=${CMAKE_CURRENT_BINARY_DIR}/demo_runs "-DEXPECTED=${VPC_DEMO_EXPECTED}"
          -P ${CMAKE_CURRENT_SOURCE_DIR}/demo/determinism.cmake)

add_executable(vpc_test_child ${CMAKE_CURRENT_SOURCE_DIR}/tests/child/vpc_test_child.cpp)
target_link_libraries(vpc_test_child PRIVATE vpc project_warnings)
add_dependencies(platform_tests vpc_test_child)
target_compile_definitions(platform_tests PRIVATE VPC_TEST_CHILD="$<TARGET_FILE:vpc_test_child>")
