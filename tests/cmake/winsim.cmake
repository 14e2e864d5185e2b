# orv-sim.exe, the Windows build of the simulator's command, under Wine: its version, and `check` of
# the package, of every folder of the checker's mistake tables and of a folder named in Cyrillic and
# Chinese letters, each as the Linux orv-sim tells it; `run` of every example through the real
# Orv.asi in orv-sim.exe's own process, against the committed timelines and pictures; and what a run
# does to a game folder's files.
if(ORV_E2E)
    include(${CMAKE_CURRENT_LIST_DIR}/label_fixtures.cmake)
    add_test(NAME winsim.check
             COMMAND ${ORV_WINE_RUN}
                     sh ${CMAKE_SOURCE_DIR}/tests/e2e/winsim_check.sh $<TARGET_FILE:orv-sim>
                     ${ORV_WIN_BUILD_DIR}/orv-sim.exe ${CMAKE_CURRENT_BINARY_DIR}/e2e/winsim ${ORV_PACKAGE_DIR}
                     ${CMAKE_CURRENT_BINARY_DIR}/mistakes/settings ${ORV_LABEL_MISTAKES}
                     ${CMAKE_CURRENT_BINARY_DIR}/check_folders)
    set_tests_properties(winsim.check PROPERTIES FIXTURES_REQUIRED wine TIMEOUT 300)
    add_test(NAME winsim.run
             COMMAND ${ORV_WINE_RUN}
                     sh ${CMAKE_SOURCE_DIR}/tests/e2e/winsim_run.sh ${ORV_WIN_BUILD_DIR}/orv-sim.exe
                     ${ORV_PACKAGE_DIR}/Orv.asi ${CMAKE_SOURCE_DIR}/examples ${CMAKE_SOURCE_DIR}/dist
                     ${CMAKE_CURRENT_BINARY_DIR}/e2e/winsim_run)
    set_tests_properties(winsim.run PROPERTIES FIXTURES_REQUIRED wine TIMEOUT 300)
    # What a run does to the game folder's files, through orv-sim.exe as unzipped and alone, held to
    # the Linux orv-sim's (cli.run_files).
    add_test(NAME winsim.run_files
             COMMAND ${ORV_WINE_RUN}
                     sh ${CMAKE_SOURCE_DIR}/tests/cmake/run_files.sh $<TARGET_FILE:orv-sim>
                     ${ORV_WIN_BUILD_DIR}/orv-sim.exe ${ORV_PACKAGE_DIR}/Orv.asi ${ORV_WIN_BUILD_DIR}/hold-file.exe)
    set_tests_properties(winsim.run_files PROPERTIES FIXTURES_REQUIRED wine TIMEOUT 300)
endif()
