// The main window: a form with an OpenGL surface whose handlers bind window events, the timer
// and the application's idle turns to the engine and the graphics set-up.
#pragma once

#include "common/virtual_keys.h"
#include "graphics/render_window.h"
#include "platform/form.h"
#include "platform/timer.h"

class TFormMain : public platform::Form, public RenderWindow {
 public:
  TFormMain();

  platform::Timer Timer1;  // one-second tick for colour cycling, running from construction

  void FormCreate();
  void FormResize();
  void FormPaint();
  void FormKeyDown(VirtualKey& key, platform::ShiftState shift);
  void FormDestroy();
  void FormGLContextRestored();
  void Timer1Timer();
  void IdleRender(bool& done);
};

// The one main window, filled in by the application when it creates the form.
extern TFormMain* FormMain;
