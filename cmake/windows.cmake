# The game's plug-in, the Windows build of the substitute host and its runner. No time stamp in any
# PE header, so two builds of one commit are the same bytes.
set(ORV_WIN_LINK -static -static-libgcc -static-libstdc++ -s -Wl,--gc-sections -Wl,--no-insert-timestamp)

if(ORV_TEST_SEAMS)
    message(FATAL_ERROR "the Windows build is the release build: it has no test seams")
endif()

# The version resource Explorer's Details tab and mod managers show.
enable_language(RC)
set(ORV_VERSION_COMMAS "${PROJECT_VERSION_MAJOR},${PROJECT_VERSION_MINOR},${PROJECT_VERSION_PATCH},0")
configure_file(src/plugin/win/version.rc.in ${CMAKE_BINARY_DIR}/version.rc @ONLY)

file(GLOB ORV_WIN_BINDING CONFIGURE_DEPENDS src/plugin/win/*.cpp src/host/win/*.cpp)
add_library(Orv SHARED ${ORV_WIN_BINDING} ${CMAKE_BINARY_DIR}/version.rc)
# No C runtime start-up and no C++ runtime: the entry point is our own (dllmain.cpp), the system's
# msvcrt.dll gives the few C functions used, libgcc the stack probe. The plug-in throws nothing and
# asks no type at run time; optimised as one whole it is smaller than its parts. It exports nothing:
# it makes itself known by registering from its attach notification. Orv.map tells where the bytes go.
# Its tables are aligned as the ABI asks (-malign-data=abi), not to the 32 bytes GCC gives an array
# for speed: they are small, and that padding took a quarter of a 512-byte block.
target_link_libraries(Orv PRIVATE orv_core kernel32 msvcrt gcc)
target_compile_options(orv_core PRIVATE -flto -fno-exceptions -fno-rtti -malign-data=abi)
target_compile_options(Orv PRIVATE $<$<COMPILE_LANGUAGE:CXX>:-flto -fno-exceptions -fno-rtti -malign-data=abi>)
# What runs only at the script's start and when a file has changed (the load report and Orv.log, the
# readers of the two files, the text rules they use) is built for size alone: -Oz, small helpers kept
# out of line, no copy of a function for a constant argument. The frame loop and its look at the
# settings file every 30th pass (file_places.cpp, letters.cpp) keep -Os.
file(GLOB ORV_START_ONLY CONFIGURE_DEPENDS src/config/*.cpp src/text/*.cpp)
list(REMOVE_ITEM ORV_START_ONLY ${CMAKE_SOURCE_DIR}/src/config/file_places.cpp ${CMAKE_SOURCE_DIR}/src/text/letters.cpp)
set_source_files_properties(${ORV_START_ONLY} TARGET_DIRECTORY orv_core
                            PROPERTIES COMPILE_OPTIONS "-Oz;-fno-inline-small-functions;-fno-ipa-cp")
# The entry point is the one symbol the world sees (-fwhole-program): without it the optimiser keeps
# every function, as a DLL might export it. ld 2.40 crashes when the stack probe or the first function
# of msvcrt.dll is first asked for by the code the whole-program step makes; naming both before that
# step avoids it.
# cmake/orv-asi.ld is the whole layout: the unwind data, the empty export directory and the imports
# share .rdata.
target_link_options(Orv PRIVATE ${ORV_WIN_LINK} -flto -fwhole-program -Os -nostdlib -Wl,--entry=DllMainCRTStartup
                    -Wl,-T,${CMAKE_SOURCE_DIR}/cmake/orv-asi.ld
                    -Wl,-u,___chkstk_ms -Wl,-u,memcmp -Wl,--exclude-all-symbols -Wl,-Map=${CMAKE_BINARY_DIR}/Orv.map)
set_target_properties(Orv PROPERTIES PREFIX "" SUFFIX ".asi" LINK_DEPENDS ${CMAKE_SOURCE_DIR}/cmake/orv-asi.ld)

# The substitute host as ScriptHookRDR2.dll (the same rooms as in-process, the driver's Windows
# implementations, the exports of sim/win/), and orv-runner.exe, which loads it and runs a session.
# Sessions read names from the plug-in's own tables (the key names of settings.cpp, the leaf rows), so
# the host links the core as in-process; only what the host calls stays. The plug-in it runs is the
# real Orv.asi, which opens its own machine door.
file(GLOB ORV_SIM_SOURCES CONFIGURE_DEPENDS sim/model/*.cpp sim/record/*.cpp sim/driver/*.cpp
     sim/driver/win/*.cpp sim/sessions/*.cpp)
# orv-sim.exe's own door to the real files and its letter-case rule (below) are no part of the host.
set(ORV_SIM_EXE_DRIVER ${CMAKE_SOURCE_DIR}/sim/driver/win/real_files_win.cpp
                       ${CMAKE_SOURCE_DIR}/sim/driver/win/letter_case_win.cpp)
list(REMOVE_ITEM ORV_SIM_SOURCES ${ORV_SIM_EXE_DRIVER})
# Compiled once for the host and for orv-sim.exe, which both take the substitute host's rooms.
add_library(orv_sim_win OBJECT ${ORV_SIM_SOURCES})
target_include_directories(orv_sim_win PRIVATE sim src)
target_link_libraries(orv_sim_win PRIVATE orv_core)
add_library(ScriptHookRDR2 SHARED $<TARGET_OBJECTS:orv_sim_win> sim/win/exports.cpp sim/win/ScriptHookRDR2.def)
target_include_directories(ScriptHookRDR2 PRIVATE sim src)
target_link_libraries(ScriptHookRDR2 PRIVATE orv_core)
target_link_options(ScriptHookRDR2 PRIVATE ${ORV_WIN_LINK})
set_target_properties(ScriptHookRDR2 PROPERTIES PREFIX "")

add_executable(orv-runner sim/win/runner.cpp)
target_link_options(orv-runner PRIVATE ${ORV_WIN_LINK})

# orv-sim.exe, the simulator's command for Windows, over the real files through the plug-in's own
# Windows binding of the machine door. wmain takes the arguments as UTF-16 (-municode), so any folder
# name serves. Its `run` plays the real Orv.asi in-process under the substitute host, whose bytes it
# carries (written out for each run, cmake/embed_host.cmake), and plays sessions without --game in the
# shipped files, as on Linux (cmake/embed_shipped.cmake).
set(ORV_HOST_SOURCE ${CMAKE_BINARY_DIR}/embedded_host.cpp)
add_custom_command(OUTPUT ${ORV_HOST_SOURCE}
                   COMMAND ${CMAKE_COMMAND} -DIN=$<TARGET_FILE:ScriptHookRDR2> -DOUT=${ORV_HOST_SOURCE}
                           -P ${CMAKE_SOURCE_DIR}/cmake/embed_host.cmake
                   DEPENDS ScriptHookRDR2 ${CMAKE_SOURCE_DIR}/cmake/embed_host.cmake
                   COMMENT "Embedding the substitute host in orv-sim.exe" VERBATIM)
include(${CMAKE_SOURCE_DIR}/cmake/shipped_files.cmake)
# The command's Windows side is sim/cli/win, the rooms below it are the same as on Linux.
file(GLOB ORV_SIM_EXE_CLI CONFIGURE_DEPENDS sim/cli/*.cpp sim/cli/win/*.cpp sim/picture/*.cpp
     sim/timeline/*.cpp sim/labels/*.cpp)
add_executable(orv-sim ${ORV_SIM_EXE_CLI} ${ORV_HOST_SOURCE} ${ORV_SHIPPED_SOURCE}
               $<TARGET_OBJECTS:orv_sim_win> ${ORV_SIM_EXE_DRIVER} src/host/win/platform_win.cpp)
target_include_directories(orv-sim PRIVATE sim src)
target_link_libraries(orv-sim PRIVATE orv_core)
target_link_options(orv-sim PRIVATE ${ORV_WIN_LINK} -municode)

# Windows programs of the tests, run under Wine: what GetPrivateProfileIntA answers, for the settings
# reader's differential test (settings.wine_diff), and a load of the plug-in with no host in the
# process (package.loads_without_host).
add_executable(profile-probe tests/win/profile_probe.cpp)
target_link_options(profile-probe PRIVATE ${ORV_WIN_LINK})
# The same API's wide reads, the plug-in's, over many files a process, for the generated differential
# (tests/differential/).
add_executable(profile-probe-w tests/win/profile_probe_w.cpp)
target_include_directories(profile-probe-w PRIVATE src) # the settings table
target_link_options(profile-probe-w PRIVATE ${ORV_WIN_LINK})

add_executable(asi-loadcheck tests/win/loadcheck.cpp)
target_link_options(asi-loadcheck PRIVATE ${ORV_WIN_LINK})

# A file held open without sharing by another program, for a run that copies it (winsim.run_files).
add_executable(hold-file tests/win/hold_file.cpp)
target_link_options(hold-file PRIVATE ${ORV_WIN_LINK} -municode)

# Plug-ins that test how the substitute host binds a plug-in's clock (tests/win/clock_probe.cpp):
# one reads every time function bound, one imports a clock that is not, one looks one up.
foreach(probe reads import lookup)
    add_library(clock-probe-${probe} SHARED tests/win/clock_probe.cpp)
    string(TOUPPER ${probe} define)
    target_compile_definitions(clock-probe-${probe} PRIVATE ORV_PROBE_${define})
    target_compile_options(clock-probe-${probe} PRIVATE -fno-exceptions -fno-rtti)
    target_link_libraries(clock-probe-${probe} PRIVATE kernel32 msvcrt)
    target_link_options(clock-probe-${probe} PRIVATE ${ORV_WIN_LINK} -nostdlib -Wl,--entry=ProbeMain)
    set_target_properties(clock-probe-${probe} PROPERTIES PREFIX "")
endforeach()
