// What the page tests share: serving a build folder on 127.0.0.1, starting the system's headless
// Chromium through puppeteer-core, opening the page with the program's animation frames counted
// and its console heard, reading the canvas as the page shows it, and waiting on conditions.
'use strict';

const assert = require('assert/strict');
const fs = require('fs');
const http = require('http');
const os = require('os');
const path = require('path');
const puppeteer = require('puppeteer-core');

const Chromium = process.env.CHROMIUM || '/usr/bin/chromium';
const ContentTypes = {
  '.html': 'text/html',
  '.js': 'text/javascript',
  '.wasm': 'application/wasm',
  '.bmp': 'image/bmp',
  '.png': 'image/png',
  '.webmanifest': 'application/manifest+json',
};

// Serves the files of `folder` on a free port of 127.0.0.1, each response with `headers` too, but
// for the paths `answers` names (a path, "/particle.bmp", to a function of (request, response)
// that answers it); resolves to {url, close}.
function serveFolder(folder, headers = {}, answers = {}) {
  const server = http.createServer((request, response) => {
    const name = decodeURIComponent(new URL(request.url, 'http://x').pathname);
    if (answers[name]) return answers[name](request, response);
    const file = path.join(folder, name === '/' ? 'index.html' : path.normalize(name));
    fs.readFile(file, (error, data) => {
      if (error || !file.startsWith(folder)) {
        response.writeHead(404);
        response.end();
        return;
      }
      response.writeHead(200, {
        'Content-Type': ContentTypes[path.extname(file)] || 'text/plain', ...headers,
      });
      response.end(data);
    });
  });
  return new Promise((resolve) => {
    server.listen(0, '127.0.0.1', () => resolve({
      url: `http://127.0.0.1:${server.address().port}/`,
      close: () => new Promise((done) => {
        server.close(done);
        server.closeAllConnections();  // a request left unanswered on purpose too
      }),
    }));
  });
}

// The system's Chromium, headless, drawing WebGL with SwiftShader, in a profile of its own.
async function startBrowser() {
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'particles-chromium-'));
  const args = [
    '--enable-unsafe-swiftshader', '--no-first-run', '--disable-background-networking',
    '--disable-component-update', '--disable-sync', '--window-size=800,640',
  ];
  // Chromium's sandbox refuses to start as root; a normal user keeps it.
  if (process.getuid && process.getuid() === 0) args.push('--no-sandbox');
  // A loaded machine can take well over puppeteer's 30 s to start a browser: the bound is for a
  // browser that does not start at all.
  const browser = await puppeteer.launch({
    executablePath: Chromium, headless: 'new', args, userDataDir: profile, timeout: 300000,
  });
  const close = browser.close.bind(browser);
  browser.close = async () => {
    await close();
    fs.rmSync(profile, {recursive: true, force: true});
  };
  return browser;
}

// Counts the animation-frame callbacks (window.programFrames) and interval callbacks
// (window.programTicks) the page's own code runs; the tests' own frames (window.browserFrame) are
// not counted. While window.holdProgramFrames() is in force, until
// window.releaseProgramFrames(), the program's frame requests wait, as in a browser that gives
// it no frames: a test can so look at what a paint alone drew, however slow the machine.
function countProgramFrames() {
  const request = window.requestAnimationFrame.bind(window);
  const every = window.setInterval.bind(window);
  window.programTicks = 0;
  window.setInterval = (callback, ...rest) => every((...values) => {
    window.programTicks += 1;
    callback(...values);
  }, ...rest);
  window.programFrames = 0;
  let held = null;  // while frames are held: the program's requests, waiting
  window.requestAnimationFrame = (callback) => {
    const frame = (time) => {
      window.programFrames += 1;
      callback(time);
    };
    if (!held) return request(frame);
    held.push(frame);
    return 0;
  };
  window.browserFrame = () => new Promise((resolve) => request(resolve));
  window.holdProgramFrames = () => { held = held || []; };
  window.releaseProgramFrames = () => {
    const waiting = held || [];
    held = null;
    waiting.forEach(request);
  };
}

// Every tab opened since the last call of takeOpenedPages.
let openedPages = [];

function takeOpenedPages() {
  const pages = openedPages;
  openedPages = [];
  return pages;
}

