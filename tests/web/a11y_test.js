// The page for assistive technology, in headless Chromium: axe-core finds no violation on a
// desktop, on a phone and once the program has ended; a screen reader is told what the canvas
// is and shows, hears the status line (a live region) and finds a heading, and hears whether the
// colour cycle is on from its control, a toggle button, which shows it too; the animation waits
// for a start control where the visitor asks for reduced motion, and a pause control holds it
// still for everyone, as the program stands still without the focus. Usage: node a11y_test.js
// BUILD_FOLDER [CASE...].
'use strict';

const assert = require('assert/strict');
const fs = require('fs');
const path = require('path');
const {
  serveFolder, openPage, runningPage, waitFor, browserFrames, programFrames, framesPass, light,
  statusLine, pageWaits, pressTimes, runCases, StillFrames, Glowing, ColourControl,
  colourControlPressed,
} = require('./page.js');

const Phone = {width: 390, height: 844, deviceScaleFactor: 2, isMobile: true, hasTouch: true};
const ReducedMotion = [{name: 'prefers-reduced-motion', value: 'reduce'}];

// axe-core's violations on the page as it is now: rule, and the elements that break it.
async function axeViolations(page) {
  await page.addScriptTag({path: require.resolve('axe-core')});
  const results = await page.evaluate(() => window.axe.run(document));
  return results.violations.map((violation) =>
    `${violation.id}: ${violation.nodes.map((node) => node.target.join(' ')).join(', ')}`);
}

function pauseControl(page) {
  return page.$eval('#pause', (button) => button.hidden ? null : button.textContent);
}

// Waits until no frame of the program runs in StillFrames of the browser's.
async function standsStill(page, what) {
  await browserFrames(page, 2);
  const stopped = await programFrames(page);
  await browserFrames(page, StillFrames);
  assert.equal(await programFrames(page), stopped, `${what}: no animation frame`);
}

// How the control for `code` looks: its key's cap, the part a sighted visitor sees on a desktop.
function controlLook(page, code) {
  return page.$eval(`#keys button[data-key-code="${code}"] kbd`, (key) => {
    const style = getComputedStyle(key);
    return `${style.backgroundColor} ${style.borderColor}`;
  });
}

// F1 each way it can come, and whether the colour cycle is on after it: the program acts on each
// press of the keyboard's key and each of its repeats, and on one press of the control however
// long it is held (F1 is a toggle, "once" in app/keys.txt).
const ColourCyclePresses = [
  ['F1 on the keyboard', (page) => page.keyboard.press('F1'), 'true'],
  ['the control clicked', (page) => page.click(ColourControl), 'false'],
  ['Enter on the focused control', async (page) => {
    await page.focus(ColourControl);
    await page.keyboard.press('Enter');
  }, 'true'],
  ['Space on the focused control', (page) => page.keyboard.press('Space'), 'false'],
  ['the control held past the delay of a repeat', async (page) => {
    const box = await page.$eval(ColourControl, (control) => {
      const {left, top, width, height} = control.getBoundingClientRect();
      return {x: left + width / 2, y: top + height / 2};
    });
    await page.mouse.move(box.x, box.y);
    await page.mouse.down();
    await pageWaits(page, 1600);  // three times the delay before a repeat
    await page.mouse.up();
  }, 'true'],
  ['F1 held on the keyboard: a press and two repeats', async (page) => {
    for (let i = 0; i < 3; ++i) await page.keyboard.down('F1');
    await page.keyboard.up('F1');
  }, 'false'],
  ['F1 on the keyboard again', (page) => page.keyboard.press('F1'), 'true'],
];

