# Orv.ini as players get it wrong: `orv-sim check` on a game folder with each mistake warns at the
# line the game does not read as its writer meant, and says what to do. Each folder is the fixture's
# files with the shipped label file beside them (copied here, so the labels give no warning). Run as
# cli.cmake's cases are (this file may be read before it).
set(ORV_MISTAKES ${CMAKE_SOURCE_DIR}/tests/data/cli/mistakes/settings)
set(ORV_MISTAKE_GAMES ${CMAKE_CURRENT_BINARY_DIR}/mistakes/settings)
# Made anew at each configure, which a fixture or a shipped file changed brings about at the next build,
# so that no copy outlives its source.
file(GLOB_RECURSE ORV_MISTAKE_FILES CONFIGURE_DEPENDS ${ORV_MISTAKES}/*)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${ORV_MISTAKE_FILES} ${ORV_SHIPPED_FILES})
file(REMOVE_RECURSE ${ORV_MISTAKE_GAMES})
function(orv_check_case name status text game)
    add_test(NAME cli.check_settings_${name} COMMAND sh ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/cli_expect.sh ${status}
                                                     "${text}" $<TARGET_FILE:orv-sim> check ${game})
endfunction()
function(orv_settings_mistake name fixture text)
    orv_settings_case(${name} 1 ${fixture} "${text}")
endfunction()
function(orv_settings_case name status fixture text)
    set(game ${ORV_MISTAKE_GAMES}/${fixture})
    file(COPY ${CMAKE_SOURCE_DIR}/dist/lml DESTINATION ${game})
    if(EXISTS ${ORV_MISTAKES}/${fixture})
        file(COPY ${ORV_MISTAKES}/${fixture}/ DESTINATION ${game})
    endif()
    orv_check_case(${name} ${status} "${text}" ${game})
endfunction()

set(unread ", so the game does not read it; ")
orv_settings_mistake(above above "Orv.ini:1: PROMPTS_HOTKEY stands above [SETTINGS]${unread}move it below the [SETTINGS] line")
orv_settings_mistake(second_section second_section "Orv.ini:5: PROMPTS_HOTKEY is in a second [SETTINGS] section${unread}the one on line 3 counts")
orv_settings_mistake(second_section_only second_section "Orv.ini:6: LANGUAGE is in a second [SETTINGS] section${unread}move it to the first, on line 1")
orv_settings_mistake(other_section other_section "Orv.ini:4: LANGUAGE is under [OTHER]${unread}move it to [SETTINGS]")
orv_settings_mistake(no_settings_section no_settings_section "Orv.ini:1: has no [SETTINGS] section (it has [CONFIG]), so the game reads none of its keys; put the line [SETTINGS] above them")
set(utf16 "Orv.ini: is UTF-16 without a byte order mark, so the game reads none of it; save it as UTF-8 or ANSI (Notepad: Save As, Encoding)")
orv_settings_mistake(utf16le_no_bom utf16le_no_bom "${utf16}")
orv_settings_mistake(utf16be_no_bom utf16be_no_bom "${utf16}")
# Told as a note: the game uses the default, as a player who cleared the value most likely wants.
orv_settings_case(empty_value 0 empty_value "Orv.ini:6: PROMPTS_HOTKEY has no value, so the default is used: 89 (Y)
no warnings")
orv_settings_mistake(capital_x capital_x "Orv.ini:2: PROMPTS_HOTKEY=0X47 reads as 0; write 0x47")
orv_settings_mistake(no_key_name no_key_name "Orv.ini:2: PROMPTS_HOTKEY=Ctrl+G is no key name")
orv_settings_mistake(hotkey_zero hotkey_zero "Orv.ini:2: PROMPTS_HOTKEY is 0, but key codes are 1 to 254")
orv_settings_mistake(ini_txt ini_txt "Orv.ini: not found, but Orv.ini.txt is there: Windows shows Orv.ini.txt as Orv.ini when it hides extensions; rename it to Orv.ini")
orv_settings_mistake(ini_txt_beside ini_txt_beside "Orv.ini: Orv.ini.txt stands beside it too, which Windows shows by the same name; the game reads only this one: keep one, with your edits")
# The lines as the game splits them: a header or key wherever it stands in a line of any length,
# every line counted, Ctrl-Z a blank, UTF-16 told by its encoding and not by a NUL.
orv_settings_mistake(header_run_on header_run_on "Orv.ini:1: a section's name runs to the last ] of its line, so this one is SETTINGS] ; Orv 1.1.0: the keys and ... and the game reads none of the keys under it; leave no ] after [SETTINGS] on this line
Orv.ini:2: PROMPTS_HOTKEY is under [SETTINGS] ; Orv 1.1.0: the keys and ...]${unread}mend the header on line 1")
orv_settings_mistake(header_indented header_indented "Orv.ini:2: PROMPTS_HOTKEY is 0, but key codes are 1 to 254
!has no [SETTINGS]")
orv_settings_mistake(many_keylines many_keylines "Orv.ini:19: PROMPTS_HOTKEY is under [OTHER]${unread}move it to [SETTINGS]")
orv_settings_mistake(many_lines many_lines "Orv.ini:70001: PROMPTS_HOTKEY=nokey is no key name")
orv_settings_mistake(ctrl_z ctrl_z "DISABLE_COMBAT_MUSIC = 1 (on)
Orv.ini:3: PROMPTS_HOTKEY is 0
!DISABLE_COMBAT_MUSIC=
!is not a setting")
orv_settings_mistake(nul_first nul_first "Orv.ini:1: this line holds a NUL byte, where the game's reading of a name stops; delete it
PROMPTS_HOTKEY = 71 (G)
!UTF-16")
orv_settings_mistake(utf16le_letters_first utf16le_letters_first "${utf16}
!put the line [SETTINGS] above them")
orv_settings_mistake(header_typo header_typo "Orv.ini:1: [SETTING] is not [SETTINGS], so the game reads none of the keys under it; rename it [SETTINGS]
Orv.ini:2: PROMPTS_HOTKEY is under [SETTING]${unread}mend the header on line 1")
# One reading of a value for what is applied and what is told: a note after a blank ends a word or a
# key name, so "on ; ..." and "G ; ..." are plain; a value the plug-in cannot read whole is said.
orv_settings_mistake(value_note value_note "Orv.ini:4: CLEANER_HORSES=yes                                 ... is not on or off
!Orv.ini:2:
!Orv.ini:3:
!Orv.ini:5:")
orv_settings_mistake(value_too_long value_too_long "Orv.ini:2: PROMPTS_HOTKEY's value is longer than 250 bytes, too long to read whole, so it counts as 0 (no key); shorten it")
# Numbers the profile API wraps past 32 bits or cuts at 29 characters: what it reads, and what to write.
set(wide "is past 4294967295, the largest number Windows reads: it reads as")
orv_settings_mistake(number_wide_hotkey number_wide "Orv.ini:2: PROMPTS_HOTKEY=4294967367 ${wide} 71 (G); write 71")
orv_settings_mistake(number_wide_option number_wide "Orv.ini:3: CLEANER_HORSES=4294967296 ${wide} 0, so it counts as off; write 1 for on or 0 for off")
set(cut "is longer than the 29 characters Windows reads of a number: it reads as")
orv_settings_mistake(number_cut_hotkey number_cut "Orv.ini:2: PROMPTS_HOTKEY=000000000000000000000000000071 ${cut} 7; write 71")
orv_settings_mistake(number_cut_option number_cut "Orv.ini:3: CLEANER_HORSES=0000000000000000000000000000001 ${cut} 0, so it counts as off; write 1")
# A value quoted in its writer's letters whatever the file's encoding, an invisible one named.
set(oen "Orv.ini:2: CLEANER_HORSES=ön is not on or off")
set(nbsp "Orv.ini:3: PROMPTS_HOTKEY=<a no-break space (U+00A0)>G is no key name")
orv_settings_mistake(letters_utf8 letters_utf8 "${oen}\n${nbsp}")
orv_settings_mistake(letters_utf16 letters_utf16 "${oen}\n${nbsp}")
orv_settings_mistake(letters_ansi letters_ansi "${oen}\n${nbsp}")
# A folder where Orv.ini should be (made here: git keeps no empty folder).
file(MAKE_DIRECTORY ${ORV_MISTAKE_GAMES}/folder/Orv.ini)
orv_settings_mistake(folder folder "Orv.ini: is a folder, not a file, so the defaults are used; put the file Orv.ini in its place")
orv_settings_mistake(folder_place folder "Orv.ini (a folder)")
# The shipped file, beside the same labels: nothing to warn about.
file(COPY ${CMAKE_SOURCE_DIR}/dist/Orv.ini DESTINATION ${ORV_MISTAKE_GAMES}/shipped)
file(COPY ${CMAKE_SOURCE_DIR}/dist/lml DESTINATION ${ORV_MISTAKE_GAMES}/shipped)
orv_check_case(shipped 0 "no warnings" ${ORV_MISTAKE_GAMES}/shipped)
