// The web build played in headless Chromium: it draws what the desktop draws, takes mouse and
// touch, keeps its settings in localStorage, treats history back as the back key, pauses when
// hidden, plays offline once visited, stays small, is served precompressed and comes once on a
// first visit. Screenshots go to build/web/screenshots.
import assert from 'node:assert/strict';
import {execFileSync} from 'node:child_process';
import {existsSync, mkdirSync, mkdtempSync, readFileSync, rmSync, utimesSync, writeFileSync} from 'node:fs';
import {tmpdir} from 'node:os';
import {join} from 'node:path';
import {after, before, test} from 'node:test';
import {brotliCompressSync, gzipSync} from 'node:zlib';

import {canvasDifference, inspect, openGame, root, site, siteSizes, start, tap, toMenu, waitForTicks, waitForTrace} from './harness.mjs';
import {serve} from '../serve.mjs';

const shots = join(root, 'build/web/screenshots');
const native = process.env.DRAV_NATIVE || join(root, 'build/release/drav');
const portrait = {viewport: {width: 400, height: 800}};
let env;

before(async () => {
  mkdirSync(shots, {recursive: true});
  env = await start();
});

after(async () => {
  if (env) await env.stop();
});

async function withGame(options, body) {
  const context = await env.browser.newContext({...portrait, ...options});
  try {
    const page = await openGame(context, env.url, {touch: Boolean(options.hasTouch)});
    await body(page, context);
    assert.deepEqual(page.errors, [], 'the page reported errors');
  } finally {
    await context.close();
  }
}

async function settle(page, ticks = 60) {
  await waitForTicks(page, (await page.evaluate(() => window.drav.ticks())) + ticks);
}

// The share of pixels of the game's canvas that differ clearly from a PNG of the same size.
async function differingShare(page, png) {
  return page.evaluate(canvasDifference, png.toString('base64'));
}

// Each picture is played to in the browser and, by script, in the desktop build's headless
// runner; the two backends draw the same shapes and text, so only the edges may differ.
const pictures = [
  {name: 'menu', taps: []},
  {name: 'settings', taps: ['theconfigbutton']},
  {name: 'info', taps: ['theinfobutton']},
  {name: 'level-1', taps: ['theplaybutton']},
];

test('draws each screen as the desktop build does', {skip: !existsSync(native) && `no desktop build at ${native}`}, async (t) => {
  for (const picture of pictures) {
    const script = join(shots, `${picture.name}.script`);
    const expected = join(shots, `${picture.name}-desktop.png`);
    writeFileSync(script, ['frames 80', 'tap skipbutton', 'frames 60', ...picture.taps.flatMap((t) => [`tap ${t}`, 'frames 60']), `shot ${expected}`].join('\n') + '\n');
    execFileSync(native, ['--headless', '--script', script, '--size', '400x800'], {stdio: ['ignore', 'ignore', 'inherit']});
    await withGame({}, async (page) => {
      await toMenu(page);
      await settle(page);
      for (const name of picture.taps) {
        await tap(page, name);
        await settle(page);
      }
      await page.screenshot({path: join(shots, `${picture.name}-web.png`)});
      const share = await differingShare(page, readFileSync(expected));
      assert.equal(typeof share, 'number', String(share));
      t.diagnostic(`${picture.name}: ${(share * 100).toFixed(3)}% of the pixels differ`);
      assert.ok(share < 0.0075, `${picture.name}: ${(share * 100).toFixed(2)}% of the pixels differ from the desktop's picture`);
    });
  }
});

test('a phone: finger taps at two device pixels per point, sound after the first touch', async () => {
  const phone = {viewport: {width: 360, height: 740}, deviceScaleFactor: 2, hasTouch: true, isMobile: true};
  await withGame(phone, async (page) => {
    const size = await page.evaluate(() => [document.getElementById('game').width, document.getElementById('game').height]);
    assert.deepEqual(size, [720, 1480]);
    await page.screenshot({path: join(shots, 'phone-splash.png')});
    // Before any touch the browser allows no sound: the intro song is only timed.
    await waitForTrace(page, /song theIntroSong start/);
    assert.equal(await page.evaluate(() => window.drav.voices()), 0);
    await toMenu(page);
    await tap(page, 'theplaybutton');
    await page.waitForFunction(() => window.drav.inspect('lvl') === '1' && window.drav.inspect('backstatus') === '5');
    await waitForTrace(page, /song theMainSong start/);
    assert.ok(await page.evaluate(() => window.drav.voices()) >= 1, 'the main song is not sounding');
    await settle(page, 30);
    await page.screenshot({path: join(shots, 'phone-level-1.png')});
  });
});

