# The orv-sim command as a user meets it: each case an exit status and the texts its output must hold
# (one a line; see cli_expect.sh). The folders `check` sees as the game would are check_folders.cmake's.
include_guard(GLOBAL) # check_folders.cmake, which uses orv_cli_case, may come first
set(ORV_CLI_DATA ${CMAKE_SOURCE_DIR}/tests/data/cli)
set(ORV_DEFAULT_SESSION ${CMAKE_SOURCE_DIR}/sim/sessions/default.session)
set(ORV_SEAT_SESSION ${CMAKE_SOURCE_DIR}/examples/seat_menu.session)
function(orv_cli_case name status text)
    add_test(NAME cli.${name} COMMAND sh ${CMAKE_CURRENT_LIST_DIR}/cli_expect.sh ${status} "${text}"
                                      $<TARGET_FILE:orv-sim> ${ARGN})
endfunction()

# Each command's --help is its own: its options and an example, none of the other commands' lines.
orv_cli_case(help 0 "usage: orv-sim run SESSION
       orv-sim check [DIR] [--language CODE] [--plugin-folder DIR]
       orv-sim names
names  lists the names a session may give
orv-sim COMMAND --help tells a command's options, with an example.
!also write the full record
!the labels a player whose game speaks CODE sees" --help)
orv_cli_case(run_help 0 "usage: orv-sim run SESSION
  --record FILE        also write the full record of native calls there
  --log FILE           keep the run's Orv.log there
  465 key Y tap
example: orv-sim run examples/bed_sleep.session
!orv-sim check [DIR]
!the names a session may give" run --help)
orv_cli_case(check_help 0 "usage: orv-sim check [DIR] [--language CODE] [--plugin-folder DIR]
  --language CODE      the labels a player whose game speaks CODE sees
example: orv-sim check ~/rdr2 --language fr-FR
!orv-sim run SESSION
!the names a session may give" check --help)
orv_cli_case(names_help 0 "usage: orv-sim names
Lists the names a session may give: scenarios
example: orv-sim names
!orv-sim run SESSION
!orv-sim check [DIR]" names --help)
orv_cli_case(help_run 0 "usage: orv-sim run SESSION
!orv-sim check [DIR]" help run)
orv_cli_case(help_unknown 2 "orv-sim: unknown command 'fly'" help fly)
orv_cli_case(version 0 "orv-sim ${PROJECT_VERSION}" --version)
orv_cli_case(no_command 2 "orv-sim: a command is missing")
orv_cli_case(unknown_command 2 "orv-sim: unknown command 'fly'" fly)
# A session file alone is played, as one dropped on orv-sim.exe is (a folder alone is checked).
orv_cli_case(session_alone 0 "launch PROP_HUMAN_SEAT_CHAIR_BANJO, variant 1 of 3 drawn" ${ORV_SEAT_SESSION})
orv_cli_case(session_alone_missing 2 "no-such.session: no such session file
!unknown command" no-such.session)
orv_cli_case(unknown_option 2 "orv-sim: unknown option '--fast' for run" run --fast ${ORV_DEFAULT_SESSION})
orv_cli_case(option_without_value 2 "orv-sim: --game needs a value" run ${ORV_DEFAULT_SESSION} --game)
orv_cli_case(missing_session 2 "no-such.session: no such session file" run no-such.session)
orv_cli_case(missing_game_folder 2 "no-such-folder: no such game folder" run ${ORV_DEFAULT_SESSION} --game no-such-folder)
orv_cli_case(malformed_session 2 "bad_key.session:4: expected key CODE|NAME down|up|tap" run ${ORV_CLI_DATA}/bad_key.session --game @GAME@)
orv_cli_case(unknown_name 2 "bad_name.session:5: unknown control 'INPUT_CONTEXT_YY'; did you mean INPUT_CONTEXT_Y?" run ${ORV_CLI_DATA}/bad_name.session)
orv_cli_case(names 0 "    PROP_HUMAN_SLEEP_BED_PILLOW" names)
orv_cli_case(names_keys 0 "    F5         116" names)
orv_cli_case(names_extra 2 "names takes no arguments: 'scenarios'" names scenarios)
orv_cli_case(run_timeline 0 "launch PROP_HUMAN_SEAT_CHAIR_BANJO, variant 1 of 3 drawn" run ${ORV_SEAT_SESSION} --game @GAME@)
orv_cli_case(run_trace 0 "PromptRegisterBegin = 101" run ${ORV_SEAT_SESSION} --game @GAME@ --trace)
orv_cli_case(run_svg_unwritable 2 "cannot write the picture" run ${ORV_DEFAULT_SESSION} --game @GAME@ --svg /nonexistent/x.svg)
orv_cli_case(check_shipped 0 "no warnings" check @GAME@)
orv_cli_case(check_language 0 "LANGUAGE = auto (the game's language)" check @GAME@)
orv_cli_case(check_broken 1 "Orv.ini:2: PROMPTS_HOTKEY is 300, but key codes are 1 to 254" check ${ORV_CLI_DATA}/broken_game)
orv_cli_case(check_broken_labels 1 "prompts.gxt2:2: no '=' in this line, so no label key; by its place the whole line is ORV_LABEL_01" check ${ORV_CLI_DATA}/broken_game)
orv_cli_case(check_broken_builtin 1 "prompts.gxt2: no line gives ORV_LABEL_03 to " check ${ORV_CLI_DATA}/broken_game)
# A game folder with a folder where Orv.log would go (made here: git keeps no folder of that name).
set(ORV_LOG_FOLDER_GAME ${CMAKE_CURRENT_BINARY_DIR}/log_folder_game)
file(MAKE_DIRECTORY ${ORV_LOG_FOLDER_GAME}/Orv.log)
file(COPY ${CMAKE_SOURCE_DIR}/dist/Orv.ini DESTINATION ${ORV_LOG_FOLDER_GAME})
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/dist/Orv.ini)
orv_cli_case(check_log_folder 1 "Orv.log: a folder of that name stands there, so the game writes its log to the user's folder for temporary files instead" check ${ORV_LOG_FOLDER_GAME})
orv_cli_case(check_missing_folder 2 "no-such-folder: no such folder" check no-such-folder)
orv_cli_case(check_file 2 "Orv.ini: is a file; check takes the game folder that holds Orv.ini" check @GAME@/Orv.ini)
orv_cli_case(check_unknown_option 2 "unknown option '-v' for check" check -v)

# Without --game, from an empty folder: the shipped files play, nothing is left behind, and a picture
# that cannot be written stops the run before it starts (the built-in session brings its own settings,
# so it plays in a scratch copy of the scratch folder).
add_test(NAME cli.run_without_game COMMAND sh ${CMAKE_CURRENT_LIST_DIR}/cli_clean_run.sh $<TARGET_FILE:orv-sim>
                                           ${ORV_DEFAULT_SESSION})

# What a run does to the game folder's files and tells of them (through orv-sim.exe too: winsim.cmake).
add_test(NAME cli.run_files COMMAND sh ${CMAKE_CURRENT_LIST_DIR}/run_files.sh $<TARGET_FILE:orv-sim>)

# The real Orv.asi under Wine tells the same timeline as the plug-in in-process (a session without its
# own settings, so the game folder is the one given).
if(ORV_E2E)
    add_test(NAME cli.asi_same_timeline
             COMMAND ${ORV_WINE_RUN}
                     sh ${CMAKE_CURRENT_LIST_DIR}/asi_timeline.sh $<TARGET_FILE:orv-sim> ${ORV_PACKAGE_DIR}
                     ${ORV_SEAT_SESSION})
    set_tests_properties(cli.asi_same_timeline PROPERTIES FIXTURES_REQUIRED wine TIMEOUT 120)
    # The why-lines too: a bed menu refused for the spent sleep budget reads the same under Wine.
    add_test(NAME cli.asi_same_why_lines
             COMMAND ${ORV_WINE_RUN}
                     sh ${CMAKE_CURRENT_LIST_DIR}/asi_timeline.sh $<TARGET_FILE:orv-sim> ${ORV_PACKAGE_DIR}
                     ${CMAKE_SOURCE_DIR}/examples/sleep_budget.session)
    set_tests_properties(cli.asi_same_why_lines PROPERTIES FIXTURES_REQUIRED wine TIMEOUT 300)
    add_test(NAME cli.asi_run_without_game
             COMMAND ${ORV_WINE_RUN}
                     sh ${CMAKE_CURRENT_LIST_DIR}/cli_clean_run.sh $<TARGET_FILE:orv-sim> ${ORV_SEAT_SESSION}
                     ${ORV_PACKAGE_DIR}/Orv.asi)
    set_tests_properties(cli.asi_run_without_game PROPERTIES FIXTURES_REQUIRED wine TIMEOUT 120)
    # A bad line is told before Wine starts, as in-process.
    orv_cli_case(asi_malformed_session 2 "bad_key.session:4: expected key CODE|NAME down|up|tap"
                 run ${ORV_CLI_DATA}/bad_key.session --asi ${ORV_PACKAGE_DIR}/Orv.asi)
endif()
