// What every backend's application shares: the one application object, the forms' lifetime and
// the event loop's turns, and a close the system asks for, over the backend's window system and
// loop (platform/backend.h).
#include "platform/application.h"

#include "platform/backend.h"
#include "platform/exception.h"
#include "platform/message_box.h"

namespace platform {
namespace {

Application* theApplication = nullptr;

}  // namespace

Application& TheApplication() {
  if (theApplication == nullptr) throw Exception("No application object exists");
  return *theApplication;
}

void TerminateApplication() { TheApplication().Terminate(); }

Application::Application() {
  if (theApplication != nullptr) throw Exception("Only one application object may exist");
  theApplication = this;
  PrepareNativeProcess();
}

Application::~Application() {
  DestroyForms();
  if (initialized_) StopWindowSystem();
  theApplication = nullptr;
}

void Application::Initialize() {
  // Counted as started from the first step, so that a start that fails halfway is let go too.
  initialized_ = true;
  StartWindowSystem(WindowClass);
}

void Application::Run() {
  if (mainForm_ == nullptr) return;
  // Closed while it was made (asked while a start-up box was open): it ends unshown.
  if (!terminated_) mainForm_->Show();
  EventLoopTurns turns;
  turns.terminated = [this] { return terminated_; };
  turns.idleTurnDone = [this] {
    bool done = true;
    if (OnIdle) OnIdle(done);
    return done;
  };
  turns.end = [this] { DestroyForms(); };
  RunEventLoop(turns);
}

void Application::DestroyForms() {
  // Newest first; each form's OnDestroy runs while its native window still exists.
  while (!forms_.empty()) {
    forms_.back()->Destroy();
    if (forms_.back().get() == mainForm_) mainForm_ = nullptr;
    forms_.pop_back();
  }
}

// A form asks the application itself: only the main form's close ends it.
void Form::Close() {
  if (TheApplication().MainForm() == this) TheApplication().Terminate();
}

// The program's own close of a form while it is made does nothing, as it is not yet the main form;
// a close the system asks for then (while a start-up box is open) ends the program once the form
// is made, unshown, as the same close a moment later would.
void FormCloseRequested(Form& form) {
  if (TheApplication().MainForm() == nullptr) {
    TheApplication().Terminate();
  } else {
    form.Close();
  }
}

void Application::ShowException(const std::exception& error) { ShowFailureMessage(error.what()); }

}  // namespace platform
