# orv-sim.exe as a modder types it into cmd, under Wine: each case a command line, which the Windows
# C runtime cuts into arguments as on Windows, its exit status and the texts its output must hold
# (one a line, '!' for a text it must not hold; winsim_typed.sh). @GAME@ is a fresh game folder on
# the C: drive: the player's zip, with stand-ins for RDR2.exe and ScriptHookRDR2.dll.
if(ORV_E2E)
    get_filename_component(ORV_ZIP_DIR ${ORV_PACKAGE_DIR} DIRECTORY)
    function(orv_winsim_typed name status texts line)
        add_test(NAME winsim.typed_${name}
                 COMMAND ${ORV_WINE_RUN}
                         sh ${CMAKE_SOURCE_DIR}/tests/e2e/winsim_typed.sh ${status} "${texts}" ${ORV_WIN_BUILD_DIR}
                         ${ORV_ZIP_DIR}/Orv-${PROJECT_VERSION}.zip "${line}")
        set_tests_properties(winsim.typed_${name} PROPERTIES FIXTURES_REQUIRED wine TIMEOUT 120)
    endfunction()

    # A quoted folder that ends in '\', as cmd's Tab completion writes it: the C runtime reads '\"'
    # as a '"' inside the argument, which then runs on to the end of the line. Read again as meant,
    # with a note of what came and what to write.
    orv_winsim_typed(quoted_folder_backslash 0 [=[
orv-sim: note: '@GAME@" --language fr-FR' came as one argument
read as 'check' '@GAME@\' '--language' 'fr-FR'
orv-sim: note: write "@GAME@", without the last '\', and this note goes
game folder: @GAME@
script host: @GAME@\ScriptHookRDR2.dll (found)
labels (fr-FR, from lml\Orv\prompts.fr-FR.gxt2):
  ORV_LABEL_08  "Retour"
no warnings
!no such folder]=] [=[orv-sim.exe check "@GAME@\" --language fr-FR]=])
    # The same folder written as the note says: no note.
    orv_winsim_typed(quoted_folder 0 [=[
labels (fr-FR, from lml\Orv\prompts.fr-FR.gxt2):
!note: ']=] [=[orv-sim.exe check "@GAME@" --language fr-FR]=])

    # Each command's --help in Windows forms: its example as typed in cmd, every path with '\'.
    orv_winsim_typed(run_help 0 [=[
  --game DIR           the game folder with Orv.ini and lml\Orv\prompts.gxt2
example: orv-sim.exe run examples\bed_sleep.session --svg bed.svg
!/]=] [=[orv-sim.exe run --help]=])
    # The help's count of languages, which ReadmeCounts holds to the table, is left off the first line.
    orv_winsim_typed(check_help 0 [=[
languages the label file it shows (lml\Orv\prompts.fr-FR.gxt2 for fr-FR, else
lml\Orv\prompts.gxt2), each with its warnings
example: orv-sim.exe check "C:\Games\Red Dead Redemption 2" --language fr-FR
!/
!~]=] [=[orv-sim.exe check --help]=])
    orv_winsim_typed(names_help 0 [=[
example: orv-sim.exe names | find "BED"
!grep
!/]=] [=[orv-sim.exe names --help]=])
endif()
