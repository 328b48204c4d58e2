# Run by the build (cmake -DPIXELS=FILE -DSIZE=N -DHEADER=FILE -P embed_icon.cmake): writes the
# SIZE x SIZE RGBA pixels in PIXELS as the header HEADER, which defines ProgramIconSize and
# ProgramIconPixels.
file(SIZE ${PIXELS} bytes)
math(EXPR expected "${SIZE} * ${SIZE} * 4")
if(NOT bytes EQUAL expected)
  message(FATAL_ERROR "${PIXELS} holds ${bytes} bytes, not the ${expected} of ${SIZE} x ${SIZE} RGBA")
endif()
file(READ ${PIXELS} hex HEX)
# Sixteen bytes a line.
string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," array "${hex}")
string(REPEAT "0x[0-9a-f][0-9a-f]," 16 line)
string(REGEX REPLACE "(${line})" "\\1\n" array "${array}")
file(WRITE ${HEADER} "// Made by the build from assets/particles.png: the window's icon, ${SIZE} x ${SIZE}, RGBA.
#pragma once

constexpr int ProgramIconSize = ${SIZE};
constexpr unsigned char ProgramIconPixels[] = {
${array}};
")
