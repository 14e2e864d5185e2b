# `orv-sim check` on label files as players get them wrong: a game folder per mistake
# (tests/data/cli/mistakes/labels/NAME, the shipped Orv.ini beside it), its exit status and the text it
# must print: a warning at the line (prompts.gxt2:LINE:) or about the file (prompts.gxt2:), a note alone
# exiting 0.
set(ORV_LABEL_MISTAKES ${CMAKE_SOURCE_DIR}/tests/data/cli/mistakes/labels)
function(orv_label_mistake name status text)
    add_test(NAME cli.check_labels.${name}
             COMMAND sh ${CMAKE_CURRENT_LIST_DIR}/cli_expect.sh ${status} "${text}" $<TARGET_FILE:orv-sim>
                     check ${ORV_LABEL_MISTAKES}/${name})
endfunction()

set(ORV_KEYLESS "prompts.gxt2: no line has a label key, so each line is the label of its place (line 1 is ORV_LABEL_00); with a key before each text (ORV_LABEL_00=Play guitar) a line added or lost moves no label")

orv_label_mistake(key_twice 1 "prompts.gxt2:6: ORV_LABEL_04 again; line 5 gave it first and counts, so this line is ignored")
orv_label_mistake(key_in_small_letters 1 "prompts.gxt2:6: not a label key (ORV_LABEL_00 to ORV_LABEL_19, in capitals, nothing around it); by its place it is ORV_LABEL_05")
orv_label_mistake(key_lost 1 "prompts.gxt2:6: no '=' in this line, so no label key; by its place the whole line is ORV_LABEL_05")
orv_label_mistake(another_key 1 "prompts.gxt2:6: no label key in this line; by its place it is ORV_LABEL_05")
orv_label_mistake(line_emptied 1 "prompts.gxt2:6: this line is empty; by its place it is ORV_LABEL_05, which shows nothing")
orv_label_mistake(line_deleted 1 "prompts.gxt2: no line gives ORV_LABEL_05; it shows the built-in \"Music\"")
orv_label_mistake(lines_past_the_last 1 "prompts.gxt2:21: no label key in this line; past line 20 only a key counts, so the line is ignored")
orv_label_mistake(not_utf8 1 "prompts.gxt2:9: ORV_LABEL_08 is not valid UTF-8, the text the game shows; its bytes pass as they are")
orv_label_mistake(saved_as_txt 1 "prompts.gxt2: not found, but prompts.gxt2.txt is there (Windows hides the .txt): take the .txt off its name; every prompt shows its built-in English label")
# A file without keys reads by its order, as it always has: one note, and warnings only where a line
# may be meant otherwise.
orv_label_mistake(old_file_without_keys 0 "note: ${ORV_LABEL_MISTAKES}/old_file_without_keys/lml/Orv/${ORV_KEYLESS}")
orv_label_mistake(old_file_a_line_short 1 "prompts.gxt2: no line gives ORV_LABEL_19; it shows the built-in \"Play guitar\"")
orv_label_mistake(old_file_a_line_more 1 "prompts.gxt2:21: no label key in this line; past line 20 only a key counts, so the line is ignored")
orv_label_mistake(old_file_a_line_emptied 1 "prompts.gxt2:6: this line is empty; by its place it is ORV_LABEL_05, which shows nothing")
# Notes for translators above each label: nothing to say.
orv_label_mistake(translator_notes 0 "no warnings")
# UTF-16 without a byte order mark (binary fixtures, see .gitattributes there): read as UTF-16 and said so.
orv_label_mistake(utf16le_without_mark 0 "note: ${ORV_LABEL_MISTAKES}/utf16le_without_mark/lml/Orv/prompts.gxt2: read as UTF-16 (little endian) without a byte-order mark")
orv_label_mistake(utf16be_without_mark_chinese 0 "note: ${ORV_LABEL_MISTAKES}/utf16be_without_mark_chinese/lml/Orv/prompts.gxt2: read as UTF-16 (big endian) without a byte-order mark")
orv_label_mistake(utf16le_without_mark_old_file_chinese 0 "note: ${ORV_LABEL_MISTAKES}/utf16le_without_mark_old_file_chinese/lml/Orv/${ORV_KEYLESS}")
# ... and its labels are the Chinese texts, not their bytes.
add_test(NAME cli.check_labels.utf16be_without_mark_chinese_texts
         COMMAND sh ${CMAKE_CURRENT_LIST_DIR}/cli_expect.sh 0 "彈吉他" $<TARGET_FILE:orv-sim>
                 check ${ORV_LABEL_MISTAKES}/utf16be_without_mark_chinese)
# Where the label files stand: a language without its own file, a file in the wrong folder, a .txt
# twin beside the file read, none at all (English's file is prompts.gxt2: the one named).
orv_label_mistake(language_without_file 1 "lml/Orv/prompts.pl-PL.gxt2: not found; the pl-PL prompts show prompts.gxt2's labels (English as shipped); copy prompts.pl-PL.gxt2 from the package here")
orv_label_mistake(language_saved_as_txt 1 "lml/Orv/prompts.pl-PL.gxt2: not found, but prompts.pl-PL.gxt2.txt is there (Windows hides the .txt): take the .txt off its name; the pl-PL prompts show prompts.gxt2's labels (English as shipped)")
orv_label_mistake(outside_orv 1 "lml/Orv/prompts.gxt2: not found, but lml/prompts.gxt2 is there, outside the folder Orv: move it into lml/Orv/; every prompt shows its built-in English label
1 warning")
orv_label_mistake(txt_beside 1 "lml/Orv/prompts.gxt2: prompts.gxt2.txt stands beside it too, which Windows shows by the same name; the game reads only this one: keep one, with your edits")
orv_label_mistake(no_label_file 1 "lml/Orv/prompts.gxt2: not found; every prompt shows its built-in English label
!prompts.en-US.gxt2: not found")
