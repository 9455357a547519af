// A new player's first minute on a phone, in each of the three browser engines: the splash, the
// intro skipped, level 1 solved with five taps, level 2 shown, a later visit that offers level 2,
// and play without a network. On the way: the first picture is drawn, sound starts with the first
// touch, the menu is drawn as the desktop draws it, a tap lands on what is drawn under it, and
// nothing is reported as an error.
// Screenshots go to build/web/screenshots, one set per engine.
import assert from 'node:assert/strict';
import {execFileSync} from 'node:child_process';
import {existsSync, mkdirSync, readFileSync, writeFileSync} from 'node:fs';
import {join} from 'node:path';
import {after, before, describe, test} from 'node:test';

import {engines, serveSite} from './engines.mjs';
import {canvasDifference, root} from './harness.mjs';

const shots = join(root, 'build/web/screenshots');
const native = process.env.DRAV_NATIVE || join(root, 'build/release/drav');
const signature = [0xff, 0x5a, 0x2c];  // the game's vivid colour, as its palette gives it

// Read in the page as soon as the first picture is there: the share of the canvas in the
// signature colour (the splash's logo), and when the picture came after the navigation.
function firstPicture(colour) {
  if (window.drav.firstFrame === null) return null;
  const canvas = document.getElementById('game');
  const data = canvas.getContext('2d').getImageData(0, 0, canvas.width, canvas.height).data;
  let hits = 0;
  for (let i = 0; i < data.length; i += 4) {
    if (Math.abs(data[i] - colour[0]) + Math.abs(data[i + 1] - colour[1]) + Math.abs(data[i + 2] - colour[2]) < 48) hits++;
  }
  return {at: window.drav.firstFrame, share: hits / (data.length / 4)};
}

// Whether the game's canvas holds a colour under a point in page coordinates.
function drawnAt(x, y, colour) {
  const canvas = document.getElementById('game');
  const r = canvas.getBoundingClientRect();
  const cx = Math.floor(((x - r.left) * canvas.width) / r.width);
  const cy = Math.floor(((y - r.top) * canvas.height) / r.height);
  const got = canvas.getContext('2d').getImageData(cx, cy, 1, 1).data;
  return colour.every((v, i) => Math.abs(v - got[i]) < 24);
}

// The colour that a screenshot of the page shows at a point in page coordinates.
async function shownAt(base64, x, y) {
  const image = new Image();
  image.src = 'data:image/png;base64,' + base64;
  await image.decode();
  const scale = image.width / window.innerWidth;
  const scratch = document.createElement('canvas');
  scratch.width = image.width;
  scratch.height = image.height;
  const ctx = scratch.getContext('2d');
  ctx.drawImage(image, 0, 0);
  return Array.from(ctx.getImageData(Math.floor(x * scale), Math.floor(y * scale), 1, 1).data.slice(0, 3));
}

const near = (a, b) => a.every((v, i) => Math.abs(v - b[i]) < 24);

async function locate(page, name) {
  return page.waitFor((name) => window.drav.locate(name), name);
}

async function tap(page, name) {
  const at = await locate(page, name);
  await page.tap(at.x, at.y);
}

// The intro skipped: the title menu, with its buttons drawn. The skip button takes touches once
// the drawn button shows; the menu is built on the frame after the skip.
async function toMenu(page) {
  await locate(page, 'skip');
  await tap(page, 'skipbutton');
  await page.waitFor(() => window.drav.inspect('introskipped') === '1' && window.drav.locate('playbutton') !== null);
}

async function settle(page, ticks) {
  const now = await page.evaluate(() => window.drav.ticks());
  await page.waitFor((end) => window.drav.ticks() >= end, now + ticks);
}

// The menu as the desktop build's headless runner draws it at the size of the page's canvas:
// the engine lays out and draws the shapes and text alike, so only their edges may differ.
async function drawsMenuAsDesktop(t, page, engine) {
  if (!existsSync(native)) {
    t.diagnostic(`no desktop build at ${native}: the menu is not compared`);
    return;
  }
  const [width, height] = await page.evaluate(() => [document.getElementById('game').width, document.getElementById('game').height]);
  const script = join(shots, `menu-${engine}.script`);
  const expected = join(shots, `menu-${engine}-desktop.png`);
  writeFileSync(script, `frames 80\ntap skipbutton\nframes 60\nshot ${expected}\n`);
  execFileSync(native, ['--headless', '--script', script, '--size', `${width}x${height}`], {stdio: ['ignore', 'ignore', 'inherit']});
  const share = await page.evaluate(canvasDifference, readFileSync(expected).toString('base64'));
  assert.equal(typeof share, 'number', String(share));
  t.diagnostic(`menu at ${width}x${height}: ${(share * 100).toFixed(3)}% of the pixels differ from the desktop's`);
  assert.ok(share < 0.0075, `the menu: ${(share * 100).toFixed(2)}% of the pixels differ from the desktop's picture`);
}

