// The page installable and offline, in headless Chromium: its web app manifest and icons, and a
// page once visited starting again, the cloud glowing, with the network off; all of it from the
// files the zip carries, unpacked and served as a user would. Usage: node offline_test.js
// BUILD_FOLDER [CASE...].
'use strict';

const assert = require('assert/strict');
const {execFileSync} = require('child_process');
const fs = require('fs');
const os = require('os');
const path = require('path');
const {runningPage, runCases, waitFor, light, Glowing} = require('./page.js');
const {serveLikeAHost} = require('../../scripts/lib/static-host.js');

// The page's zip unpacked into a folder of its own, served as hosts serve it; resolves to
// {url, close}.
async function serveUnpackedZip() {
  const build = path.resolve(process.argv[2]);
  const [zip] = fs.readdirSync(build).filter((name) => /^particles-.*-web\.zip$/.test(name));
  assert.ok(zip, `no page zip in ${build}`);
  const folder = fs.mkdtempSync(path.join(os.tmpdir(), 'particles-page-'));
  execFileSync('cmake', ['-E', 'tar', 'xf', path.join(build, zip)], {cwd: folder});
  const server = await serveLikeAHost(folder);
  return {url: server.url, close: async () => {
    await server.close();
    fs.rmSync(folder, {recursive: true, force: true});
  }};
}

// Waits for the page's service worker to be active, then for what Chromium says keeps the page
// from being installed (its manifest, icons and worker, with the icon downloaded, as Chromium
// itself does once the manifest is linked): resolves to that list.
async function installabilityOnceKept(page) {
  await waitFor(page, 'the service worker to take over', () => page.evaluate(async () => {
    const registration = await navigator.serviceWorker.getRegistration();
    return registration != null && registration.active != null;
  }));
  const session = await page.createCDPSession();
  const {installabilityErrors} = await session.send('Page.getInstallabilityErrors');
  await session.detach();
  return installabilityErrors.map((error) => error.errorId);
}

const cases = {
  async theManifestNamesThePageAndItsIcons(browser) {
    const served = await serveUnpackedZip();
    const page = await runningPage(browser, served.url);
    // The page links its manifest once the program has drawn its first frame.
    const link = await waitFor(page, 'the manifest\'s link', () => page.evaluate(() => {
      const manifest = document.querySelector('link[rel="manifest"]');
      return manifest && manifest.href;
    }));
    const manifest = await page.evaluate(async (href) => (await fetch(href)).json(), link);
    assert.equal(manifest.name, 'Particles');
    assert.equal(manifest.short_name, 'Particles');
    assert.equal(manifest.display, 'standalone');
    assert.equal(new URL(manifest.id, served.url).href, served.url, 'the app is its folder');
    assert.match(manifest.background_color, /^#[0-9a-f]{6}$/);
    assert.match(manifest.theme_color, /^#[0-9a-f]{6}$/);
    const sizes = await page.evaluate(async (icons) => Promise.all(icons.map(async (icon) => {
      const image = await createImageBitmap(await (await fetch(icon.src)).blob());
      return [icon.sizes, `${image.width}x${image.height}`, icon.purpose || 'any'];
    })), manifest.icons);
    assert.deepEqual(sizes, [
      ['192x192', '192x192', 'any'], ['512x512', '512x512', 'any'],
      ['512x512', '512x512', 'maskable'],
    ], 'the icons are as large as the manifest says, one of them maskable');
    assert.deepEqual(await installabilityOnceKept(page), [], 'Chromium can install the page');
    await served.close();
  },

  async onceVisitedThePageStartsWithoutTheNetwork(browser) {
    const served = await serveUnpackedZip();
    const page = await runningPage(browser, served.url);
    assert.deepEqual(await installabilityOnceKept(page), []);
    // The server gone and the tab offline: whatever the page loads now must come from the worker.
    await served.close();
    await page.setOfflineMode(true);
    const notFromTheWorker = [];
    page.on('requestfinished', (request) => {
      if (!request.response().fromServiceWorker()) notFromTheWorker.push(request.url());
    });
    page.on('requestfailed', (request) => notFromTheWorker.push(request.url()));
    await page.reload();
    await waitFor(page, 'the cloud to glow offline',
        async () => (await light(page)).mean > Glowing);
    assert.deepEqual(notFromTheWorker, [], 'every file comes from the service worker');
    assert.deepEqual(page.boxes, []);
    assert.deepEqual(page.errors, []);
  },
};

runCases(cases);
