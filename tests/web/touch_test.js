// The page on a touch screen, in headless Chromium with touch emulation (a phone, 390 x 844 CSS
// pixels at 2): the legend's key names are buttons, and a touch on one does what its key does,
// repeating while held as keys repeat. Usage: node touch_test.js BUILD_FOLDER [CASE...].
'use strict';

const assert = require('assert/strict');
const {
  waitFor, browserFrames, framesPass, averageLight, lightOfTheStepAfter, runCases, StillFrames,
  settledPage, openPage,
} = require('./page.js');

const Phone = {width: 390, height: 844, deviceScaleFactor: 2, isMobile: true, hasTouch: true};

// Runs in the page before its scripts: counts the key-down events that reach the window.
function countKeyDowns() {
  window.keyDowns = {};
  window.addEventListener('keydown', (event) => {
    window.keyDowns[event.code] = (window.keyDowns[event.code] || 0) + 1;
  });
}

function keyDowns(page, code) {
  return page.evaluate((code) => window.keyDowns[code] || 0, code);
}

// Puts a finger on the on-screen key for `code` (a KeyboardEvent.code), and returns a function
// that lifts it.
async function touchKey(page, code) {
  const [x, y] = await page.$eval(`kbd[data-key-code="${code}"]`, (key) => {
    key.scrollIntoView({block: 'center'});
    const box = key.getBoundingClientRect();
    return [box.left + box.width / 2, box.top + box.height / 2];
  });
  const session = await page.createCDPSession();
  await session.send('Input.dispatchTouchEvent', {type: 'touchStart', touchPoints: [{x, y}]});
  return async () => {
    await session.send('Input.dispatchTouchEvent', {type: 'touchEnd', touchPoints: []});
    await session.detach();
  };
}

async function tapKey(page, code) {
  const lift = await touchKey(page, code);
  await lift();
}

// Holds the on-screen key until `condition` of the cloud (averaged readings) holds, then lifts
// it; afterwards the key repeats no more.
async function holdKeyUntil(page, code, what, condition) {
  const lift = await touchKey(page, code);
  await waitFor(page, what, async () => condition(await averageLight(page, 2)));
  await lift();
  const lifted = await keyDowns(page, code);
  await browserFrames(page, StillFrames);
  assert.equal(await keyDowns(page, code), lifted, `${code} repeats no more once lifted`);
  assert.ok(lifted > 1, `${code} held: ${lifted} key presses`);
}

// The phone's page with the spray of the start settled into its fountain.
async function phonePage(browser, url) {
  const page = await settledPage(browser, url, {viewport: Phone, beforeLoad: countKeyDowns});
  await framesPass(page, 120);
  return page;
}

const cases = {
  async theKeysAreButtonsOnATouchScreen(browser, url) {
    const page = await phonePage(browser, url);
    const keys = await page.$$eval('kbd[data-key-code]', (all) => all.map((key) => {
      const box = key.getBoundingClientRect();
      return {code: key.dataset.keyCode, width: box.width, height: box.height};
    }));
    assert.equal(keys.length, 14, 'every key but Escape');
    for (const key of keys) {
      assert.ok(key.width >= 36 && key.height >= 36,
          `${key.code}: ${key.width.toFixed(0)} x ${key.height.toFixed(0)} CSS px, too small ` +
          'for a finger');
    }
    assert.ok(await page.evaluate(() => document.documentElement.classList.contains('touch')));

    // A mouse first: plain key names, until a touch screen (as a laptop's) is touched.
    const desktop = await openPage(browser, url);
    const touchMode = () =>
      desktop.evaluate(() => document.documentElement.classList.contains('touch'));
    assert.equal(await touchMode(), false, 'with a fine pointer the keys are names');
    const session = await desktop.createCDPSession();
    await session.send('Emulation.setTouchEmulationEnabled', {enabled: true, maxTouchPoints: 1});
    await desktop.touchscreen.tap(20, 20);
    assert.equal(await touchMode(), true, 'after a touch they are buttons');
  },

  async pageDownHeldMovesTheViewFarther(browser, url) {
    const page = await phonePage(browser, url);
    const before = await averageLight(page);
    await holdKeyUntil(page, 'PageDown', 'the cloud to shrink',
        (now) => now.spread < before.spread * 0.8);
  },

  async keypadFiveTappedThrowsABurst(browser, url) {
    const page = await phonePage(browser, url);
    const before = await averageLight(page);
    const gathered = await lightOfTheStepAfter(page, () => tapKey(page, 'Numpad5'));
    assert.equal(await keyDowns(page, 'Numpad5'), 1, 'a tap is one key press');
    assert.ok(gathered.spread < before.spread * 0.6,
        `the burst starts at the centre: ${before.spread.toFixed(1)} -> ` +
        `${gathered.spread.toFixed(1)}`);
  },

  async keypadEightHeldTurnsGravityUpwards(browser, url) {
    const page = await phonePage(browser, url);
    const before = await averageLight(page);
    assert.ok(before.centreY > before.height / 2, 'the fountain falls below the centre at first');
    await holdKeyUntil(page, 'Numpad8', 'the spray to rise above the centre',
        (now) => now.centreY < before.height / 2 - before.height / 24);
  },

  async f1TappedStartsTheColourCycle(browser, url) {
    const page = await phonePage(browser, url);
    const before = await averageLight(page);
    assert.ok(before.red > before.green * 1.3, 'the reborn particles are red at first');
    await tapKey(page, 'F1');
    await waitFor(page, 'green to overtake red', async () => {
      const now = await averageLight(page, 2);
      return now.green > now.red;
    });
  },
};

runCases(cases);
