# The package's text files end their lines in CRLF, in build/package/ and in the zip alike.
if(ORV_E2E)
    add_test(NAME package.text COMMAND sh ${CMAKE_SOURCE_DIR}/scripts/package-check.sh --text)
endif()
