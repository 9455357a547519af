// The web build's figures, measured in headless Chromium on the built site:
//   the whole site's size as a static host sends it (the build's gzip and brotli copies);
//   a phone's first visit, fresh each time: 390x844 at three device pixels per point, the
//   network of a phone (150 ms round trip, 1.47 Mbit/s down, 675 kbit/s up) and the CPU slowed
//   four times, through Chromium's own emulation: the page's first picture (first contentful
//   paint), the game's first frame, the bytes that came before that frame, and everything the
//   visit fetched once its worker has kept the site (the host's count);
//   navigation to the first drawn frame and script time per tick over the title intro (its 740
//   ticks from the title's first picture to the menu), on the loopback network, with the CPU
//   slowed four times and at full speed;
// then, at full speed only (only Chromium's driver can slow the CPU), navigation to the first
// drawn frame in each of the three engines, driven as the journey test drives them; and last
// Lighthouse's mobile scores (lighthouse.mjs).
// Run it from web/test with `node bench.mjs [RUNS]` after tools/build-web.sh (see the README).

import {engines, phone, serveSite} from './engines.mjs';
import {inspect, launchChromium, site, siteSizes, waitForTicks} from './harness.mjs';
import {auditSite} from './lighthouse.mjs';
import {serve} from '../serve.mjs';

const runs = Number(process.argv[2]) || 5;
const kb = (bytes) => `${(bytes / 1024).toFixed(1)} KB`;
const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];
const spread = (values, show) => `median ${show(median(values))} (${show(Math.min(...values))} to ${show(Math.max(...values))})`;
const ms = (v) => `${v.toFixed(0)} ms`;

const phoneNetwork = {offline: false, latency: 150, downloadThroughput: 1.47e6 / 8, uploadThroughput: 675e3 / 8};

// The site on a loopback port that counts the bytes it sends, headers and all.
async function countingHost() {
  const {server, url} = await serve(site, 0);
  let sockets = new Set();
  server.on('connection', (socket) => sockets.add(socket));
  return {
    url,
    sent: () => [...sockets].reduce((sum, s) => sum + s.bytesWritten, 0),
    reset() {
      sockets = new Set();
    },
    stop: () => {
      server.closeAllConnections();
      server.close();
    },
  };
}

async function emulated(context, page, {throttle, network}) {
  const cdp = await context.newCDPSession(page);
  await cdp.send('Emulation.setCPUThrottlingRate', {rate: throttle});
  if (network) {
    await cdp.send('Network.enable');
    await cdp.send('Network.emulateNetworkConditions', network);
  }
  await cdp.send('Performance.enable');
  return cdp;
}

