// The page around the program (inlined into the shell): fetches the program's files, then starts
// its script, once the page is known to come from a web server (from a file a page can load none
// of its files, and says what to do instead); says on the lines over the canvas when it loads,
// waits for the focus or has ended; and offers full screen for the canvas and those lines.
// Emscripten's runtime reads its settings from Module.
'use strict';

var Module = (function() {
  var status = document.getElementById('status');
  var focusHint = document.getElementById('focus-hint');
  var fullscreen = document.getElementById('fullscreen');
  var stage = document.getElementById('stage');
  var running = false;
  var focused = false;

  // The animation runs only while the page has the keyboard focus, which a click gives it.
  function showFocusHint() {
    focusHint.hidden = !running || focused;
    var touch = document.documentElement.classList.contains('touch');
    focusHint.textContent = (touch ? 'Tap' : 'Click') +
        ' the page to start: the particles move while it has the focus.';
  }
  function focusChanged(event) {
    focused = event.type === 'focus';
    showFocusHint();
  }
  window.addEventListener('focus', focusChanged);
  window.addEventListener('blur', focusChanged);

  function ended(line) {
    running = false;
    status.textContent = line;
    showFocusHint();
  }

  if (document.fullscreenEnabled) {
    fullscreen.hidden = false;
    fullscreen.addEventListener('click', function() {
      var change = document.fullscreenElement ? document.exitFullscreen() :
                                                stage.requestFullscreen();
      change.catch(function(error) {
        status.textContent = 'Full screen was refused: ' + error.message;
      });
    });
    document.addEventListener('fullscreenchange', function() {
      fullscreen.textContent = document.fullscreenElement ? 'Leave full screen' : 'Full screen';
    });
  }

  var module = {
    canvas: document.getElementById('canvas'),
    print: function(text) { console.log(text); },
    printErr: function(text) { console.error(text); },
    onRuntimeInitialized: function() {
      running = true;
      // The browser can give a new page the focus without a focus event, so the page is asked
      // now, as the program asks it when it starts, just after this.
      focused = document.hasFocus();
      status.textContent = '';
      showFocusHint();
    },
    onExit: function(code) {
      ended('The program has ended' + (code === 0 ? '' : ' (status ' + code + ')') +
            '. Reload the page to start it again.');
    },
    onAbort: function(what) {
      ended('The program stopped on an error: ' + what + '. Reload the page to start it again.');
    },
  };

  if (location.protocol === 'file:') {
    status.textContent = 'Opened as a file, this page cannot load the program: serve its folder ' +
        'with scripts/serve-web.sh or any web server, and open the address that gives.';
  } else {
    // The program's files first (file_reading.cpp reads them from Module.files), then its script.
    // A file the server does not give stays out: the program then says it cannot open it.
    var program = document.getElementById('program');
    module.files = {};
    Promise.all(program.dataset.files.split(' ').map(function(name) {
      return fetch(name)
          .then(function(response) { return response.ok ? response.arrayBuffer() : null; })
          .then(function(bytes) { if (bytes) module.files[name] = new Uint8Array(bytes); },
                function() {});
    })).then(function() {
      // A template's scripts are inert until copied into the document.
      document.body.appendChild(document.importNode(program.content, true));
    });
  }
  return module;
})();
