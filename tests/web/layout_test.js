// The page a visitor meets, in headless Chromium: the canvas fitted to viewports of every size and
// to full screen (its drawing buffer, and the projection, following), the keys' legend made from
// the program's own table, the line that asks for a click while the page has no focus, and the
// sentence a page opened from a file shows. Usage: node layout_test.js BUILD_FOLDER [CASE...].
'use strict';

const assert = require('assert/strict');
const fs = require('fs');
const path = require('path');
const {
  openPage, light, waitFor, browserFrames, programFrames, lightOfTheStepAfter, runCases, Glowing,
  StillFrames, runningPage, statusLine,
} = require('./page.js');

// The page's boxes in CSS pixels, the drawing buffer and the viewport.
function layout() {
  const box = (id) => {
    const rect = document.getElementById(id).getBoundingClientRect();
    return {left: rect.left, top: rect.top, width: rect.width, height: rect.height};
  };
  const canvas = document.getElementById('canvas');
  return {
    canvas: box('canvas'), legend: box('legend'), buffer: [canvas.width, canvas.height],
    viewport: [window.innerWidth, window.innerHeight],
  };
}

function near(actual, expected, what, tolerance = 0.5) {
  assert.ok(Math.abs(actual - expected) <= tolerance,
      `${what}: ${actual.toFixed(2)}, not ${expected.toFixed(2)}`);
}

// A burst starts at the origin, which the projection puts at the drawing buffer's centre.
async function assertBurstCentred(page, what) {
  const burst = await lightOfTheStepAfter(page, () => page.keyboard.press('Numpad5'));
  assert.ok(Math.abs(burst.centreX / burst.width - 0.5) < 0.1 &&
      Math.abs(burst.centreY / burst.height - 0.5) < 0.1,
      `${what}: the burst is at (${burst.centreX.toFixed(0)}, ${burst.centreY.toFixed(0)}) of a ` +
      `${burst.width} x ${burst.height} buffer, not at its centre`);
}

// Runs in the page: the on-screen controls on the screen, whole and not covered (what is at
// their middle is theirs), and their boxes; whether the page would scroll.
function controlsOnScreen() {
  const controls = [...document.querySelectorAll('#keys button')];
  const hidden = [];
  const boxes = [];
  for (const control of controls) {
    const box = control.getBoundingClientRect();
    const atMiddle = document.elementFromPoint(box.left + box.width / 2, box.top + box.height / 2);
    if (box.width === 0 || box.left < 0 || box.top < 0 || box.right > innerWidth ||
        box.bottom > innerHeight || !control.contains(atMiddle)) {
      hidden.push(control.dataset.keyCode);
    } else {
      boxes.push({left: box.left, top: box.top, right: box.right, bottom: box.bottom});
    }
  }
  const page = document.scrollingElement;
  return {
    onScreen: boxes.length, hidden, boxes,
    scrolls: page.scrollWidth > innerWidth || page.scrollHeight > innerHeight,
  };
}

// The legend's rows as the key table gives them: each key's name (the keyboard's legend), and for
// one with an on-screen control its code, its words on a touch screen and how it acts held.
function legendRows(page) {
  return page.evaluate(() => [...document.querySelectorAll('#keys tr')].map((row) => {
    const controls = [...row.cells[0].querySelectorAll('button')];
    const each = (read) => controls.length ? controls.map(read) : null;
    return {
      keys: [...row.cells[0].querySelectorAll('kbd')].map((key) => key.textContent).join(' / '),
      action: row.cells[1].textContent,
      codes: each((control) => control.dataset.keyCode),
      words: each((control) => control.querySelector('.touch-word').textContent),
      held: each((control) => control.dataset.held),
    };
  }));
}

