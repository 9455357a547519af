// What the browser tests and the benchmark share: the built site served on a free loopback
// port, Debian's Chromium driven by playwright-core, and a comparison of the game's canvas
// with a picture (engines.mjs drives the other engines).
import {execFileSync} from 'node:child_process';
import {readdirSync, statSync} from 'node:fs';
import {dirname, join, resolve} from 'node:path';
import {fileURLToPath} from 'node:url';

import {chromium} from 'playwright-core';

import {serve} from '../serve.mjs';

export const root = resolve(dirname(fileURLToPath(import.meta.url)), '../..');
export const site = process.env.DRAV_WEB_SITE || join(root, 'build/web/site');

export function chromiumPath() {
  if (process.env.DRAV_CHROMIUM) return process.env.DRAV_CHROMIUM;
  for (const name of ['chromium', 'chromium-browser', 'google-chrome']) {
    try {
      return execFileSync('sh', ['-c', `command -v ${name}`], {encoding: 'utf8'}).trim();
    } catch {}
  }
  throw new Error('no Chromium on PATH (Debian package chromium)');
}

export function chromiumArgs() {
  const args = ['--disable-gpu', '--disable-quic', '--no-first-run', '--disable-background-networking',
    '--disable-component-update', '--disable-sync'];
  // Chromium refuses to run as root inside its sandbox.
  if (process.getuid && process.getuid() === 0) args.push('--no-sandbox');
  return args;
}

export function launchChromium() {
  // Playwright gives the browser a new empty profile of its own.
  return chromium.launch({executablePath: chromiumPath(), headless: true, args: chromiumArgs()});
}

export async function start() {
  const {server, url} = await serve(site, 0);
  const browser = await launchChromium();
  return {
    url,
    browser,
    async stop() {
      await browser.close();
      server.close();
    },
  };
}

// Every file of the site (its precompressed copies aside) with its size as a static host sends
// it: as the build's gzip or brotli copy, or the file itself where the build made none (it would
// not be smaller).
export function siteSizes() {
  const names = readdirSync(site).sort();
  const sent = (name, suffix) => statSync(join(site, names.includes(name + suffix) ? name + suffix : name)).size;
  return names.filter((name) => !/\.(br|gz)$/.test(name)).map((name) => ({
    name,
    bytes: statSync(join(site, name)).size,
    gzipped: sent(name, '.gz'),
    brotli: sent(name, '.br'),
  }));
}

// Run in the page: the share of pixels of the game's canvas that differ clearly from a PNG of
// the same size, given as base64 (or what keeps them from being compared).
export async function canvasDifference(base64) {
  const image = new Image();
  image.src = 'data:image/png;base64,' + base64;
  await image.decode();
  const game = document.getElementById('game');
  if (image.width !== game.width || image.height !== game.height) return `size ${image.width}x${image.height} against ${game.width}x${game.height}`;
  const scratch = document.createElement('canvas');
  scratch.width = image.width;
  scratch.height = image.height;
  const ctx = scratch.getContext('2d');
  ctx.drawImage(image, 0, 0);
  const want = ctx.getImageData(0, 0, image.width, image.height).data;
  const got = game.getContext('2d').getImageData(0, 0, game.width, game.height).data;
  let off = 0;
  for (let i = 0; i < want.length; i += 4) {
    const d = Math.max(Math.abs(want[i] - got[i]), Math.abs(want[i + 1] - got[i + 1]), Math.abs(want[i + 2] - got[i + 2]));
    if (d > 64) off++;
  }
  return off / (want.length / 4);
}

// Opens the game and waits for its first picture.
// `touch`: the context was made with hasTouch, and taps are made with a finger.
export async function openGame(context, url, {touch = false} = {}) {
  const page = await context.newPage();
  page.usesTouch = touch;
  const errors = [];
  page.on('pageerror', (e) => errors.push(e.message));
  page.on('console', (m) => { if (m.type() === 'error') errors.push(m.text()); });
  page.errors = errors;
  await page.goto(url);
  await page.waitForFunction(() => window.drav.firstFrame !== null);
  return page;
}

export async function waitForTicks(page, n) {
  await page.waitForFunction((n) => window.drav.ticks() >= n, n);
}

export async function waitForTrace(page, pattern) {
  await page.waitForFunction((source) => window.drav.trace.some((l) => new RegExp(source).test(l)), pattern.source);
}

export async function inspect(page, name) {
  return page.evaluate((name) => window.drav.inspect(name), name);
}

// A tap on a named object of the scene, with the mouse or, in a touch context, a finger.
export async function tap(page, name) {
  await page.waitForFunction((name) => window.drav.locate(name) !== null, name);
  const at = await page.evaluate((name) => window.drav.locate(name), name);
  if (page.usesTouch) await page.touchscreen.tap(at.x, at.y);
  else await page.mouse.click(at.x, at.y);
}

// The intro skipped: the title menu, with its buttons drawn.
// The skip button takes touches once the drawn button shows.
export async function toMenu(page) {
  await page.waitForFunction(() => window.drav.locate('skip') !== null);
  await tap(page, 'skipbutton');
  // The menu is built on the frame after the skip; its pictures show once it listens.
  await page.waitForFunction(() => window.drav.inspect('introskipped') === '1' && window.drav.locate('playbutton') !== null);
}
