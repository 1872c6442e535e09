// The longest frame of the browser build while each screen comes up, in
// headless Chromium on a phone's 1080 x 1920 screen with SDL's software
// renderer: each screen entered once from a fresh start, the game's frames
// timed by the page (?timing), the longest in the seconds after each touch.
// The home screen counts from the loading screen on, less the very first
// frame (which opens the window and reads the fonts).
//   node bench/web/enter_bench.mjs SITE_DIR [--json FILE] [--check]
// playwright-core from TP_BROWSER_TOOLS (tests/browser/setup.sh prints it).
// --check exits 1 when a frame is over the budget.
import {mkdtempSync, rmSync, writeFileSync} from 'node:fs';
import os from 'node:os';
import path from 'node:path';

import * as phone from '../../tests/browser/lib/phone.mjs';
import {serveSite} from '../../tests/browser/lib/serve.mjs';

const BUDGET_MS = 33;

// The touch, the screen it brings up, and how long its frames are watched.
const STEPS = [
  ['@HomeController.OnButtonClassisClick', 'play', 3],
  ['@PlayGameController.OnSettingClick', 'settings', 1.5],
  ['@MainSettingController.OnCardPackClick', 'card back picker', 1.5],
  ['@CardPackController.OnBackClick', 'settings', 1],
  ['@MainSettingController.OnCardFaceClick', 'card face picker', 1.5],
  ['@CardFaceController.OnBackClick', 'settings', 1],
  ['@MainSettingController.OnBackGroundClick', 'background picker', 1.5],
  ['@BackGroundController.OnBackClick', 'settings', 1],
  ['@MainSettingController.OnBackClick', 'play', 1],
  ['@PlayGameController.OnButtonBackClick', 'home', 1.5],
  ['@HomeController.OnButtonArcadeClick', 'map', 2],
  ['@MapController.OnChangeMapClick#1', 'map', 1.5],
  ['@LevelController.OnThisLevelClick', 'play', 3],
  ['@PlayGameController.OnButtonBackClick', 'home', 1.5],
  ['@HomeController.ButtonDailyClick', 'daily', 2],
  ['@DailyController.onButtonTrophyClick', 'trophies', 1.5],
  ['back', 'daily', 1],
  ['@DailyController.onButtonBackClick', 'home', 1.5],
  ['@HomeController.OnButtonStatisticsClick', 'statistics', 1.5],
  ['@StatisticsController.OnBackClick', 'home', 1],
  ['@HomeController.ButtonSettingClick', 'settings', 1.5],
  ['@MainSettingController.OnBackClick', 'home', 1],
];

const args = process.argv.slice(2);
const siteDir = args.find((a) => !a.startsWith('--'));
const jsonOut = args.includes('--json') ? args[args.indexOf('--json') + 1] : null;
if (!siteDir) {
  console.error('usage: enter_bench.mjs SITE_DIR [--json FILE] [--check]');
  process.exit(2);
}

const now = (page) => page.evaluate(() => performance.now());

async function enterEveryScreen(site, profile) {
  const {context, page} = await phone.openMeasuredPhone(profile, site.url);
  try {
    await page.waitForTimeout(1500);
    const watched = [['home', 0, await now(page), true]];
    for (const [target, screen, seconds] of STEPS) {
      const from = await now(page);
      if (target === 'back') {
        await page.evaluate(() => window.history.back());
      } else {
        try {
          await phone.tap(page, target);
        } catch {
          continue;  // not on this screen (a map with one page)
        }
        // A fresh game shows how to play before its first deal: closed as a
        // player would, its frames counted with the deal's.
        if (watched.length === 1) await phone.closeHowToPlay(page);
      }
      await page.waitForTimeout(seconds * 1000);
      watched.push([screen, from, await now(page), false]);
    }
    const frames = await page.evaluate(() => window.Module.threepeaksFrames);
    const worst = {};
    for (const [screen, from, to, skipFirst] of watched) {
      const inside = frames.filter(([begin]) => begin >= from && begin < to).slice(skipFirst ? 1 : 0);
      const longest = Math.max(0, ...inside.map(([begin, end]) => end - begin));
      worst[screen] = Math.max(worst[screen] ?? 0, longest);
    }
    return worst;
  } finally {
    await context.close();
  }
}

const site = await serveSite(siteDir);
const profile = mkdtempSync(path.join(os.tmpdir(), 'tp-enter-'));
let worst;
try {
  worst = await enterEveryScreen(site, profile);
} finally {
  await site.close();
  rmSync(profile, {recursive: true, force: true});
}
for (const [screen, ms] of Object.entries(worst))
  console.log(`${screen.padEnd(20)} ${ms.toFixed(1)} ms${ms > BUDGET_MS ? '  OVER BUDGET' : ''}`);
if (jsonOut) writeFileSync(jsonOut, JSON.stringify({worstFrameMs: worst, budgetMs: BUDGET_MS}, null, 2) + '\n');
if (args.includes('--check') && Object.values(worst).some((ms) => ms > BUDGET_MS)) process.exit(1);
