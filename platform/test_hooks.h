// Seams for tests, inert in the program. A test build links test_hooks_on.cpp, which lets a test
// make one start-up step fail (environment variable PARTICLES_FAIL_STEP: "choose", "set",
// "create" or "current"), copies each message to standard error (PARTICLES_ECHO_MESSAGES set),
// lets a unit test take message boxes instead of showing them, counts the events the loop
// handles, for a test to weigh its idle turns against, and counts the frames presented, in the
// file PARTICLES_PRESENTED_PASSES_FILE names, for an end-to-end test where no OpenGL probe can
// be preloaded (the Windows build under Wine).
// The program links test_hooks_off.cpp, where every answer is "no".
#pragma once

#include <string_view>

namespace platform::test_hooks {

// True when a test has asked the named step to fail.
bool StepFails(std::string_view step);

// True when a test took the message; the box is then not shown.
bool TakeMessage(std::string_view caption, std::string_view text);

// Counts one event of the window system handled by the event loop.
void NoteEventHandled();

// Counts one presented frame, which is one pass of the particles.
void NoteFramePresented();

}  // namespace platform::test_hooks
