// The browser build's figures on this machine, in headless Chromium on a
// phone's screen: the time from navigation to the game's first drawn frame,
// the frame times while a deal is dealt (SDL's software renderer, a 1080 x 1920
// canvas), and the bytes a first visit and a second visit (from the offline
// copy) download, gzipped as a host serves them (in the JSON, by file too:
// firstVisitFiles).
//   node bench/web/page_bench.mjs SITE_DIR [--json FILE] [--check]
// playwright-core from TP_BROWSER_TOOLS (tests/browser/setup.sh prints it).
// --check exits 1 when a figure is over its budget.
import {mkdtempSync, rmSync, writeFileSync} from 'node:fs';
import os from 'node:os';
import path from 'node:path';

import * as phone from '../../tests/browser/lib/phone.mjs';
import {serveSite} from '../../tests/browser/lib/serve.mjs';

const BUDGETS = {firstFrameMs: 1500, dealFrameP99Ms: 16, firstVisitBytes: 2.5 * 1024 * 1024};

const args = process.argv.slice(2);
const siteDir = args.find((a) => !a.startsWith('--'));
const jsonOut = args.includes('--json') ? args[args.indexOf('--json') + 1] : null;
if (!siteDir) {
  console.error('usage: page_bench.mjs SITE_DIR [--json FILE] [--check]');
  process.exit(2);
}

function percentile(values, p) {
  const sorted = [...values].sort((a, b) => a - b);
  return sorted[Math.min(sorted.length - 1, Math.ceil((p / 100) * sorted.length) - 1)];
}

// Navigation start to the end of the game's first frame, from the page's own
// clock (performance.now() counts from navigation start).
async function firstFrameMs(page) {
  await page.waitForFunction(() => window.Module?.threepeaksFrames?.length > 0, null, {timeout: 30000});
  return page.evaluate(() => window.Module.threepeaksFrames[0][1]);
}

async function controlledByWorker(page) {
  await page.evaluate(async () => {
    await navigator.serviceWorker.ready;
  });
  await page.waitForFunction(() => navigator.serviceWorker.controller !== null, null, {timeout: 30000});
}

async function visits(site, profile) {
  const context = await phone.launchPhone(profile, phone.PORTRAIT);
  try {
    let page = await phone.firstPage(context);
    site.stats.reset();
    await page.goto(site.url + '?timing');
    const first = await firstFrameMs(page);
    await phone.waitForState(page, 'the home screen', (s) => s.screens.Home, 30);
    await controlledByWorker(page);
    await page.waitForTimeout(1000);
    const firstBytes = site.stats.bytes;
    const firstRequests = site.stats.requests.length;
    const firstFiles = {...site.stats.sent};
    await page.close();

    site.stats.reset();
    page = await context.newPage();
    await page.goto(site.url + '?timing');
    const second = await firstFrameMs(page);
    await phone.waitForState(page, 'the home screen', (s) => s.screens.Home, 30);
    await page.waitForTimeout(1000);
    return {
      firstFrameMs: first,
      firstVisitBytes: firstBytes,
      firstVisitRequests: firstRequests,
      firstVisitFiles: firstFiles,
      secondFirstFrameMs: second,
      secondVisitBytes: site.stats.bytes,
      secondVisitRequests: [...site.stats.requests],
    };
  } finally {
    await context.close();
  }
}

// Frame times of a deal being dealt: of the second deal of a visit (a new
// deal after the first), whose pictures are at hand as they are for every deal
// but a first visit's first one; that first deal, whose deck and backs are
// fetched as how to play draws them before it and decoded as it is dealt when
// not yet, is reported beside.
async function dealFrames(site, profile) {
  const {context, page} = await phone.openMeasuredPhone(profile, site.url);
  try {
    const size = await page.evaluate(() => [window.Module.canvas.width, window.Module.canvas.height]);
    const first = await framesOfADeal(page, '@HomeController.OnButtonClassisClick');
    const second = await framesOfADeal(page, '@PlayGameController.NewGame');
    return {canvas: size, ...second, firstVisitDealFrameP99Ms: first.dealFrameP99Ms};
  } finally {
    await context.close();
  }
}

