// A browser that will not keep the game's progress (a private window without
// IndexedDB, or one that refuses to open it): the page says so over the game,
// and the game plays on.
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
  test(`with ${name} the page says progress is not saved and the game plays on`, async () => {
    const profile = mkdtempSync(path.join(os.tmpdir(), 'tp-storage-'));
    const context = await phone.launchPhone(profile, phone.PORTRAIT);
    try {
      await context.addInitScript(breakStorage);
      const page = await phone.firstPage(context);
      await phone.openGame(page, site.url);
      const notice = page.locator('#notice');
      await notice.waitFor({state: 'visible', timeout: 10000});
      assert.match(await notice.textContent(), /does not let the game keep its progress.*Progress will not be saved/);

      const dealt = await phone.startClassic(page);
      assert.equal(await notice.isVisible(), false, 'the touch that started the deal put the line away');
      const drawn = await phone.playStep(page, 'draw');
      assert.equal(drawn.deal.stock.length, dealt.deal.stock.length - 1);
    } finally {
      await context.close();
      rmSync(profile, {recursive: true, force: true});
    }
  });
}
