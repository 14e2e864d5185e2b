# The same sessions in-process on Linux and through the real packaged Orv.asi under Wine: the two
# records must be identical.
if(ORV_E2E)
    file(GLOB ORV_E2E_SESSIONS CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/e2e/sessions/*.session
                                                 ${CMAKE_SOURCE_DIR}/sim/sessions/*.session)
    foreach(session ${ORV_E2E_SESSIONS})
        get_filename_component(name ${session} NAME_WE)
        add_test(NAME e2e.${name}
                 COMMAND ${ORV_WINE_RUN}
                         sh ${CMAKE_SOURCE_DIR}/tests/e2e/compare.sh $<TARGET_FILE:orv-sim> ${ORV_WIN_BUILD_DIR}
                         ${ORV_PACKAGE_DIR} ${CMAKE_CURRENT_BINARY_DIR}/e2e/${name} ${session})
        set_tests_properties(e2e.${name} PROPERTIES FIXTURES_REQUIRED wine TIMEOUT 300)
    endforeach()
    add_test(NAME package.two_copies
             COMMAND ${ORV_WINE_RUN}
                     sh ${CMAKE_SOURCE_DIR}/tests/e2e/two_copies.sh $<TARGET_FILE:orv-sim> ${ORV_WIN_BUILD_DIR}
                     ${ORV_PACKAGE_DIR} ${CMAKE_CURRENT_BINARY_DIR}/e2e/two_copies
                     ${CMAKE_SOURCE_DIR}/examples/seat_menu.session)
    set_tests_properties(package.two_copies PROPERTIES FIXTURES_REQUIRED wine TIMEOUT 300)
    add_test(NAME package.log_elsewhere
             COMMAND ${ORV_WINE_RUN}
                     sh ${CMAKE_SOURCE_DIR}/tests/e2e/log_elsewhere.sh $<TARGET_FILE:orv-sim> ${ORV_WIN_BUILD_DIR}
                     ${ORV_PACKAGE_DIR} ${CMAKE_CURRENT_BINARY_DIR}/e2e/log_elsewhere
                     ${CMAKE_SOURCE_DIR}/examples/seat_menu.session)
    set_tests_properties(package.log_elsewhere PROPERTIES FIXTURES_REQUIRED wine TIMEOUT 300)
    add_test(NAME package.wide_paths
             COMMAND ${ORV_WINE_RUN}
                     sh ${CMAKE_SOURCE_DIR}/tests/e2e/wide_paths.sh $<TARGET_FILE:orv-sim> ${ORV_WIN_BUILD_DIR}
                     ${ORV_PACKAGE_DIR} ${CMAKE_CURRENT_BINARY_DIR}/e2e/wide_paths
                     ${CMAKE_SOURCE_DIR}/examples/seat_menu.session)
    set_tests_properties(package.wide_paths PROPERTIES FIXTURES_REQUIRED wine TIMEOUT 300)
    add_test(NAME package.loads_without_host
             COMMAND ${ORV_WINE_RUN} /usr/lib/wine/wine64
                     ${ORV_WIN_BUILD_DIR}/asi-loadcheck.exe Z:${ORV_PACKAGE_DIR}/Orv.asi)
    set_tests_properties(package.loads_without_host PROPERTIES FIXTURES_REQUIRED wine TIMEOUT 120)
    add_test(NAME package.pe COMMAND sh ${CMAKE_SOURCE_DIR}/tests/e2e/pe_check.sh ${ORV_PACKAGE_DIR}/Orv.asi
                                     ${PROJECT_VERSION} ${ORV_WIN_BUILD_DIR}/Orv.map ${ORV_ASI_MAX_BYTES})
endif()
# Orv.log's head from the real Orv.asi: the local time it was written, its own path, the game's language.
if(ORV_E2E)
    add_test(NAME package.log_lines
             COMMAND ${ORV_WINE_RUN}
                     sh ${CMAKE_SOURCE_DIR}/tests/e2e/log_lines.sh $<TARGET_FILE:orv-sim> ${ORV_WIN_BUILD_DIR}
                     ${ORV_PACKAGE_DIR}
                     ${CMAKE_CURRENT_BINARY_DIR}/e2e/log_lines ${CMAKE_SOURCE_DIR}/tests/e2e/sessions/language_fr.session)
    set_tests_properties(package.log_lines PROPERTIES FIXTURES_REQUIRED wine TIMEOUT 300)
endif()
# Label files in UTF-16 without a byte order mark, either byte order, English and Chinese, keyed and
# not: read alike in-process and under Wine, every label shown.
if(ORV_E2E)
    add_test(NAME e2e.utf16_labels
             COMMAND ${ORV_WINE_RUN}
                     sh ${CMAKE_SOURCE_DIR}/tests/e2e/utf16_labels.sh $<TARGET_FILE:orv-sim> ${ORV_WIN_BUILD_DIR}
                     ${ORV_PACKAGE_DIR} ${CMAKE_CURRENT_BINARY_DIR}/e2e/utf16_labels)
    set_tests_properties(e2e.utf16_labels PROPERTIES FIXTURES_REQUIRED wine TIMEOUT 300)
endif()
# Settings and label files with mistakes: Orv.log under Wine warns as check does, for every fixture of
# both tables.
if(ORV_E2E)
    include(${CMAKE_CURRENT_LIST_DIR}/label_fixtures.cmake)
    file(GLOB entries LIST_DIRECTORIES true CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/data/cli/mistakes/settings/*)
    set(fixtures)
    foreach(entry ${entries})
        if(IS_DIRECTORY ${entry})
            list(APPEND fixtures ${entry})
        endif()
    endforeach()
    list(TRANSFORM ORV_LABEL_FIXTURES PREPEND ${ORV_LABEL_MISTAKES}/ OUTPUT_VARIABLE labels)
    add_test(NAME package.log_warnings
             COMMAND ${ORV_WINE_RUN}
                     sh ${CMAKE_SOURCE_DIR}/tests/e2e/log_warnings.sh $<TARGET_FILE:orv-sim> ${ORV_WIN_BUILD_DIR}
                     ${ORV_PACKAGE_DIR} ${CMAKE_CURRENT_BINARY_DIR}/e2e/log_warnings
                     ${CMAKE_SOURCE_DIR}/examples/seat_menu.session ${fixtures} ${labels})
    set_tests_properties(package.log_warnings PROPERTIES FIXTURES_REQUIRED wine TIMEOUT 300)
endif()
# One clock for every run: sessions whose answer hangs on time (a tap during a wait, a tap just before
# the reload that makes it the hotkey) give one record, one timeline and one Orv.log time in-process,
# through the real Orv.asi under Wine and inside orv-sim.exe; and a run whose substitute host sleeps
# before every frame, longer than a key's release window, gives the record of a run at full speed.
if(ORV_E2E)
    file(GLOB ORV_CLOCK_SESSIONS CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/data/clock/*.session)
    foreach(session ${ORV_CLOCK_SESSIONS})
        get_filename_component(name ${session} NAME_WE)
        add_test(NAME e2e.clock_${name}
                 COMMAND ${ORV_WINE_RUN}
                         sh ${CMAKE_SOURCE_DIR}/tests/e2e/clock.sh $<TARGET_FILE:orv-sim> ${ORV_WIN_BUILD_DIR}/orv-sim.exe
                         ${ORV_PACKAGE_DIR} ${CMAKE_CURRENT_BINARY_DIR}/e2e/clock_${name} ${session})
        set_tests_properties(e2e.clock_${name} PROPERTIES FIXTURES_REQUIRED wine TIMEOUT 300)
    endforeach()
    add_test(NAME e2e.slow_frames
             COMMAND ${ORV_WINE_RUN}
                     sh ${CMAKE_SOURCE_DIR}/tests/e2e/slow_frames.sh $<TARGET_FILE:orv-sim> ${ORV_WIN_BUILD_DIR}
                     ${ORV_PACKAGE_DIR} ${CMAKE_CURRENT_BINARY_DIR}/e2e/slow_frames
                     ${CMAKE_SOURCE_DIR}/tests/data/clock/slow_frames.session)
    set_tests_properties(e2e.slow_frames PROPERTIES FIXTURES_REQUIRED wine TIMEOUT 300)
    add_test(NAME e2e.clock_probes
             COMMAND ${ORV_WINE_RUN}
                     sh ${CMAKE_SOURCE_DIR}/tests/e2e/clock_probes.sh $<TARGET_FILE:orv-sim>
                     ${ORV_WIN_BUILD_DIR}/orv-sim.exe ${ORV_WIN_BUILD_DIR} ${CMAKE_CURRENT_BINARY_DIR}/e2e/clock_probes)
    set_tests_properties(e2e.clock_probes PROPERTIES FIXTURES_REQUIRED wine TIMEOUT 300)
endif()
