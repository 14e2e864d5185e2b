# `orv-sim check` sees what the game sees: game folders as players leave them, made here (empty files
# stand for the game and its programs), and the shipped files in each of the game's languages.
include(${CMAKE_CURRENT_LIST_DIR}/cli.cmake) # orv_cli_case
set(ORV_CHECK_FOLDERS ${CMAKE_CURRENT_BINARY_DIR}/check_folders)
# Made anew at each configure, which a shipped file changed brings about at the next build.
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${ORV_SHIPPED_FILES})
file(REMOVE_RECURSE ${ORV_CHECK_FOLDERS})
file(GLOB ORV_SHIPPED_LABELS CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/dist/lml/Orv/*)

# A folder NAME under ORV_CHECK_FOLDERS with the shipped Orv.ini and labels and the files named after
# them (empty), each a path below the folder.
function(orv_check_folder name)
    set(dir ${ORV_CHECK_FOLDERS}/${name})
    file(MAKE_DIRECTORY ${dir}/lml/Orv)
    file(COPY ${CMAKE_SOURCE_DIR}/dist/Orv.ini DESTINATION ${dir})
    file(COPY ${ORV_SHIPPED_LABELS} DESTINATION ${dir}/lml/Orv)
    foreach(f ${ARGN})
        get_filename_component(parent ${dir}/${f} DIRECTORY)
        file(MAKE_DIRECTORY ${parent})
        file(TOUCH ${dir}/${f})
    endforeach()
endfunction()

set(ORV_GAME_FILES RDR2.exe ScriptHookRDR2.dll Orv.asi)
orv_check_folder(game ${ORV_GAME_FILES})
orv_check_folder(no_host RDR2.exe Orv.asi)
orv_check_folder(two_copies ${ORV_GAME_FILES} scripts/Orv.asi)
orv_check_folder(package Orv.asi)
orv_check_folder(stale_log ${ORV_GAME_FILES} Orv.log)
execute_process(COMMAND touch -d "2020-01-01 12:00" ${ORV_CHECK_FOLDERS}/stale_log/Orv.log)
execute_process(COMMAND touch -d "2021-01-01 12:00" ${ORV_CHECK_FOLDERS}/stale_log/Orv.ini)
# Installed in a loader's scripts folder: Orv.ini and the labels beside the plug-in only.
orv_check_folder(loader RDR2.exe ScriptHookRDR2.dll scripts/Orv.asi)
file(REMOVE_RECURSE ${ORV_CHECK_FOLDERS}/loader/Orv.ini ${ORV_CHECK_FOLDERS}/loader/lml)
file(WRITE ${ORV_CHECK_FOLDERS}/loader/scripts/Orv.ini "[SETTINGS]\nPROMPTS_HOTKEY=114\n")
file(COPY ${ORV_SHIPPED_LABELS} DESTINATION ${ORV_CHECK_FOLDERS}/loader/scripts/lml/Orv)
# Names in other letters: the English file alone, so the other languages fall back to it.
orv_check_folder(lower ${ORV_GAME_FILES})
file(REMOVE_RECURSE ${ORV_CHECK_FOLDERS}/lower/Orv.ini ${ORV_CHECK_FOLDERS}/lower/lml)
file(WRITE ${ORV_CHECK_FOLDERS}/lower/orv.ini "[SETTINGS]\nPROMPTS_HOTKEY=114\n")
file(COPY ${CMAKE_SOURCE_DIR}/dist/lml/Orv/prompts.gxt2 DESTINATION ${ORV_CHECK_FOLDERS}/lower/LML/orv)
orv_check_folder(both ${ORV_GAME_FILES})
file(WRITE ${ORV_CHECK_FOLDERS}/both/orv.ini "[SETTINGS]\nPROMPTS_HOTKEY=114\n")
# A language file under a code the game has not, and LANGUAGE set to a code.
orv_check_folder(stray ${ORV_GAME_FILES} lml/Orv/prompts.fr.gxt2)
orv_check_folder(set_language ${ORV_GAME_FILES})
file(WRITE ${ORV_CHECK_FOLDERS}/set_language/Orv.ini "[SETTINGS]\nLANGUAGE=de-DE\n")
# Copies of the plug-in the script host loads: one under another name (the version resource names it,
# as the real file's does: made here, a few bytes of it), one in scripts, and another mod's .asi.
orv_check_folder(copies ${ORV_GAME_FILES} scripts/Orv.asi other.asi)
execute_process(COMMAND printf "MZ\\0\\0O\\0r\\0i\\0g\\0i\\0n\\0a\\0l\\0F\\0i\\0l\\0e\\0n\\0a\\0m\\0e\\0\\0\\0\\0\\0O\\0r\\0v\\0.\\0a\\0s\\0i\\0\\0\\0"
                OUTPUT_FILE "${ORV_CHECK_FOLDERS}/copies/Orv - Copy.asi")
# Label files in folders the game never looks in: one a folder Orv too deep, without its own in
# lml/Orv; one in lml itself beside the one read.
orv_check_folder(misplaced ${ORV_GAME_FILES})
file(MAKE_DIRECTORY ${ORV_CHECK_FOLDERS}/misplaced/lml/Orv/Orv)
file(RENAME ${ORV_CHECK_FOLDERS}/misplaced/lml/Orv/prompts.fr-FR.gxt2 ${ORV_CHECK_FOLDERS}/misplaced/lml/Orv/Orv/prompts.fr-FR.gxt2)
file(COPY ${CMAKE_SOURCE_DIR}/dist/lml/Orv/prompts.de-DE.gxt2 DESTINATION ${ORV_CHECK_FOLDERS}/misplaced/lml)
# The folder that holds the game's folder.
file(MAKE_DIRECTORY "${ORV_CHECK_FOLDERS}/above/Red Dead Redemption 2")
file(TOUCH "${ORV_CHECK_FOLDERS}/above/Red Dead Redemption 2/RDR2.exe")

# The shipped label files beside the English one, as the stale log's note counts them.
list(LENGTH ORV_SHIPPED_LABELS ORV_OTHER_LABEL_FILES)
math(EXPR ORV_OTHER_LABEL_FILES "${ORV_OTHER_LABEL_FILES} - 1")

set(F ${ORV_CHECK_FOLDERS})
orv_cli_case(check_game 0 "plug-in: ${F}/game/Orv.asi (found)
script host: ${F}/game/ScriptHookRDR2.dll (found)
no warnings
!note:" check ${F}/game)
orv_cli_case(check_no_host 1 "${F}/no_host/ScriptHookRDR2.dll: not found; without the script host the game loads no plug-in" check ${F}/no_host)
orv_cli_case(check_two_copies 1 "${F}/two_copies/Orv.asi: two copies, this and ${F}/two_copies/scripts/Orv.asi: the game runs only the first it loads; keep one
1 warning" check ${F}/two_copies --plugin-folder ${F}/two_copies/scripts)
# Every copy the script host loads, in the game folder and in scripts, whatever its name.
orv_cli_case(check_two_copies_in_scripts 1 "${F}/two_copies/Orv.asi: two copies, this and ${F}/two_copies/scripts/Orv.asi: the game runs only the first it loads; keep one" check ${F}/two_copies)
orv_cli_case(check_copies 1 "${F}/copies/Orv - Copy.asi: 3 copies, this, ${F}/copies/Orv.asi and ${F}/copies/scripts/Orv.asi: the game runs only the first it loads; keep one
!other.asi" check ${F}/copies)
orv_cli_case(check_misplaced_labels 1 "${F}/misplaced/lml/Orv/Orv/prompts.fr-FR.gxt2: the game never reads a label file here; move it into lml/Orv/
note: ${F}/misplaced/lml/prompts.de-DE.gxt2: never read: the game reads lml/Orv/prompts.de-DE.gxt2; keep one
1 warning" check ${F}/misplaced)
# A folder in the game's folder, or the one above it: which folder to check instead, and nothing the
# game's folder would not need.
orv_cli_case(check_lml_folder 1 "${F}/game/lml: not the game's folder but a folder in it; check ${F}/game instead
!copy Orv.asi" check ${F}/game/lml)
orv_cli_case(check_scripts_folder 1 "${F}/loader/scripts: not the game's folder but a folder in it; check ${F}/loader --plugin-folder ${F}/loader/scripts instead" check ${F}/loader/scripts)
orv_cli_case(check_above_the_game 1 "${F}/above: not the game's folder, which is in it (it holds RDR2.exe); check ${F}/above/Red Dead Redemption 2 instead" check ${F}/above)
orv_cli_case(check_package 0 "note: ${F}/package: no RDR2.exe here, so this is not the game's folder
note: ${F}/package/ScriptHookRDR2.dll: not found
no warnings" check ${F}/package)
orv_cli_case(check_stale_log 0 "note: ${F}/stale_log/Orv.log: older than Orv.ini: the game has not read this version of it yet
note: ${F}/stale_log/Orv.log: older than lml/Orv/prompts.gxt2 and ${ORV_OTHER_LABEL_FILES} more label files: the game reads labels only when it starts
no warnings" check ${F}/stale_log)
orv_cli_case(check_loader 0 "settings file: ${F}/loader/scripts/Orv.ini (found)
PROMPTS_HOTKEY = 114
in fr-FR: scripts/lml/Orv/prompts.fr-FR.gxt2
no warnings" check ${F}/loader --plugin-folder ${F}/loader/scripts)
orv_cli_case(check_lower_case 0 "settings file: ${F}/lower/orv.ini (found)
PROMPTS_HOTKEY = 114
in de-DE: LML/orv/prompts.gxt2 (no file of its own)
no warnings" check ${F}/lower)
orv_cli_case(check_both_cases 1 "${F}/both/Orv.ini: Orv.ini and orv.ini both stand here; the game on Windows sees only one of them; keep one
PROMPTS_HOTKEY = 89" check ${F}/both)
orv_cli_case(check_stray_language 1 "prompts.fr.gxt2: 'fr' is no language of the game, so no player sees this file; did you mean prompts.fr-FR.gxt2?" check ${F}/stray)
orv_cli_case(check_language_setting_wins 0 "note: ${F}/set_language/Orv.ini: LANGUAGE = de-DE: every player sees the de-DE labels, also one whose game speaks fr-FR
labels (de-DE, from lml/Orv/prompts.de-DE.gxt2)" check ${F}/set_language --language fr-FR)
orv_cli_case(check_unknown_language 2 "unknown language 'fr_FR' for --language; did you mean fr-FR?" check @GAME@ --language fr_FR)

# Each language's player sees that language's labels from its own shipped file, without a warning: the
# game's languages read from the plug-in's table (kLanguageCodes), as the package script reads them.
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/src/config/languages.h)
execute_process(COMMAND sh ${CMAKE_SOURCE_DIR}/scripts/languages.sh ${CMAKE_SOURCE_DIR}
                OUTPUT_VARIABLE ORV_LANGUAGE_CODES COMMAND_ERROR_IS_FATAL ANY)
string(REGEX REPLACE "\n$" "" ORV_LANGUAGE_CODES "${ORV_LANGUAGE_CODES}")
string(REPLACE "\n" ";" ORV_LANGUAGE_CODES "${ORV_LANGUAGE_CODES}")
foreach(code ${ORV_LANGUAGE_CODES})
    set(file lml/Orv/prompts.${code}.gxt2)
    if(code STREQUAL "en-US")
        set(file lml/Orv/prompts.gxt2)
    endif()
    file(STRINGS ${CMAKE_SOURCE_DIR}/dist/${file} back REGEX "^ORV_LABEL_08=" ENCODING UTF-8)
    string(REPLACE "ORV_LABEL_08=" "" back "${back}")
    orv_cli_case(check_language_${code} 0 "labels (${code}, from ${file})
ORV_LABEL_08  \"${back}\"
no warnings" check @GAME@ --language ${code})
endforeach()
