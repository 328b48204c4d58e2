// The engine's settings on the page's controls: the colour cycle's control (F1's button in the
// keys' legend, which starts unpressed, as the cycle starts off: cmake/web_page.cmake) is pressed,
// aria-pressed "true", while the cycle is on, as the engine has it, whichever way F1 came.
#include "app/page_controls.h"

#include <emscripten.h>

#include "engine/engine_state.h"

// A page without the legend has no such control: an error thrown here would end the program.
void ShowSettingsOnPage() {
  EM_ASM(
      {
        var control = document.querySelector('#keys button[data-key-code="F1"]');
        if (control) control.setAttribute('aria-pressed', $0 ? 'true' : 'false');
      },
      cycleColors != 0);
}
