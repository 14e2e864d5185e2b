# The checker's label mistakes, a game folder each, made at build time from the shipped files by the
# rows of tests/data/cli/mistakes/labels.table, anew whenever the table, a shipped file or the tool
# changes. Sets ORV_LABEL_MISTAKES (the folder of folders) and ORV_LABEL_FIXTURES (their names, in
# the table's order) for the files that read them, each of which includes this one.
include_guard(GLOBAL)
set(ORV_LABEL_TABLE ${CMAKE_SOURCE_DIR}/tests/data/cli/mistakes/labels.table)
set(ORV_LABEL_MISTAKES ${CMAKE_CURRENT_BINARY_DIR}/mistakes/labels)
add_executable(orv-label-fixtures ${CMAKE_SOURCE_DIR}/tests/fixtures/label_fixtures.cpp)
add_custom_command(OUTPUT ${ORV_LABEL_MISTAKES}.made
                   COMMAND orv-label-fixtures ${ORV_LABEL_TABLE} ${CMAKE_SOURCE_DIR}/dist ${ORV_LABEL_MISTAKES}
                   COMMAND ${CMAKE_COMMAND} -E touch ${ORV_LABEL_MISTAKES}.made
                   DEPENDS orv-label-fixtures ${ORV_LABEL_TABLE} ${ORV_SHIPPED_FILES}
                   COMMENT "Making the label mistakes' game folders" VERBATIM)
add_custom_target(orv_label_fixtures ALL DEPENDS ${ORV_LABEL_MISTAKES}.made)

# The folders' names, the first word of each row (a row's edits may hold a ';', CMake's list separator),
# read again when the table changes.
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${ORV_LABEL_TABLE})
file(READ ${ORV_LABEL_TABLE} rows)
string(REGEX MATCHALL "\n[^#\n \t;][^\n \t;]*" ORV_LABEL_FIXTURES "\n${rows}")
string(REPLACE "\n" "" ORV_LABEL_FIXTURES "${ORV_LABEL_FIXTURES}")
list(REMOVE_DUPLICATES ORV_LABEL_FIXTURES)
