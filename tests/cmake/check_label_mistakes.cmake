# `orv-sim check` on label files as players get them wrong: a game folder per mistake (its row in
# tests/data/cli/mistakes/labels.table, made from the shipped files into ORV_LABEL_MISTAKES/NAME), its
# exit status and the text it must print: a warning at the line (prompts.gxt2:LINE:) or about the file
# (prompts.gxt2:), a note alone exiting 0.
include(${CMAKE_CURRENT_LIST_DIR}/label_fixtures.cmake)
function(orv_label_mistake name status text)
    add_test(NAME cli.check_labels.${name}
             COMMAND sh ${CMAKE_CURRENT_LIST_DIR}/cli_expect.sh ${status} "${text}" $<TARGET_FILE:orv-sim>
                     check ${ORV_LABEL_MISTAKES}/${name})
endfunction()

# What the messages say of the last label and of the lines past the labels, from the shipped English
# file, whose label lines PromptLabelsTest holds to the prompt table's labels and their built-in
# texts: the number of labels, the line past them, and the last label's key and text.
set(english_file ${CMAKE_SOURCE_DIR}/dist/lml/Orv/prompts.gxt2)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${english_file})
file(READ ${english_file} english)
string(REGEX MATCHALL "\nORV_LABEL_[0-9]+=" keys "\n${english}")
list(LENGTH keys ORV_LABELS)
math(EXPR ORV_LINE_PAST "${ORV_LABELS} + 1")
list(GET keys -1 ORV_LAST_LABEL)
string(REGEX REPLACE "[\n=]" "" ORV_LAST_LABEL "${ORV_LAST_LABEL}")
string(REGEX MATCH "\n${ORV_LAST_LABEL}=([^\n]*)" last "\n${english}")
set(ORV_LAST_TEXT "${CMAKE_MATCH_1}")
unset(english_file)
unset(english)
unset(keys)
unset(last)

set(ORV_KEYLESS "prompts.gxt2: no line has a label key, so each line is the label of its place (line 1 is ORV_LABEL_00); with a key before each text (ORV_LABEL_00=Play guitar) a line added or lost moves no label")

orv_label_mistake(key_twice 1 "prompts.gxt2:6: ORV_LABEL_04 again; line 5 gave it first and counts, so this line is ignored")
orv_label_mistake(key_in_small_letters 1 "prompts.gxt2:6: not a label key (ORV_LABEL_00 to ${ORV_LAST_LABEL}, in capitals, nothing around it); by its place it is ORV_LABEL_05")
orv_label_mistake(key_lost 1 "prompts.gxt2:6: no '=' in this line, so no label key; by its place the whole line is ORV_LABEL_05")
orv_label_mistake(another_key 1 "prompts.gxt2:6: no label key in this line; by its place it is ORV_LABEL_05")
orv_label_mistake(line_emptied 1 "prompts.gxt2:6: this line is empty; by its place it is ORV_LABEL_05, which shows nothing")
orv_label_mistake(line_deleted 1 "prompts.gxt2: no line gives ORV_LABEL_05; it shows the built-in \"Music\"")
orv_label_mistake(lines_past_the_last 1 "prompts.gxt2:${ORV_LINE_PAST}: no label key in this line; past line ${ORV_LABELS} only a key counts, so the line is ignored")
orv_label_mistake(not_utf8 1 "prompts.gxt2:9: ORV_LABEL_08 is not valid UTF-8, the text the game shows, so letters past ASCII may show wrong; save the file as UTF-8")
# What a label's own text holds, told at its line.
orv_label_mistake(nul_in_label 1 "prompts.gxt2:1: ORV_LABEL_00 holds a NUL byte, where the game's text ends: its prompt shows only what stands before it; delete the NUL")
orv_label_mistake(label_over_1024_bytes 1 "prompts.gxt2:4: ORV_LABEL_03 is longer than 1024 bytes, all a label holds: the rest of its line is not shown; shorten it")
# ... cut at a whole letter, so no warning that it is not UTF-8.
orv_label_mistake(label_over_1024_bytes_of_letters 1 "prompts.gxt2:4: ORV_LABEL_03 is longer than 1024 bytes, all a label holds: the rest of its line is not shown; shorten it\n!not valid UTF-8")
orv_label_mistake(cr_cr_lf 1 "prompts.gxt2:1: ORV_LABEL_00 holds a CR (as lines ending in CR CR LF do), an invisible letter the game is given; save the file with CR LF or LF line ends\nprompts.gxt2:${ORV_LABELS}: ${ORV_LAST_LABEL} holds a CR")
orv_label_mistake(label_emptied 1 "prompts.gxt2:9: ORV_LABEL_08 is empty, so its prompt shows no text; write one after its '=', or delete the line for the built-in \"Back\"")
orv_label_mistake(label_four_times_as_long 1 "prompts.gxt2:5: ORV_LABEL_04 is more than twice as long as its English \"Roll a cigarette\"; a prompt may not show it whole: see it in the game, or shorten it")
# A second byte order mark is dropped as the first is, so the first line's key counts; a note says so.
orv_label_mistake(two_byte_order_marks 0 "prompts.gxt2:1: begins with a second UTF-8 byte order mark, an invisible letter that is dropped as the first is; to be rid of it, press Delete once at the very start of the file and save\n!prompts.gxt2:1: no label key")
orv_label_mistake(saved_as_txt 1 "prompts.gxt2: not found, but prompts.gxt2.txt is there (Windows hides the .txt): take the .txt off its name; every prompt shows its built-in English label")
# A file without keys reads by its order, as it always has: one note, and warnings only where a line
# may be meant otherwise.
orv_label_mistake(old_file_without_keys 0 "note: ${ORV_LABEL_MISTAKES}/old_file_without_keys/lml/Orv/${ORV_KEYLESS}")
orv_label_mistake(old_file_a_line_short 1 "prompts.gxt2: no line gives ${ORV_LAST_LABEL}; it shows the built-in \"${ORV_LAST_TEXT}\"")
orv_label_mistake(old_file_a_line_more 1 "prompts.gxt2:${ORV_LINE_PAST}: no label key in this line; past line ${ORV_LABELS} only a key counts, so the line is ignored")
orv_label_mistake(old_file_a_line_emptied 1 "prompts.gxt2:6: this line is empty; by its place it is ORV_LABEL_05, which shows nothing")
orv_label_mistake(keyless_note_first 1 "prompts.gxt2:1: a ';' line is a note only in a file with label keys: here by its place it is ORV_LABEL_00 and each label below comes a prompt late; delete the line, or key each text (ORV_LABEL_00=...)")
orv_label_mistake(keyless_line_with_equals 1 "prompts.gxt2:10: the text before its first '=' is dropped, as a key would be; by its place the rest is ORV_LABEL_09: to show the whole line, write ORV_LABEL_09= before it")
# Notes for translators above each label: nothing to say.
orv_label_mistake(translator_notes 0 "no warnings")
# UTF-16 without a byte order mark: read as UTF-16 and said so.
orv_label_mistake(utf16le_without_mark 0 "note: ${ORV_LABEL_MISTAKES}/utf16le_without_mark/lml/Orv/prompts.gxt2: read as UTF-16 (little endian) without a byte-order mark")
orv_label_mistake(utf16be_without_mark_chinese 0 "note: ${ORV_LABEL_MISTAKES}/utf16be_without_mark_chinese/lml/Orv/prompts.gxt2: read as UTF-16 (big endian) without a byte-order mark")
orv_label_mistake(utf16le_without_mark_old_file_chinese 0 "note: ${ORV_LABEL_MISTAKES}/utf16le_without_mark_old_file_chinese/lml/Orv/${ORV_KEYLESS}")
# ... and its labels are the Chinese texts, not their bytes.
add_test(NAME cli.check_labels.utf16be_without_mark_chinese_texts
         COMMAND sh ${CMAKE_CURRENT_LIST_DIR}/cli_expect.sh 0 "彈吉他" $<TARGET_FILE:orv-sim>
                 check ${ORV_LABEL_MISTAKES}/utf16be_without_mark_chinese)
