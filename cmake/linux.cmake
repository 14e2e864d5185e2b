# The substitute host in-process with the core, the simulator command, tests and benchmarks: the game
# model, the record, the host driver and sessions (sim/model, sim/record, sim/driver, sim/sessions). The
# plug-in is handed both its doors at load (sim/driver/linux/plugin_inproc.cpp): the host door, and the
# machine door of sim/driver/machine.h.
file(GLOB ORV_SIM_SOURCES CONFIGURE_DEPENDS sim/model/*.cpp sim/record/*.cpp sim/driver/*.cpp
     sim/driver/linux/*.cpp sim/sessions/*.cpp)
add_library(orv_sim STATIC ${ORV_SIM_SOURCES})
target_include_directories(orv_sim PUBLIC sim src)
target_link_libraries(orv_sim PUBLIC orv_core)

# The orv-sim command, its Linux side (sim/cli/linux) and the rooms below it (the picture, the
# timeline, the label notes): its subcommands in a library the tests link too.
file(GLOB ORV_CLI_SOURCES CONFIGURE_DEPENDS sim/cli/*.cpp sim/cli/linux/*.cpp sim/picture/*.cpp
     sim/timeline/*.cpp sim/labels/*.cpp)
list(FILTER ORV_CLI_SOURCES EXCLUDE REGEX "/sim/cli/main.cpp$")
include(${CMAKE_SOURCE_DIR}/cmake/shipped_files.cmake)
add_library(orv_cli STATIC ${ORV_CLI_SOURCES} ${ORV_SHIPPED_SOURCE})
target_link_libraries(orv_cli PUBLIC orv_sim)
add_executable(orv-sim sim/cli/main.cpp)
target_link_libraries(orv-sim PRIVATE orv_cli)

set(ORV_WIN_BUILD_DIR "${CMAKE_SOURCE_DIR}/build/win" CACHE PATH "The Windows cross-build, for the tests under Wine")
set(ORV_PACKAGE_DIR "${CMAKE_SOURCE_DIR}/build/package" CACHE PATH "The packaged plug-in")
# Where `orv-sim run --asi` finds the runner and the Windows host, and the Wine prefix it uses.
target_compile_definitions(orv_cli PRIVATE ORV_WIN_BUILD_DIR="${ORV_WIN_BUILD_DIR}"
                                           ORV_WINEPREFIX="${CMAKE_BINARY_DIR}/wineprefix")

find_package(benchmark QUIET)
if(benchmark_FOUND AND NOT ORV_FUZZ)
    # The benchmark loads the plug-in with doors of its own: a recorder in front of the substitute host,
    # and the replay host (bench/host_door.cpp).
    file(GLOB ORV_BENCH_SOURCES CONFIGURE_DEPENDS bench/*.cpp)
    add_executable(orv-bench ${ORV_BENCH_SOURCES})
    target_link_libraries(orv-bench PRIVATE orv_sim benchmark::benchmark)
endif()

if(ORV_FUZZ)
    add_subdirectory(fuzz)
else()
    enable_testing()
    add_subdirectory(tests)
    if(TARGET orv-bench)
        # A few frames of every kind, so the records and the replay host cannot rot; no figure is judged.
        add_test(NAME bench.smoke COMMAND orv-bench --smoke WORKING_DIRECTORY ${CMAKE_BINARY_DIR})
    endif()
endif()
