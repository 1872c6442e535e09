// The game in a phone's browser, played by touch: a whole Classic deal won
// with the solver's line, each card touched where the page's locate puts it;
// the best time still there after the browser is closed and started again; a
// deal resumed exactly after a reload two plays in; and a start with no
// network from the offline copy. Screenshots of home, a deal and the result go
// into the output folder.
//   node --test phone_test.mjs   with TP_SITE (the built site), TP_THREEPEAKS
//   (the host build's executable, for --solve), TP_OUT (screenshots),
//   TP_ORIENTATION (portrait or landscape), TP_BROWSER_TOOLS (playwright-core)
import assert from 'node:assert/strict';
import {mkdirSync} from 'node:fs';
import path from 'node:path';
import {after, before, test} from 'node:test';

import * as phone from './lib/phone.mjs';

const orientation = process.env.TP_ORIENTATION || 'portrait';
const viewport = orientation === 'landscape' ? phone.LANDSCAPE : phone.PORTRAIT;
const out = process.env.TP_OUT || 'browser-shots';
const threepeaks = process.env.TP_THREEPEAKS;
assert.ok(process.env.TP_SITE && threepeaks, 'TP_SITE and TP_THREEPEAKS must be set');

let session;
let site;
let context;
let page;

before(async () => {
  mkdirSync(out, {recursive: true});
  session = await phone.openPhone(process.env.TP_SITE, viewport, 'phone');
  ({site, context, page} = session);
});

after(() => session?.close());

function shot(name) {
  return page.screenshot({path: path.join(out, `${name}-${orientation}.png`)});
}

// A winnable deal on the table: the solver's line for it.
async function winnableDeal() {
  for (let tries = 0; tries < 5; ++tries) {
    const state = await phone.waitForState(page, 'a settled deal', phone.settled);
    const solved = phone.solve(threepeaks, state.deal);
    if (solved.result === 'winnable') return solved.line;
    await phone.tap(page, '@PlayGameController.NewGame');
    await phone.waitForState(page, 'a new deal', (s) => phone.settled(s) && s.deal.moves <= 1);
  }
  throw new Error('no winnable deal in five');
}

async function playToTheResult(line) {
  for (const step of line) await phone.playStep(page, step);
  return phone.waitForState(page, 'the result popup', (s) => s.screens.Popup && s.popup?.layout === 'classis');
}

// The tableau as the player sees it once its cards have turned: a card gone to
// the waste shows no face (a resumed deal leaves its hidden view face down, as
// the desktop game does), and a card left shows its face exactly when it is
// free (the reload may come while a card the last play uncovered is turning).
function onTheTable(tableau) {
  return tableau.map((card) =>
    card.removed ? {value: card.value, removed: true} : {...card, faceUp: card.free});
}

let wonTime;

test('a Classic deal is won by touch and the result popup shows', async () => {
  await phone.openGame(page, site.url);
  await shot('home');
  await phone.startClassic(page);
  const line = await winnableDeal();
  await shot('deal');
  const result = await playToTheResult(line);
  assert.equal(result.deal.isWin, true);
  assert.match(result.popup.time, /^\d\d:\d\d$/);
  wonTime = result.popup.time;
  await page.waitForTimeout(800);  // the popup's entrance
  await shot('result');
});

test('the best time is kept when the browser is closed and started again', async () => {
  assert.ok(wonTime, 'needs the won deal');
  await session.restart();
  ({context, page} = session);
  await phone.openGame(page, site.url);
  await phone.startClassic(page);
  const result = await playToTheResult(await winnableDeal());
  assert.ok(result.popup.bestTimes.includes(wonTime),
            `best times ${JSON.stringify(result.popup.bestTimes)} lack ${wonTime}`);
});

test('a reload right after two plays resumes exactly that deal', async () => {
  await phone.tap(page, '@PopupController.OnButtonNextClick');
  await phone.waitForState(page, 'the next deal', (s) => !s.screens.Popup && phone.settled(s) && s.deal.moves <= 1);
  const line = await winnableDeal();
  let played = 0;
  let before;
  for (const step of line) {
    before = await phone.playStep(page, step);
    if (step !== 'draw' && ++played === 2) break;
  }
  await page.reload();
  await phone.waitForState(page, 'the home screen', (s) => s.screens.Home, 30);
  const resumed = await phone.startClassic(page);
  assert.deepEqual(onTheTable(resumed.deal.tableau), onTheTable(before.deal.tableau));
  for (const field of ['stock', 'waste', 'undo', 'moves', 'keys'])
    assert.deepEqual(resumed.deal[field], before.deal[field], field);
});

test('the game starts with no network from its offline copy', async () => {
  await context.setOffline(true);
  try {
    await phone.openGame(page, site.url);
  } finally {
    await context.setOffline(false);
  }
});

// The first start locks the game to portrait, letterboxed on a wide screen;
// with auto-rotation on, a wide screen has the landscape layouts.
test('with auto-rotation on, the screens follow the shape of the page', {skip: orientation !== 'landscape'}, async () => {
  await phone.openGame(page, site.url);
  await phone.tap(page, '@HomeController.ButtonSettingClick');
  await phone.waitForState(page, 'the settings', (s) => s.screens.Setting);
  await phone.tap(page, '@MainSettingController.onButtonAutoClick');
  await phone.waitForState(page, 'auto-rotation', (s) => s.orientationLock === 'auto');
  await page.keyboard.press('Escape');
  await phone.waitForState(page, 'the home screen', (s) => s.screens.Home && s.layouts.Home === 'landscape');
  await shot('home-auto');
  await phone.startClassic(page);
  await phone.waitForState(page, 'the landscape deal', (s) => s.layouts.PlayGame === 'landscape');
  await page.waitForTimeout(600);  // the last card's turn
  await shot('deal-auto');
});
