# The game's plug-in, the Windows build of the substitute host and its runner.
set(ORV_WIN_LINK -static -static-libgcc -static-libstdc++ -s -Wl,--gc-sections)

file(GLOB ORV_WIN_BINDING CONFIGURE_DEPENDS src/host/win/*.cpp)
add_library(Orv SHARED ${ORV_WIN_BINDING})
target_link_libraries(Orv PRIVATE orv_core)
target_link_options(Orv PRIVATE ${ORV_WIN_LINK})
set_target_properties(Orv PROPERTIES PREFIX "" SUFFIX ".asi")

file(GLOB ORV_SIM_SOURCES CONFIGURE_DEPENDS sim/*.cpp)
file(GLOB ORV_SIM_WIN CONFIGURE_DEPENDS sim/win/*.cpp)
list(FILTER ORV_SIM_WIN EXCLUDE REGEX "/sim/win/(runner|profile_probe|loadcheck).cpp$")
add_library(ScriptHookRDR2 SHARED ${ORV_SIM_SOURCES} ${ORV_SIM_WIN} sim/win/ScriptHookRDR2.def)
target_include_directories(ScriptHookRDR2 PRIVATE sim src)
target_link_options(ScriptHookRDR2 PRIVATE ${ORV_WIN_LINK})
set_target_properties(ScriptHookRDR2 PROPERTIES PREFIX "")

add_executable(orv-runner sim/win/runner.cpp)
target_link_options(orv-runner PRIVATE ${ORV_WIN_LINK})

# Prints what GetPrivateProfileIntA answers, for the settings reader's differential test.
add_executable(profile-probe sim/win/profile_probe.cpp)
target_link_options(profile-probe PRIVATE ${ORV_WIN_LINK})

add_executable(asi-loadcheck sim/win/loadcheck.cpp)
target_link_options(asi-loadcheck PRIVATE ${ORV_WIN_LINK})
