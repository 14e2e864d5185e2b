# `orv-sim run`'s timeline as a modder meets it: ini lines without a section, the lines of a look that
# reads Orv.ini again, and --log, which keeps the run's Orv.log.
include(${CMAKE_CURRENT_LIST_DIR}/cli.cmake)
set(ORV_TIMELINE_DATA ${CMAKE_CURRENT_BINARY_DIR}/run_timeline)
file(WRITE ${ORV_TIMELINE_DATA}/lone_line.session "frames 20\nini PROMPTS_HOTKEY=G\n5 scenario PROP_HUMAN_SEAT_CHAIR\n10 key G tap\n")
file(WRITE ${ORV_TIMELINE_DATA}/reload.session
     "frames 130\nini PROMPTS_HOTKEY=Y\nini CLEANER_HORSES=0\nini DISABLE_COMBAT_MUSIC=0\nini LANGUAGE=auto\n110 ini PROMPT_HOTKEY=H\n")
orv_cli_case(run_lone_ini_line 0 "PROMPTS_HOTKEY = 71 (G)
ini lines before any section line are taken as [SETTINGS]'s
!nothing changes" run ${ORV_TIMELINE_DATA}/lone_line.session)
orv_cli_case(run_reload_warning 0 "frame 120 (3927 ms)  settings read again: no setting changed
                     Orv.ini:6: PROMPT_HOTKEY is not a setting; did you mean PROMPTS_HOTKEY?" run ${ORV_TIMELINE_DATA}/reload.session)
orv_cli_case(run_log_unwritable 2 "orv-sim: /nonexistent/Orv.log: cannot write the log: No such file or directory"
             run ${ORV_TIMELINE_DATA}/lone_line.session --log /nonexistent/Orv.log)
orv_cli_case(run_log_folder 2 "cannot write the log: Is a directory" run ${ORV_TIMELINE_DATA}/lone_line.session --log ${ORV_TIMELINE_DATA})
# The log of a run in a scratch folder is kept, in-process and from the real Orv.asi under Wine.
add_test(NAME cli.run_log_kept
         COMMAND sh -c "\"$1\" run \"$2\" --log \"$3\" >/dev/null && grep -q '^settings file: .*Orv.ini (found)' \"$3\" && grep -q 'PROMPTS_HOTKEY = 71' \"$3\""
                 sh $<TARGET_FILE:orv-sim> ${ORV_TIMELINE_DATA}/lone_line.session ${ORV_TIMELINE_DATA}/kept.log)
if(ORV_E2E)
    add_test(NAME cli.asi_run_log_kept
             COMMAND ${ORV_WINE_RUN}
                     sh -c "\"$1\" run \"$2\" --asi \"$3\" --log \"$4\" >/dev/null && grep -q 'PROMPTS_HOTKEY = 71' \"$4\""
                     sh $<TARGET_FILE:orv-sim> ${ORV_TIMELINE_DATA}/lone_line.session ${ORV_PACKAGE_DIR}/Orv.asi
                     ${ORV_TIMELINE_DATA}/asi_kept.log)
    set_tests_properties(cli.asi_run_log_kept PROPERTIES FIXTURES_REQUIRED wine TIMEOUT 120)
endif()
