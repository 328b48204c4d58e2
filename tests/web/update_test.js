// A new build reaching a returning visitor, in headless Chromium, through a server of ours that
// serves as common static hosts do (max-age=600, ETag, gzip: scripts/lib/static-host.js): build A
// visited, build B deployed; the next visit runs A, from its service worker, and says that a new
// version is ready; the visit after runs B, all of it. Builds A and B are two copies of the page
// built, each marked as its own in its page, its script and its wasm (a custom section), with
// the service worker the build makes for those files. Usage: node update_test.js BUILD_FOLDER
// [CASE...].
'use strict';

const assert = require('assert/strict');
const {execFileSync} = require('child_process');
const fs = require('fs');
const os = require('os');
const path = require('path');
const {openPage, runCases, waitFor, light, Glowing} = require('./page.js');
const {serveLikeAHost} = require('../../scripts/lib/static-host.js');

const Source = path.resolve(__dirname, '../..');

// A wasm custom section named `name` holding `text` (names and sizes under 128 bytes).
function customSection(name, text) {
  const content = Buffer.concat([Buffer.from([name.length]), Buffer.from(name), Buffer.from(text)]);
  return Buffer.concat([Buffer.from([0, content.length]), content]);
}

// A copy of the page in `build`, each of its page, script and wasm marked as build `mark`, with
// its service worker made for them by the build's own script; resolves to the copy's folder.
function markedBuild(build, mark, folder) {
  const worker = fs.readFileSync(path.join(build, 'sw.js'), 'utf8');
  const files = [...worker.match(/const Files = {([^}]*)}/)[1].matchAll(/'([^']+)':/g)]
      .map((match) => (match[1] === './' ? 'index.html' : match[1]));
  fs.mkdirSync(folder);
  for (const file of files) fs.copyFileSync(path.join(build, file), path.join(folder, file));
  const page = path.join(folder, 'index.html');
  fs.writeFileSync(page, fs.readFileSync(page, 'utf8')
      .replace('<html lang="en">', `<html lang="en" data-build="${mark}">`));
  fs.appendFileSync(path.join(folder, 'index.js'), `\nself.particlesBuild = '${mark}';\n`);
  fs.appendFileSync(path.join(folder, 'index.wasm'), customSection('particles-build', mark));
  execFileSync('cmake', [`-DFOLDER=${folder}`, `-DFILES=${files.join(';')}`,
    `-DTEMPLATE=${Source}/app/web/service_worker.js.in`, `-DOUTPUT=${folder}/sw.js`,
    '-P', `${Source}/cmake/service_worker.cmake`]);
  return folder;
}

// Builds A and B of the page, and a host that serves A.
async function hostOfBuildA() {
  const build = path.resolve(process.argv[2]);
  const folder = fs.mkdtempSync(path.join(os.tmpdir(), 'particles-builds-'));
  const builds = {A: markedBuild(build, 'A', path.join(folder, 'A')),
                  B: markedBuild(build, 'B', path.join(folder, 'B'))};
  const host = await serveLikeAHost(builds.A);
  return {...host, builds, close: async () => {
    await host.close();
    fs.rmSync(folder, {recursive: true, force: true});
  }};
}

// Records which build the page's wasm came from, as it is compiled.
function recordWasmBuild() {
  const sectionOf = (module) => {
    const [section] = WebAssembly.Module.customSections(module, 'particles-build');
    window.wasmBuild = section ? new TextDecoder().decode(section) : 'unmarked';
  };
  const streaming = WebAssembly.instantiateStreaming;
  WebAssembly.instantiateStreaming = async (...values) => {
    const result = await streaming(...values);
    sectionOf(result.module);
    return result;
  };
  const instantiate = WebAssembly.instantiate;
  WebAssembly.instantiate = async (source, ...rest) => {
    const result = await instantiate(source, ...rest);
    sectionOf(source instanceof WebAssembly.Module ? source : result.module);
    return result;
  };
}

// What `page` runs once its cloud glows: the build of its page, its script and its wasm.
async function whatRuns(page) {
  await waitFor(page, 'the cloud to glow', async () => (await light(page)).mean > Glowing);
  return page.evaluate(() => [
    document.documentElement.dataset.build, window.particlesBuild, window.wasmBuild]);
}

// A visit: the page opened in a new tab; resolves to the tab and what it runs.
async function visit(browser, url) {
  const page = await openPage(browser, url, {beforeLoad: recordWasmBuild});
  return {page, runs: await whatRuns(page)};
}

