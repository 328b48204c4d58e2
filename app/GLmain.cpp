// The main window's fixed properties and its handlers. Each handler does one thing; the work
// belongs to the engine and the graphics set-up.
#include "app/GLmain.h"

#include "app/page_controls.h"
#include "app/program_identity.h"
#include "engine/controls.h"
#include "engine/frame_pass.h"
#include "graphics/projection.h"
#include "graphics/render_context.h"
#include "graphics/render_state.h"
#include "platform/application.h"
#include "platform/message_box.h"

TFormMain* FormMain = nullptr;

namespace {

// Opens at (110, 46) with a 640 x 480 client area and no title.
const platform::FormPlacement MainWindowPlacement{110, 46, 640, 480, ""};

}  // namespace

TFormMain::TFormMain() : platform::Form(MainWindowPlacement) {
  Icon = ProgramIcon();
  OnCreate = [this] { FormCreate(); };
  OnResize = [this] { FormResize(); };
  OnPaint = [this] { FormPaint(); };
  // The handler's signature takes the key by reference and the shift state, which it ignores.
  // After it, a page's controls show what the key has made of the settings.
  OnKeyDown = [this](VirtualKey key) {
    FormKeyDown(key, platform::ShiftState{});
    ShowSettingsOnPage();
  };
  OnDestroy = [this] { FormDestroy(); };
  OnGLContextRestored = [this] { FormGLContextRestored(); };
  Timer1.OnTimer = [this] { Timer1Timer(); };
  platform::TheApplication().OnIdle = [this](bool& done) { IdleRender(done); };
}

void TFormMain::FormCreate() { CreateRenderContext(*this, *this); }

void TFormMain::FormResize() { SetProjection(ClientWidth(), ClientHeight()); }

// A paint advances the simulation one step and presents it, so that an exposed window shows the
// cloud rather than what covered it, and a compositor that shows a window only once it has a
// frame (Wayland) gets one before the window is ever active.
void TFormMain::FormPaint() {
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  glFlush();
  ParticlePass();
  windowDC.SwapBuffers();
}

void TFormMain::FormKeyDown(VirtualKey& key, platform::ShiftState) {
  if (ApplyKey(key)) Close();
}

void TFormMain::FormDestroy() { ReleaseRenderContext(*this); }

// The set-up made again on the context given back, for the window's size now; the engine goes on
// where it stands.
void TFormMain::FormGLContextRestored() {
  if (!RestoreRenderState(*this)) platform::ShowMessage("GL initialization failed.");
  SetProjection(ClientWidth(), ClientHeight());
}

void TFormMain::Timer1Timer() { AdvancePalette(); }

// While another window is active, done stays true and the loop sleeps until the next event.
void TFormMain::IdleRender(bool& done) {
  if (!FormMain->Active()) return;
  done = false;
  DrawFrame();
  windowDC.SwapBuffers();
}
