# Wrappers checked against the native table when they compile: each case of tests/compile/native_rows.cpp
# is compiled alone; case 0 must compile, every other one must stop at the table's check.
set(ORV_NATIVE_ROWS ${CMAKE_SOURCE_DIR}/tests/compile/native_rows.cpp)
set(ORV_NATIVE_ROWS_COMPILE ${CMAKE_CXX_COMPILER} -std=c++20 -fsyntax-only -Wall -Wextra -Werror
                            -I${CMAKE_SOURCE_DIR}/src ${ORV_NATIVE_ROWS})
add_test(NAME natives.rows_agree COMMAND ${ORV_NATIVE_ROWS_COMPILE} -DORV_CASE=0)
foreach(case RANGE 1 7)
    add_test(NAME natives.row_disagrees_${case} COMMAND ${ORV_NATIVE_ROWS_COMPILE} -DORV_CASE=${case})
    set_tests_properties(natives.row_disagrees_${case} PROPERTIES
                         PASS_REGULAR_EXPRESSION "disagrees? with the native's row")
endforeach()
