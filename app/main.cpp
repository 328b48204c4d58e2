// Program entry: connect the standard streams, answer --help and --version, or create the main
// window and run the event loop until it closes.
#include <exception>

#include "app/GLmain.h"
#include "app/command_line.h"
#include "app/program_identity.h"
#include "platform/application.h"
#include "platform/console.h"

int main(int argc, char** argv) {
  platform::ConnectStandardStreams();
  if (const auto status = AnswerCommandLine(argc, argv)) return *status;
  platform::Application application;
  application.WindowClass = ProgramWindowClass;
  try {
    application.Initialize();
    application.CreateForm(FormMain);
    application.Run();
  } catch (const std::exception& error) {
    // A failure must not look like success: shown to the user, then a non-zero status.
    application.ShowException(error);
    return 1;
  }
  return 0;
}
