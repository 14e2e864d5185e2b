# Each session of examples/ against its checked-in timeline; `make examples` rewrites them.
file(GLOB ORV_EXAMPLES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/examples/*.session)
foreach(session ${ORV_EXAMPLES})
    get_filename_component(name ${session} NAME_WE)
    add_test(NAME example.${name}
             COMMAND sh ${CMAKE_CURRENT_LIST_DIR}/example_diff.sh $<TARGET_FILE:orv-sim> ${session})
endforeach()

# The examples through the real Orv.asi under Wine too: what a modder reads is what the game gets.
if(ORV_E2E)
    foreach(session ${ORV_EXAMPLES})
        get_filename_component(name ${session} NAME_WE)
        add_test(NAME e2e.example_${name}
                 COMMAND ${ORV_WINE_RUN}
                         sh ${CMAKE_SOURCE_DIR}/tests/e2e/compare.sh $<TARGET_FILE:orv-sim> ${ORV_WIN_BUILD_DIR}
                         ${ORV_PACKAGE_DIR} ${CMAKE_CURRENT_BINARY_DIR}/e2e/example_${name} ${session})
        set_tests_properties(e2e.example_${name} PROPERTIES FIXTURES_REQUIRED wine TIMEOUT 300)
    endforeach()
endif()
