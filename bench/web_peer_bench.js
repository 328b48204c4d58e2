// The program's page against a three.js peer page drawing the same 1000 additive textured quads
// (bench/peer/), in the same headless Chromium as the page tests (SwiftShader's software WebGL):
// rounds that take turns, each page in a fresh browser, and for each figure the median of the
// rounds and the ratio of the program's page to the peer. Figures: the time inside the
// animation-frame callbacks per frame, and apart what of it goes to the browser's
// requestAnimationFrame for the next frame, and the median frame's callback (which the browser's
// rare long stalls in that call, in some browsers, leave as it is: both pages are served
// cross-origin isolated, where a page's clock tells 5 us rather than 100); the CPU of the
// renderer and the GPU process per frame; the memory (proportional set size) of the GPU process
// and of the page's renderer, and the GPU process's anonymous memory alone; the JS heap in use
// after a garbage collection; the page's weight (the responses it loaded, gzip -9: those it
// needs to draw, and all, with what the browser fetches to offer installing it); the time from
// the navigation to the first frame shown after the first WebGL draw. Prints a Markdown table.
// Usage: node bench/web_peer_bench.js BUILD_FOLDER [ROUNDS] (a build of the page).
'use strict';

const fs = require('fs');
const os = require('os');
const path = require('path');
const zlib = require('zlib');
const {serveFolder, startBrowser} = require('../tests/web/page.js');

// Cross-origin isolation, which gives the pages' performance.now its finest steps.
const Isolated = {
  'Cross-Origin-Opener-Policy': 'same-origin', 'Cross-Origin-Embedder-Policy': 'require-corp',
};
const WarmUpSeconds = 3;
const MeasuredSeconds = 5;

// Runs in each page before its scripts: times its animation-frame callbacks, in all and each, and
// apart the time they spend asking the browser for the next frame, and notes the first WebGL draw
// and the frame that shows it.
function watchFrames() {
  const request = window.requestAnimationFrame.bind(window);
  window.frameCosts = {frames: 0, milliseconds: 0, requesting: 0, each: []};
  let inCallback = false;
  window.requestAnimationFrame = (callback) => {
    const asked = performance.now();
    const id = request((time) => {
      const start = performance.now();
      inCallback = true;
      try {
        callback(time);
      } finally {
        inCallback = false;
      }
      const spent = performance.now() - start;
      window.frameCosts.milliseconds += spent;
      window.frameCosts.frames += 1;
      window.frameCosts.each.push(spent);
    });
    if (inCallback) window.frameCosts.requesting += performance.now() - asked;
    return id;
  };
  for (const kind of [WebGLRenderingContext, window.WebGL2RenderingContext].filter(Boolean)) {
    for (const name of ['drawArrays', 'drawElements']) {
      const draw = kind.prototype[name];
      kind.prototype[name] = function(...values) {
        if (window.firstDrawShown === undefined) {
          window.firstDrawShown = null;
          request(() => { window.firstDrawShown = performance.now(); });
        }
        return draw.apply(this, values);
      };
    }
  }
}

// The peer page's folder: its own files, three.js from the bench's lockfile, the program's sprite.
function peerFolder() {
  const folder = fs.mkdtempSync(path.join(os.tmpdir(), 'particles-peer-'));
  const three = path.join(__dirname, 'web/node_modules/three/build');
  const files = [
    [path.join(__dirname, 'peer/index.html'), 'index.html'],
    [path.join(__dirname, 'peer/peer.js'), 'peer.js'],
    [path.join(three, 'three.module.js'), 'three.module.js'],
    [path.join(three, 'three.core.js'), 'three.core.js'],
    [path.join(__dirname, '../assets/particle.bmp'), 'particle.bmp'],
  ];
  for (const [from, to] of files) fs.copyFileSync(from, path.join(folder, to));
  return folder;
}

// The sum of the named fields of the process's smaps_rollup, in KiB.
function rollupKiB(pid, ...fields) {
  const rollup = fs.readFileSync(`/proc/${pid}/smaps_rollup`, 'utf8');
  return fields.reduce(
      (sum, name) => sum + Number(new RegExp(`^${name}:\\s+(\\d+) kB`, 'm').exec(rollup)[1]), 0);
}
const proportionalSetKiB = (pid) => rollupKiB(pid, 'Pss');
// The process's anonymous memory, its heaps and the code it compiles: its proportional set size
// also carries a share of Chromium's own files, which every Chromium process on the machine maps,
// other browsers' too, so that it moves with how many of them run at the time.
const anonymousKiB = (pid) => rollupKiB(pid, 'Anonymous');

const seconds = (time) => new Promise((resolve) => setTimeout(resolve, time * 1000));

const median = (values) => {
  const sorted = [...values].sort((a, b) => a - b);
  const middle = Math.floor(sorted.length / 2);
  return sorted.length % 2 ? sorted[middle] : (sorted[middle - 1] + sorted[middle]) / 2;
};