test('settings are kept in localStorage and read back on the next visit', async () => {
  await withGame({}, async (page) => {
    await toMenu(page);
    await tap(page, 'theconfigbutton');
    await page.waitForFunction(() => window.drav.inspect('backstatus') === '3');
    await tap(page, 'buttonmusic');
    assert.equal(await inspect(page, 'musicon'), '0');
    const stored = await page.evaluate(() => JSON.parse(localStorage.getItem('vazoreriziz')));
    assert.equal(stored.musicon, 0);
    await page.reload();
    await page.waitForFunction(() => window.drav.firstFrame !== null);
    assert.equal(await inspect(page, 'musicon'), '0');
  });
});

test('a stored entry the game did not write reads as the defaults', async () => {
  const cases = [
    {stored: '{"musicon":0,"sohigh":3}', musicon: '0', hoogste: '3'},
    {stored: '{"musicon":0', musicon: '1', hoogste: '1'},
    {stored: '{"sohigh":"3","musicon":0.5}', musicon: '1', hoogste: '1'},
    {stored: '[0]', musicon: '1', hoogste: '1'},
  ];
  for (const c of cases) {
    const context = await env.browser.newContext(portrait);
    await context.addInitScript((text) => localStorage.setItem('vazoreriziz', text), c.stored);
    const page = await openGame(context, env.url);
    assert.deepEqual([await inspect(page, 'musicon'), await inspect(page, 'hoogste')], [c.musicon, c.hoogste], c.stored);
    await context.close();
  }
});

test('history back is the back key; leaving the title closes the game and a tap opens it again', async () => {
  await withGame({}, async (page) => {
    await toMenu(page);
    await tap(page, 'theplaybutton');
    await page.waitForFunction(() => window.drav.inspect('backstatus') === '5');
    await page.goBack();
    await page.waitForFunction(() => window.drav.inspect('backstatus') === '4');
    await settle(page, 30);
    await page.screenshot({path: join(shots, 'quit-dialog.png')});
    await page.keyboard.press('Escape');
    await page.waitForFunction(() => window.drav.inspect('backstatus') === '5');
    await page.goBack();
    await page.waitForFunction(() => window.drav.inspect('backstatus') === '4');
    await tap(page, 'buttonyes');
    await page.waitForFunction(() => window.drav.inspect('backstatus') === '1');
    await page.goBack();
    await page.waitForSelector('#closed', {state: 'visible'});
    assert.ok(await page.evaluate(() => window.drav.trace.some((l) => / exit$/.test(l))));
    assert.equal(await page.evaluate(() => document.getElementById('game').hidden), true);
    await page.screenshot({path: join(shots, 'closed.png')});
    const startsBefore = await page.evaluate(() => window.drav.trace.filter((l) => / scene 2$/.test(l)).length);
    await page.click('#closed');
    await page.waitForFunction((n) => window.drav.trace.filter((l) => / scene 2$/.test(l)).length > n, startsBefore);
    assert.equal(await inspect(page, 'backstatus'), '1');
    assert.equal(await page.evaluate(() => document.getElementById('game').hidden), false);
  });
});

test('a hidden page pauses the game and stops its music', async () => {
  await withGame({}, async (page) => {
    const setVisibility = (state) => page.evaluate((state) => {
      Object.defineProperty(document, 'visibilityState', {value: state, configurable: true});
      document.dispatchEvent(new Event('visibilitychange'));
    }, state);
    await toMenu(page);
    await tap(page, 'theplaybutton');
    await waitForTrace(page, /song theMainSong start/);
    await setVisibility('hidden');
    assert.equal(await inspect(page, 'isdeactivated'), '1');
    await waitForTrace(page, /song theMainSong stop/);
    await page.waitForFunction(() => window.drav.audioState() === 'suspended');
    await setVisibility('visible');
    assert.equal(await inspect(page, 'isdeactivated'), '0');
    await page.waitForFunction(() => window.drav.audioState() === 'running');
    await page.waitForFunction(() => window.drav.trace.filter((l) => /song theMainSong start/.test(l)).length === 2);
  });
});

test('once visited, the game starts without a network', async () => {
  await withGame({}, async (page, context) => {
    await page.waitForFunction(() => navigator.serviceWorker.controller !== null);
    await context.setOffline(true);
    await page.reload();
    await page.waitForFunction(() => window.drav.firstFrame !== null);
    await page.waitForFunction(() => window.drav.locate('skip') !== null);
    await page.screenshot({path: join(shots, 'offline-title.png')});
  });
});

// The content loader reports bad content by throwing, which only works in a build that keeps
// exceptions: the message must reach the page. The content of the first frame is embedded in
// the module, as its bytes.
test('content the game cannot read is reported on the page', async () => {
  const context = await env.browser.newContext({...portrait, serviceWorkers: 'block'});
  await context.route('**/drav.wasm', async (route) => {
    const response = await route.fetch();
    const body = Buffer.from(await response.body());
    body.write('"symbolz"', body.indexOf('"symbols"'));  // the same length keeps the files' offsets
    await route.fulfill({response, body});
  });
  const page = await context.newPage();
  await page.goto(env.url);
  await page.waitForSelector('#failed', {state: 'visible'});
  assert.match(await page.textContent('#failed'), /unknown section 'symbolz'/);
  await page.screenshot({path: join(shots, 'content-error.png')});
  await context.close();
});

