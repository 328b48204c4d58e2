// What the web backend keeps for a form: the page's canvas, its drawing-buffer size and whether
// the page has the keyboard focus. The backend's checklist, service by service:
// Implemented:
//   Process: nothing to set up: standard output and error are the browser's console.
//   Application: Initialize (the page must have its canvas), CreateForm, Run, Terminate,
//     ShowException. Run shows the main form and returns to the browser, which runs the loop
//     (RunEventLoop): animation frames (requestAnimationFrame) are the idle turns while the idle
//     hook asks for them; once it is content they stop, and the focus coming back (or a key)
//     starts them again.
//   Form: the canvas "#canvas", at most its client size (640 x 480) in CSS pixels, scaled down by
//     the page's style, keeping its proportions, where the viewport has less room, and filling the
//     screen in full screen; its drawing buffer the CSS size times devicePixelRatio (1280 x 960
//     at 2), refitted whenever either changes (a ResizeObserver; a media query of the resolution),
//     each refit a resize and a paint, with the focus or without. Active while the page has the
//     keyboard focus (window focus and blur, document.hasFocus() at start) and the page's pause
//     control does not hold it (Module.paused, with Module.pauseChanged called on a change). Paint
//     when first shown and whenever the page becomes visible again. Key-down by KeyboardEvent.code
//     with auto-repeat (key_translation.h), from the keyboard or the page's on-screen keys
//     (onscreen_keys.js).
//   Timer: setInterval, also while the page has no focus.
//   GL surface: a WebGL 1 context through the HTML5 API (no alpha, depth, no antialiasing, the
//     drawing buffer not kept once shown, no extension switched on); the program's OpenGL 1.1
//     and GLU calls through the page's own renderer (webgl_calls.h); a failed step's reason says
//     what the browser refused (WebGL, a context, the renderer's shaders). A lost context: the form
//     is inactive meanwhile (no frames) and the page says so in a line; the restore is allowed, and
//     on it the renderer starts again, OnGLContextRestored runs, then a paint (and, without the
//     focus, nothing more).
//   Bitmap: the files the page fetched from its server before the program started (page.js, the
//     shell's template names them: "particle.bmp"); one the server did not give cannot be opened.
//   Boxes: the browser's alert, modal, the caption as its first line.
// Differs from the services:
//   The window place (110, 46) has no meaning in a page: the canvas sits where the page puts it.
//     The page around it (shell.html, page.js) says when the program loads, waits for the focus
//     or has ended, and what it writes on standard error (its status line), offers a pause and
//     full screen, and from a file:// URL, where it could load nothing, starts nothing and says
//     to serve it.
//   The form's caption stays empty; the page's title is the program's name ("particles"). The
//     page's icon is the page's own (the program's page: its manifest's): the form's icon and
//     WindowClass are left unused.
//   Presenting is the browser's: a frame shows when the event that drew it returns.
//   The browser keeps its own keys: the form takes from it only those that would scroll the page
//     or open its help (arrows, Page Up and Down, the keypad, F1) without Control, Alt or Meta.
//   Only the focus and keys start idle turns again: a tick, a paint or a resize does not, so no
//     animation frame runs without the focus (the desktop loop gives the idle hook a turn after
//     every event). A hidden page's timers may be slowed by the browser to once a minute after
//     some minutes.
//   The program's end (Escape) ends its runtime: the page then says that it has ended and that
//     reloading starts it again; the last frame stays on the canvas. Exit status: shown when not 0.
//   Without WebGL in the browser, ChoosePixelFormat fails; a browser with WebGL that refuses a
//     context fails CreateContext. Without a context every OpenGL call has no effect.
// Left out: several forms (there is one canvas), closing by other means than the program's own
// (a closed tab ends the page without the program's handlers), mouse input, the signals.
#pragma once

namespace platform {

class Form;

// The page's one canvas, as the HTML5 API names elements.
constexpr const char* CanvasSelector = "#canvas";

struct NativeWindow {
  Form* form = nullptr;  // whose handlers the page's events and the context's loss reach
  bool withOpenGL = false;
  bool focused = false;
  bool paused = false;  // by the page's pause control (page.js: Module.paused)
  int bufferWidth = 0;  // the canvas's box in device pixels
  int bufferHeight = 0;
};

}  // namespace platform
