// The page around the program (inlined into the shell): fetches the program's files, then starts
// its script, once the page is known to come from a web server (from a file a page can load none
// of its files, and says what to do instead); says on the status line over the canvas (a live
// region) when it loads, what the program writes on its standard error (the console keeps it
// too), when the browser has taken the drawing away and when the program has ended, after which
// the page's controls are shown not to act; shows the hint that asks for the focus while the page
// has none; offers a pause (the program stands still as without the focus), with which the
// animation starts too where the visitor asks for reduced motion; and offers full screen: for the
// canvas and its lines, or on a touch screen for the whole page, the on-screen controls with it.
// Emscripten's runtime reads its settings from Module.
'use strict';

var Module = (function() {
  var SpriteWait = 20000;  // ms a file may take to arrive: a slow phone network's, and more
  var root = document.documentElement;
  var status = document.getElementById('status');
  var focusHint = document.getElementById('focus-hint');
  var fullscreen = document.getElementById('fullscreen');
  var pause = document.getElementById('pause');
  var stage = document.getElementById('stage');
  var canvas = document.getElementById('canvas');
  var running = false;
  var focused = false;
  var started = false;  // whether the animation has run yet: a pause at the start is a Start
  var said = [];        // the program's standard error
  var state = 'Loading...';

  function showStatus() {
    status.textContent = said.concat(state ? [state] : []).join('\n');
  }
  function sayState(line) {
    state = line;
    showStatus();
  }

  // The animation runs only while the page has the keyboard focus, which a click gives it.
  function showFocusHint() {
    focusHint.hidden = !running || focused;
    focusHint.textContent = (root.classList.contains('touch') ? 'Tap' : 'Click') +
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
    sayState(line);
    showFocusHint();
    document.querySelectorAll('button').forEach(function(button) { button.disabled = true; });
  }

  // Without its drawing the canvas would show the browser's box for a broken image: black, and
  // our line, until the browser gives the drawing back.
  canvas.addEventListener('webglcontextlost', function() {
    canvas.classList.add('lost');
    sayState('The browser has taken the drawing away (its graphics were reset); the cloud ' +
             'comes back when the browser gives it back.');
  });
  canvas.addEventListener('webglcontextrestored', function() {
    canvas.classList.remove('lost');
    sayState('');
  });

  function showPause() {
    pause.textContent = !module.paused ? 'Pause' : started ? 'Go on' : 'Start';
  }
  pause.addEventListener('click', function() {
    module.paused = !module.paused;
    started = started || !module.paused;
    showPause();
    if (module.pauseChanged) module.pauseChanged();
  });

  if (document.fullscreenEnabled) {
    fullscreen.hidden = false;
    fullscreen.addEventListener('click', function() {
      var whole = root.classList.contains('touch') ? root : stage;
      var change = document.fullscreenElement ? document.exitFullscreen() :
                                                whole.requestFullscreen();
      change.catch(function(error) {
        sayState('Full screen was refused: ' + error.message);
      });
    });
    document.addEventListener('fullscreenchange', function() {
      fullscreen.textContent = document.fullscreenElement ? 'Leave full screen' : 'Full screen';
    });
  }

  var module = {
    canvas: canvas,
    // Read by the program's form, which stands still while it is true and hears of a change
    // through pauseChanged.
    paused: matchMedia('(prefers-reduced-motion: reduce)').matches,
    print: function(text) { console.log(text); },
    printErr: function(text) {
      console.error(text);
      said.push(text);
      showStatus();
    },
    onRuntimeInitialized: function() {
      running = true;
      started = !module.paused;
      // The browser can give a new page the focus without a focus event, so the page is asked
      // now, as the program asks it when it starts, just after this.
      focused = document.hasFocus();
      sayState('');
      showFocusHint();
      showPause();
      pause.hidden = false;
    },
    onExit: function(code) {
      ended('The program has ended' + (code === 0 ? '' : ' (status ' + code + ')') +
            '. Reload the page to start it again.');
    },
    onAbort: function(what) {
      ended('The program stopped on an error: ' + what + '. Reload the page to start it again.');
    },
  };

  // A file the server does not give stays out, with the reason (file_reading.cpp reads both):
  // the program then says it cannot read it, and why.
  function fetchFile(name) {
    var giveUp = new AbortController();
    var timer = setTimeout(function() { giveUp.abort(); }, SpriteWait);
    return fetch(name, {signal: giveUp.signal})
        .then(function(response) {
          if (!response.ok) {
            throw new Error('the server answered ' + response.status +
                            (response.statusText ? ' ' + response.statusText : ''));
          }
          return response.arrayBuffer();
        })
        .then(function(bytes) { module.files[name] = new Uint8Array(bytes); },
              function(error) {
                module.fileProblems[name] = giveUp.signal.aborted ?
                    'no answer from the server within ' + SpriteWait / 1000 + ' s' :
                    /^the server answered/.test(error.message) ?
                    error.message : 'it could not be fetched (' + error.message + ')';
              })
        .finally(function() { clearTimeout(timer); });
  }

  if (location.protocol === 'file:') {
    sayState('Opened as a file, this page cannot load the program: serve its folder with ' +
             'scripts/serve-web.sh or any web server, and open the address that gives.');
  } else {
    // The program's files first (file_reading.cpp reads them from Module.files), then its script.
    var program = document.getElementById('program');
    module.files = {};
    module.fileProblems = {};
    Promise.all(program.dataset.files.split(' ').map(fetchFile)).then(function() {
      // A template's scripts are inert until copied into the document.
      document.body.appendChild(document.importNode(program.content, true));
    });
  }
  return module;
})();
