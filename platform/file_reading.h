// Reading a whole file that the program only looks at: a regular file of bounded size, read in one
// go, so that nothing the user or an attacker puts under that name (a device, a pipe, a huge file)
// can stall start-up or exhaust memory.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace platform {

// The file's bytes; raises platform::Exception, whose message says why, when it cannot be opened
// or read, is no regular file, or holds more than maxBytes.
std::vector<std::uint8_t> ReadWholeFile(const std::string& path, std::size_t maxBytes);

}  // namespace platform
