// The page's on-screen keys (inlined into the shell): every button with a data-key-code (a
// KeyboardEvent.code) acts as that key while a finger, a pen or the mouse holds it down: one key
// press at once and, where its data-held says "repeats" (a step), more after a delay, as a held key
// repeats; "once" (a toggle, a burst) is one press however long it is held. A finger that slides
// off the button lets it go. Enter or Space on a focused button is one press too. The presses
// reach the window as the keyboard's do, where the program's key handler takes them, so that
// everything the keys do can be done on a touch screen or without a keyboard's own keys. A coarse
// primary pointer, or a first touch, marks the page as used by touch (class "touch" on its root),
// which shows the controls' words instead of the keys' names.
'use strict';

(function() {
  var RepeatDelay = 500;  // ms before a held key repeats, and between repeats: keyboards' defaults
  var RepeatInterval = 33;
  var Releases = ['pointerup', 'pointercancel', 'pointerleave', 'lostpointercapture'];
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
      key.removeEventListener('pointermove', slidOff);
    }
    // A touch keeps to the element it started on (the browser captures it there): where the
    // finger is now is asked of the page.
    function slidOff(event) {
      var under = document.elementFromPoint(event.clientX, event.clientY);
      if (!under || !key.contains(under)) release(event);
    }
    Releases.forEach(function(name) { key.addEventListener(name, release); });
    key.addEventListener('pointermove', slidOff);
    key.classList.add('held');
    press(code, false);
    if (key.dataset.held === 'repeats') timer = setTimeout(repeat, RepeatDelay);
  }

  function keyOf(event) {
    var key = event.target.closest && event.target.closest('[data-key-code]');
    return key && !key.disabled ? key : null;
  }

  document.addEventListener('pointerdown', function(event) {
    if (event.pointerType === 'touch') root.classList.add('touch');
    var key = keyOf(event);
    if (!key) return;
    event.preventDefault();  // no text selection, no mouse events after a touch
    hold(key, event.pointerId);
  });
  // A click that no pointer made: Enter or Space on the focused button.
  document.addEventListener('click', function(event) {
    var key = keyOf(event);
    if (key && event.detail === 0) press(key.dataset.keyCode, false);
  });
  document.addEventListener('contextmenu', function(event) {
    if (keyOf(event)) event.preventDefault();  // a long press
  });
})();
