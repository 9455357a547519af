// The web build's figures, measured in headless Chromium on the built site:
//   the whole site's transfer size, gzipped file by file at the highest level;
//   navigation to the first drawn frame, a fresh visit with the CPU slowed four times;
//   script time per tick over the title intro (its 740 ticks from the title's first picture
//   to the menu), at full speed and slowed four times;
// and, at full speed only (only Chromium's driver can slow the CPU), navigation to the first
// drawn frame in each of the three engines, driven as the journey test drives them.
// Run it from web/test with `node bench.mjs [RUNS]` after tools/build-web.sh (see the README).
import {engines, serveSite} from './engines.mjs';
import {inspect, siteSizes, start, waitForTicks} from './harness.mjs';

const runs = Number(process.argv[2]) || 5;
const kb = (bytes) => `${(bytes / 1024).toFixed(1)} KB`;
const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];

async function visit(env, throttle) {
  const context = await env.browser.newContext({viewport: {width: 400, height: 800}});
  const page = await context.newPage();
  const cdp = await context.newCDPSession(page);
  await cdp.send('Emulation.setCPUThrottlingRate', {rate: throttle});
  await cdp.send('Performance.enable');
  await page.goto(env.url);
  await page.waitForFunction(() => window.drav.firstFrame !== null, null, {timeout: 60000});
  const firstFrame = await page.evaluate(() => window.drav.firstFrame);
  return {context, page, cdp, firstFrame};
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
  return {ms: ((script1 - script0) * 1000) / (ticks1 - ticks0), ticks: ticks1 - ticks0};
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

const env = await start();
try {
  const sizes = siteSizes();
  console.log('Site, gzipped at level 9:');
  for (const f of sizes) console.log(`  ${f.name.padEnd(24)} ${kb(f.bytes).padStart(9)} -> ${kb(f.gzipped).padStart(8)}`);
  console.log(`  ${'all'.padEnd(24)} ${kb(sizes.reduce((s, f) => s + f.bytes, 0)).padStart(9)} -> ${kb(sizes.reduce((s, f) => s + f.gzipped, 0)).padStart(8)}`);

  for (const throttle of [4, 1]) {
    const firstFrames = [];
    const perTick = [];
    for (let i = 0; i < runs; ++i) {
      const {context, page, cdp, firstFrame} = await visit(env, throttle);
      firstFrames.push(firstFrame);
      // The intro is long; a few runs of it tell enough.
      if (i < Math.min(runs, 3)) perTick.push((await introScriptPerTick(page, cdp)).ms);
      await context.close();
    }
    console.log(`CPU slowed ${throttle}x, ${runs} fresh visits:`);
    console.log(`  navigation to first drawn frame: median ${median(firstFrames).toFixed(0)} ms (${Math.min(...firstFrames).toFixed(0)} to ${Math.max(...firstFrames).toFixed(0)})`);
    console.log(`  script time per tick over the title intro: median ${median(perTick).toFixed(3)} ms (${perTick.map((v) => v.toFixed(3)).join(', ')})`);
  }
} finally {
  await env.stop();
}

console.log(`Each engine at full speed, ${runs} fresh visits:`);
for (const engine of engines) {
  const {version, firstFrames} = await engineFirstFrames(engine);
  console.log(`  ${`${engine.name} ${version}`.padEnd(24)} navigation to first drawn frame: median ` +
    `${median(firstFrames).toFixed(0)} ms (${Math.min(...firstFrames).toFixed(0)} to ${Math.max(...firstFrames).toFixed(0)})`);
}
