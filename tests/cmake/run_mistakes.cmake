# The mistakes a modder makes writing and running sessions, each with the message that teaches what to
# do and the exit status (the mistakes within a line are the table of tests/unit/session_errors_test.cpp).
# Each row is a test of the Linux orv-sim (cli.NAME: the status and the texts its output must hold) and,
# under Wine, one of orv-sim.exe beside the packaged Orv.asi (winsim.NAME: the Linux command's standard
# error and exit status, paths and line ends aside).
set(ORV_MISTAKES ${ORV_CLI_DATA}/sessions)
function(orv_run_case name status text)
    orv_cli_case(${name} ${status} "${text}" ${ARGN})
    if(ORV_E2E)
        add_test(NAME winsim.${name}
                 COMMAND ${ORV_WINE_RUN}
                         sh ${CMAKE_SOURCE_DIR}/tests/e2e/winsim_same_run.sh $<TARGET_FILE:orv-sim>
                         ${ORV_WIN_BUILD_DIR}/orv-sim.exe ${ORV_PACKAGE_DIR}/Orv.asi
                         ${CMAKE_CURRENT_BINARY_DIR}/e2e/winsim_runs/${name} ${ARGN})
        set_tests_properties(winsim.${name} PROPERTIES FIXTURES_REQUIRED wine TIMEOUT 120)
    endif()
endfunction()

orv_run_case(mistake_wrong_kind 2 "wrong_kind.session:3: INPUT_CONTEXT_Y is a control: 5 press INPUT_CONTEXT_Y"
             run ${ORV_MISTAKES}/wrong_kind.session)
orv_run_case(mistake_verb 2 "typo_verb.session:3: unknown verb 'presss'; did you mean press?"
             run ${ORV_MISTAKES}/typo_verb.session)
orv_run_case(mistake_byte_order_mark 0 "session: key 89 (Y) tap" run ${ORV_MISTAKES}/byte_order_mark.session)
# Saved as "Unicode" in Notepad (UTF-16 LE after its mark), and as UTF-16 BE without a mark: each read as
# its text, its ini line too (G the hotkey), as the plug-in reads a label file saved so.
orv_run_case(mistake_utf16_notepad 0 "PROMPTS_HOTKEY = 71 (G)
session: key 71 (G) tap
prompts: \"Smoke\"" run ${ORV_MISTAKES}/utf16_notepad.session)
orv_run_case(mistake_utf16_unmarked 0 "session: key 89 (Y) tap
prompts: \"Smoke\"" run ${ORV_MISTAKES}/utf16_unmarked.session)
# A core counted from 1: the message names each index.
orv_run_case(mistake_core_index 2
             "core_index.session:4: expected core INDEX VALUE, INDEX 0 health, 1 stamina or 2 dead eye"
             run ${ORV_MISTAKES}/core_index.session)
# A scenario of the game that no table of the plug-in names: no far guess, and the line with its hash.
orv_run_case(mistake_unknown_scenario 2
             "unknown_scenario.session:3: unknown scenario 'WORLD_HUMAN_SMOKE_CIGAR'; orv-sim names lists no scenario near it. A scenario orv-sim names does not list goes by its name's hash: 5 scenario 0xA406C638
!did you mean" run ${ORV_MISTAKES}/unknown_scenario.session)
# No frames line: the run says where it ended, and how to play on.
orv_run_case(mistake_no_frames 0
             "no_frames.session:3: note: the session has no frames line, so it ended at its last event, frame 10; to play on, add a line frames N, N above 10 (a frame is 33 ms)"
             run ${ORV_MISTAKES}/no_frames.session)
orv_run_case(mistake_comments_only 2 "comments_only.session:1: the session holds only comments and blank lines"
             run ${ORV_MISTAKES}/comments_only.session)
orv_run_case(mistake_two_frames 2 "two_frames.session:4: a second frames line; the first, on line 1, gives 300"
             run ${ORV_MISTAKES}/two_frames.session)
orv_run_case(mistake_session_folder 2 "orv-sim: ${ORV_MISTAKES}: a folder, not a session file"
             run ${ORV_MISTAKES})
orv_run_case(mistake_game_file 2 "orv-sim: ${ORV_MISTAKES}/two_frames.session: a file, not a game folder"
             run ${ORV_SEAT_SESSION} --game ${ORV_MISTAKES}/two_frames.session)
# Relative to the test's folder, where no such folder stands.
orv_run_case(mistake_record_folder 2
             "orv-sim: no-such-folder/r.txt: cannot write the record: No such file or directory"
             run ${ORV_SEAT_SESSION} --record no-such-folder/r.txt)

# --asi files judged by their head before Wine starts, so these need no Wine: none at all, a text file
# renamed, and a 32-bit DLL's head (MZ, the PE header at 0x40, machine 0x14C), written here.
set(ORV_ASI_DIR ${CMAKE_CURRENT_BINARY_DIR}/mistakes)
file(MAKE_DIRECTORY ${ORV_ASI_DIR})
file(WRITE ${ORV_ASI_DIR}/notes.asi "Orv: remember to copy Orv.ini too\n")
execute_process(COMMAND sh -c "{ printf MZ; head -c 58 /dev/zero; printf '\\100\\0\\0\\0PE\\0\\0\\114\\1'; } >'${ORV_ASI_DIR}/x86.asi'")
orv_run_case(mistake_asi_missing 2 "orv-sim: ${ORV_ASI_DIR}/none.asi: no such plug-in file"
             run ${ORV_SEAT_SESSION} --asi ${ORV_ASI_DIR}/none.asi)
orv_run_case(mistake_asi_not_dll 2 "orv-sim: ${ORV_ASI_DIR}/notes.asi: not a Windows DLL (no MZ/PE header)"
             run ${ORV_SEAT_SESSION} --asi ${ORV_ASI_DIR}/notes.asi)
orv_run_case(mistake_asi_32_bit 2 "orv-sim: ${ORV_ASI_DIR}/x86.asi: a 32-bit DLL; the game is 64-bit"
             run ${ORV_SEAT_SESSION} --asi ${ORV_ASI_DIR}/x86.asi)
# A 64-bit DLL's head over nothing Windows can load: told in the user's file, not the scratch copy's.
if(ORV_E2E)
    execute_process(COMMAND sh -c "{ printf MZ; head -c 58 /dev/zero; printf '\\100\\0\\0\\0PE\\0\\0\\144\\206'; head -c 16 /dev/zero; printf '\\42\\40'; } >'${ORV_ASI_DIR}/hollow.asi'")
    orv_run_case(mistake_asi_hollow 2 "orv-sim: ${ORV_ASI_DIR}/hollow.asi: Windows would not load it"
                 run ${ORV_SEAT_SESSION} --asi ${ORV_ASI_DIR}/hollow.asi)
    set_tests_properties(cli.mistake_asi_hollow PROPERTIES FIXTURES_REQUIRED wine TIMEOUT 120)
endif()
