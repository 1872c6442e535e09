// A touch that answers: in a phone's browser a card that will not play gives a
// short buzz with its shake, and none once the settings' Vibration box is off.
// The page asks navigator.vibrate and keeps its last buzz for the test.
//   node --test vibration_test.mjs   with TP_SITE (the built site) and
//   TP_BROWSER_TOOLS (playwright-core)
import assert from 'node:assert/strict';
import {after, before, test} from 'node:test';

import * as phone from './lib/phone.mjs';

assert.ok(process.env.TP_SITE, 'TP_SITE must be set');

let session;
before(async () => {
  session = await phone.openPhone(process.env.TP_SITE, phone.PORTRAIT, 'vibration');
  // The buzzes the page asks of the browser, as the browser receives them.
  await session.context.addInitScript(() => {
    window.buzzes = [];
    const vibrate = navigator.vibrate?.bind(navigator);
    navigator.vibrate = (pattern) => {
      window.buzzes.push(pattern);
      return vibrate ? vibrate(pattern) : true;
    };
  });
});
after(() => session?.close());

// A free card of the tableau that does not fit the waste card: touching it is refused.
function refusedCard(state) {
  const rank = state.deal.wasteRank;
  return state.deal.tableau.findIndex((card) => {
    const gap = Math.abs(Math.floor(card.value / 4) + 1 - rank);
    return card.free && !card.removed && gap !== 1 && gap !== 12;
  });
}

async function touchARefusedCard(page) {
  let state = await phone.waitForState(page, 'a settled deal', phone.settled);
  while (refusedCard(state) < 0) state = await phone.playStep(page, 'draw');
  await phone.tap(page, `card ${refusedCard(state)}`);
  await page.waitForTimeout(300);
}

const buzzes = (page) => page.evaluate(() => window.buzzes);

test('a refused card vibrates, and not with the box off', async () => {
  const {page, site} = session;
  await phone.openGame(page, site.url);
  await phone.startClassic(page);
  await touchARefusedCard(page);
  assert.deepEqual(await buzzes(page), [40]);
  assert.equal(await page.evaluate(() => window.threepeaks.lastVibration), 40);

  await phone.tap(page, '@PlayGameController.OnSettingClick');
  await phone.waitForState(page, 'the settings', (s) => s.screens.Setting);
  await phone.tap(page, '@MainSettingController.OnVibrationClick');
  await phone.waitForState(page, 'the box off', (s) => s.setting.vibration === false);
  await phone.tap(page, '@MainSettingController.OnBackClick');
  await phone.waitForState(page, 'the deal', (s) => s.screens.PlayGame && !s.screens.Setting);
  await touchARefusedCard(page);
  assert.deepEqual(await buzzes(page), [40], 'no buzz with the box off');
});