// Opens the page in a new tab. Options: viewport (puppeteer's, 800 x 640 by default), or only its
// deviceScaleFactor; media (media features to emulate, as puppeteer's emulateMediaFeatures takes
// them); beforeLoad (a function, or a list of them, run in the page before its scripts). The tab records every box the program shows (alert, answered at once) in page.boxes,
// every page error in page.errors, and every error or warning on its console in
// page.consoleProblems.
async function openPage(browser, url, options = {}) {
  const page = await browser.newPage();
  await page.setViewport(options.viewport ||
      {width: 800, height: 640, deviceScaleFactor: options.deviceScaleFactor || 1});
  if (options.media) await page.emulateMediaFeatures(options.media);
  openedPages.push(page);
  page.boxes = [];
  page.errors = [];
  page.consoleProblems = [];
  page.on('console', (message) => {
    // The tests' own reading of the canvas off the screen stalls WebGL, and Chromium says so.
    if (/GPU stall due to ReadPixels/.test(message.text())) return;
    if (message.type() === 'error' || message.type() === 'warn') {
      page.consoleProblems.push(`${message.type()}: ${message.text()}`);
    }
  });
  page.on('dialog', (dialog) => {
    page.boxes.push(dialog.message());
    dialog.accept();
  });
  page.on('pageerror', (error) => page.errors.push(error.message));
  await page.evaluateOnNewDocument(countProgramFrames);
  for (const script of [].concat(options.beforeLoad || [])) await page.evaluateOnNewDocument(script);
  await page.goto(url);
  return page;
}

// Brightness of the canvas's pixels as the page shows them, from `shot` (a PNG of the canvas's
// box on the screen, base64): the mean (0..255), the centre of the light (canvas pixels from the
// top-left) and its spread (brightness-weighted distance from that centre), and the mean of each
// channel. The canvas keeps no drawing buffer once shown, so it is read off the screen. The
// image is decoded from memory: an image loaded from a URL would be a request the page made.
async function canvasLight(shot) {
  const canvas = document.getElementById('canvas');
  const bytes = Uint8Array.from(atob(shot), (character) => character.charCodeAt(0));
  const image = await createImageBitmap(new Blob([bytes], {type: 'image/png'}));
  const copy = document.createElement('canvas');
  copy.width = canvas.width;
  copy.height = canvas.height;
  const context = copy.getContext('2d');
  context.drawImage(image, 0, 0, copy.width, copy.height);
  const data = context.getImageData(0, 0, copy.width, copy.height).data;
  let total = 0, x = 0, y = 0, red = 0, green = 0, blue = 0;
  for (let i = 0, pixel = 0; i < data.length; i += 4, ++pixel) {
    const light = data[i] + data[i + 1] + data[i + 2];
    red += data[i];
    green += data[i + 1];
    blue += data[i + 2];
    total += light;
    x += light * (pixel % copy.width);
    y += light * Math.floor(pixel / copy.width);
  }
  const pixels = data.length / 4;
  const centreX = total ? x / total : 0, centreY = total ? y / total : 0;
  let spread = 0;
  for (let i = 0, pixel = 0; i < data.length; i += 4, ++pixel) {
    const light = data[i] + data[i + 1] + data[i + 2];
    const dx = pixel % copy.width - centreX, dy = Math.floor(pixel / copy.width) - centreY;
    spread += light * Math.sqrt(dx * dx + dy * dy);
  }
  return {
    mean: total / pixels / 3, centreX, centreY, spread: total ? spread / total : 0,
    red: red / pixels, green: green / pixels, blue: blue / pixels,
    width: canvas.width, height: canvas.height,
  };
}

// The canvas as the page shows it now, without the page's lines and button over it: a PNG,
// base64.
async function canvasShot(page) {
  const box = await page.evaluate(() => {
    const hidden = document.createElement('style');
    hidden.id = 'overlays-hidden-for-the-test';
    hidden.textContent = '#stage > :not(#canvas) { visibility: hidden !important; }';
    document.head.appendChild(hidden);
    const {x, y, width, height} = document.getElementById('canvas').getBoundingClientRect();
    // The screenshot's box is on the page, not in the view it is scrolled to.
    return {x: x + window.scrollX, y: y + window.scrollY, width, height};
  });
  const shot = await page.screenshot({clip: box, encoding: 'base64'});
  await page.evaluate(() => document.getElementById('overlays-hidden-for-the-test').remove());
  return shot;
}

async function light(page) {
  return page.evaluate(canvasLight, await canvasShot(page));
}

// Waits for `condition` (an async function of nothing) to give something true, checking every
// browser frame of the page; fails with `what` after `seconds`, a bound for what never comes
// (two loaded cores took more than 20 s to start the page).
async function waitFor(page, what, condition, seconds = 120) {
  const deadline = Date.now() + seconds * 1000;
  let last;
  while (Date.now() < deadline) {
    last = await condition();
    if (last) return last;
    await page.evaluate(() => window.browserFrame());
  }
  throw new Error(`waited ${seconds} s for ${what}`);
}

// Waits for `count` frames of the browser itself (the page's own frames may have stopped).
async function browserFrames(page, count) {
  for (let i = 0; i < count; ++i) await page.evaluate(() => window.browserFrame());
}

// Waits `ms` on the page's own clock, after every timer it set before that is due.
function pageWaits(page, ms) {
  return page.evaluate((ms) => new Promise((resolve) => setTimeout(resolve, ms)), ms);
}

function programFrames(page) {
  return page.evaluate(() => window.programFrames);
}