// A browser that cannot compile the game (one without WebAssembly's exceptions) gets a message
// rather than a blank page.
test('a game the browser cannot load is reported on the page', async () => {
  const context = await env.browser.newContext({...portrait, serviceWorkers: 'block'});
  await context.route('**/drav.wasm', async (route) => {
    const response = await route.fetch();
    const body = Buffer.from(await response.body()).subarray(0, 4096);
    await route.fulfill({response, body});
  });
  const page = await context.newPage();
  await page.goto(env.url);
  await page.waitForSelector('#failed', {state: 'visible'});
  assert.match(await page.textContent('#failed'), /^DRAV cannot run: /);
  assert.ok(await page.isHidden('#game'));
  await context.close();
});

test('the whole site is at most 200 KB gzipped', () => {
  const sizes = siteSizes();
  const total = sizes.reduce((sum, f) => sum + f.gzipped, 0);
  // Kilobytes of a thousand bytes, as the budget is written.
  assert.ok(total <= 200 * 1000, `${(total / 1000).toFixed(1)} KB: ` + sizes.map((f) => `${f.name} ${(f.gzipped / 1000).toFixed(1)}`).join(', '));
});

// What the host sends for each Accept-Encoding, and "not modified" for a copy already held.
test('the server sends the precompressed copy the browser takes, and 304 to a browser that holds it', async () => {
  const folder = mkdtempSync(join(tmpdir(), 'drav-serve-'));
  const text = 'let drav = "drav";\n'.repeat(50);
  const write = (name, body, seconds) => {
    writeFileSync(join(folder, name), body);
    utimesSync(join(folder, name), seconds, seconds);
  };
  write('game.js', text, 1000);
  write('game.js.br', brotliCompressSync(text), 1001);
  write('game.js.gz', gzipSync(text), 1001);
  // A copy older than its file is not of it.
  write('late.js', text, 1002);
  write('late.js.gz', gzipSync('stale'), 1001);
  const {server, url} = await serve(folder, 0);
  try {
    const cases = [
      {file: 'game.js', accept: 'gzip, deflate, br', encoding: 'br'},
      {file: 'game.js', accept: 'gzip', encoding: 'gzip'},
      {file: 'game.js', accept: 'br;q=0, gzip;q=0.5', encoding: 'gzip'},
      {file: 'game.js', accept: '*', encoding: 'br'},
      {file: 'game.js', accept: 'identity', encoding: null},
      {file: 'game.js', accept: '', encoding: null},
      {file: 'late.js', accept: 'gzip, br', encoding: null},
    ];
    for (const c of cases) {
      const response = await fetch(url + c.file, {headers: {'accept-encoding': c.accept}});
      const what = `${c.file} for "${c.accept}"`;
      assert.equal(response.status, 200, what);
      assert.equal(response.headers.get('content-encoding'), c.encoding, what);
      assert.equal(response.headers.get('vary'), 'Accept-Encoding', what);
      assert.equal(await response.text(), text, what);  // fetch undoes the encoding
      const again = await fetch(url + c.file, {headers: {'accept-encoding': c.accept, 'if-none-match': response.headers.get('etag')}});
      assert.equal(again.status, 304, what);
    }
    const brotli = await fetch(url + 'game.js', {headers: {'accept-encoding': 'br'}});
    const held = await fetch(url + 'game.js', {headers: {'accept-encoding': 'gzip', 'if-none-match': brotli.headers.get('etag')}});
    assert.equal(held.status, 200, 'a brotli copy held does not stand for the gzip one');
  } finally {
    server.close();
    rmSync(folder, {recursive: true, force: true});
  }
});

// The worker keeps the site by asking again with the validators of the browser's copies, so a
// first visit, the worker's requests included, brings each file at most once.
test('a first visit downloads each file at most once, the worker included', async () => {
  const {server, url} = await serve(site, 0);
  const answers = [];
  server.on('request', (req, res) => res.on('finish', () => answers.push({path: new URL(req.url, url).pathname, status: res.statusCode})));
  const context = await env.browser.newContext(portrait);
  try {
    const page = await openGame(context, url);
    await page.waitForFunction(() => navigator.serviceWorker.controller !== null);
    const whole = answers.filter((a) => a.status === 200).map((a) => a.path.replace(/\/index\.html$/, '/'));
    const twice = whole.filter((path, i) => whole.indexOf(path) !== i);
    assert.deepEqual(twice, [], `sent whole more than once (${answers.map((a) => `${a.path} ${a.status}`).join(', ')})`);
    assert.ok(answers.some((a) => a.path === '/drav.wasm' && a.status === 304), 'the worker did not revalidate the module');
  } finally {
    await context.close();
    server.close();
  }
});