// From the tap on `target` until a new deal has been dealt. A fresh game's
// first deal waits for how to play: it is timed from the touch that closes it.
async function framesOfADeal(page, target) {
  const before = JSON.stringify((await phone.dump(page)).deal?.tableau ?? null);
  let from = await page.evaluate(() => performance.now());
  await phone.tap(page, target);
  const asked = await phone.waitForState(page, 'how to play or the deal',
                                         (s) => s.screens.HowToPlay || s.screens.PlayGame);
  if (asked.screens.HowToPlay) {
    from = await page.evaluate(() => performance.now());
    await phone.closeHowToPlay(page);
  }
  await phone.waitForState(page, 'the deal', (s) => s.screens.PlayGame && phone.settled(s) &&
                           s.deal.moves >= 1 && JSON.stringify(s.deal.tableau) !== before);
  const frames = await page.evaluate((t) => window.Module.threepeaksFrames.filter((f) => f[0] >= t), from);
  const work = frames.map(([begin, end]) => end - begin);
  const gaps = frames.slice(1).map((f, i) => f[0] - frames[i][0]);
  return {
    frames: frames.length,
    dealFrameP50Ms: percentile(work, 50),
    dealFrameP99Ms: percentile(work, 99),
    dealFrameMaxMs: Math.max(...work),
    dealFrameIntervalP99Ms: percentile(gaps, 99),
  };
}

// A few first visits, each in a new profile: the machine's load moves single
// runs; the median is the figure.
const RUNS = 3;
const site = await serveSite(siteDir);
const profiles = [];
const profile = () => {
  profiles.push(mkdtempSync(path.join(os.tmpdir(), 'tp-bench-')));
  return profiles.at(-1);
};
let figures;
try {
  const runs = [];
  for (let i = 0; i < RUNS; ++i) runs.push(await visits(site, profile()));
  const median = (name) => percentile(runs.map((run) => run[name]), 50);
  figures = {
    ...runs.at(-1),
    firstFrameMs: median('firstFrameMs'),
    firstFrameRunsMs: runs.map((run) => Math.round(run.firstFrameMs)),
    secondFirstFrameMs: median('secondFirstFrameMs'),
    ...(await dealFrames(site, profile())),
  };
} finally {
  await site.close();
  for (const dir of profiles) rmSync(dir, {recursive: true, force: true});
}

const over = Object.entries(BUDGETS).filter(([name, budget]) => figures[name] > budget);
const kib = (bytes) => `${(bytes / 1024).toFixed(0)} KiB`;
console.log(`first frame          ${figures.firstFrameMs.toFixed(0)} ms, median of ${figures.firstFrameRunsMs.join(', ')} (budget ${BUDGETS.firstFrameMs}); second visit ${figures.secondFirstFrameMs.toFixed(0)} ms`);
console.log(`deal frames          ${figures.frames} on a ${figures.canvas.join(' x ')} canvas: p50 ${figures.dealFrameP50Ms.toFixed(1)} ms, p99 ${figures.dealFrameP99Ms.toFixed(1)} ms (budget ${BUDGETS.dealFrameP99Ms}), max ${figures.dealFrameMaxMs.toFixed(1)} ms; frame interval p99 ${figures.dealFrameIntervalP99Ms.toFixed(1)} ms; a first visit's first deal p99 ${figures.firstVisitDealFrameP99Ms.toFixed(1)} ms`);
console.log(`first visit          ${kib(figures.firstVisitBytes)} in ${figures.firstVisitRequests} requests (budget ${kib(BUDGETS.firstVisitBytes)})`);
console.log(`second visit         ${kib(figures.secondVisitBytes)} in ${figures.secondVisitRequests.length} requests (${figures.secondVisitRequests.join(' ') || 'none'})`);
for (const [name] of over) console.log(`OVER BUDGET: ${name}`);
if (jsonOut) writeFileSync(jsonOut, JSON.stringify({...figures, budgets: BUDGETS}, null, 2) + '\n');
if (args.includes('--check') && over.length) process.exit(1);
