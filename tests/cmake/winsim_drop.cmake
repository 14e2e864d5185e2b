# A folder dropped on orv-sim.exe checked, a session file played, under Wine, the window kept open for
# Enter only when the console is its own.
if(ORV_E2E)
    include(${CMAKE_CURRENT_LIST_DIR}/label_fixtures.cmake)
    add_test(NAME winsim.drop
             COMMAND ${ORV_WINE_RUN}
                     sh ${CMAKE_SOURCE_DIR}/tests/e2e/winsim_drop.sh $<TARGET_FILE:orv-sim>
                     ${ORV_WIN_BUILD_DIR}/orv-sim.exe ${CMAKE_CURRENT_BINARY_DIR}/e2e/winsim_drop
                     ${ORV_LABEL_MISTAKES}/key_lost
                     ${CMAKE_SOURCE_DIR}/examples/seat_menu.session)
    set_tests_properties(winsim.drop PROPERTIES FIXTURES_REQUIRED wine TIMEOUT 120)
endif()
