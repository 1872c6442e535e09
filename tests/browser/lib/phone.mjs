// The game's page in headless Chromium on a phone's touch screen, and what the
// tests do there: read the game's state, find a button or card where the game
// says it is, and touch it.
import {execFileSync, spawnSync} from 'node:child_process';
import {mkdtempSync, rmSync} from 'node:fs';
import {createRequire} from 'node:module';
import os from 'node:os';
import path from 'node:path';

import {serveSite} from './serve.mjs';

// playwright-core comes from the folder tests/browser/setup.sh installed it in.
const require = createRequire(path.join(process.env.TP_BROWSER_TOOLS || '.', 'node_modules', 'x.js'));
const {chromium} = require('playwright-core');

export const PORTRAIT = {width: 412, height: 915};
export const LANDSCAPE = {width: 915, height: 412};
export const PIXEL_RATIO = 2.625;

// Chromium from PATH (or TP_CHROMIUM). Without the background-networking flags
// it tries to reach the outside at every start; the sandbox is off only for
// root, who cannot start Chromium otherwise.
function chromiumPath() {
  if (process.env.TP_CHROMIUM) return process.env.TP_CHROMIUM;
  return execFileSync('sh', ['-c', 'command -v chromium || command -v chromium-browser'])
    .toString()
    .trim();
}

function chromiumArgs() {
  const args = [
    '--disable-background-networking',
    '--disable-component-update',
    '--disable-sync',
    '--disable-quic',
    '--no-first-run',
  ];
  if (process.getuid?.() === 0) args.push('--no-sandbox');
  return args;
}

// A browser with its profile in `profileDir`: a second launch on the same
// folder is the same browser started again. `viewport` is PORTRAIT or LANDSCAPE;
// `extra` holds more context options, and in `args` more Chromium flags.
export async function launchPhone(profileDir, viewport, {args = [], ...extra} = {}) {
  return chromium.launchPersistentContext(profileDir, {
    executablePath: chromiumPath(),
    headless: true,
    args: [...chromiumArgs(), ...args],
    viewport,
    screen: viewport,
    deviceScaleFactor: PIXEL_RATIO,
    hasTouch: true,
    isMobile: true,
    ...extra,
  });
}

export function firstPage(context) {
  return context.pages()[0] || context.newPage();
}

// A phone whose canvas is 1080 x 1920 pixels (540 x 960 at a pixel ratio of
// 2), the game loaded with its frame timing on and the software renderer, as
// the benchmarks measure it: the browser's context and its page at home.
export async function openMeasuredPhone(profileDir, siteUrl) {
  const canvas = {width: 540, height: 960};
  const context = await launchPhone(profileDir, canvas, {deviceScaleFactor: 2});
  const page = await firstPage(context);
  await page.goto(siteUrl + '?timing&renderer=software');
  await waitForState(page, 'the home screen', (s) => s.screens.Home, 30);
  return {context, page};
}

// What a test file plays on: the site in `siteRoot` served, and a phone's
// browser on a fresh profile of its own named after `name`, with its first
// page, whose script errors are printed. restart() closes the browser and
// starts it again on the same profile; close() takes everything down.
export async function openPhone(siteRoot, viewport, name) {
  const phone = {
    site: await serveSite(siteRoot),
    profile: mkdtempSync(path.join(os.tmpdir(), `tp-${name}-`)),
    async restart() {
      await phone.context?.close();
      phone.context = await launchPhone(phone.profile, viewport);
      phone.page = await firstPage(phone.context);
      phone.page.on('pageerror', (error) => console.log('page error:', error.message));
    },
    async close() {
      await phone.context?.close();
      await phone.site.close();
      rmSync(phone.profile, {recursive: true, force: true});
    },
  };
  await phone.restart();
  return phone;
}

export async function dump(page) {
  const reply = JSON.parse(await page.evaluate(() => window.threepeaks.dump()));
  if (!reply.ok) throw new Error('dump: ' + reply.error);
  return reply.state;
}

