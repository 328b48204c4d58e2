// End-to-end tests of the page in headless Chromium: the real program, its real WebGL canvas
// (SwiftShader), real key events. Usage: node page_test.js BUILD_FOLDER [CASE...] (see runCases).
'use strict';

const assert = require('assert/strict');
const fs = require('fs');
const path = require('path');
const {
  serveFolder,
  openPage, light, waitFor, browserFrames, programFrames, framesPass, holdFrames, releaseFrames,
  averageLight, lightOfTheStepAfter, pressTimes, runCases, Glowing, StillFrames, runningPage,
  settledPage, statusLine, colourControlPressed,
} = require('./page.js');

// Passes until every particle of the seeding has been reborn: a lifetime of 1 at the least decay,
// 0.003 a pass.
const LongestLife = 334;

const cases = {
  async glowsAndAnimates(browser, url) {
    const page = await openPage(browser, url);
    // A clean start, before the canvas is ever read: nothing on the console.
    await framesPass(page, 30);
    assert.deepEqual(page.consoleProblems, [], 'no error or warning on the console at start');
    await waitFor(page, 'the cloud to glow', async () => (await light(page)).mean > Glowing);
    assert.equal(await page.title(), 'particles', 'the page is titled with the program\'s name');
    const size = await page.evaluate(() => {
      const canvas = document.getElementById('canvas');
      const box = canvas.getBoundingClientRect();
      return [canvas.width, canvas.height, box.width, box.height];
    });
    assert.deepEqual(size, [640, 480, 640, 480], 'a 640 x 480 canvas with as many pixels');
    assert.deepEqual(await page.evaluate(async () => {
      const image = await createImageBitmap(await (await fetch(
          document.querySelector('link[rel="icon"]').href)).blob());
      return [image.width, image.height];
    }), [192, 192], 'the program\'s icon, the manifest\'s, is the page\'s');
    const first = await light(page);
    await framesPass(page, 5);
    const later = await light(page);
    assert.notDeepEqual(later, first, 'the cloud moves from frame to frame');
    assert.deepEqual(page.boxes, [], 'no box at start-up');
    assert.deepEqual(page.errors, []);
  },

  async pageDownShrinksTheCloudAndDoesNotScroll(browser, url) {
    const page = await runningPage(browser, url);
    // Every particle reborn at least once: before that, the seeding's wide spray, gone off the
    // canvas, comes back into view from farther off.
    await framesPass(page, LongestLife);
    // Room to scroll, so that a Page Down the browser took would show.
    await page.evaluate(() => document.body.insertAdjacentHTML('beforeend',
        '<div style="height: 4000px"></div>'));
    // The same particles at both depths, one pass apart: the cloud's own spread swings by a third
    // over a few hundred passes, and the keys take the browser as many as its speed allows. With
    // the focus taken no frame runs; each paint draws one pass.
    await page.evaluate(() => window.dispatchEvent(new Event('blur')));
    const paint = async () => {
      await page.evaluate(() => document.dispatchEvent(new Event('visibilitychange')));
      await browserFrames(page, 2);
      return light(page);
    };
    const before = await paint();
    await pressTimes(page, 'PageDown', 200);  // the view from 40 to 60 units away
    const after = await paint();
    assert.ok(after.spread < before.spread * 0.85,
        `the cloud shrinks: spread ${before.spread.toFixed(1)} -> ${after.spread.toFixed(1)}`);
    assert.equal(await page.evaluate(() => window.scrollY), 0, 'the page has not scrolled');
  },

  async theFormTakesOnlyKeysThatWouldScrollOrOpenHelp(browser, url) {
    const page = await runningPage(browser, url);
    // Heard after the program's own listener: whether it kept the browser from the key.
    await page.evaluate(() => {
      window.prevented = {};
      window.addEventListener('keydown', (event) => {
        window.prevented[event.code] = event.defaultPrevented;
      });
    });
    for (const key of ['F1', 'PageDown', 'ArrowUp', 'Numpad5', 'KeyA', 'F2', 'Tab']) {
      await page.keyboard.press(key);
    }
    assert.deepEqual(await page.evaluate(() => window.prevented), {
      F1: true, PageDown: true, ArrowUp: true, Numpad5: true, KeyA: false, F2: false, Tab: false,
    });
  },

  async keypadFiveThrowsABurst(browser, url) {
    const page = await settledPage(browser, url);
    const before = await averageLight(page);
    // Every particle back at the centre, then thrown out far wider than the fountain.
    const gathered = await lightOfTheStepAfter(page, () => page.keyboard.press('Numpad5'));
    assert.ok(gathered.spread < before.spread * 0.6,
        `the burst starts at the centre: ${before.spread.toFixed(1)} -> ${gathered.spread.toFixed(1)}`);
    await framesPass(page, 75);
    const thrown = await light(page);
    assert.ok(thrown.spread > before.spread * 1.1,
        `the burst throws the cloud wide: ${before.spread.toFixed(1)} -> ${thrown.spread.toFixed(1)}`);
  },

  async keypadEightHeldRepeats(browser, url) {
    const page = await settledPage(browser, url);
    const before = await averageLight(page);
    assert.ok(before.centreY > 240, 'the fountain falls below the centre at first');
    // Held down: the first press, then the keyboard's repeats.
    for (let i = 0; i < 160; ++i) await page.keyboard.down('Numpad8');
    await page.keyboard.up('Numpad8');
    await waitFor(page, 'the spray to rise above the centre',
        async () => (await averageLight(page, 3)).centreY < 240 - 20);
  },

  async f1StartsTheColourCycle(browser, url) {
    const page = await settledPage(browser, url);
    const before = await averageLight(page);
    assert.ok(before.red > before.green * 1.3, 'the reborn particles are red at first');
    assert.equal(await colourControlPressed(page), 'false', 'the colour control not pressed yet');
    await page.keyboard.press('F1');
    assert.equal(await colourControlPressed(page), 'true', 'the colour control pressed');
    // Once a second the next palette row: yellow, then green-yellow, then green.
    await waitFor(page, 'green to overtake red',
        async () => {
          const now = await averageLight(page, 2);
          return now.green > now.red;
        });
  },

  async leftAndRightTiltTheSpray(browser, url) {
    const page = await settledPage(browser, url);
    await pressTimes(page, 'ArrowLeft', 40);  // bias -200: the spray leaves to the left
    await waitFor(page, 'the spray to lean left',
        async () => (await averageLight(page, 3)).centreX < 320 - 40);
    await pressTimes(page, 'ArrowRight', 80);  // bias +200
    await waitFor(page, 'the spray to lean right',
        async () => (await averageLight(page, 3)).centreX > 320 + 40);
  },

  async withoutTheFocusNothingIsDrawn(browser, url) {
    const page = await runningPage(browser, url);
    await page.evaluate(() => window.dispatchEvent(new Event('blur')));
    await browserFrames(page, 2);
    const stopped = await programFrames(page);
    const still = await light(page);
    // The timer goes on meanwhile: two ticks.
    const ticks = await page.evaluate(() => window.programTicks);
    await waitFor(page, 'two timer ticks without the focus',
        async () => (await page.evaluate(() => window.programTicks)) >= ticks + 2);
    await browserFrames(page, StillFrames);
    assert.equal(await programFrames(page), stopped, 'no animation frame runs without the focus');
    assert.deepEqual(await light(page), still, 'nothing is drawn without the focus');
    // The page shown again, still without the focus: one paint, one step, no animation frame.
    await page.evaluate(() => document.dispatchEvent(new Event('visibilitychange')));
    await browserFrames(page, 2);
    assert.notDeepEqual(await light(page), still, 'the page shown again is painted');
    assert.equal(await programFrames(page), stopped, 'a paint is no animation frame');
    await page.evaluate(() => window.dispatchEvent(new Event('focus')));
    await framesPass(page, 5);
    assert.notDeepEqual(await light(page), still, 'the animation goes on with the focus');

    // Another tab in front: the page is hidden, then shown again with one paint.
    const other = await browser.newPage();
    await other.bringToFront();
    await page.bringToFront();
    await framesPass(page, 5);
    await other.close();
  },

  async devicePixelRatioTwoDrawsAtFullResolution(browser, url) {
    const page = await settledPage(browser, url, {deviceScaleFactor: 2});
    const size = await page.evaluate(() => {
      const canvas = document.getElementById('canvas');
      const box = canvas.getBoundingClientRect();
      return [canvas.width, canvas.height, box.width, box.height];
    });
    assert.deepEqual(size, [1280, 960, 640, 480], 'a 1280 x 960 buffer on a 640 x 480 canvas');
    await page.keyboard.press('Numpad5');  // a burst is centred on the origin
    await framesPass(page, 3);
    const burst = await light(page);
    assert.ok(Math.abs(burst.centreX - 640) < 80 && Math.abs(burst.centreY - 480) < 80,
        `the cloud is centred: (${burst.centreX.toFixed(0)}, ${burst.centreY.toFixed(0)})`);
  },

  async aChangedPixelRatioRefitsTheDrawingBuffer(browser, url) {
    const page = await runningPage(browser, url, {beforeLoad: recordResolutionQueries});
    // As a move to a screen of another density does: the ratio changes, the CSS size stays. An
    // emulated ratio sends no event: the media query's change comes from here.
    await page.setViewport({width: 800, height: 640, deviceScaleFactor: 2});
    await page.evaluate(() => window.resolutionQueries.at(-1).dispatchEvent(new Event('change')));
    await waitFor(page, 'a 1280 x 960 drawing buffer', () => page.evaluate(() => {
      const canvas = document.getElementById('canvas');
      return canvas.width === 1280 && canvas.height === 960;
    }));
    await page.keyboard.press('Numpad5');
    await framesPass(page, 3);
    const burst = await light(page);
    assert.ok(Math.abs(burst.centreX - 640) < 80 && Math.abs(burst.centreY - 480) < 80,
        `the projection follows: the cloud is centred at (${burst.centreX.toFixed(0)}, ` +
        `${burst.centreY.toFixed(0)})`);
  },

  // The page says on its status line what the program wrote on its standard error, after the
  // box: the file and why it cannot be read, however the server failed to give it.
  async aSpriteThePageCannotReadIsNamedWithItsReason(browser) {
    const folder = path.resolve(process.argv[2]);
    const sprite = fs.readFileSync(path.join(folder, 'particle.bmp'));
    const answer = (status, bytes) => (request, response) => {
      response.writeHead(status, {'Content-Type': 'image/bmp'});
      response.end(bytes);
    };
    const sprites = [
      {what: 'missing', answer: answer(404), reason: 'the server answered 404 Not Found',
        browserSays: 'the server responded with a status of 404 (Not Found)'},
      {what: 'a server error', answer: answer(500),
        reason: 'the server answered 500 Internal Server Error',
        browserSays: 'the server responded with a status of 500 (Internal Server Error)'},
      {what: 'empty', answer: answer(200, Buffer.alloc(0)),
        reason: 'the file is too short to be a BMP image'},
      {what: 'truncated', answer: answer(200, sprite.subarray(0, sprite.length / 2)),
        reason: 'the pixel data is truncated'},
      {what: 'a PNG', answer: answer(200,
          fs.readFileSync(path.join(__dirname, '../../assets/particles.png'))),
        reason: 'the file does not start with "BM"'},
      // The request gives up after 20 s, as for a slow phone network.
      {what: 'never answered', answer: () => {}, reason: 'no answer from the server within 20 s'},
    ];
    for (const {what, answer, reason, browserSays} of sprites) {
      const server = await serveFolder(folder, {}, {'/particle.bmp': answer});
      const page = await openPage(browser, server.url);
      const line = `particles: particle.bmp: ${reason}`;
      // The browser's own word on a failed request comes first.
      page.expectedConsole = (browserSays ? [`error: Failed to load resource: ${browserSays}`] : [])
          .concat([`error: ${line}`]);
      await waitFor(page, `a box (${what})`, async () => page.boxes.length > 0);
      await framesPass(page, 10);
      assert.deepEqual(page.boxes, ['particles\n\nGL initialization failed.'], what);
      assert.equal(await statusLine(page), line, `${what}: the status line`);
      assert.equal((await light(page)).mean, 0, `${what}: the canvas stays black`);
      await page.keyboard.press('Escape');
      await waitFor(page, 'the end', async () => (await statusLine(page)).includes('ended'));
      assert.equal(await statusLine(page),
          `${line}\nThe program has ended. Reload the page to start it again.`,
          `${what}: the reason stays when the program ends`);
      await server.close();
    }
  },

  async withoutWebGLTheFailingStepsSaySo(browser, url) {
    // Each failed step's reason is the program's line on standard error, the console's here and
    // the page's status line; a step that cannot run for an earlier one's failure writes none.
    const browsers = [
      {name: 'no WebGL at all', beforeLoad: [removeWebGL, refuseWebGLContexts], boxes: [
        'Error\n\nChoosePixelFormat failed', 'particles\n\nCreateContext failed.',
      ], lines: ['error: particles: the browser offers no WebGL']},
      // Making no context current is no failure: CreateContext's message is the one.
      {name: 'WebGL that gives no context', beforeLoad: refuseWebGLContexts, boxes: [
        'particles\n\nCreateContext failed.',
      ], lines: ['error: particles: the browser gives the canvas no WebGL context']},
      // The renderer says which shader WebGL refused, and its log, beside the program's line.
      {name: 'WebGL that compiles no shader', beforeLoad: refuseShaders, boxes: [
        'particles\n\nMakeCurrent failed.',
      ], lines: ['error: particles: WebGL refuses the renderer\'s shaders'],
      alsoOnConsole: /^error: WebGL refused the renderer's (vertex|fragment) shader/},
    ];
    for (const kind of browsers) {
      const page = await openPage(browser, url, {beforeLoad: kind.beforeLoad});
      await waitFor(page, `the boxes (${kind.name})`,
          async () => page.boxes.length >= kind.boxes.length);
      await framesPass(page, 5);
      assert.deepEqual(page.boxes, kind.boxes, kind.name);
      const programLines = page.consoleProblems.filter((line) => line.startsWith('error: particles: '));
      assert.deepEqual(programLines, kind.lines, `${kind.name}: the reason's line`);
      const status = (await statusLine(page)).split('\n');
      for (const line of kind.lines) {
        assert.ok(status.includes(line.replace(/^error: /, '')),
            `${kind.name}: the status line says ${line}, not: ${status.join(' | ')}`);
      }
      const others = page.consoleProblems.filter((line) => !programLines.includes(line) &&
          !(kind.alsoOnConsole && kind.alsoOnConsole.test(line)));
      assert.deepEqual(others, [], `${kind.name}: nothing else on the console`);
      page.expectedConsole = page.consoleProblems;
      assert.deepEqual(page.errors, [], `${kind.name}: the program goes on without an error`);
      await page.close();
    }
  },

  // Lost twice, so that the renderer's set-up runs a third time on the page: given back once with
  // the focus and once without, when the restore's paint is all until the focus comes back.
  async aLostContextStopsTheCloudAndItsRestoreBringsItBack(browser, url) {
    const page = await settledPage(browser, url);
    await page.evaluate(() => {
      window.losing = document.getElementById('canvas').getContext('webgl')
          .getExtension('WEBGL_lose_context');
    });
    for (const focused of [true, false]) {
      const when = focused ? 'with the focus' : 'without the focus';
      // The last frame before the loss, to compare with the restore's paint one pass later.
      await holdFrames(page);
      const before = await light(page);
      if (!focused) await page.evaluate(() => window.dispatchEvent(new Event('blur')));
      await page.evaluate(() => window.losing.loseContext());
      await waitFor(page, `the page to say the drawing is lost (${when})`,
          async () => (await statusLine(page)).includes('taken the drawing away'));
      // Black under the line, where the browser would show its box for a broken image.
      assert.equal(await page.$eval('#canvas', (canvas) => getComputedStyle(canvas).visibility),
          'hidden', `the lost canvas is not shown (${when})`);
      assert.equal((await light(page)).mean, 0, `black while the drawing is lost (${when})`);
      await releaseFrames(page);
      await browserFrames(page, 2);
      const stopped = await programFrames(page);
      await browserFrames(page, StillFrames);
      assert.equal(await programFrames(page), stopped, `no frames while the context is lost (${when})`);
      if (focused) await holdFrames(page);
      await page.evaluate(() => window.losing.restoreContext());
      await waitFor(page, `the line to go (${when})`, async () => (await statusLine(page)) === '');
      await waitFor(page, `the cloud to glow again (${when})`,
          async () => (await light(page)).mean > Glowing);
      const after = await light(page);
      // The texture, the blend and the projection made again, and the engine where it stood.
      for (const what of ['mean', 'spread', 'red', 'green']) {
        assert.ok(Math.abs(after[what] - before[what]) <= 0.08 * before[what],
            `${when}: the cloud as it was, ${what} ${before[what].toFixed(2)} -> ` +
            `${after[what].toFixed(2)}`);
      }
      assert.ok(Math.hypot(after.centreX - before.centreX, after.centreY - before.centreY) < 8,
          `${when}: the cloud where it was, (${before.centreX.toFixed(0)}, ` +
          `${before.centreY.toFixed(0)}) -> (${after.centreX.toFixed(0)}, ${after.centreY.toFixed(0)})`);
      if (focused) {
        await releaseFrames(page);
      } else {
        await browserFrames(page, StillFrames);
        assert.equal(await programFrames(page), stopped, 'without the focus the restore is one paint');
        await page.evaluate(() => window.dispatchEvent(new Event('focus')));
      }
      await framesPass(page, 5);
      assert.notDeepEqual(await light(page), after, `${when}: the animation goes on`);
    }
  },

  async theSamePictureAsTheLinuxBuildOnMesa(browser, url) {
    const page = await openPage(browser, url + 'tests/frame_replay.html');
    await waitFor(page, 'the frame page', () => page.evaluate(() => window.frameReplay));
    const findings = await page.evaluate(compareFramesWithLinux, url + 'tests/frames/',
        SamePicture.farOffBy, SamePicture.edgeBand);
    const failing = findings.filter((frame) => frame.lit < 60 ||
        frame.farOff > SamePicture.farOff * frame.lit || frame.mean > SamePicture.mean ||
        frame.largestInside > SamePicture.largestInside);
    assert.equal(findings.length, 12, 'six cases at two viewport shapes');
    assert.deepEqual(failing, [], 'frames that differ from the Linux build\'s beyond the ' +
        `tolerance (every frame: ${JSON.stringify(findings)})`);
  },

  // More quads than one batch of the renderer holds are all drawn, where they are and nowhere
  // else; a strip longer than the renderer takes is drawn up to its 1024th vertex, and the console
  // says, once, that the rest is left out.
  async beyondAFullBatchEveryQuadIsDrawnAndALongStripStopsAtItsLimit(browser, url) {
    const page = await openPage(browser, url + 'tests/frame_replay.html');
    await waitFor(page, 'the frame page', () => page.evaluate(() => window.frameReplay));
    const found = await page.evaluate(() => {
      const {width, height} = window.frameReplay;
      const pixels = Module._malloc(width * height * 4);  // eslint-disable-line no-undef
      Module._DrawBeyondABatch(pixels);  // eslint-disable-line no-undef
      const frame = HEAPU8.subarray(pixels, pixels + width * height * 4);  // eslint-disable-line no-undef
      const lit = (x, y) => frame[(y * width + x) * 4] + frame[(y * width + x) * 4 + 1] > 0;
      const unlitQuads = [], litGaps = [];
      for (let cell = 0; cell < 50 * 25; ++cell) {
        const x = cell % 50 * 8, y = Math.floor(cell / 50) * 8;
        if (!lit(x + 4, y + 4)) unlitQuads.push(cell);
        if (lit(x, y) || lit(x + 7, y + 7)) litGaps.push(cell);
      }
      // The strip's 1024th vertex lies at column 1023 / 1100 of the way across.
      const stripEnd = Math.floor(1023 / 1100 * width);
      return {unlitQuads, litGaps, strip: [lit(10, 220), lit(stripEnd - 8, 220),
        lit(stripEnd + 8, 220), lit(width - 4, 220)]};
    });
    assert.deepEqual(found.unlitQuads, [], 'quads not drawn');
    assert.deepEqual(found.litGaps, [], 'cells lit outside their quad');
    assert.deepEqual(found.strip, [true, true, false, false],
        'the long strip lit up to its 1024th vertex and not beyond');
    assert.equal(page.consoleProblems.length, 1, page.consoleProblems.join('\n'));
    assert.match(page.consoleProblems[0],
        /The page ignores a triangle strip of more than 1024 vertices \(its rest\)\./);
    page.expectedConsole = page.consoleProblems.slice();
  },

  async escapeEndsTheProgram(browser, url) {
    const page = await runningPage(browser, url);
    await page.keyboard.press('Escape');
    await waitFor(page, 'the page to say the program ended',
        async () => (await statusLine(page)) ===
            'The program has ended. Reload the page to start it again.');
    const ended = await programFrames(page);
    await browserFrames(page, StillFrames);
    assert.equal(await programFrames(page), ended, 'no frame after the end');
    // The page's controls show that they no longer act, and do not.
    assert.deepEqual(await page.$$eval('button', (all) =>
      all.filter((button) => !button.disabled).map((button) => button.id || button.dataset.keyCode)),
    [], 'every control disabled');
    await page.evaluate(() => {
      window.keysAfterTheEnd = 0;
      window.addEventListener('keydown', () => ++window.keysAfterTheEnd);
    });
    await page.click('button[data-key-code="Numpad5"]');
    assert.equal(await page.evaluate(() => window.keysAfterTheEnd), 0, 'a control pressed: no key');
    assert.deepEqual(page.errors, []);
  },
};

// How far the page's frames may be from the Linux build's on Mesa: all channels of all pixels on
// average by `mean` (of 255), and pixels with a channel more than `farOffBy` away at most a
// `farOff` share of the pixels lit. SwiftShader and llvmpipe round the texture filter and the
// blend each their own way (a channel a level or two apart), and a pixel on a quad's very edge
// can fall inside the quad in one and outside in the other (up to 148 apart). Away from every
// quad's edge (by more than `edgeBand` pixels) only the rounding differs, a level or two at each
// of the quads blended onto a pixel: no channel may be more than `largestInside` apart (the cases
// give at most 20, where the "near" cloud piles quads up).
const SamePicture = {mean: 0.25, farOffBy: 8, farOff: 0.15, edgeBand: 1.5, largestInside: 28};

// Runs in the frame page: each case's engine state from the Linux build drawn here at each
// viewport shape, against the Linux build's frame. Per frame: the largest difference of a
// channel, and the largest away from the quads' edges, the mean difference, the pixels far off,
// and how many pixels the Linux frame lights.
async function compareFramesWithLinux(folder, farOffBy, edgeBand) {
  const fetchBytes = async (name) =>
    new Uint8Array(await (await fetch(folder + name)).arrayBuffer());
  const {names, shapes} = await (await fetch(folder + 'cases.json')).json();
  const {width: windowWidth, height: windowHeight} = window.frameReplay;
  const pixels = Module._malloc(windowWidth * windowHeight * 4);  // eslint-disable-line no-undef
  const findings = [];
  for (let i = 0; i < names.length; ++i) {
    const state = await fetchBytes(`${i}.state`);
    const statePointer = Module._malloc(state.length);  // eslint-disable-line no-undef
    for (const [width, height] of shapes) {
      const linux = await fetchBytes(`${i}-${width}x${height}.rgba`);
      HEAPU8.set(state, statePointer);  // eslint-disable-line no-undef
      Module._DrawFrameFromState(  // eslint-disable-line no-undef
          statePointer, state.length, width, height, pixels);
      const page = HEAPU8.subarray(pixels, pixels + width * height * 4);  // eslint-disable-line no-undef
      const edges = quadEdges(state, width, height, edgeBand);
      let largest = 0, largestInside = 0, sum = 0, lit = 0, farOff = 0;
      for (let p = 0; p < linux.length; p += 4) {
        if (linux[p] + linux[p + 1] + linux[p + 2] > 0) ++lit;
        let pixelLargest = 0;
        for (let c = 0; c < 3; ++c) {
          const difference = Math.abs(linux[p + c] - page[p + c]);
          pixelLargest = Math.max(pixelLargest, difference);
          sum += difference;
        }
        largest = Math.max(largest, pixelLargest);
        if (!edges[p / 4]) largestInside = Math.max(largestInside, pixelLargest);
        if (pixelLargest > farOffBy) ++farOff;
      }
      const mean = +(sum / (width * height * 3)).toFixed(3);
      findings.push({name: `${names[i]} ${width}x${height}`, largest, largestInside, mean, farOff,
        lit});
    }
    Module._free(statePointer);  // eslint-disable-line no-undef
  }
  return findings;

  // Marks, rows from the bottom, the pixels whose centre lies within `band` pixels of an edge of
  // a particle's quad in the state's engine bytes (the pool, a flag and 14 floats a particle, then
  // viewDepth), as the program's projection (45 degrees high, the viewport's aspect) puts it.
  function quadEdges(bytes, width, height, band) {
    const FloatsPerParticle = 15, Particles = 1000, X = 6, Y = 7, Z = 8;
    const floats = new Float32Array(bytes.buffer, bytes.byteOffset, bytes.length / 4);
    const viewDepth = floats[FloatsPerParticle * Particles];
    const focal = 1 / Math.tan(22.5 * Math.PI / 180);
    const edges = new Uint8Array(width * height);
    for (let particle = 0; particle < Particles; ++particle) {
      const at = particle * FloatsPerParticle;
      if (bytes[at * 4] === 0) continue;
      const distance = -(floats[at + Z] + viewDepth);
      if (distance <= 0.1) continue;
      const column = (x) => (focal * height / width * x / distance + 1) * width / 2;
      const row = (y) => (focal * y / distance + 1) * height / 2;
      const left = column(floats[at + X] - 0.5), right = column(floats[at + X] + 0.5);
      const bottom = row(floats[at + Y] - 0.5), top = row(floats[at + Y] + 0.5);
      for (let y = Math.max(0, Math.floor(bottom - band)); y < Math.min(height, top + band); ++y) {
        for (let x = Math.max(0, Math.floor(left - band)); x < Math.min(width, right + band); ++x) {
          const centreX = x + 0.5, centreY = y + 0.5;
          const inside = centreX > left + band && centreX < right - band &&
              centreY > bottom + band && centreY < top - band;
          if (!inside) edges[y * width + x] = 1;
        }
      }
    }
    return edges;
  }
}

// Runs in the page before its scripts: keeps every media query of the resolution the page makes
// in window.resolutionQueries.
function recordResolutionQueries() {
  const match = window.matchMedia.bind(window);
  window.resolutionQueries = [];
  window.matchMedia = (query) => {
    const list = match(query);
    if (query.includes('resolution')) window.resolutionQueries.push(list);
    return list;
  };
}

// Runs in the page before its scripts: a browser without WebGL's interface.
function removeWebGL() {
  delete window.WebGLRenderingContext;
}

// Runs in the page before its scripts: a browser that has WebGL but gives no context (a GPU it
// will not use).
function refuseWebGLContexts() {
  const getContext = HTMLCanvasElement.prototype.getContext;
  HTMLCanvasElement.prototype.getContext = function(kind, ...rest) {
    return /webgl/.test(kind) ? null : getContext.call(this, kind, ...rest);
  };
}

// Runs in the page before its scripts: WebGL that compiles no shader (a driver that fails them).
function refuseShaders() {
  WebGLRenderingContext.prototype.compileShader = function() {};
}

runCases(cases);
