# The shipped Orv.ini and label files, built into orv-sim (both systems) for `run` without --game: a
# file added to or edited in dist/lml/Orv/ comes along at the next build. Sets ORV_SHIPPED_SOURCE.
file(GLOB ORV_SHIPPED_FILES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/dist/Orv.ini ${CMAKE_SOURCE_DIR}/dist/lml/Orv/*)
set(ORV_SHIPPED_SOURCE ${CMAKE_BINARY_DIR}/shipped_files.cpp)
add_custom_command(OUTPUT ${ORV_SHIPPED_SOURCE}
                   COMMAND ${CMAKE_COMMAND} -DDIST=${CMAKE_SOURCE_DIR}/dist -DOUT=${ORV_SHIPPED_SOURCE}
                           -P ${CMAKE_SOURCE_DIR}/cmake/embed_shipped.cmake
                   DEPENDS ${ORV_SHIPPED_FILES} ${CMAKE_SOURCE_DIR}/cmake/embed_shipped.cmake
                   COMMENT "Embedding the shipped game files" VERBATIM)
