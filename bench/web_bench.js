// The page's benchmarks in the same headless Chromium as its tests (SwiftShader's software WebGL),
// in one run: the frame figures from the benchmark page (bench/frame_bench_web.cpp), the CPU the
// browser uses for the program's page while it has the focus and while it has not, and the
// page's weight (every file the page loads, gzip -9). Prints a Markdown table.
// Usage: node bench/web_bench.js BUILD_FOLDER (a build with -DPARTICLES_BENCHMARKS=ON).
'use strict';

const fs = require('fs');
const path = require('path');
const zlib = require('zlib');
const {serveFolder, startBrowser, openPage, waitFor, framesPass} =
    require('../tests/web/page.js');

const PageFiles = ['index.html', 'index.js', 'index.wasm', 'particle.bmp'];
const Ticks = 100;  // clock ticks per second of /proc/PID/stat (getconf CLK_TCK on Linux)

// User and system clock ticks of a process and all its descendants.
function cpuTicks(root) {
  const children = new Map();
  const ticks = new Map();
  for (const entry of fs.readdirSync('/proc')) {
    if (!/^\d+$/.test(entry)) continue;
    let stat;
    try {
      stat = fs.readFileSync(`/proc/${entry}/stat`, 'utf8');
    } catch (error) {
      continue;  // gone meanwhile
    }
    const fields = stat.slice(stat.lastIndexOf(')') + 2).split(' ');
    const parent = Number(fields[1]);
    if (!children.has(parent)) children.set(parent, []);
    children.get(parent).push(Number(entry));
    ticks.set(Number(entry), Number(fields[11]) + Number(fields[12]));
  }
  let total = 0;
  const pending = [root];
  while (pending.length) {
    const pid = pending.pop();
    total += ticks.get(pid) || 0;
    pending.push(...(children.get(pid) || []));
  }
  return total;
}

// CPU seconds per wall second of the browser over `seconds`.
async function cpuLoad(browser, seconds) {
  const pid = browser.process().pid;
  const start = cpuTicks(pid), started = Date.now();
  await new Promise((resolve) => setTimeout(resolve, seconds * 1000));
  return (cpuTicks(pid) - start) / Ticks / ((Date.now() - started) / 1000);
}

function gzipBytes(folder) {
  return PageFiles.reduce((sum, file) =>
    sum + zlib.gzipSync(fs.readFileSync(path.join(folder, file)), {level: 9}).length, 0);
}

async function main() {
  const folder = path.resolve(process.argv[2]);
  const server = await serveFolder(folder);
  const browser = await startBrowser();

  const bench = await openPage(browser, server.url + 'bench/frame_bench.html');
  const f = await waitFor(bench, 'the frame figures',
      () => bench.evaluate(() => window.benchFigures), 240);
  await bench.close();

  const page = await openPage(browser, server.url);
  await framesPass(page, 60);
  const focused = await cpuLoad(browser, 5);
  await page.evaluate(() => window.dispatchEvent(new Event('blur')));
  const unfocused = await cpuLoad(browser, 10);
  await page.close();
  const blank = await browser.newPage();
  await blank.goto('about:blank');
  const idle = await cpuLoad(browser, 10);
  await browser.close();
  await server.close();

  const rows = [
    ['(a) bare page: clear + one textured additive quad + present, ms', f.bare.toFixed(3)],
    ['(b) program: DrawFrame + present, its quads in one draw, ms', f.program.toFixed(3)],
    ['(d) engine advance step alone, ms', f.engine.toFixed(4)],
    ['b/a', (f.program / f.bare).toFixed(2)],
    ['operator new in 1000 passes (target: 0)', f.allocations],
    ['wasm heap bytes more in use after 1000 passes (target: 0)', f.heapGrowth],
    ['browser CPU, page focused, s per wall s over 5 s', focused.toFixed(3)],
    ['browser CPU, page not focused, s per wall s over 10 s', unfocused.toFixed(3)],
    ['browser CPU, a blank page instead, s per wall s over 10 s', idle.toFixed(3)],
    ['page weight, all files gzip -9, KB (target: under 300)', (gzipBytes(folder) / 1024).toFixed(1)],
  ];
  console.log('| figure | value |\n|---|---|');
  for (const [name, value] of rows) console.log(`| ${name} | ${value} |`);
}

main().catch((error) => {
  console.error(error);
  process.exit(1);
});
