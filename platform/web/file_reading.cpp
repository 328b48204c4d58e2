// Whole-file reading in a page: the page fetches the program's files from its web server before
// the program starts (page.js, Module.files by name), so the page needs no file system of its own.
// A file the server did not give (missing, refused, no answer in time, or the network down) cannot
// be opened, as a missing file cannot on the desktop, for the reason the page gives
// (Module.fileProblems by name).
#include <emscripten.h>

#include <cstdint>

#include "platform/backend.h"
#include "platform/exception.h"

namespace platform {
namespace {

constexpr int NoSuchFile = -1;

// The size of the fetched file `path`, or NoSuchFile.
EM_JS(int, FetchedFileSize, (const char* path), {
  var file = Module['files'][UTF8ToString(path)];
  return file ? file.length : -1;
});

// Why the page has no file `path`, written into `into` (room for `room` bytes, the terminating
// zero too); its length in UTF-8 bytes.
EM_JS(int, WhyNotFetched, (const char* path, char* into, int room), {
  var problems = Module['fileProblems'] || {};
  var why = problems[UTF8ToString(path)] || 'cannot open it: No such file or directory';
  if (into) stringToUTF8(why, into, room);
  return lengthBytesUTF8(why);
});

EM_JS(void, CopyFetchedFile, (const char* path, std::uint8_t* into),
      { HEAPU8.set(Module['files'][UTF8ToString(path)], into); });

}  // namespace

std::vector<std::uint8_t> ReadWholeFile(const std::string& path, std::size_t maxBytes) {
  const int size = FetchedFileSize(path.c_str());
  if (size == NoSuchFile) {
    std::vector<char> why(static_cast<std::size_t>(WhyNotFetched(path.c_str(), nullptr, 0)) + 1);
    WhyNotFetched(path.c_str(), why.data(), static_cast<int>(why.size()));
    throw Exception(why.data());
  }
  if (static_cast<std::size_t>(size) > maxBytes) throw Exception("the file is too large");
  std::vector<std::uint8_t> bytes(static_cast<std::size_t>(size));
  if (size > 0) CopyFetchedFile(path.c_str(), bytes.data());
  return bytes;
}

}  // namespace platform
