// Where the program's standard output and error go when the system gives it none: a GUI
// program on Windows, started from a console, has no streams of its own there.
// Implemented: standard output and error that have nowhere to go reach the console of the
// process that started the program. Left out: standard input, and a console of the program's
// own (started where there is none, it writes nowhere and no console window opens).
#pragma once

namespace platform {

// Call first, before anything is written; streams that already go somewhere stay as they are.
void ConnectStandardStreams();

}  // namespace platform