// A first script for the page that keeps the game's first frame, as drawn, and where it lies on
// the page, from within the task that draws it (the splash stands still, but not for ever).
const keepFirstFrame = `<script>
  window.drav.onFirstFrame = (function (registerWorker) {
    return function () {
      var canvas = document.getElementById('game'), r = canvas.getBoundingClientRect();
      window.drav.firstPicture = {png: canvas.toDataURL('image/png'), rect: [r.left, r.top, r.width, r.height]};
      registerWorker();
    };
  })(window.drav.onFirstFrame);
</script>`;

// Run in the page: how many pixels of the game's first frame differ clearly from the same area of
// a screenshot of the page (a PNG as base64), as a share of the box round what the frame draws
// on its background, so that a wrong word or a shifted mark is not lost in a screen of
// flat colour.
async function differenceFromFirstFrame(shotBase64, frame) {
  const load = async (src) => {
    const image = new Image();
    image.src = src;
    await image.decode();
    return image;
  };
  const [shot, game] = await Promise.all([load('data:image/png;base64,' + shotBase64), load(frame.png)]);
  const scale = shot.width / window.innerWidth;
  const [x, y, w, h] = frame.rect;
  const scratch = document.createElement('canvas');
  scratch.width = game.width;
  scratch.height = game.height;
  const ctx = scratch.getContext('2d');
  ctx.drawImage(shot, x * scale, y * scale, w * scale, h * scale, 0, 0, game.width, game.height);
  const shown = ctx.getImageData(0, 0, game.width, game.height).data;
  ctx.drawImage(game, 0, 0);
  const drawn = ctx.getImageData(0, 0, game.width, game.height).data;
  const far = (a, i, b, j) => Math.max(Math.abs(a[i] - b[j]), Math.abs(a[i + 1] - b[j + 1]), Math.abs(a[i + 2] - b[j + 2])) > 64;
  let off = 0;
  const box = {left: game.width, top: game.height, right: 0, bottom: 0};
  for (let i = 0; i < shown.length; i += 4) {
    if (far(shown, i, drawn, i)) off++;
    if (far(drawn, i, drawn, 0)) {
      const x = (i / 4) % game.width, y = Math.floor(i / 4 / game.width);
      Object.assign(box, {left: Math.min(box.left, x), top: Math.min(box.top, y), right: Math.max(box.right, x), bottom: Math.max(box.bottom, y)});
    }
  }
  return off / Math.max(1, (box.right - box.left + 1) * (box.bottom - box.top + 1));
}

const inspect = (page, name) => page.evaluate((name) => window.drav.inspect(name), name);
const frameIs = (page, label) => page.waitFor((label) => window.drav.inspect('frame') === label, label);

