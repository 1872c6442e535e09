// The offline copy and a new version: a start after the site changed still
// runs the copy the phone keeps, fetches the new version beside it, and the
// start after that runs the new version, with the old copy gone and the
// pictures it had fetched along the way kept.
//   node --test update_test.mjs   with TP_SITE (the built site) and
//   TP_BROWSER_TOOLS (playwright-core)
import assert from 'node:assert/strict';
import {cpSync, mkdtempSync, readFileSync, rmSync, writeFileSync} from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import {after, before, test} from 'node:test';

import * as phone from './lib/phone.mjs';
import {serveSite} from './lib/serve.mjs';

assert.ok(process.env.TP_SITE, 'TP_SITE must be set');

let folder;
let site;
let context;
let page;

before(async () => {
  folder = mkdtempSync(path.join(os.tmpdir(), 'tp-update-'));
  cpSync(process.env.TP_SITE, path.join(folder, 'site'), {recursive: true});
  site = await serveSite(path.join(folder, 'site'));
  context = await phone.launchPhone(path.join(folder, 'profile'), phone.PORTRAIT);
  page = await phone.firstPage(context);
});

after(async () => {
  await context?.close();
  await site?.close();
  if (folder) rmSync(folder, {recursive: true, force: true});
});

// The build the page came from, and the offline copies the phone keeps.
async function seen() {
  return page.evaluate(async () => ({
    build: document.querySelector('meta[name="threepeaks-build"]')?.content || 'first',
    caches: (await caches.keys()).filter((name) => name.startsWith('threepeaks-')),
  }));
}

// The pictures an offline copy holds beyond the first download.
async function picturesKept(name) {
  return page.evaluate(async (cacheName) => {
    const requests = await (await caches.open(cacheName)).keys();
    return requests.map((request) => new URL(request.url).pathname).filter((p) => p.startsWith('/assets/'));
  }, name);
}

// A new build on the server: a changed page, and the worker of a new version.
function publishNewBuild() {
  const file = (name) => path.join(folder, 'site', name);
  const page = readFileSync(file('index.html'), 'utf8');
  writeFileSync(file('index.html'), page.replace('<head>', '<head>\n<meta name="threepeaks-build" content="second">'));
  const worker = readFileSync(file('sw.js'), 'utf8');
  writeFileSync(file('sw.js'), worker.replace(/const VERSION = '[^']*'/, "const VERSION = 'second'"));
}

test('a new version is fetched beside the offline copy and runs from the next start', async () => {
  await phone.openGame(page, site.url);
  await page.evaluate(() => navigator.serviceWorker.ready);
  await page.waitForFunction(() => navigator.serviceWorker.controller !== null);
  const first = await seen();
  assert.equal(first.build, 'first');
  assert.equal(first.caches.length, 1);
  // The settings show the background's thumbnail, fetched and kept.
  await phone.tap(page, '@HomeController.ButtonSettingClick');
  for (let tries = 0; !(await picturesKept(first.caches[0])).includes('/assets/bg_thumbs.png'); ++tries) {
    assert.ok(tries < 100, 'the thumbnails were not kept');
    await page.waitForTimeout(100);
  }
  const keptBefore = await picturesKept(first.caches[0]);

  publishNewBuild();
  await page.reload();
  await phone.waitForState(page, 'the home screen', (s) => s.screens.Home, 30);
  assert.equal((await seen()).build, 'first', 'the start after the change runs the kept copy');
  for (let tries = 0; (await seen()).caches.join() !== 'threepeaks-second'; ++tries) {
    assert.ok(tries < 150, 'the new version was not fetched');
    await page.waitForTimeout(200);
  }

  await page.reload();
  await phone.waitForState(page, 'the home screen', (s) => s.screens.Home, 30);
  assert.deepEqual(await seen(), {build: 'second', caches: ['threepeaks-second']});
  const keptAfter = await picturesKept('threepeaks-second');
  for (const picture of keptBefore)
    assert.ok(keptAfter.includes(picture), `the new version keeps ${picture}, which the old one had fetched`);
});