const cases = {
  async axeFindsNoViolation(browser, url) {
    const pages = {
      'a desktop': await runningPage(browser, url),
      'a phone': await runningPage(browser, url, {viewport: Phone}),
      'a phone with the colour cycle on': await runningPage(browser, url, {viewport: Phone}),
      'the start held for reduced motion': await openPage(browser, url, {media: ReducedMotion}),
      'the program ended, its colour cycle on': await runningPage(browser, url),
    };
    await pages['a phone with the colour cycle on'].keyboard.press('F1');
    const ended = pages['the program ended, its colour cycle on'];
    await ended.keyboard.press('F1');
    await ended.keyboard.press('Escape');
    await waitFor(ended, 'the end', async () => (await statusLine(ended)).includes('ended'));
    await waitFor(pages['the start held for reduced motion'], 'the start control',
        () => pauseControl(pages['the start held for reduced motion']));
    for (const [what, page] of Object.entries(pages)) {
      assert.deepEqual(await axeViolations(page), [], `${what}: axe-core's violations`);
    }
  },

  async aScreenReaderLearnsWhatThePageIsAndHearsTheStatusLine(browser, url) {
    const page = await runningPage(browser, url);
    const canvas = await page.accessibility.snapshot({root: await page.$('#canvas')});
    assert.equal(canvas.role, 'image');
    assert.equal(canvas.name, 'A cloud of glowing particles');
    assert.match(canvas.description, /^A thousand small coloured lights fly out of the middle/);
    const seen = await page.evaluate(() => ({
      heading: document.querySelector('h1').textContent,
      description: document.querySelector('meta[name="description"]').content,
      live: document.getElementById('status').getAttribute('aria-live'),
      role: document.getElementById('status').getAttribute('role'),
    }));
    assert.equal(seen.heading, 'Particles');
    assert.match(seen.description, /glowing particles/);
    assert.deepEqual([seen.role, seen.live], ['status', 'polite'], 'the status line is a live region');
    const controls = await page.$$eval('#keys [data-key-code]', (all) => all.map((control) =>
      ({tag: control.tagName, name: control.getAttribute('aria-label'), tab: control.tabIndex})));
    assert.equal(controls.length, 14);
    for (const control of controls) {
      assert.equal(control.tag, 'BUTTON');
      assert.equal(control.tab, 0, `${control.name}: focusable`);
    }
    assert.deepEqual(controls.slice(0, 2).map((control) => control.name),
        ['nearer, Page Up', 'farther, Page Down'], 'named by what they do');
  },

  // The colour cycle's control is a toggle button that shows the program's colour cycle, on or
  // off, after every F1 however it came; an F1 that reaches no program (before it runs, once it
  // has ended) changes nothing. The program starts only once its sprite has come, held back here.
  async theColourControlSaysWhetherTheColourCycleIsOn(browser) {
    const folder = path.resolve(process.argv[2]);
    const sprite = fs.readFileSync(path.join(folder, 'particle.bmp'));
    let giveSprite;
    const server = await serveFolder(folder, {}, {'/particle.bmp': (request, response) => {
      giveSprite = () => {
        response.writeHead(200, {'Content-Type': 'image/bmp'});
        response.end(sprite);
      };
    }});
    const page = await openPage(browser, server.url);
    await waitFor(page, 'the sprite to be asked for', async () => giveSprite);
    const atStart = await page.accessibility.snapshot({root: await page.$(ColourControl)});
    assert.deepEqual([atStart.role, atStart.name, atStart.pressed],
        ['button', 'colours, F1', false], 'a toggle button, not pressed at start');
    await page.keyboard.press('F1');
    assert.equal(await colourControlPressed(page), 'false', 'F1 before the program runs');
    giveSprite();
    await waitFor(page, 'the cloud to glow', async () => (await light(page)).mean > Glowing);
    assert.equal(await colourControlPressed(page), 'false', 'once the program runs');

    const unpressedLook = await controlLook(page, 'Numpad5');
    for (const [how, press, pressed] of ColourCyclePresses) {
      await press(page);
      assert.equal(await colourControlPressed(page), pressed, `after ${how}`);
      const look = await controlLook(page, 'F1');
      if (pressed === 'true') {
        assert.notEqual(look, unpressedLook, `after ${how}: the control looks pressed`);
      } else {
        assert.equal(look, unpressedLook, `after ${how}: the control looks as the others`);
      }
    }
    const pressedNow = await page.accessibility.snapshot({root: await page.$(ColourControl)});
    assert.equal(pressedNow.pressed, true, 'a screen reader hears it pressed');

    await page.keyboard.press('Escape');
    await waitFor(page, 'the end', async () => (await statusLine(page)).includes('ended'));
    await page.keyboard.press('F1');
    await page.click(ColourControl);
    assert.equal(await colourControlPressed(page), 'true', 'after the end: as the program left it');
    await server.close();
  },

  // A page that leaves the keys' legend out, as one embedding the program may: F1 still acts, and
  // showing its control, which is not there, throws nothing.
  async withoutTheLegendF1StillActsAndNothingFails(browser, url) {
    const page = await runningPage(browser, url);
    await page.evaluate(() => document.getElementById('legend').remove());
    await pressTimes(page, 'F1', 3);
    await framesPass(page, 10);
    assert.deepEqual(page.errors, [], 'no page error');
    assert.doesNotMatch(await statusLine(page), /ended|stopped/);
    await page.close();
  },

  async withReducedMotionTheAnimationWaitsForTheStartControl(browser, url) {
    const page = await openPage(browser, url, {media: ReducedMotion});
    await waitFor(page, 'the start control', async () => (await pauseControl(page)) === 'Start');
    await waitFor(page, 'the first paint', () => page.evaluate(() =>
      document.getElementById('canvas').style.visibility === 'visible'));
    await standsStill(page, 'before Start');
    const still = await light(page);
    assert.ok(still.mean > 0, 'the first paint shows the cloud');
    await page.keyboard.press('ArrowUp');  // a key acts, and starts nothing
    await standsStill(page, 'after a key before Start');
    await page.click('#pause');
    assert.equal(await pauseControl(page), 'Pause');
    await framesPass(page, 5);
    assert.notDeepEqual(await light(page), still, 'the cloud moves once started');
  },

  async thePauseControlHoldsTheCloudStillForEveryone(browser, url) {
    const page = await runningPage(browser, url);
    assert.equal(await pauseControl(page), 'Pause', 'the animation starts by itself');
    await page.click('#pause');
    assert.equal(await pauseControl(page), 'Go on');
    await standsStill(page, 'paused');
    const still = await light(page);
    await page.keyboard.press('Numpad5');
    await standsStill(page, 'after a key while paused');
    await page.evaluate(() => window.dispatchEvent(new Event('blur')));
    await page.evaluate(() => window.dispatchEvent(new Event('focus')));
    await standsStill(page, 'with the focus back while paused');
    // Enter on the focused control, as a keyboard's user goes on.
    await page.focus('#pause');
    await page.keyboard.press('Enter');
    assert.equal(await pauseControl(page), 'Pause');
    await framesPass(page, 5);
    assert.notDeepEqual(await light(page), still, 'the animation goes on');
  },
};

runCases(cases);
