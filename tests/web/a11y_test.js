// The page for assistive technology, in headless Chromium: axe-core finds no violation on a
// desktop, on a phone and once the program has ended; a screen reader is told what the canvas
// is and shows, hears the status line (a live region) and finds a heading; the animation waits
// for a start control where the visitor asks for reduced motion, and a pause control holds it
// still for everyone, as the program stands still without the focus. Usage: node a11y_test.js
// BUILD_FOLDER [CASE...].
'use strict';

const assert = require('assert/strict');
const {
  openPage, runningPage, waitFor, browserFrames, programFrames, framesPass, light, statusLine,
  runCases, StillFrames,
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

const cases = {
  async axeFindsNoViolation(browser, url) {
    const pages = {
      'a desktop': await runningPage(browser, url),
      'a phone': await runningPage(browser, url, {viewport: Phone}),
      'the start held for reduced motion': await openPage(browser, url, {media: ReducedMotion}),
      'the program ended': await runningPage(browser, url),
    };
    await pages['the program ended'].keyboard.press('Escape');
    await waitFor(pages['the program ended'], 'the end',
        async () => (await statusLine(pages['the program ended'])).includes('ended'));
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
