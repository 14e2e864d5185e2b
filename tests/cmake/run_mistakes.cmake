# The mistakes a modder makes writing and running sessions, each with the message that teaches what to
# do and the exit status (the mistakes within a line are the table of tests/unit/session_errors_test.cpp).
set(ORV_MISTAKES ${ORV_CLI_DATA}/sessions)

orv_cli_case(mistake_wrong_kind 2 "wrong_kind.session:3: INPUT_CONTEXT_Y is a control: 5 press INPUT_CONTEXT_Y"
             run ${ORV_MISTAKES}/wrong_kind.session)
orv_cli_case(mistake_verb 2 "typo_verb.session:3: unknown verb 'presss'; did you mean press?"
             run ${ORV_MISTAKES}/typo_verb.session)
orv_cli_case(mistake_byte_order_mark 0 "session: key 89 (Y) tap" run ${ORV_MISTAKES}/byte_order_mark.session)
orv_cli_case(mistake_comments_only 2 "comments_only.session:1: the session holds only comments and blank lines"
             run ${ORV_MISTAKES}/comments_only.session)
orv_cli_case(mistake_two_frames 2 "two_frames.session:4: a second frames line; the first, on line 1, gives 300"
             run ${ORV_MISTAKES}/two_frames.session)
orv_cli_case(mistake_session_folder 2 "orv-sim: ${ORV_MISTAKES}: a folder, not a session file"
             run ${ORV_MISTAKES})
orv_cli_case(mistake_game_file 2 "orv-sim: ${ORV_MISTAKES}/two_frames.session: a file, not a game folder"
             run ${ORV_SEAT_SESSION} --game ${ORV_MISTAKES}/two_frames.session)
# Relative to the test's folder, where no such folder stands.
orv_cli_case(mistake_record_folder 2
             "orv-sim: no-such-folder/r.txt: cannot write the record: No such file or directory"
             run ${ORV_SEAT_SESSION} --record no-such-folder/r.txt)

# --asi files judged by their head before Wine starts, so these need no Wine: none at all, a text file
# renamed, and a 32-bit DLL's head (MZ, the PE header at 0x40, machine 0x14C), written here.
set(ORV_ASI_DIR ${CMAKE_CURRENT_BINARY_DIR}/mistakes)
file(MAKE_DIRECTORY ${ORV_ASI_DIR})
file(WRITE ${ORV_ASI_DIR}/notes.asi "Orv: remember to copy Orv.ini too\n")
execute_process(COMMAND sh -c "{ printf MZ; head -c 58 /dev/zero; printf '\\100\\0\\0\\0PE\\0\\0\\114\\1'; } >'${ORV_ASI_DIR}/x86.asi'")
orv_cli_case(mistake_asi_missing 2 "orv-sim: ${ORV_ASI_DIR}/none.asi: no such plug-in file"
             run ${ORV_SEAT_SESSION} --asi ${ORV_ASI_DIR}/none.asi)
orv_cli_case(mistake_asi_not_dll 2 "orv-sim: ${ORV_ASI_DIR}/notes.asi: not a Windows DLL (no MZ/PE header)"
             run ${ORV_SEAT_SESSION} --asi ${ORV_ASI_DIR}/notes.asi)
orv_cli_case(mistake_asi_32_bit 2 "orv-sim: ${ORV_ASI_DIR}/x86.asi: a 32-bit DLL; the game is 64-bit"
             run ${ORV_SEAT_SESSION} --asi ${ORV_ASI_DIR}/x86.asi)
# A 64-bit DLL's head over nothing Windows can load: told in the user's file, not the scratch copy's.
if(ORV_E2E)
    execute_process(COMMAND sh -c "{ printf MZ; head -c 58 /dev/zero; printf '\\100\\0\\0\\0PE\\0\\0\\144\\206'; head -c 16 /dev/zero; printf '\\42\\40'; } >'${ORV_ASI_DIR}/hollow.asi'")
    orv_cli_case(mistake_asi_hollow 2 "orv-sim: ${ORV_ASI_DIR}/hollow.asi: Windows would not load it"
                 run ${ORV_SEAT_SESSION} --asi ${ORV_ASI_DIR}/hollow.asi)
    set_tests_properties(cli.mistake_asi_hollow PROPERTIES FIXTURES_REQUIRED wine TIMEOUT 120)
endif()
