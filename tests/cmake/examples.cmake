# Each session of examples/ against its checked-in timeline; `make examples` rewrites them.
file(GLOB ORV_EXAMPLES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/examples/*.session)
foreach(session ${ORV_EXAMPLES})
    get_filename_component(name ${session} NAME_WE)
    add_test(NAME example.${name}
             COMMAND sh ${CMAKE_CURRENT_LIST_DIR}/example_diff.sh $<TARGET_FILE:orv-sim> ${session})
endforeach()
