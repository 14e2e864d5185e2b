# The soak driver (soak/soak_main.cpp): seeded random play through the substitute host, checked every
# frame. `make soak` runs it long; here a few short seeds, also under the sanitizer build.
add_executable(orv-soak ${CMAKE_SOURCE_DIR}/soak/soak_main.cpp)
target_link_libraries(orv-soak PRIVATE orv_cli)
add_test(NAME soak.short COMMAND orv-soak --seed 1 --seeds 4 --frames 5000)
set_tests_properties(soak.short PROPERTIES TIMEOUT 300)