const cases = {
  async theCanvasFitsEveryViewport(browser, url) {
    // On a desktop: where there is room 640 x 480; else as large as fits within 16 px margins,
    // kept 4:3.
    const viewports = [
      {name: 'a desktop window', viewport: {width: 800, height: 640}, canvas: [640, 480]},
      {name: 'a wide screen at 1.5', viewport: {width: 1400, height: 900, deviceScaleFactor: 1.5},
        canvas: [640, 480], legendBeside: true},
      {name: 'a low window', viewport: {width: 1000, height: 400}, canvas: [368 * 4 / 3, 368]},
    ];
    for (const {name, viewport, canvas, legendBeside} of viewports) {
      const page = await runningPage(browser, url, {viewport});
      const seen = await page.evaluate(layout);
      near(seen.canvas.width, canvas[0], `${name}: the canvas's width`);
      near(seen.canvas.height, canvas[1], `${name}: the canvas's height`);
      const ratio = viewport.deviceScaleFactor || 1;
      assert.deepEqual(seen.buffer, canvas.map((size) => Math.round(size * ratio)),
          `${name}: the drawing buffer is the canvas's size in device pixels`);
      if (legendBeside) {
        assert.ok(seen.legend.left >= seen.canvas.left + seen.canvas.width,
            `${name}: the legend stands beside the canvas`);
        near(seen.canvas.left + (seen.legend.left + seen.legend.width - seen.canvas.left) / 2,
            seen.viewport[0] / 2, `${name}: the canvas and the legend are centred`, 1);
      } else {
        assert.ok(seen.legend.top >= seen.canvas.top + seen.canvas.height,
            `${name}: the legend stands below the canvas`);
        near(seen.canvas.left + seen.canvas.width / 2, seen.viewport[0] / 2,
            `${name}: the canvas is centred`, 1);
      }
      await assertBurstCentred(page, name);
      await page.close();
    }
  },

  async onEveryTouchScreenTheWholeCanvasAndEveryControlAreOnScreen(browser, url) {
    // As large as fits within 8 px margins, 4:3, and the controls: under it held upright (so the
    // canvas as wide as the screen), held sideways on its two sides, beside it on a phone, over
    // its edges on a tablet (so the canvas as high as the screen).
    const shapes = [
      {name: 'a phone held upright', width: 390, height: 844, ratio: 3, canvas: [374, 280.5],
        controls: 'under'},
      {name: 'a phone held sideways', width: 844, height: 390, ratio: 3, canvas: [498.67, 374],
        controls: 'beside'},
      {name: 'a tablet held upright', width: 820, height: 1180, ratio: 2, canvas: [804, 603],
        controls: 'under'},
      {name: 'a tablet held sideways', width: 1180, height: 820, ratio: 2, canvas: [1072, 804],
        controls: 'over its edges'},
    ];
    for (const {name, width, height, ratio, canvas, controls} of shapes) {
      const page = await runningPage(browser, url, {viewport: {width, height,
        deviceScaleFactor: ratio, isMobile: true, hasTouch: true}});
      const seen = await page.evaluate(layout);
      near(seen.canvas.width, canvas[0], `${name}: the canvas's width`, 1);
      near(seen.canvas.height, canvas[1], `${name}: the canvas's height`, 1);
      assert.deepEqual(seen.buffer, [seen.canvas.width, seen.canvas.height].map(
          (size) => Math.round(size * ratio)), `${name}: the drawing buffer in device pixels`);
      const shown = await page.evaluate(controlsOnScreen);
      assert.equal(shown.scrolls, false, `${name}: the page does not scroll`);
      assert.deepEqual(shown.hidden, [], `${name}: controls off the screen or covered`);
      assert.equal(shown.onScreen, 14, `${name}: every control on screen`);
      const {left, top, width: across, height: down} = seen.canvas;
      const wheres = shown.boxes.map((box) =>
        box.top >= top + down ? 'under' :
        box.right <= left || box.left >= left + across ? 'beside' : 'over its edges');
      assert.deepEqual([...new Set(wheres)], [controls], `${name}: where the controls stand`);
      await page.close();
    }
  },

  async fullScreenOnATouchScreenKeepsTheControls(browser, url) {
    const page = await runningPage(browser, url, {viewport: {width: 844, height: 390,
      deviceScaleFactor: 3, isMobile: true, hasTouch: true}});
    await page.tap('#fullscreen');
    await waitFor(page, 'full screen', () => page.evaluate(() => document.fullscreenElement));
    assert.ok(await page.evaluate(() =>
      document.fullscreenElement.contains(document.getElementById('legend'))),
    'the controls are in what went full screen');
    const shown = await page.evaluate(controlsOnScreen);
    assert.deepEqual([shown.onScreen, shown.hidden], [14, []], 'every control on screen');
    await page.tap('#fullscreen');
    await waitFor(page, 'full screen left', () => page.evaluate(() => !document.fullscreenElement));
  },

  async aRefitWithoutTheFocusRepaints(browser, url) {
    const page = await runningPage(browser, url);
    await page.evaluate(() => window.dispatchEvent(new Event('blur')));
    await browserFrames(page, 2);
    const stopped = await programFrames(page);
    // A zoom: the window narrower in CSS pixels, at twice the ratio; the canvas shrinks to fit.
    await page.setViewport({width: 400, height: 320, deviceScaleFactor: 2});
    await waitFor(page, 'the drawing buffer refitted', () => page.evaluate(() =>
      document.getElementById('canvas').width === Math.round((400 - 32) * 2)));
    await browserFrames(page, StillFrames);
    assert.ok((await light(page)).mean > Glowing, 'the refitted canvas shows the cloud');
    assert.equal(await programFrames(page), stopped, 'still no animation frame without the focus');
  },

  async fullScreenFillsTheScreenAndBack(browser, url) {
    const page = await runningPage(browser, url);
    await page.click('#fullscreen');
    await waitFor(page, 'full screen', () => page.evaluate(() => document.fullscreenElement));
    await waitFor(page, 'the canvas to fill the screen', async () => {
      const seen = await page.evaluate(layout);
      return seen.canvas.width === seen.viewport[0] && seen.canvas.height === seen.viewport[1] &&
          seen.buffer[0] === seen.viewport[0] && seen.buffer[1] === seen.viewport[1];
    });
    assert.equal(await page.$eval('#fullscreen', (button) => button.textContent),
        'Leave full screen');
    await assertBurstCentred(page, 'in full screen');
    await page.click('#fullscreen');
    await waitFor(page, 'the canvas back at 640 x 480', () => page.evaluate(() =>
      !document.fullscreenElement && document.getElementById('canvas').width === 640 &&
          document.getElementById('canvas').height === 480));
    await assertBurstCentred(page, 'back from full screen');
  },

  async theLegendIsTheProgramsKeyTable(browser, url) {
    const table = fs.readFileSync(path.join(__dirname, '../../app/keys.txt'), 'utf8')
        .split('\n').filter((line) => line && !line.startsWith('#'))
        .map((line) => {
          const [keys, action, codes, words, held] = line.split(' | ');
          const keyCount = keys.split(' / ').length;
          const each = (value) => words === '-' ? null : value;  // a key without a control
          return {keys, action, codes: each(codes.split(' ')), words: each(words.split(' / ')),
            held: each(Array(keyCount).fill(held))};
        });
    const page = await openPage(browser, url);
    assert.deepEqual(await legendRows(page), table);
  },

  async withoutTheFocusThePageSaysAClickStartsIt(browser, url) {
    const page = await runningPage(browser, url);
    const hint = () =>
      page.$eval('#focus-hint', (line) => line.hidden ? '' : line.textContent.trim());
    assert.equal(await hint(), '', 'no such line with the focus');
    await page.evaluate(() => window.dispatchEvent(new Event('blur')));
    assert.match(await hint(), /^Click the page to start/);
    await page.evaluate(() => window.dispatchEvent(new Event('focus')));
    assert.equal(await hint(), '', 'the line goes with the focus back');
    await page.keyboard.press('Escape');
    await waitFor(page, 'the end', async () => (await statusLine(page)).includes('ended'));
    await page.evaluate(() => window.dispatchEvent(new Event('blur')));
    assert.equal(await hint(), '', 'once the program has ended, a click starts nothing');
  },

  async openedFromAFileThePageSaysToServeIt(browser) {
    const folder = path.resolve(process.argv[2]);
    const page = await browser.newPage();
    const requests = [];
    const errors = [];
    page.on('request', (request) => requests.push(request.url()));
    page.on('pageerror', (error) => errors.push(error.message));
    page.on('console', (message) => {
      if (['error', 'warn'].includes(message.type())) errors.push(message.text());
    });
    await page.goto(`file://${folder}/index.html`);
    for (let i = 0; i < 10; ++i) {
      await page.evaluate(() => new Promise((resolve) => requestAnimationFrame(resolve)));
    }
    assert.equal(await statusLine(page), 'Opened as a file, this page cannot load the program: ' +
        'serve its folder with scripts/serve-web.sh or any web server, and open the address that ' +
        'gives.');
    assert.deepEqual(requests.filter((request) => /index\.(js|wasm|data)$/.test(request)), [],
        'the page does not try to load the program');
    assert.deepEqual(errors, []);
  },
};

runCases(cases);
