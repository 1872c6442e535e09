// The game open in two windows of one browser (two tabs, or the installed app
// beside a tab): the window opened last plays, the other says so and stops
// writing, and its button takes the store back. Nothing either window saved is
// lost, across a restart of the browser too.
//   node --test two_windows_test.mjs   with TP_SITE (the built site) and
//   TP_BROWSER_TOOLS (playwright-core)
import assert from 'node:assert/strict';
import {mkdirSync, mkdtempSync, rmSync} from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import {after, before, test} from 'node:test';

import * as phone from './lib/phone.mjs';

assert.ok(process.env.TP_SITE, 'TP_SITE must be set');

const NOTICE = '#threepeaks-elsewhere';

let session;
before(async () => {
  session = await phone.openPhone(process.env.TP_SITE, phone.PORTRAIT, 'two-windows');
});
after(() => session?.close());

async function screenshot(page, name) {
  if (!process.env.TP_OUT) return;
  mkdirSync(process.env.TP_OUT, {recursive: true});
  await page.screenshot({path: path.join(process.env.TP_OUT, `${name}.png`)});
}

// The Classic deal the window resumes, as the player sees it.
async function resumedClassic(page) {
  const state = await phone.startClassic(page);
  return {moves: state.deal.moves, stock: state.deal.stock, waste: state.deal.waste};
}

async function leaveToHome(page) {
  await phone.tap(page, '@PlayGameController.OnButtonBackClick');
  await phone.waitForState(page, 'the home screen', (s) => s.screens.Home && !s.screens.PlayGame);
}

async function noticeText(page) {
  await page.waitForSelector(NOTICE, {state: 'visible', timeout: 10000});
  return page.$eval(NOTICE, (notice) => notice.innerText.replace(/\s+/g, ' ').trim());
}

test('the window opened last plays, and the other takes the store back with its button', async () => {
  const first = session.page;
  await phone.openGame(first, session.site.url);
  await phone.startClassic(first);
  await phone.playStep(first, 'draw');
  const played = await phone.playStep(first, 'draw');

  // A second tab: it has the first one's deal, and the first stops.
  const second = await session.context.newPage();
  second.on('pageerror', (error) => console.log('page error:', error.message));
  await phone.openGame(second, session.site.url);
  assert.match(await noticeText(first), /^The game is open in another window .*Play here$/);
  await screenshot(first, 'two_windows_notice');
  const clockBefore = (await phone.dump(first)).clock;
  await first.waitForTimeout(300);
  assert.equal((await phone.dump(first)).clock, clockBefore, 'the first window\'s game is stopped');

  const inSecond = await resumedClassic(second);
  assert.equal(inSecond.moves, played.deal.moves, 'the first window\'s last draw was handed over');
  assert.deepEqual(inSecond.waste, played.deal.waste);
  const changed = await phone.playStep(second, 'draw');
  await leaveToHome(second);
  // Asked to save, the first window writes nothing over the second's store.
  await first.evaluate(() => window.Module.threepeaksSave());

  // Back to the first window: its button takes the store, with the draw made
  // in the second, and the second says so in turn.
  await first.tap(`${NOTICE} button`);
  await phone.waitForState(first, 'the home screen', (s) => s.screens.Home, 30);
  assert.match(await noticeText(second), /^The game is open in another window/);
  assert.equal(await first.$(NOTICE), null, 'the first window plays again');
  const backInFirst = await resumedClassic(first);
  assert.equal(backInFirst.moves, changed.deal.moves);
  assert.deepEqual(backInFirst.waste, changed.deal.waste);
  const last = await phone.playStep(first, 'draw');
  await leaveToHome(first);

  // The browser started again: the deal as the first window left it.
  await session.restart();
  await phone.openGame(session.page, session.site.url);
  const afterRestart = await resumedClassic(session.page);
  assert.equal(afterRestart.moves, last.deal.moves);
  assert.deepEqual(afterRestart.waste, last.deal.waste);
  assert.deepEqual(afterRestart.stock, last.deal.stock);
});

// A browser without Web Locks and broadcast channels: the windows cannot hand
// the store over, but a window whose store another has read since writes
// nothing over it, and says so at its next change.
test('without locks or messages a window writes nothing over a store read since', async () => {
  const profile = mkdtempSync(path.join(os.tmpdir(), 'tp-two-windows-old-'));
  const context = await phone.launchPhone(profile, phone.PORTRAIT);
  try {
    await context.addInitScript(() => {
      delete window.BroadcastChannel;
      Object.defineProperty(Navigator.prototype, 'locks', {get: () => undefined});
    });
    const first = await phone.firstPage(context);
    await phone.openGame(first, session.site.url);
    await phone.startClassic(first);
    const kept = await phone.playStep(first, 'draw');

    const second = await context.newPage();
    await phone.openGame(second, session.site.url);
    assert.equal(await first.$(NOTICE), null, 'nothing told the first window yet');
    await phone.playStep(first, 'draw');
    assert.match(await noticeText(first), /^The game is open in another window/);

    const inSecond = await resumedClassic(second);
    assert.equal(inSecond.moves, kept.deal.moves, 'the first window\'s later draw was not written');
    assert.deepEqual(inSecond.waste, kept.deal.waste);
  } finally {
    await context.close();
    rmSync(profile, {recursive: true, force: true});
  }
});

// A window that does not answer (a frozen tab): the new window takes the store
// after a while all the same, and the old one, told by its lost lock, stops.
test('a window that does not answer has the store taken from it', async () => {
  const profile = mkdtempSync(path.join(os.tmpdir(), 'tp-two-windows-deaf-'));
  const context = await phone.launchPhone(profile, phone.PORTRAIT);
  try {
    const first = await phone.firstPage(context);
    await first.addInitScript(() => {
      delete window.BroadcastChannel;
    });
    await phone.openGame(first, session.site.url);
    await phone.startClassic(first);
    const played = await phone.playStep(first, 'draw');

    const second = await context.newPage();
    await phone.openGame(second, session.site.url);
    assert.match(await noticeText(first), /^The game is open in another window/);
    const inSecond = await resumedClassic(second);
    assert.equal(inSecond.moves, played.deal.moves);
    assert.deepEqual(inSecond.waste, played.deal.waste);
  } finally {
    await context.close();
    rmSync(profile, {recursive: true, force: true});
  }
});

// What a window left unfinished in localStorage is taken only when no other
// window has written the store since.
test('a copy left in localStorage is not taken over a store written since', async () => {
  const page = session.page;
  await phone.openGame(page, session.site.url);
  await phone.startClassic(page);
  const played = await phone.playStep(page, 'draw');
  await leaveToHome(page);
  await page.evaluate(() => {
    const files = {'prefs.sqlite3': btoa('not a store')};
    const stale = {mark: {owner: 'a window closed long ago', copies: 3}, files};
    localStorage.setItem('threepeaks-unsaved', JSON.stringify(stale));
  });
  await page.reload();
  await phone.waitForState(page, 'the home screen', (s) => s.screens.Home, 30);
  const resumed = await resumedClassic(page);
  assert.equal(resumed.moves, played.deal.moves);
  assert.deepEqual(resumed.waste, played.deal.waste);
  assert.equal(await page.evaluate(() => localStorage.getItem('threepeaks-unsaved')), null);
});
