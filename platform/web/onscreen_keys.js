// The page's on-screen keys (inlined into the shell): every element with a data-key-code (a
// KeyboardEvent.code) acts as that key while a finger, a pen or the mouse holds it down: one key
// press at once and, as a held key repeats, more after a delay. They reach the window as the
// keyboard's key presses do, where the program's key handler takes them, so that everything the
// keys do can be done on a touch screen. A coarse primary pointer, or a first touch, marks the page
// as used by touch (class "touch" on its root), which shows those keys as buttons.
'use strict';

(function() {
  var RepeatDelay = 500;  // ms before a held key repeats, and between repeats: keyboards' defaults
  var RepeatInterval = 33;
  var Releases = ['pointerup', 'pointercancel', 'lostpointercapture'];
  var root = document.documentElement;

  if (matchMedia('(pointer: coarse)').matches) root.classList.add('touch');

  function press(code, repeat) {
    var init = {code: code, repeat: repeat, bubbles: true, cancelable: true};
    window.dispatchEvent(new KeyboardEvent('keydown', init));
  }

  function hold(key, pointerId) {
    var code = key.dataset.keyCode;
    var timer;
    function repeat() {
      press(code, true);
      timer = setTimeout(repeat, RepeatInterval);
    }
    function release(event) {
      if (event.pointerId !== pointerId) return;
      clearTimeout(timer);
      key.classList.remove('held');
      Releases.forEach(function(name) { key.removeEventListener(name, release); });
    }
    Releases.forEach(function(name) { key.addEventListener(name, release); });
    key.setPointerCapture(pointerId);
    key.classList.add('held');
    press(code, false);
    timer = setTimeout(repeat, RepeatDelay);
  }

  document.addEventListener('pointerdown', function(event) {
    if (event.pointerType === 'touch') root.classList.add('touch');
    var key = event.target.closest('[data-key-code]');
    if (!key) return;
    event.preventDefault();  // no text selection, no mouse events after a touch
    hold(key, event.pointerId);
  });
  document.addEventListener('contextmenu', function(event) {
    if (event.target.closest('[data-key-code]')) event.preventDefault();  // a long press
  });
})();
