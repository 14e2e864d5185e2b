# The soak driver (soak/: the player, the reference model of the settings look, the watches, the game
# folder and the machine's faults, and soak_main.cpp): seeded random play through the substitute host,
# checked every frame. `make soak` runs it long; here a few short seeds, also under the sanitizer build.
file(GLOB ORV_SOAK_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/soak/*.cpp)
add_executable(orv-soak ${ORV_SOAK_SOURCES})
target_link_libraries(orv-soak PRIVATE orv_cli)
add_test(NAME soak.short COMMAND orv-soak --seed 1 --seeds 4 --frames 5000)
set_tests_properties(soak.short PROPERTIES TIMEOUT 300)
