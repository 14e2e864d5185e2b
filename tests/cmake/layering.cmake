# The rooms of src/ include only rooms below them, in the README's order; so do the rooms of sim/,
# which stand above all of src/.
add_test(NAME src.layering COMMAND sh ${CMAKE_CURRENT_LIST_DIR}/layering.sh ${CMAKE_SOURCE_DIR})
add_test(NAME sim.layering COMMAND sh ${CMAKE_CURRENT_LIST_DIR}/layering.sh ${CMAKE_SOURCE_DIR} sim)