// Waits until the program has drawn `count` more frames, however slowly; fails only when it
// stops drawing for `seconds`.
async function framesPass(page, count, seconds = 120) {
  const start = await programFrames(page);
  let drawn = start, lastDrawn = Date.now();
  while (drawn < start + count) {
    await page.evaluate(() => window.browserFrame());
    const now = await programFrames(page);
    if (now > drawn) {
      drawn = now;
      lastDrawn = Date.now();
    } else if (Date.now() - lastDrawn > seconds * 1000) {
      throw new Error(`waited ${seconds} s for a frame of the program (${drawn - start} of ` +
          `${count} drawn)`);
    }
  }
}

// Holds the program's animation frames (countProgramFrames) once the frame it asked for before
// has run and shows.
async function holdFrames(page) {
  await page.evaluate(() => window.holdProgramFrames());
  await browserFrames(page, 2);
}

async function releaseFrames(page) {
  await page.evaluate(() => window.releaseProgramFrames());
}

// The mean of `samples` readings of the light, each a few frames after the last, and the canvas's
// size.
async function averageLight(page, samples = 6) {
  const sum = {spread: 0, centreX: 0, centreY: 0, mean: 0, red: 0, green: 0, blue: 0};
  let reading;
  for (let i = 0; i < samples; ++i) {
    await framesPass(page, 3);
    reading = await light(page);
    for (const key of Object.keys(sum)) sum[key] += reading[key] / samples;
  }
  return {...sum, width: reading.width, height: reading.height};
}

// Brightness that says the cloud is drawn: a black canvas reads 0.
const Glowing = 0.5;
// Browser frames in which a stopped program must show no frame of its own.
const StillFrames = 30;

// Opens the page (openPage's options) and waits for the cloud to glow.
async function runningPage(browser, url, options) {
  const page = await openPage(browser, url, options);
  await waitFor(page, 'the cloud to glow', async () => (await light(page)).mean > Glowing);
  return page;
}

// The page, its canvas, and after a burst the cloud's spray settled into its fountain.
async function settledPage(browser, url, options) {
  const page = await runningPage(browser, url, options);
  await framesPass(page, 120);
  return page;
}

function statusLine(page) {
  return page.evaluate(() => document.getElementById('status').textContent);
}

// The colour cycle's control (F1's), a toggle button, and its aria-pressed: "true" while the
// cycle is on.
const ColourControl = '#keys button[data-key-code="F1"]';

function colourControlPressed(page) {
  return page.$eval(ColourControl, (control) => control.getAttribute('aria-pressed'));
}

// The light of the one step after `press` (an async function that presses a key): the animation
// stopped first (the focus taken), so that however slow the machine no further frame runs, then a
// paint (the page shown again) draws that step; the focus comes back after.
async function lightOfTheStepAfter(page, press) {
  await page.evaluate(() => window.dispatchEvent(new Event('blur')));
  await press();
  await page.evaluate(() => document.dispatchEvent(new Event('visibilitychange')));
  await browserFrames(page, 2);
  const seen = await light(page);
  await page.evaluate(() => window.dispatchEvent(new Event('focus')));
  return seen;
}

async function pressTimes(page, key, times) {
  for (let i = 0; i < times; ++i) await page.keyboard.press(key);
}

async function runChosenCases(cases) {
  const [folder, ...names] = process.argv.slice(2);
  const chosen = names.length ? names : Object.keys(cases);
  const server = await serveFolder(path.resolve(folder));
  const browser = await startBrowser();
  let failures = 0;
  for (const name of chosen) {
    if (!cases[name]) throw new Error(`no case ${name}`);
    const started = Date.now();
    try {
      await cases[name](browser, server.url);
      for (const page of takeOpenedPages()) {
        assert.deepEqual(page.errors, [], 'no page error');
        assert.deepEqual(page.consoleProblems, page.expectedConsole || [],
            'no error or warning on the console');
      }
      console.log(`ok ${name} (${((Date.now() - started) / 1000).toFixed(1)} s)`);
    } catch (error) {
      takeOpenedPages();
      failures += 1;
      console.log(`FAILED ${name}: ${error.message}`);
    }
    for (const page of await browser.pages()) await page.close();
  }
  await browser.close();
  await server.close();
  process.exit(failures ? 1 : 0);
}

// Runs a test file's cases, an object of async functions of (browser, url), against the build
// folder named first on the command line: those named after it, or every case. Each case opens
// its pages afresh; a case fails with what went wrong, and also when a page it opened had a page
// error or wrote an error or a warning on the console that the case did not expect
// (page.expectedConsole). Exits 1 when one failed, 2 when the tests themselves could not run.
function runCases(cases) {
  runChosenCases(cases).catch((error) => {
    console.error(error);
    process.exit(2);
  });
}

module.exports = {
  serveFolder, startBrowser, openPage, canvasShot, light, waitFor, browserFrames, programFrames,
  framesPass, pageWaits, holdFrames, releaseFrames, averageLight, lightOfTheStepAfter, pressTimes,
  runCases, Glowing, StillFrames, runningPage, settledPage, statusLine, ColourControl,
  colourControlPressed,
};
