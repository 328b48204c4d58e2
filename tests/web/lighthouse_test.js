// Lighthouse's audit of the page (its mobile audit, lighthouse from npm, the system's Chromium
// through CHROME_PATH), the page served as common static hosts serve it (gzip, ETag, max-age:
// scripts/lib/static-host.js): accessibility, best practices and SEO at their best, and of
// performance what the page's bytes and layout decide: first and largest contentful paint and
// speed index (simulated from its requests on a slow mobile network) and layout shift. Its
// total blocking time, the rest of the performance score, is here the main thread waiting on
// SwiftShader, which draws the animation's frames on the CPU the page shares: a figure of the
// machine and its load (0.97 on two idle cores, 0.72 on two loaded ones), which the test prints
// with the score and does not hold the page to. Usage: node lighthouse_test.js BUILD_FOLDER
// [CASE...].
'use strict';

const assert = require('assert/strict');
const {execFile} = require('child_process');
const fs = require('fs');
const os = require('os');
const path = require('path');
const {runCases} = require('./page.js');
const {serveLikeAHost} = require('../../scripts/lib/static-host.js');

// The lowest score (0..1) each category may have, and each of the performance audits above.
const Goals = {'accessibility': 1, 'best-practices': 1, 'seo': 1};
const PerformanceGoals = {
  'first-contentful-paint': 0.95, 'largest-contentful-paint': 0.95, 'speed-index': 0.95,
  'cumulative-layout-shift': 1,
};

// Lighthouse's report on `url`, as its JSON.
function audit(url) {
  const folder = fs.mkdtempSync(path.join(os.tmpdir(), 'particles-lighthouse-'));
  const report = path.join(folder, 'report.json');
  const chromeFlags = ['--headless=new', '--enable-unsafe-swiftshader'];
  // Chromium's sandbox refuses to start as root; a normal user keeps it.
  if (process.getuid && process.getuid() === 0) chromeFlags.push('--no-sandbox');
  const lighthouse = path.join(__dirname, 'node_modules', '.bin', 'lighthouse');
  return new Promise((resolve, reject) => {
    execFile(lighthouse, [
      url, '--quiet', '--output=json', `--output-path=${report}`,
      `--only-categories=performance,${Object.keys(Goals).join(',')}`, `--chrome-flags=${chromeFlags.join(' ')}`,
      // A loaded machine can take long to load even a light page: these bound a page that never
      // loads, not a slow one.
      '--max-wait-for-load=120000', '--max-wait-for-fcp=120000',
    ], {env: {...process.env, CHROME_PATH: process.env.CHROMIUM || '/usr/bin/chromium',
              TMPDIR: folder}}, (error, stdout, stderr) => {
      try {
        if (error) throw new Error(`lighthouse failed: ${error.message}\n${stderr}`);
        resolve(JSON.parse(fs.readFileSync(report, 'utf8')));
      } catch (failure) {
        reject(failure);
      } finally {
        fs.rmSync(folder, {recursive: true, force: true});
      }
    });
  });
}

const cases = {
  async theCategoriesAndTheLoadingMetricsMeetTheirGoals() {
    const host = await serveLikeAHost(path.resolve(process.argv[2]));
    const report = await audit(host.url);
    await host.close();
    assert.equal(report.runtimeError, undefined, 'lighthouse ran to the end');
    const scores = Object.fromEntries(['performance', ...Object.keys(Goals)].map((category) =>
      [category, report.categories[category].score]));
    const metrics = Object.fromEntries(
        [...Object.keys(PerformanceGoals), 'total-blocking-time'].map((id) =>
          [id, `${report.audits[id].displayValue} (${report.audits[id].score})`]));
    console.log(`  scores: ${JSON.stringify(scores)}; ${JSON.stringify(metrics)}`);
    for (const [id, goal] of Object.entries(PerformanceGoals)) {
      assert.ok(report.audits[id].score >= goal,
          `${id} ${report.audits[id].displayValue}: score ${report.audits[id].score}, below ${goal}`);
    }
    for (const [category, goal] of Object.entries(Goals)) {
      // What fell short, so that a failure names what to fix.
      const failing = report.categories[category].auditRefs
          .filter((ref) => ref.weight > 0 && report.audits[ref.id].score !== null &&
                           report.audits[ref.id].score < 1)
          .map((ref) => `${ref.id} ${report.audits[ref.id].score}`);
      assert.ok(scores[category] >= goal,
          `${category} ${scores[category]}, below ${goal}: ${failing.join(', ')}`);
    }
  },
};

runCases(cases);
