// The page's on-screen controls, in headless Chromium with touch emulation (a phone, 390 x 844 CSS
// pixels at 2) or a desktop's mouse and keyboard: every key of the legend's controls, run with each
// input (the keyboard's key, a touch, Enter and Space on the focused button), reaches the
// program as the same key press, which the program takes; a held step repeats as a held key does,
// a held toggle or burst is one press, a finger that slides off lets go. What the key presses do
// to the cloud is the page tests' (page_test.js). Usage: node touch_test.js BUILD_FOLDER [CASE...].
'use strict';

const assert = require('assert/strict');
const fs = require('fs');
const path = require('path');
const {waitFor, pageWaits, runCases, runningPage, openPage} = require('./page.js');

const Phone = {width: 390, height: 844, deviceScaleFactor: 2, isMobile: true, hasTouch: true};

// The key table's on-screen controls: code and how a held one acts.
const Controls = fs.readFileSync(path.join(__dirname, '../../app/keys.txt'), 'utf8')
    .split('\n').filter((line) => line && !line.startsWith('#'))
    .flatMap((line) => {
      const [, , codes, words, held] = line.split(' | ');
      return words === '-' ? [] : codes.split(' ').map((code) => ({code, held}));
    });

// Runs in the page before its scripts: keeps the key-down events that reach the window.
function recordKeyDowns() {
  window.keyDowns = [];
  window.addEventListener('keydown', (event) => window.keyDowns.push(event));
}

// The key-down events of `code` so far, and whether the program took each (kept it from the
// browser, as it does the keys it acts on), which is known once the event is over.
function keyDowns(page, code) {
  return page.evaluate((code) => window.keyDowns.filter((down) => down.code === code)
      .map((down) => ({code: down.code, repeat: down.repeat, taken: down.defaultPrevented})), code);
}

async function forgetKeyDowns(page) {
  await page.evaluate(() => { window.keyDowns = []; });
}

// The middle of the control for `code`, in CSS pixels of the viewport.
function controlMiddle(page, code) {
  return page.$eval(`button[data-key-code="${code}"]`, (key) => {
    const box = key.getBoundingClientRect();
    return {x: box.left + box.width / 2, y: box.top + box.height / 2};
  });
}

// A finger through the DevTools protocol: put on a point, moved, lifted.
async function finger(page, at) {
  const session = await page.createCDPSession();
  await session.send('Input.dispatchTouchEvent', {type: 'touchStart', touchPoints: [at]});
  return {
    move: (to) => session.send('Input.dispatchTouchEvent', {type: 'touchMove', touchPoints: [to]}),
    lift: async () => {
      await session.send('Input.dispatchTouchEvent', {type: 'touchEnd', touchPoints: []});
      await session.detach();
    },
  };
}

// Each input as a press, and as a hold until `held` (an async function) returns.
const Inputs = {
  async touch(page, code, held) {
    const touching = await finger(page, await controlMiddle(page, code));
    if (held) await held();
    await touching.lift();
  },
  // Held: the press and two of the keyboard's repeats.
  async keyboard(page, code, held) {
    if (!held) return page.keyboard.press(code);
    for (let i = 0; i < 3; ++i) await page.keyboard.down(code);
    await page.keyboard.up(code);
  },
  async enterOnTheButton(page, code) {
    await page.focus(`button[data-key-code="${code}"]`);
    await page.keyboard.press('Enter');
  },
  async spaceOnTheButton(page, code) {
    await page.focus(`button[data-key-code="${code}"]`);
    await page.keyboard.press('Space');
  },
};

