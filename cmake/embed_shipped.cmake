# Writes a C++ source holding the game-folder files the player installs: Orv.ini and every file of
# lml/Orv/ (the label files), each under its path in the game folder, byte for byte. orv-sim plays a
# session without --game in a scratch folder made of them, from any current folder.
#   cmake -DDIST=DIR -DOUT=FILE -P embed_shipped.cmake
file(GLOB labels RELATIVE ${DIST} ${DIST}/lml/Orv/*)
list(SORT labels)
set(arrays "")
set(rows "")
set(n 0)
foreach(path Orv.ini ${labels})
    file(READ ${DIST}/${path} hex HEX)
    string(LENGTH "${hex}" digits)
    math(EXPR size "${digits} / 2")
    string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," bytes "${hex}")
    # A byte more than the file, so that an empty file is still an array.
    string(APPEND arrays "const unsigned char file${n}[] = {${bytes}0};\n")
    string(APPEND rows "    {\"${path}\", file${n}, ${size}},\n")
    math(EXPR n "${n} + 1")
endforeach()
set(text "// Written by cmake/embed_shipped.cmake from dist/; do not edit.
#include \"cli/shipped_game.h\"

namespace sim::cli {

namespace {

${arrays}
const ShippedFile files[] = {
${rows}};

} // namespace

std::span<const ShippedFile> ShippedFiles() { return files; }

} // namespace sim::cli
")
file(WRITE ${OUT} "${text}")