function workerActive(page) {
  return waitFor(page, 'the service worker to be active', () => page.evaluate(async () => {
    const registration = await navigator.serviceWorker.getRegistration();
    return registration != null && registration.active != null &&
        registration.active.state === 'activated';
  }));
}

// Waits until the newest service worker of the browser is the active one, as it becomes once no
// page of the build before is open; watched from a blank tab, through DevTools' ServiceWorker
// domain.
async function newestWorkerActive(browser) {
  const blank = await openPage(browser, 'about:blank');
  const session = await blank.createCDPSession();
  const versions = new Map();
  session.on('ServiceWorker.workerVersionUpdated', ({versions: updated}) => {
    for (const version of updated) versions.set(Number(version.versionId), version.status);
  });
  await session.send('ServiceWorker.enable');
  await waitFor(blank, 'the new build\'s worker to be active', () => versions.size > 0 &&
      versions.get(Math.max(...versions.keys())) === 'activated');
  await blank.close();
}

function updateLineShown(page) {
  return page.evaluate(() => {
    const line = document.getElementById('update');
    return line != null && !line.hidden && line.getBoundingClientRect().height > 0;
  });
}

// Build A visited, its worker active, build B deployed, then the visit that learns of B; resolves
// to that visit's tab.
async function visitAfterTheDeploy(browser, host) {
  const first = await visit(browser, host.url);
  assert.deepEqual(first.runs, ['A', 'A', 'A'], 'the first visit runs build A');
  await workerActive(first.page);
  assert.equal(await updateLineShown(first.page), false, 'a first visit has nothing new to say');
  await first.page.close();
  host.deploy(host.builds.B);
  const next = await visit(browser, host.url);
  assert.deepEqual(next.runs, ['A', 'A', 'A'], 'the visit after the deploy runs A, kept');
  await waitFor(next.page, 'the line that says a new version is ready',
      () => updateLineShown(next.page));
  assert.equal(await next.page.$eval('#update', (line) => line.textContent),
      'A new version is ready: reload');
  return next.page;
}

const cases = {
  async theVisitAfterTheLineRunsTheNewBuild(browser) {
    // The visitor takes the line's offer, or leaves it and comes back later.
    const comingBack = {
      'the line taken': async (page) => {
        await Promise.all([page.waitForNavigation(), page.click('#update button')]);
        return {page, runs: await whatRuns(page)};
      },
      'the tab closed and opened again': async (page, url) => {
        await page.close();
        await newestWorkerActive(browser);
        return visit(browser, url);
      },
    };
    for (const [how, comeBack] of Object.entries(comingBack)) {
      const host = await hostOfBuildA();
      const page = await visitAfterTheDeploy(browser, host);
      const second = await comeBack(page, host.url);
      assert.deepEqual(second.runs, ['B', 'B', 'B'],
          `the second visit, ${how}, runs build B, all of it`);
      assert.equal(await updateLineShown(second.page), false, `${how}: nothing newer to say`);
      await second.page.close();
      await host.close();
    }
  },

  async aHostDeployedToMidwayGivesNoMixedBuild(browser) {
    // B's worker reaches the visitor while the host still serves A's other files: it must keep
    // none of them, and say nothing, until the host serves B whole.
    const host = await hostOfBuildA();
    const first = await visit(browser, host.url);
    await workerActive(first.page);
    const halfway = fs.mkdtempSync(path.join(os.tmpdir(), 'particles-halfway-'));
    fs.cpSync(host.builds.A, halfway, {recursive: true});
    fs.copyFileSync(path.join(host.builds.B, 'sw.js'), path.join(halfway, 'sw.js'));
    host.deploy(halfway);
    const installed = () => first.page.evaluate(async () => {
      const registration = await navigator.serviceWorker.getRegistration();
      await registration.update();
      const worker = registration.installing;
      if (!worker) return 'nothing new';
      return new Promise((resolve) => worker.addEventListener('statechange', () => {
        if (worker.state === 'installed' || worker.state === 'redundant') resolve(worker.state);
      }));
    });
    assert.equal(await installed(), 'redundant', 'a worker whose files are not its build\'s');
    assert.equal(await updateLineShown(first.page), false, 'no new version offered');
    host.deploy(host.builds.B);
    assert.equal(await installed(), 'installed', 'the worker, once its build is served whole');
    await waitFor(first.page, 'the line that says a new version is ready',
        () => updateLineShown(first.page));
    await first.page.close();
    await newestWorkerActive(browser);
    const second = await visit(browser, host.url);
    assert.deepEqual(second.runs, ['B', 'B', 'B'], 'the next visit runs build B, all of it');
    await host.close();
    fs.rmSync(halfway, {recursive: true, force: true});
  },
};

runCases(cases);