const cases = {
  async everyControlIsOneKeyPressWithEveryInput(browser, url) {
    const page = await runningPage(browser, url, {viewport: Phone, beforeLoad: recordKeyDowns});
    const wrong = [];
    for (const {code} of Controls) {
      for (const [input, press] of Object.entries(Inputs)) {
        await forgetKeyDowns(page);
        await press(page, code);
        await waitFor(page, `${code} by ${input}`, async () => (await keyDowns(page, code)).length);
        await pageWaits(page, 100);
        const downs = await keyDowns(page, code);
        if (downs.length !== 1 || !downs[0].taken) {
          wrong.push(`${code} by ${input}: ${JSON.stringify(downs)}`);
        }
      }
    }
    assert.deepEqual(wrong, [], 'each press is one key press of its code, which the program takes');
  },

  async heldStepsRepeatAndHeldTogglesActOnce(browser, url) {
    const page = await runningPage(browser, url, {viewport: Phone, beforeLoad: recordKeyDowns});
    const wrong = [];
    for (const {code, held} of Controls) {
      for (const input of ['touch', 'keyboard']) {
        // A held keyboard key repeats whatever it does: the program acts on each repeat.
        const repeats = held === 'repeats' || input === 'keyboard';
        await forgetKeyDowns(page);
        await Inputs[input](page, code, async () => {
          if (held === 'repeats') {
            return waitFor(page, `${code} held by ${input} to repeat`,
                async () => (await keyDowns(page, code)).length >= 3);
          }
          await pageWaits(page, 1600);  // three times the delay before a repeat
          return true;
        });
        const lifted = (await keyDowns(page, code)).length;
        await pageWaits(page, 200);
        const downs = await keyDowns(page, code);
        const seen = `${code} held by ${input}: ${downs.length} presses`;
        if (downs.length !== lifted) wrong.push(`${seen}, more once let go`);
        if (!downs.every((down, i) => down.taken && down.repeat === (i > 0))) {
          wrong.push(`${seen}, not a press then repeats: ${JSON.stringify(downs)}`);
        }
        if (repeats ? downs.length < 3 : downs.length !== 1) wrong.push(seen);
      }
    }
    assert.deepEqual(wrong, []);
  },

  async aFingerThatSlidesOffLetsGo(browser, url) {
    const page = await runningPage(browser, url, {viewport: Phone, beforeLoad: recordKeyDowns});
    const start = await controlMiddle(page, 'Numpad8');
    const touching = await finger(page, start);
    await waitFor(page, 'the held key to repeat',
        async () => (await keyDowns(page, 'Numpad8')).length >= 3);
    await touching.move({x: start.x, y: start.y - 200});  // onto the canvas
    await waitFor(page, 'the key let go', () => page.$eval('button[data-key-code="Numpad8"]',
        (key) => !key.classList.contains('held')));
    const slidOff = (await keyDowns(page, 'Numpad8')).length;
    await pageWaits(page, 300);
    assert.equal((await keyDowns(page, 'Numpad8')).length, slidOff, 'no repeats once slid off');
    await touching.lift();
  },

  async onATouchScreenTheControlsSayWhatTheyDo(browser, url) {
    const shown = (page) => page.evaluate(() => {
      const visible = (element) => element.getClientRects().length > 0;
      return {
        controls: [...document.querySelectorAll('#keys button')].filter(visible).map((key) => {
          const box = key.getBoundingClientRect();
          return {text: key.innerText, width: box.width, height: box.height};
        }),
        escape: [...document.querySelectorAll('#keys kbd')].some(
            (key) => key.textContent === 'Escape' && visible(key)),
        touch: document.documentElement.classList.contains('touch'),
      };
    });
    const words = fs.readFileSync(path.join(__dirname, '../../app/keys.txt'), 'utf8')
        .split('\n').filter((line) => line && !line.startsWith('#'))
        .flatMap((line) => line.split(' | ')[3] === '-' ? [] : line.split(' | ')[3].split(' / '));
    const phone = await runningPage(browser, url, {viewport: Phone});
    const onPhone = await shown(phone);
    assert.deepEqual(onPhone.controls.map((key) => key.text), words, 'the controls\' words');
    for (const key of onPhone.controls) {
      assert.ok(key.width >= 44 && key.height >= 44, `${key.text}: ${key.width.toFixed(0)} x ` +
          `${key.height.toFixed(0)} CSS px, too small for a finger`);
    }
    assert.equal(onPhone.escape, false, 'no Escape on a touch screen');
    await phone.evaluate(() => window.dispatchEvent(new Event('blur')));
    assert.match(await phone.$eval('#focus-hint', (line) => line.textContent.trim()), /^Tap /);

    // A mouse first: the keys' names, and Escape, until a touch screen (as a laptop's) is touched.
    const desktop = await openPage(browser, url);
    const before = await shown(desktop);
    assert.equal(before.touch, false);
    assert.equal(before.escape, true, 'Escape in the keyboard\'s legend');
    assert.deepEqual(before.controls.map((key) => key.text).slice(0, 2), ['Page Up', 'Page Down']);
    const session = await desktop.createCDPSession();
    await session.send('Emulation.setTouchEmulationEnabled', {enabled: true, maxTouchPoints: 1});
    await desktop.touchscreen.tap(5, 5);
    const after = await shown(desktop);
    assert.equal(after.touch, true, 'after a touch the page is used by touch');
    assert.deepEqual(after.controls.map((key) => key.text), words);
  },
};

runCases(cases);
