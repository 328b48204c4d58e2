// What every backend's application shares: the one application object and the forms' lifetime.
#include "platform/application.h"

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

Application::Application() {
  if (theApplication != nullptr) throw Exception("Only one application object may exist");
  theApplication = this;
}

Application::~Application() {
  DestroyForms();
  if (initialized_) StopWindowSystem();
  theApplication = nullptr;
}

void Application::DestroyForms() {
  // Newest first; each form's OnDestroy runs while its native window still exists.
  while (!forms_.empty()) {
    forms_.back()->Destroy();
    if (forms_.back().get() == mainForm_) mainForm_ = nullptr;
    forms_.pop_back();
  }
}

void Application::ShowException(const std::exception& error) { ShowFailureMessage(error.what()); }

}  // namespace platform
