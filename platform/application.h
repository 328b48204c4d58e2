// The application object: initialises SDL2, owns the forms, runs the event loop with an idle
// hook, and shows exceptions that escape.
// Implemented: Initialize, CreateForm, Run (one loop, one switch over events), Terminate, an idle
// hook that can ask to be called again at once, ShowException; SIGTERM and SIGINT end the loop as
// a close would. While the hook does not ask, the loop sleeps in SDL_WaitEvent until the next
// event or timer tick: no polling.
// Left out: several main forms, hints, the application icon.
#pragma once

#include <SDL.h>

#include <exception>
#include <functional>
#include <memory>
#include <vector>

#include "platform/form.h"

namespace platform {

// One object for the program, made by the entry: its end, before static destruction, is where the
// forms are destroyed and SDL shut down, while OpenGL's libraries are still whole.
class Application {
 public:
  Application();
  ~Application();
  Application(const Application&) = delete;
  Application& operator=(const Application&) = delete;

  // Starts SDL's video and timers and the watch for termination signals; raises
  // platform::Exception when there is no display. A driver that shows nothing (offscreen, dummy)
  // counts as a display only when SDL_VIDEODRIVER names it.
  void Initialize();

  // Creates a form of type T, stores it in `reference`, runs its OnCreate, and makes the first
  // form created the main form. The application owns it from then on.
  template <class T>
  void CreateForm(T*& reference) {
    auto form = std::make_unique<T>();
    reference = form.get();
    forms_.push_back(std::move(form));
    if (reference->OnCreate) reference->OnCreate();
    if (mainForm_ == nullptr) mainForm_ = reference;
  }

  // Shows the main form and handles events until Terminate. Between events, while the queue is
  // empty, calls OnIdle with done = true; done left true means wait for the next event.
  void Run();
  void Terminate() { terminated_ = true; }
  Form* MainForm() const { return mainForm_; }

  // Shows an exception's message in a box captioned with the application's title.
  void ShowException(const std::exception& error);

  std::function<void(bool& done)> OnIdle;

 private:
  void Dispatch(const SDL_Event& event);
  Form* FormOf(Uint32 windowId) const;
  void DestroyForms();

  std::vector<std::unique_ptr<Form>> forms_;
  Form* mainForm_ = nullptr;
  bool terminated_ = false;
  bool initialized_ = false;
};

// The program's application object, for the forms and the main window to reach.
Application& TheApplication();

}  // namespace platform