# check's listing: a NUL ends only its label's text, and the guitar labels are "the same words" only
# while they are (ORV_LABEL_19 is the ground's guitar, the label with ORV_LABEL_00's words).
add_test(NAME cli.check_labels.nul_in_label_listing
         COMMAND sh ${CMAKE_CURRENT_LIST_DIR}/cli_expect.sh 1 "  ORV_LABEL_00  \"Play\"\n  ORV_LABEL_19  \"Play guitar\""
                 $<TARGET_FILE:orv-sim> check ${ORV_LABEL_MISTAKES}/nul_in_label)
add_test(NAME cli.check_labels.guitar_labels_differ_listing
         COMMAND sh ${CMAKE_CURRENT_LIST_DIR}/cli_expect.sh 0 "  ORV_LABEL_19  \"Play guitar, seated\"\n!the same words as"
                 $<TARGET_FILE:orv-sim> check ${ORV_LABEL_MISTAKES}/guitar_labels_differ)
# Where the label files stand: a language without its own file, a file in the wrong folder, a .txt
# twin beside the file read, none at all (English's file is prompts.gxt2: the one named).
orv_label_mistake(language_without_file 1 "lml/Orv/prompts.pl-PL.gxt2: not found; the pl-PL prompts show prompts.gxt2's labels (English as shipped); copy prompts.pl-PL.gxt2 from the package here")
orv_label_mistake(language_saved_as_txt 1 "lml/Orv/prompts.pl-PL.gxt2: not found, but prompts.pl-PL.gxt2.txt is there (Windows hides the .txt): take the .txt off its name; the pl-PL prompts show prompts.gxt2's labels (English as shipped)")
orv_label_mistake(language_named_by_half_code 1 "lml/Orv/prompts.pl-PL.gxt2: not found, but prompts.pl.gxt2 is there: the game looks for the whole code; rename it prompts.pl-PL.gxt2; the pl-PL prompts show prompts.gxt2's labels (English as shipped)
!no language of the game")
orv_label_mistake(outside_orv 1 "lml/Orv/prompts.gxt2: not found, but lml/prompts.gxt2 is there, outside the folder Orv: move it into lml/Orv/; every prompt shows its built-in English label
1 warning")
orv_label_mistake(txt_beside 1 "lml/Orv/prompts.gxt2: prompts.gxt2.txt stands beside it too, which Windows shows by the same name; the game reads only this one: keep one, with your edits")
orv_label_mistake(no_label_file 1 "lml/Orv/prompts.gxt2: not found; every prompt shows its built-in English label
!prompts.en-US.gxt2: not found")
