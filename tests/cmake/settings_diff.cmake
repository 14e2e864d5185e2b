# The profile reader against the real GetPrivateProfileIntA: one case table through the Windows probe
# under Wine and through its Linux twin, and the two outputs must be identical.
if(ORV_E2E)
    add_executable(profile-linux ${CMAKE_CURRENT_SOURCE_DIR}/profile_linux_main.cpp)
    target_link_libraries(profile-linux PRIVATE orv_sim)
    add_test(NAME settings.wine_diff
             COMMAND ${ORV_WINE_RUN}
                     sh ${CMAKE_CURRENT_SOURCE_DIR}/e2e/profile_diff.sh $<TARGET_FILE:profile-linux>
                     ${ORV_WIN_BUILD_DIR}/profile-probe.exe ${CMAKE_CURRENT_SOURCE_DIR}/data/profile
                     ${CMAKE_CURRENT_BINARY_DIR}/profile-diff)
    set_tests_properties(settings.wine_diff PROPERTIES FIXTURES_REQUIRED wine RESOURCE_LOCK wine TIMEOUT 120)
endif()
