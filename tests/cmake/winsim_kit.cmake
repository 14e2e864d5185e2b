# The modder's kit as a modder unzips it, under Wine: each command of its readme and each --help's
# example typed into cmd in the unzipped folder, with nothing else copied in, gives what the readme
# says (winsim_kit.sh).
if(ORV_E2E)
    get_filename_component(ORV_ZIP_DIR ${ORV_PACKAGE_DIR} DIRECTORY)
    add_test(NAME winsim.kit
             COMMAND ${ORV_WINE_RUN}
                     sh ${CMAKE_SOURCE_DIR}/tests/e2e/winsim_kit.sh ${ORV_ZIP_DIR}/Orv-modkit-${PROJECT_VERSION}.zip
                     ${ORV_ZIP_DIR}/Orv-${PROJECT_VERSION}.zip ${CMAKE_CURRENT_BINARY_DIR}/e2e/winsim_kit)
    set_tests_properties(winsim.kit PROPERTIES FIXTURES_REQUIRED wine TIMEOUT 300)
endif()
