// A browser that will not keep the game's progress (a private window without
// IndexedDB, or one that refuses to open it): the game says so in its notice,
// and plays on once the player has read it.
//   node --test storage_test.mjs   with TP_SITE (the built site) and
//   TP_BROWSER_TOOLS (playwright-core)
import assert from 'node:assert/strict';
import {mkdtempSync, rmSync} from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import {after, before, test} from 'node:test';

import * as phone from './lib/phone.mjs';
import {serveSite} from './lib/serve.mjs';

assert.ok(process.env.TP_SITE, 'TP_SITE must be set');

let site;
before(async () => {
  site = await serveSite(process.env.TP_SITE);
});
after(async () => {
  await site?.close();
});

// Each run before the page's own scripts.
const BROKEN_STORAGE = {
  'no IndexedDB': () => Object.defineProperty(window, 'indexedDB', {get: () => undefined}),
  'IndexedDB that refuses to open': () => {
    IDBFactory.prototype.open = () => {
      throw new DOMException('The quota has been exceeded.', 'QuotaExceededError');
    };
  },
};

for (const [name, breakStorage] of Object.entries(BROKEN_STORAGE)) {
  test(`with ${name} the game says progress is not saved and plays on`, async () => {
    const profile = mkdtempSync(path.join(os.tmpdir(), 'tp-storage-'));
    const context = await phone.launchPhone(profile, phone.PORTRAIT);
    try {
      await context.addInitScript(breakStorage);
      const page = await phone.firstPage(context);
      await phone.openGame(page, site.url);
      const told = await phone.waitForState(page, 'the notice', (state) => state.screens.Notice);
      assert.match(told.texts.Notice.replace(/\s+/g, ' '), /does not let the game keep its progress.*Progress will not be saved/);
      await phone.tap(page, '@NoticeController.OnOkClick');
      await phone.waitForState(page, 'the notice to close', (state) => !state.screens.Notice);

      const dealt = await phone.startClassic(page);
      const drawn = await phone.playStep(page, 'draw');
      assert.equal(drawn.deal.stock.length, dealt.deal.stock.length - 1);
    } finally {
      await context.close();
      rmSync(profile, {recursive: true, force: true});
    }
  });
}