// Read in the page once the game's first frame is up: when the page's first picture and the
// game's came, and what came over the network before the game's (the page's own download
// included; each response with its headers).
function firstVisitFigures() {
  const api = window.drav;
  const paint = performance.getEntriesByName('first-contentful-paint')[0];
  const before = [...performance.getEntriesByType('navigation'), ...performance.getEntriesByType('resource')]
    .filter((e) => e.responseEnd <= api.firstFrame);
  return {
    firstPaint: paint ? paint.startTime : null,
    firstFrame: api.firstFrame,
    bytesBefore: before.reduce((sum, e) => sum + e.transferSize, 0),
    filesBefore: before.map((e) => e.name.replace(/^.*\//, '') || './'),
  };
}

async function phoneVisit(browser, host) {
  host.reset();
  const context = await browser.newContext({viewport: {width: phone.width, height: phone.height},
    deviceScaleFactor: phone.deviceScaleFactor, isMobile: true, hasTouch: true});
  try {
    const page = await context.newPage();
    await emulated(context, page, {throttle: 4, network: phoneNetwork});
    await page.goto(host.url);
    await page.waitForFunction(() => window.drav.firstFrame !== null &&
      performance.getEntriesByName('first-contentful-paint').length > 0, null, {timeout: 60000});
    const figures = await page.evaluate(firstVisitFigures);
    // The worker has kept every file once it controls the page.
    await page.waitForFunction(() => navigator.serviceWorker.controller !== null, null, {timeout: 60000});
    await page.waitForTimeout(500);
    return {...figures, visitBytes: host.sent()};
  } finally {
    await context.close();
  }
}

async function scriptSeconds(cdp) {
  const {metrics} = await cdp.send('Performance.getMetrics');
  return metrics.find((m) => m.name === 'ScriptDuration').value;
}

// From the title's first picture (tick 40) to the menu's play button.
async function introScriptPerTick(page, cdp) {
  await waitForTicks(page, 40);
  const ticks0 = await page.evaluate(() => window.drav.ticks());
  const script0 = await scriptSeconds(cdp);
  await page.waitForFunction(() => window.drav.locate('theplaybutton') !== null, null, {timeout: 120000});
  const ticks1 = await page.evaluate(() => window.drav.ticks());
  const script1 = await scriptSeconds(cdp);
  if ((await inspect(page, 'introskipped')) !== '0') throw new Error('the intro did not play through');
  return ((script1 - script0) * 1000) / (ticks1 - ticks0);
}

async function loopbackVisits(browser, url, throttle) {
  const firstFrames = [];
  const perTick = [];
  for (let i = 0; i < runs; ++i) {
    const context = await browser.newContext({viewport: {width: 400, height: 800}});
    const page = await context.newPage();
    const cdp = await emulated(context, page, {throttle});
    await page.goto(url);
    await page.waitForFunction(() => window.drav.firstFrame !== null, null, {timeout: 60000});
    firstFrames.push(await page.evaluate(() => window.drav.firstFrame));
    // The intro is long; a few runs of it tell enough.
    if (i < Math.min(runs, 3)) perTick.push(await introScriptPerTick(page, cdp));
    await context.close();
  }
  return {firstFrames, perTick};
}

// A fresh visit each time: a new port is a new origin, with nothing cached for it.
async function engineFirstFrames(engine) {
  const browser = await engine.launch();
  const firstFrames = [];
  try {
    for (let i = 0; i < runs; ++i) {
      const served = await serveSite(engine.edit);
      const page = await browser.open(served);
      firstFrames.push(await page.waitFor(() => window.drav.firstFrame));
      await page.close();
      served.stop();
    }
  } finally {
    await browser.close();
  }
  return {version: browser.version, firstFrames};
}

const sizes = siteSizes();
const total = (key) => sizes.reduce((sum, f) => sum + f[key], 0);
console.log('Site as a host sends it (file -> gzip, brotli):');
for (const f of sizes) console.log(`  ${f.name.padEnd(24)} ${kb(f.bytes).padStart(9)} -> ${kb(f.gzipped).padStart(8)} ${kb(f.brotli).padStart(8)}`);
console.log(`  ${'all'.padEnd(24)} ${kb(total('bytes')).padStart(9)} -> ${kb(total('gzipped')).padStart(8)} ${kb(total('brotli')).padStart(8)}`);

const browser = await launchChromium();
const host = await countingHost();
try {
  const visits = [];
  for (let i = 0; i < runs; ++i) visits.push(await phoneVisit(browser, host));
  const of = (key) => visits.map((v) => v[key]);
  console.log(`A phone's first visit (${phone.width}x${phone.height}@${phone.deviceScaleFactor}, 150 ms round trip, ` +
    `1.47 Mbit/s down, 675 kbit/s up, CPU slowed 4x), ${runs} fresh visits:`);
  console.log(`  first contentful paint:          ${spread(of('firstPaint'), ms)}`);
  console.log(`  the game's first frame:          ${spread(of('firstFrame'), ms)}`);
  console.log(`  bytes before the first frame:    ${spread(of('bytesBefore'), kb)}: ${visits[0].filesBefore.join(', ')}`);
  console.log(`  the whole visit, worker's too:   ${spread(of('visitBytes'), kb)}`);

  for (const throttle of [4, 1]) {
    const {firstFrames, perTick} = await loopbackVisits(browser, host.url, throttle);
    console.log(`Loopback network, CPU slowed ${throttle}x, ${runs} fresh visits:`);
    console.log(`  navigation to first drawn frame: ${spread(firstFrames, ms)}`);
    console.log(`  script time per tick over the title intro: median ${median(perTick).toFixed(3)} ms (${perTick.map((v) => v.toFixed(3)).join(', ')})`);
  }
} finally {
  host.stop();
  await browser.close();
}

console.log(`Each engine at full speed, ${runs} fresh visits:`);
for (const engine of engines) {
  const {version, firstFrames} = await engineFirstFrames(engine);
  console.log(`  ${`${engine.name} ${version}`.padEnd(24)} navigation to first drawn frame: ${spread(firstFrames, ms)}`);
}

await auditSite();
