// The application object: starts the window system, owns the forms, runs the event loop with an
// idle hook, and shows exceptions that escape.
// Implemented: Initialize, CreateForm, Run (handle every pending event, then the idle hook),
// Terminate, an idle hook that can ask to be called again at once, ShowException. While the hook
// does not ask, the loop sleeps until the next event or timer tick: no polling. WindowClass names
// the program to the desktop. How each backend differs: its native_window.h.
// Left out: several main forms, hints, the application icon (each form has its own).
#pragma once

#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/form.h"

namespace platform {

// One object for the program, made first by the entry, which sets up the process (where standard
// output and error go, the heap's policy) before anything is written: its end, before static
// destruction, is where the forms are destroyed and the window system let go, while OpenGL's
// libraries are still whole.
class Application {
 public:
  Application();
  ~Application();
  Application(const Application&) = delete;
  Application& operator=(const Application&) = delete;

  // The name desktops know the program's windows by, and match with its desktop entry (the
  // entry's file name without ".desktop"); set before Initialize. Empty: the window system's
  // default, the program file's name.
  std::string WindowClass;

  // Starts the window system; raises platform::Exception when there is no display to show the
  // program on.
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

  // Shows the main form and handles events until Terminate (at once, the form unshown, when it was
  // closed while it was made). Between events, while the queue is
  // empty, calls OnIdle with done = true; done left true means wait for the next event.
  void Run();
  void Terminate() { terminated_ = true; }
  Form* MainForm() const { return mainForm_; }

  // Shows an exception's message in a box captioned with the application's title.
  void ShowException(const std::exception& error);

  std::function<void(bool& done)> OnIdle;

 private:
  void DestroyForms();

  std::vector<std::unique_ptr<Form>> forms_;
  Form* mainForm_ = nullptr;
  bool terminated_ = false;
  bool initialized_ = false;
};

// The program's application object, for the forms and the main window to reach.
Application& TheApplication();

}  // namespace platform
