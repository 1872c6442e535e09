// An atlas left out of the first download is fetched whole: a screen that
// draws a picture of one of its pages brings every page of it, so that the
// deck chosen draws all its cards with no network, as one file did.
//   node --test atlas_pages_test.mjs   with TP_SITE (the built site) and
//   TP_BROWSER_TOOLS (playwright-core)
import assert from 'node:assert/strict';
import {readdirSync} from 'node:fs';
import path from 'node:path';
import {after, before, test} from 'node:test';

import * as phone from './lib/phone.mjs';

assert.ok(process.env.TP_SITE, 'TP_SITE must be set');

// The pages of the atlas whose first page is `name`.png, as the site serves them.
function pagesOf(name) {
  const files = readdirSync(path.join(process.env.TP_SITE, 'assets'));
  return files.filter((file) => new RegExp(`^${name}(-[0-9]+)?\\.png$`).test(file)).map((file) => `/assets/${file}`);
}

let device;
before(async () => {
  device = await phone.openPhone(process.env.TP_SITE, phone.PORTRAIT, 'atlas-pages');
});
after(async () => {
  await device?.close();
});

test('the first deal brings every page of the deck and of the backs', async () => {
  const pages = [...pagesOf('deck0'), ...pagesOf('backs')];
  assert.ok(pages.length > 2, `the deck and the backs are in pages: ${pages}`);
  await phone.openGame(device.page, device.site.url);
  await phone.startClassic(device.page);
  for (let tries = 0; pages.some((file) => !device.site.stats.requests.includes(file)); ++tries) {
    assert.ok(tries < 50, `not fetched: ${pages.filter((file) => !device.site.stats.requests.includes(file))}`);
    await device.page.waitForTimeout(100);
  }
});
