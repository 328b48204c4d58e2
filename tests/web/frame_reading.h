// Reads the page's frame back straight through WebGL, apart from the program's OpenGL header,
// whose calls are only the program's.
#pragma once

#include <cstdint>

void ReadFrame(int width, int height, std::uint8_t* pixels);
