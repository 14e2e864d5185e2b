# The rooms of src/ include only rooms below them, in the README's order.
add_test(NAME src.layering COMMAND sh ${CMAKE_CURRENT_LIST_DIR}/layering.sh ${CMAKE_SOURCE_DIR})
