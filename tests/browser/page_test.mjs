// The window as a web page: installable; the canvas at the phone's pixel
// ratio, following a turn of the phone; sound from the first touch; the
// browser's back navigation and Escape as the back key, closing the topmost
// popup first; the game standing still while the page is hidden; F11 as full
// screen;
// and the pictures left out of the first download fetched only when a screen
// draws them.
//   node --test page_test.mjs   with TP_SITE (the built site) and
//   TP_BROWSER_TOOLS (playwright-core)
import assert from 'node:assert/strict';
import {after, before, test} from 'node:test';

import * as phone from './lib/phone.mjs';

assert.ok(process.env.TP_SITE, 'TP_SITE must be set');

let session;
let site;
let context;
let page;

before(async () => {
  session = await phone.openPhone(process.env.TP_SITE, phone.PORTRAIT, 'page');
  ({site, context, page} = session);
});

after(() => session?.close());

function visibleScreens(state) {
  return Object.keys(state.screens).filter((name) => state.screens[name]);
}

async function canvasSize() {
  return page.evaluate(() => {
    const canvas = document.getElementById('canvas');
    return {pixels: [canvas.width, canvas.height], css: [canvas.clientWidth, canvas.clientHeight]};
  });
}

// The canvas covers the page and has a pixel for each of the screen's.
function assertFillsPage(size, viewport) {
  assert.deepEqual(size.css, [viewport.width, viewport.height]);
  for (const [i, extent] of [viewport.width, viewport.height].entries())
    assert.ok(Math.abs(size.pixels[i] - extent * phone.PIXEL_RATIO) <= 1, JSON.stringify(size));
}

test('the first screen downloads none of the pictures a later screen may draw', async () => {
  site.stats.reset();
  await phone.openGame(page, site.url);
  const fetched = site.stats.requests.filter((request) => request.includes('assets/'));
  assert.deepEqual(fetched, []);
});

// What the browser checks before it offers to add the page to the home
// screen: the manifest, its icons, the worker.
test('the page can be installed on the home screen', async () => {
  await page.evaluate(() => navigator.serviceWorker.ready);
  const browser = await context.newCDPSession(page);
  const {installabilityErrors} = await browser.send('Page.getInstallabilityErrors');
  assert.deepEqual(installabilityErrors, []);
  const {data} = await browser.send('Page.getAppManifest');
  const manifest = JSON.parse(data);
  assert.equal(manifest.name, 'Three Peaks');
  assert.equal(manifest.orientation, 'any');
  await browser.detach();
});

test('the canvas fills the page at the pixel ratio, and follows a turn of the phone', async () => {
  assertFillsPage(await canvasSize(), phone.PORTRAIT);
  await page.setViewportSize(phone.LANDSCAPE);
  await page.waitForFunction((width) => document.getElementById('canvas').width > width,
                             phone.PORTRAIT.height * phone.PIXEL_RATIO - 2);
  assertFillsPage(await canvasSize(), phone.LANDSCAPE);
  const state = await phone.dump(page);
  assert.deepEqual(visibleScreens(state), ['Home']);
  await page.setViewportSize(phone.PORTRAIT);
  await page.waitForFunction((width) => document.getElementById('canvas').width < width,
                             phone.PORTRAIT.width * phone.PIXEL_RATIO + 2);
});

// A phone's browser holds a page's sound until the player has touched it;
// headless Chromium does not, so the test holds it as a phone would.
test('the sound starts with the first touch', async () => {
  const audio = () => page.evaluate(() => window.Module.SDL2?.audioContext?.state ?? 'none');
  await page.evaluate(() => window.Module.SDL2.audioContext.suspend());
  assert.equal(await audio(), 'suspended');
  await phone.startClassic(page);  // the first touch asks for the deal, and how to play opens
  await page.waitForFunction(() => window.Module.SDL2.audioContext.state === 'running');
  await page.keyboard.press('Escape');
  await phone.waitForState(page, 'the home screen', (s) => s.screens.Home && !s.screens.PlayGame);
});

test('the back navigation and Escape take the player back without leaving the page', async () => {
  const address = page.url();
  for (const back of [() => page.goBack(), () => page.keyboard.press('Escape')]) {
    await phone.startClassic(page);
    await back();
    await phone.waitForState(page, 'the home screen', (s) => s.screens.Home && !s.screens.PlayGame);
    assert.equal(page.url(), address);
  }
});

// The browser's back closes the question over the deal, and only it.
test('the back navigation closes the new-deal question and leaves the deal', async () => {
  await phone.startClassic(page);
  await phone.tap(page, '@PlayGameController.OnDrawClick');
  await phone.waitForState(page, 'the draw', (s) => phone.settled(s) && s.deal.moves >= 2);
  await phone.tap(page, '@PlayGameController.NewGame');
  const asked = await phone.waitForState(page, 'the question', (s) => s.screens.ConfirmNewDeal);
  await page.goBack();
  const kept = await phone.waitForState(page, 'the deal again', (s) => !s.screens.ConfirmNewDeal);
  assert.ok(kept.screens.PlayGame);
  assert.deepEqual(kept.deal.stock, asked.deal.stock);
  await page.goBack();
  await phone.waitForState(page, 'the home screen', (s) => s.screens.Home && !s.screens.PlayGame);
});

// A page out of sight (another tab, the phone locked) stands still.
test('the clock of a deal stands still while the page is hidden', async () => {
  const shown = (visible) => page.evaluate((v) => {
    Object.defineProperty(document, 'visibilityState', {value: v ? 'visible' : 'hidden',
                                                        configurable: true});
    document.dispatchEvent(new Event('visibilitychange'));
  }, visible);
  await phone.startClassic(page);
  await phone.waitForState(page, 'the clock', (s) => s.deal.seconds >= 1);
  await shown(false);
  const hidden = (await phone.dump(page)).deal.seconds;
  await page.waitForTimeout(2500);
  assert.equal((await phone.dump(page)).deal.seconds, hidden);
  await shown(true);
  await phone.waitForState(page, 'the clock again', (s) => s.deal.seconds > hidden);
  await page.goBack();
  await phone.waitForState(page, 'the home screen', (s) => s.screens.Home && !s.screens.PlayGame);
});

test('F11 puts the page in full screen and takes it out again', async () => {
  const fullScreen = () => page.evaluate(() => document.fullscreenElement?.tagName ?? null);
  await page.keyboard.press('F11');
  await page.waitForFunction(() => document.fullscreenElement !== null);
  assert.equal(await fullScreen(), 'HTML');
  await page.keyboard.press('F11');
  await page.waitForFunction(() => document.fullscreenElement === null);
});

test('a picture left out of the package is fetched when a screen draws it', async () => {
  site.stats.reset();
  await phone.tap(page, '@HomeController.ButtonSettingClick');
  await phone.waitForState(page, 'the settings', (s) => s.screens.Setting);
  // The settings show the chosen background's thumbnail.
  const thumbnails = () => site.stats.requests.some((request) => request === '/assets/bg_thumbs.png');
  for (const end = Date.now() + 10000; !thumbnails() && Date.now() < end;) await page.waitForTimeout(50);
  assert.ok(thumbnails(), JSON.stringify(site.stats.requests));
});