export async function locate(page, target) {
  const reply = JSON.parse(await page.evaluate((t) => window.threepeaks.locate(t), target));
  if (!reply.ok) throw new Error(`locate ${target}: ${reply.error}`);
  return reply;
}

// Touches the centre of what `target` names, where the page's locate puts it.
export async function tap(page, target) {
  const box = await locate(page, target);
  await page.touchscreen.tap(box.x + box.w / 2, box.y + box.h / 2);
}

// Polls the game's state until `holds(state)`; the last state, or an error
// naming `what` after `seconds`.
export async function waitForState(page, what, holds, seconds = 10) {
  const end = Date.now() + seconds * 1000;
  let last = null;
  for (;;) {
    try {
      last = await dump(page);
      if (holds(last)) return last;
    } catch (error) {
      if (Date.now() > end) throw error;
    }
    if (Date.now() > end)
      throw new Error(`timed out waiting for ${what}; last state: ${JSON.stringify(last)?.slice(0, 2000)}`);
    await page.waitForTimeout(50);
  }
}

// The page loaded, and the home screen come up after the loading screen.
export async function openGame(page, url) {
  await page.goto(url);
  return waitForState(page, 'the home screen', (s) => s.screens.Home && !s.screens.Loading, 30);
}

// After a touch that asks for a deal: a fresh game's first deal waits for how
// to play, which the player closes; the deal goes ahead then.
export async function closeHowToPlay(page) {
  const state = await waitForState(page, 'how to play or the deal',
                                   (s) => s.screens.HowToPlay || s.screens.PlayGame);
  if (!state.screens.HowToPlay) return state;
  await tap(page, '@HowToPlayController.OnCloseClick');
  return waitForState(page, 'how to play to close', (s) => !s.screens.HowToPlay);
}

// A new Classic deal (or the saved one), dealt and ready for touches.
export async function startClassic(page) {
  await tap(page, '@HomeController.OnButtonClassisClick');
  await closeHowToPlay(page);
  return waitForState(page, 'the deal', (s) => s.screens.PlayGame && settled(s) && s.deal.moves >= 1);
}

// Nothing in flight: the next touch is taken.
export function settled(state) {
  return !state.deal.isBlock && !state.deal.isAnimDraw;
}

// The winning line of the deal on the table, from the host build's solver:
// tableau indexes to touch and "draw" for the stock.
export function solve(threepeaks, deal) {
  const position = {tableau: deal.tableau, stock: deal.stock, waste: deal.waste};
  const run = spawnSync(threepeaks, ['--solve'], {input: JSON.stringify(position)});
  if (run.status !== 0) throw new Error('solve: ' + run.stderr.toString());
  return JSON.parse(run.stdout.toString());
}

// A card just uncovered turns face up: it narrows to nothing and widens again,
// and a touch in the middle of that misses it, as it would a finger. Waits
// until it shows its face at its full width.
async function waitUntilTurned(page, index) {
  const end = Date.now() + 5000;
  let last = null;
  for (;;) {
    const state = await dump(page);
    const box = await locate(page, `card ${index}`);
    if (state.deal.tableau[index]?.faceUp && last && box.w === last.w && box.x === last.x) return;
    if (Date.now() > end) throw new Error(`card ${index} did not turn face up`);
    last = box;
    await page.waitForTimeout(50);
  }
}

// One step of a line, by touch: a card of the tableau or a draw from the
// stock, and waits until the game has taken it.
export async function playStep(page, step) {
  const before = await waitForState(page, 'a settled deal', settled);
  if (step !== 'draw') await waitUntilTurned(page, step);
  await tap(page, step === 'draw' ? '@PlayGameController.OnDrawClick' : `card ${step}`);
  return waitForState(
    page,
    `the game to take ${step === 'draw' ? 'the draw' : 'card ' + step}`,
    (s) => s.deal.moves > before.deal.moves && (s.deal.isEndGame || settled(s)));
}
