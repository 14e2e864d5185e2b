# The generated differential's harness (tests/differential/): deterministic per seed, and a known-good
# file of each family read by the four readers with no finding. The full run is `make differential`.
if(ORV_E2E)
    add_test(NAME differential.harness
             COMMAND ${ORV_WINE_RUN}
                     sh ${CMAKE_CURRENT_SOURCE_DIR}/differential/harness.sh $<TARGET_FILE:orv-differential>
                     $<TARGET_FILE:orv-sim> ${ORV_WIN_BUILD_DIR} ${ORV_PACKAGE_DIR}/Orv.asi
                     ${CMAKE_CURRENT_BINARY_DIR}/differential-harness)
    set_tests_properties(differential.harness PROPERTIES FIXTURES_REQUIRED wine TIMEOUT 300)
endif()
