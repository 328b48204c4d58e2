// The statuses the program ends with, on every system: the one home of these numbers.
#pragma once

// Ended as closing its window does: Escape, a close, SIGTERM or SIGINT, the window destroyed by
// another program; also --help and --version that were written.
inline constexpr int StatusOfSuccess = 0;
// Something failed: no display could be opened, or it went away while the program ran; a
// start-up failure shown to the user; --help or --version that could not be written.
inline constexpr int StatusOfFailure = 1;
