// Program entry: the application object, which connects the standard streams; then answer
// --help and --version, or create the main window and run the event loop until it closes.
#include <exception>

#include "app/GLmain.h"
#include "app/command_line.h"
#include "app/program_identity.h"
#include "common/exit_status.h"
#include "platform/application.h"

int main(int argc, char** argv) {
  platform::Application application;
  if (const auto status = AnswerCommandLine(argc, argv)) return *status;
  application.WindowClass = ProgramWindowClass;
  try {
    application.Initialize();
    application.CreateForm(FormMain);
    application.Run();
  } catch (const std::exception& error) {
    // A failure must not look like success: shown to the user, then a non-zero status.
    application.ShowException(error);
    return StatusOfFailure;
  }
  return StatusOfSuccess;
}
