// A new player's first minute on a phone: through the splash, skip the intro, solve level 1
// with five taps, see level 2, come back later to find level 2 offered, and play offline.
import assert from 'node:assert/strict';
import {join} from 'node:path';
import {after, before, test} from 'node:test';

import {inspect, openGame, root, start, tap, toMenu} from './harness.mjs';

const shots = join(root, 'build/web/screenshots');
const phone = {viewport: {width: 390, height: 844}, deviceScaleFactor: 3, hasTouch: true, isMobile: true};
let env;

before(async () => {
  env = await start();
});

after(async () => {
  if (env) await env.stop();
});

test('first minute on a phone: level 1 solved, level 2 kept, offline afterwards', async () => {
  const context = await env.browser.newContext(phone);
  try {
    const page = await openGame(context, env.url, {touch: true});
    await page.touchscreen.tap(195, 422);  // a tap on the splash does nothing, and breaks nothing
    await toMenu(page);
    await tap(page, 'theplaybutton');
    await page.waitForFunction(() => window.drav.inspect('frame') === 'l1');
    for (let i = 0; i < 5; i++) await tap(page, 'button1');
    await page.waitForFunction(() => window.drav.inspect('frame') === 'l2');
    assert.equal(await inspect(page, 'hoogste'), '2');
    await page.screenshot({path: join(shots, 'journey-level-2.png')});

    await page.waitForFunction(() => navigator.serviceWorker.controller !== null);
    await page.reload();
    await page.waitForFunction(() => window.drav.firstFrame !== null);
    await toMenu(page);
    assert.notEqual(await page.evaluate(() => window.drav.locate('kont')), null, 'no level selector after a reload');
    await page.screenshot({path: join(shots, 'journey-selector.png')});
    await tap(page, 'theplaybutton');
    await page.waitForFunction(() => window.drav.inspect('backstatus') === '5');
    assert.equal(await inspect(page, 'lvl'), '2', 'the selector did not offer level 2');

    await context.setOffline(true);
    await page.reload();
    await page.waitForFunction(() => window.drav.firstFrame !== null);
    await toMenu(page);
    assert.equal(await inspect(page, 'hoogste'), '2');
    assert.deepEqual(page.errors, [], 'the page reported errors');
  } finally {
    await context.close();
  }
});
