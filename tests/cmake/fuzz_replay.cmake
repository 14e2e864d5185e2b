# Every fuzz target as a plain executable that replays its checked-in corpus, tests/data/fuzz/<target>/:
# no clang and no long run, and under the sanitizer build the replay runs with ASan and UBSan.
file(GLOB ORV_FUZZ_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/fuzz/*_fuzz.cpp)
foreach(src ${ORV_FUZZ_SOURCES})
    get_filename_component(name ${src} NAME_WE)
    add_executable(${name}-replay ${src} ${CMAKE_SOURCE_DIR}/fuzz/replay_main.cpp)
    target_link_libraries(${name}-replay PRIVATE orv_sim)
    add_test(NAME fuzz.${name} COMMAND ${name}-replay ${CMAKE_CURRENT_SOURCE_DIR}/data/fuzz/${name})
    set_tests_properties(fuzz.${name} PROPERTIES TIMEOUT 300)
endforeach()
