// What a first visit to the page costs on the wire, in headless Chromium, served as common static
// hosts serve it (gzip, ETag, max-age: scripts/lib/static-host.js, which scripts/serve-web.sh
// runs): the page's files alone until its first frame is drawn, within a bound; then its web app
// (manifest, icons, service worker and what the worker keeps), the whole within a bound. Usage:
// node weight_test.js BUILD_FOLDER [CASE...].
'use strict';

const assert = require('assert/strict');
const path = require('path');
const {openPage, runCases, waitFor, browserFrames, releaseFrames, light, Glowing} =
    require('./page.js');
const {serveLikeAHost} = require('../../scripts/lib/static-host.js');

const KB = 1000;
const DrawBound = 60 * KB;
const FirstVisitBound = 100 * KB;
// The files the program needs to draw: the page, its script, its wasm, its sprite.
const DrawFiles = ['/', '/index.js', '/index.wasm', '/particle.bmp'];
// Browser frames after the program has started in which nothing more may be fetched while its
// first frame waits.
const WaitingFrames = 60;

function bytes(responses) {
  return responses.reduce((sum, response) => sum + response.bytes, 0);
}

function listing(responses) {
  return responses.map((response) => `${response.path} ${response.status} ${response.bytes}`)
      .join(', ');
}

const cases = {
  async aFirstVisitFetchesLittleAndOnlyTheProgramBeforeItsFirstFrame(browser) {
    const host = await serveLikeAHost(path.resolve(process.argv[2]));
    // The program's frames wait: whatever is fetched meanwhile is fetched before its first one.
    const page = await openPage(browser, host.url, {beforeLoad: () => window.holdProgramFrames()});
    await waitFor(page, 'the program to start', () => page.evaluate(() => Module.calledRun));
    await browserFrames(page, WaitingFrames);
    const beforeTheFirstFrame = [...host.responses];
    assert.deepEqual(beforeTheFirstFrame.map((response) => response.path).sort(), DrawFiles,
        `only the program's files before its first frame (${listing(beforeTheFirstFrame)})`);
    assert.ok(bytes(beforeTheFirstFrame) <= DrawBound,
        `${bytes(beforeTheFirstFrame)} bytes to draw, more than ${DrawBound}`);
    assert.ok(beforeTheFirstFrame.every((response) => response.status === 200));

    await releaseFrames(page);
    await waitFor(page, 'the cloud to glow', async () => (await light(page)).mean > Glowing);
    await waitFor(page, 'the service worker to keep the page', () => page.evaluate(async () => {
      const registration = await navigator.serviceWorker.getRegistration();
      return registration != null && registration.active != null &&
          registration.active.state === 'activated';
    }));
    const all = host.responses;
    console.log(`  first visit: ${bytes(all)} bytes on the wire, ` +
                `${bytes(beforeTheFirstFrame)} to draw: ${listing(all)}`);
    assert.ok(all.some((response) => response.path === '/sw.js'), 'the service worker fetched');
    assert.ok(bytes(all) <= FirstVisitBound,
        `${bytes(all)} bytes on the first visit, more than ${FirstVisitBound}: ${listing(all)}`);
    await host.close();
  },
};

runCases(cases);
