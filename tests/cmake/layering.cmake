# The rooms of src/ include only rooms below them, in the order docs/contributing.md gives; so do the
# rooms of sim/, which stand above all of src/; and no two units of either include each other's header.
add_test(NAME src.layering COMMAND sh ${CMAKE_CURRENT_LIST_DIR}/layering.sh ${CMAKE_SOURCE_DIR})
add_test(NAME sim.layering COMMAND sh ${CMAKE_CURRENT_LIST_DIR}/layering.sh ${CMAKE_SOURCE_DIR} sim)
# And the test itself fails on two units that include each other's header.
add_test(NAME layering.finds_pairs COMMAND sh ${CMAKE_CURRENT_LIST_DIR}/layering_pairs.sh
                                           ${CMAKE_CURRENT_LIST_DIR}/layering.sh)