// One page in a fresh browser: its figures.
async function measure(url) {
  const browser = await startBrowser();
  const system = await browser.target().createCDPSession();
  const page = await browser.newPage();
  await page.setViewport({width: 800, height: 640});
  await page.evaluateOnNewDocument(watchFrames);
  // What the browser fetches only to offer installing the page is counted apart.
  const gzipBytes = {all: 0, toDraw: 0};
  page.on('response', async (response) => {
    let bytes;
    try {
      bytes = zlib.gzipSync(await response.buffer(), {level: 9}).length;
    } catch (error) {
      return;  // a redirect or a response without a body
    }
    gzipBytes.all += bytes;
    const forInstalling = response.request().resourceType() === 'manifest' ||
        /\/icon-[^/]*\.webp$/.test(response.url());
    if (!forInstalling) gzipBytes.toDraw += bytes;
  });
  await page.goto(url);
  await page.waitForFunction(() => window.firstDrawShown, {timeout: 60000});
  if (!await page.evaluate(() => crossOriginIsolated)) {
    throw new Error(`${url} is not cross-origin isolated: its clock is too coarse for a frame`);
  }
  await seconds(WarmUpSeconds);

  const processes = async () => (await system.send('SystemInfo.getProcessInfo')).processInfo;
  const frames = () => page.evaluate(() => ({...window.frameCosts}));
  const cpuBefore = await processes();
  const framesBefore = await frames();
  await seconds(MeasuredSeconds);
  const cpuAfter = await processes();
  const framesAfter = await frames();
  const frameCount = framesAfter.frames - framesBefore.frames;

  const cpuOf = (list, type) => new Map(list.filter((info) => info.type === type)
      .map((info) => [info.id, info.cpuTime]));
  const spent = (type) => {
    const before = cpuOf(cpuBefore, type);
    return [...cpuOf(cpuAfter, type)]
        .map(([id, time]) => ({id, time: time - (before.get(id) || 0)}));
  };
  const renderers = spent('renderer').sort((a, b) => b.time - a.time);
  const gpu = spent('GPU');
  const cpuSeconds = renderers.concat(gpu).reduce((sum, info) => sum + info.time, 0);

  const client = await page.createCDPSession();
  await client.send('HeapProfiler.collectGarbage');
  const heap = (await page.metrics()).JSHeapUsedSize;
  const figures = {
    callback: (framesAfter.milliseconds - framesBefore.milliseconds) / frameCount,
    medianCallback: median(framesAfter.each.slice(framesBefore.each.length)),
    requesting: (framesAfter.requesting - framesBefore.requesting) / frameCount,
    fps: frameCount / MeasuredSeconds,
    cpu: cpuSeconds * 1000 / frameCount,
    gpuMemory: gpu.reduce((sum, info) => sum + proportionalSetKiB(info.id), 0) / 1024,
    gpuAnonymousMemory: gpu.reduce((sum, info) => sum + anonymousKiB(info.id), 0) / 1024,
    rendererMemory: proportionalSetKiB(renderers[0].id) / 1024,
    heap: heap / 1024 / 1024,
    weight: gzipBytes.toDraw / 1024,
    weightAll: gzipBytes.all / 1024,
    firstFrame: await page.evaluate(() => window.firstDrawShown),
  };
  figures.ownWork = figures.callback - figures.requesting;
  await browser.close();
  return figures;
}

async function main() {
  const build = path.resolve(process.argv[2]);
  const rounds = Number(process.argv[3] || 5);
  const ours = await serveFolder(build, Isolated);
  const peerFiles = peerFolder();
  const peer = await serveFolder(peerFiles, Isolated);
  const runs = {ours: [], peer: []};
  for (let round = 0; round < rounds; ++round) {
    // Taking turns, each first in every other round, so that a drift of the machine falls on both.
    const order = round % 2 ? ['peer', 'ours'] : ['ours', 'peer'];
    for (const which of order) {
      runs[which].push(await measure(which === 'ours' ? ours.url : peer.url));
    }
  }
  await ours.close();
  await peer.close();
  fs.rmSync(peerFiles, {recursive: true, force: true});

  const rows = [
    ['animation-frame callback, ms per frame (goal: at most 0.5 x)', 'callback', 3],
    ['of which asking the browser for the next frame, ms per frame', 'requesting', 3],
    ['the callback without that, ms per frame', 'ownWork', 3],
    ['the median frame\'s callback, ms', 'medianCallback', 3],
    ['frames per second', 'fps', 1],
    ['renderer + GPU process CPU, ms per frame', 'cpu', 2],
    ['GPU process memory (PSS), MB', 'gpuMemory', 1],
    ['GPU process memory, anonymous (heaps, compiled code), MB', 'gpuAnonymousMemory', 1],
    ['renderer memory (PSS), MB', 'rendererMemory', 1],
    ['JS heap in use after a collection, MB', 'heap', 2],
    ['page weight: what it loads to draw, gzip -9, KB (goal: at most 60)', 'weight', 1],
    ['page weight: every response, the manifest and icon too, gzip -9, KB', 'weightAll', 1],
    ['navigation to the first drawn frame shown, ms', 'firstFrame', 0],
  ];
  console.log(`${rounds} rounds, each page in a fresh browser, ${MeasuredSeconds} s measured ` +
      `after ${WarmUpSeconds} s; medians, and the ratio's range over the rounds\n`);
  console.log('| figure | our page | three.js peer | ours / peer | range |\n|---|---|---|---|---|');
  for (const [name, key, digits] of rows) {
    const ourValue = median(runs.ours.map((run) => run[key]));
    const peerValue = median(runs.peer.map((run) => run[key]));
    const ratios = runs.ours.map((run, i) => run[key] / runs.peer[i][key]);
    console.log(`| ${name} | ${ourValue.toFixed(digits)} | ${peerValue.toFixed(digits)} | ` +
        `${(ourValue / peerValue).toFixed(2)} | ${Math.min(...ratios).toFixed(2)}..` +
        `${Math.max(...ratios).toFixed(2)} |`);
  }
}

main().catch((error) => {
  console.error(error);
  process.exit(1);
});