for (const engine of engines) {
  describe(engine.name, () => {
    let browser;
    const shot = (page, name) => page.screenshot(join(shots, `${name}-${engine.name}.png`));

    before(async () => {
      mkdirSync(shots, {recursive: true});
      browser = await engine.launch();
    });

    after(async () => {
      if (browser) await browser.close();
    });

    test('first minute on a phone: level 1 solved, level 2 kept, offline afterwards', async (t) => {
      const started = performance.now();
      const served = await serveSite(engine.edit);
      const page = await browser.open(served);
      try {
        const first = await page.waitFor(firstPicture, signature);
        assert.ok(first.share > 0.005, `the first picture shows no logo (${(first.share * 100).toFixed(2)}% in its colour)`);
        assert.equal(await page.evaluate(() => window.drav.audioState()), 'none', 'sound before any touch');
        // A tap on the splash does nothing, and breaks nothing; it is the player's first touch.
        const middle = await page.evaluate(() => [window.innerWidth / 2, window.innerHeight / 2]);
        await page.tap(...middle);
        await page.waitFor(() => window.drav.audioState() === 'running');
        await toMenu(page);
        await settle(page, 60);
        await drawsMenuAsDesktop(t, page, engine.name);
        await tap(page, 'theplaybutton');
        await frameIs(page, 'l1');

        // What the player sees where the finger comes down is the button that the game takes
        // the press on (once the level has faded in).
        const button = await locate(page, 'button1');
        await page.waitFor(drawnAt, button.x, button.y, signature);
        const png = await shot(page, 'journey-level-1');
        const shown = await page.evaluate(shownAt, Buffer.from(png).toString('base64'), button.x, button.y);
        assert.ok(near(shown, signature), `the page shows ${shown} where the button is drawn`);
        for (let i = 0; i < 5; i++) await tap(page, 'button1');
        await frameIs(page, 'l2');
        assert.equal(await inspect(page, 'hoogste'), '2');
        await shot(page, 'journey-level-2');

        await page.waitFor(() => navigator.serviceWorker.controller !== null);
        await page.reload();
        await page.waitFor(() => window.drav.firstFrame !== null);
        assert.equal(await page.evaluate(() => JSON.parse(localStorage.getItem('vazoreriziz')).sohigh), 2);
        await toMenu(page);
        assert.notEqual(await page.evaluate(() => window.drav.locate('kont')), null, 'no level selector after a reload');
        await shot(page, 'journey-selector');
        await tap(page, 'theplaybutton');
        await page.waitFor(() => window.drav.inspect('backstatus') === '5');
        assert.equal(await inspect(page, 'lvl'), '2', 'the selector did not offer level 2');

        await page.goOffline();
        await page.reload();
        await page.waitFor(() => window.drav.firstFrame !== null);
        await toMenu(page);
        assert.equal(await inspect(page, 'hoogste'), '2');
        assert.deepEqual(await page.errors(), [], 'the page reported errors');
        // The game came from the worker's copy: anything it does not keep cannot be had.
        const probe = await page.evaluate(() => fetch('not-kept').then(() => 'answered', () => 'failed'));
        assert.equal(probe, 'failed', 'the page was not offline');
        t.diagnostic(`${engine.name} ${browser.version}: first frame ${first.at.toFixed(0)} ms after navigation, ` +
          `journey ${((performance.now() - started) / 1000).toFixed(1)} s`);
      } finally {
        await page.close();
        served.stop();
      }
    });

    // The page shows its own splash until the game's first frame, which must land on the same
    // picture: the splash of a page whose game never starts against the game's first frame.
    test('the page draws the splash as the game\'s first frame does', async (t) => {
      const withEdit = (more) => (folder) => {
        if (engine.edit) engine.edit(folder);
        more(folder);
      };
      const game = await serveSite(withEdit((folder) => {
        const index = join(folder, 'index.html');
        writeFileSync(index, readFileSync(index, 'utf8').replace('<script src="drav.js"', keepFirstFrame + '<script src="drav.js"'));
      }));
      const gamePage = await browser.open(game);
      let frame;
      try {
        frame = await gamePage.waitFor(() => window.drav.firstPicture);
      } finally {
        await gamePage.close();
        game.stop();
      }
      const splash = await serveSite(withEdit((folder) => writeFileSync(join(folder, 'drav.js'), '')));
      const splashPage = await browser.open(splash);
      try {
        await splashPage.waitFor(() => document.readyState === 'complete');
        const png = await shot(splashPage, 'splash-page');
        const share = await splashPage.evaluate(differenceFromFirstFrame, Buffer.from(png).toString('base64'), frame);
        t.diagnostic(`${(share * 100).toFixed(3)}% of the mark's pixels differ from the game's first frame`);
        assert.ok(share < 0.015, `the page's splash: ${(share * 100).toFixed(2)}% of the mark's pixels differ from the game's first frame`);
      } finally {
        await splashPage.close();
        splash.stop();
      }
    });

    // A browser from before WebAssembly's exceptions cannot compile the game; a module cut
    // short fails to compile as that one does, and the player gets a message, not a blank page.
    test('a game the browser cannot compile is reported on the page', async () => {
      const served = await serveSite((folder) => {
        if (engine.edit) engine.edit(folder);
        const wasm = join(folder, 'drav.wasm');
        writeFileSync(wasm, readFileSync(wasm).subarray(0, 4096));
      });
      const page = await browser.open(served);
      try {
        const message = await page.waitFor(() => {
          const box = document.getElementById('failed');
          return !box.hidden && box.textContent;
        });
        assert.match(message, /^DRAV cannot run: /);
        assert.equal(await page.evaluate(() => document.getElementById('game').hidden), true);
        await shot(page, 'cannot-compile');
      } finally {
        await page.close();
        served.stop();
      }
    });
  });
}
