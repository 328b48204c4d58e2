// Test builds' hooks: steps fail when PARTICLES_FAIL_STEP names them (a comma-separated list),
// messages can be recorded instead of shown, and the events the loop handles are counted.
#include "platform/test_hooks_on.h"

#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/test_hooks.h"

namespace platform::test_hooks {
namespace {

bool taking = false;
std::vector<TakenMessage> taken;
std::size_t eventsHandled = 0;

}  // namespace

bool StepFails(std::string_view step) {
  const char* list = std::getenv("PARTICLES_FAIL_STEP");
  if (list == nullptr) return false;
  const std::string padded = "," + std::string(list) + ",";
  return padded.find("," + std::string(step) + ",") != std::string::npos;
}

bool TakeMessage(std::string_view caption, std::string_view text) {
  // End-to-end tests cannot read a box's text off the screen, so they may ask for a copy.
  if (std::getenv("PARTICLES_ECHO_MESSAGES") != nullptr) {
    std::fprintf(stderr, "message box \"%.*s\": %.*s\n", static_cast<int>(caption.size()),
                 caption.data(), static_cast<int>(text.size()), text.data());
  }
  if (!taking) return false;
  taken.push_back({std::string(caption), std::string(text)});
  return true;
}

void StartTakingMessages() { taking = true; }

std::vector<TakenMessage> TakenMessages() {
  std::vector<TakenMessage> result;
  result.swap(taken);
  return result;
}

void NoteEventHandled() { ++eventsHandled; }

void NoteFramePresented() {
  static const char* path = std::getenv("PARTICLES_PRESENTED_PASSES_FILE");
  if (path == nullptr) return;
  static std::FILE* file = std::fopen(path, "wb");
  static unsigned long long presented = 0;
  ++presented;
  if (file == nullptr) return;
  // The count is rewritten in place at the same width, so a reader never sees a shorter file
  // with the end of the number before.
  std::rewind(file);
  std::fprintf(file, "%20llu\n", presented);
  std::fflush(file);
}

std::size_t EventsHandled() { return eventsHandled; }

}  // namespace platform::test_hooks
