// The pictures a first visit leaves out: the deck and the backs are not part
// of the first download, are fetched when how to play, before the first deal,
// first shows them and draw then, in it and in the deal, and draw again with no
// network once they were fetched.
//   node --test fetched_pictures_test.mjs   with TP_SITE (the built site) and
//   TP_BROWSER_TOOLS (playwright-core)
import assert from 'node:assert/strict';
import {after, before, test} from 'node:test';

import * as phone from './lib/phone.mjs';

assert.ok(process.env.TP_SITE, 'TP_SITE must be set');

const LEFT_OUT = ['/assets/deck0.png', '/assets/backs.png'];

let device;
before(async () => {
  device = await phone.openPhone(process.env.TP_SITE, phone.PORTRAIT, 'fetched');
});
after(async () => {
  await device?.close();
});

// The mean colour of `clip` (page pixels), from a screenshot of the page
// decoded by the page itself.
async function meanColour(clip) {
  const shot = (await device.page.screenshot({clip})).toString('base64');
  return device.page.evaluate(async (data) => {
    const image = new Image();
    image.src = 'data:image/png;base64,' + data;
    await image.decode();
    const canvas = new OffscreenCanvas(image.width, image.height);
    const context = canvas.getContext('2d');
    context.drawImage(image, 0, 0);
    const pixels = context.getImageData(0, 0, image.width, image.height).data;
    const sum = [0, 0, 0];
    for (let i = 0; i < pixels.length; i += 4) for (let c = 0; c < 3; ++c) sum[c] += pixels[i + c];
    return sum.map((s) => s / (pixels.length / 4));
  }, shot);
}

// The mean colour of a card where the game says it lies.
async function cardColour(index) {
  const box = await phone.locate(device.page, `card ${index}`);
  return meanColour({x: box.x + box.w * 0.2, y: box.y + box.h * 0.2, width: box.w * 0.6, height: box.h * 0.6});
}

const lightFace = (colour) => Math.min(...colour) > 170;
const blueBack = (colour) => colour[2] > colour[1] + 30 && colour[2] > colour[0] + 30;

// How to play's first step shows a card's back above two faces. The panel is
// placed by its close and Next buttons: the back lies under the title, above
// Next, and the right-hand face (a four, white in its middle) beside it.
async function assertHowToPlayDrawn() {
  const close = await phone.locate(device.page, '@HowToPlayController.OnCloseClick');
  const next = await phone.locate(device.page, '@HowToPlayController.OnNextClick');
  const [cx, cy] = [close.x + close.w / 2, close.y + close.h / 2];
  const [nx, ny] = [next.x + next.w / 2, next.y + next.h / 2];
  const spot = (x, y) => ({x: x - 4, y: y - 4, width: 8, height: 8});
  const back = spot(nx, cy + 0.27 * (ny - cy));
  const face = spot(nx + 0.175 * (cx - nx), cy + 0.45 * (ny - cy));
  for (let tries = 0; ; ++tries) {
    const [b, f] = [await meanColour(back), await meanColour(face)];
    if (blueBack(b) && lightFace(f)) return;
    assert.ok(tries < 50, `how to play's cards are not drawn (back ${b}, face ${f})`);
    await device.page.waitForTimeout(100);
  }
}

// A face-up card of the tableau shows its face: light, not the green felt
// under it; a face-down one its back, blue. Waits for the pictures to arrive.
async function assertCardsDrawn(what) {
  const state = await phone.waitForState(device.page, 'a settled deal', phone.settled);
  const faceUp = state.deal.tableau.findIndex((card) => card?.faceUp);
  const faceDown = state.deal.tableau.findIndex((card) => card && !card.faceUp);
  assert.ok(faceUp >= 0 && faceDown >= 0, 'the deal has cards face up and face down');
  for (let tries = 0; ; ++tries) {
    const [face, back] = [await cardColour(faceUp), await cardColour(faceDown)];
    if (lightFace(face) && blueBack(back)) return;
    assert.ok(tries < 50, `${what}: the cards are not drawn (face ${face}, back ${back})`);
    await device.page.waitForTimeout(100);
  }
}

test('the deck and the backs come after the first download and draw once fetched', async () => {
  const page = device.page;
  await phone.openGame(page, device.site.url);
  await page.evaluate(() => navigator.serviceWorker.ready);
  await page.waitForFunction(() => navigator.serviceWorker.controller !== null);
  for (const file of LEFT_OUT)
    assert.ok(!device.site.stats.requests.includes(file), `${file} is in the first download`);

  // The first deal asked for waits for how to play, drawn with the same
  // pictures: they are fetched for it, and it draws them once they arrive.
  await phone.tap(page, '@HomeController.OnButtonClassisClick');
  await phone.waitForState(page, 'how to play', (s) => s.screens.HowToPlay && !s.screens.PlayGame);
  await assertHowToPlayDrawn();
  for (const file of LEFT_OUT) assert.ok(device.site.stats.requests.includes(file), `${file} was not fetched`);

  await phone.closeHowToPlay(page);
  await phone.waitForState(page, 'the deal', (s) => s.screens.PlayGame && phone.settled(s) && s.deal.moves >= 1);
  await assertCardsDrawn('fetched');
});

test('with no network the pictures fetched once still draw', async () => {
  await device.context.setOffline(true);
  device.site.stats.reset();
  await device.page.reload();
  await phone.waitForState(device.page, 'the home screen', (s) => s.screens.Home, 30);
  await phone.startClassic(device.page);  // the deal kept, resumed
  await assertCardsDrawn('offline');
  assert.deepEqual(device.site.stats.requests, [], 'nothing reached the server');
  await device.context.setOffline(false);
});
