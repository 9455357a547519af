// The three browser engines of phones, each driven the way that works with Debian's own build of
// it, behind one small interface so that a test plays the game alike in all of them:
//   Chromium through playwright-core, Firefox ESR through puppeteer-core over WebDriver BiDi, and
//   WebKitGTK's MiniBrowser through WebKitWebDriver (classic WebDriver) under Xvfb.
// A launched engine opens pages; a page answers
//   evaluate(fn, ...args)   fn run in the page (its promise awaited), its value returned
//   waitFor(fn, ...args)    the same, polled until the value is truthy
//   tap(x, y)               a finger (or, where the engine has none, the mouse) at page coordinates
//   reload(), screenshot(path) (the PNG's bytes), goOffline(), errors(), close()
import {spawn} from 'node:child_process';
import {cpSync, mkdtempSync, readFileSync, rmSync, writeFileSync} from 'node:fs';
import {createServer} from 'node:net';
import {tmpdir} from 'node:os';
import {join} from 'node:path';
import {setTimeout as sleep} from 'node:timers/promises';

import puppeteer from 'puppeteer-core';
import selenium from 'selenium-webdriver';
import input from 'selenium-webdriver/lib/input.js';

import {launchChromium, site} from './harness.mjs';
import {serve} from '../serve.mjs';

const timeoutMs = 30000;

// A phone held in portrait, as the engines can show one.
export const phone = {width: 390, height: 844, deviceScaleFactor: 3};

const expression = (fn, args) => `(${fn}).apply(null, ${JSON.stringify(args)})`;

async function poll(evaluate, fn, args) {
  const end = Date.now() + timeoutMs;
  for (;;) {
    const value = await evaluate(fn, ...args);
    if (value) return value;
    if (Date.now() > end) throw new Error(`timed out waiting for ${fn}`);
    await sleep(20);
  }
}

// The built site, served on a free loopback port; `edit(folder)` may change a copy of it first.
export async function serveSite(edit) {
  let folder = site;
  if (edit) {
    folder = mkdtempSync(join(tmpdir(), 'drav-site-'));
    cpSync(site, folder, {recursive: true});
    edit(folder);
  }
  const {server, url} = await serve(folder, 0);
  return {
    url,
    // The host gone: the page has no network left.
    stop() {
      if (!server.listening) return;
      server.closeAllConnections();
      server.close();
      if (folder !== site) rmSync(folder, {recursive: true, force: true});
    },
  };
}

// A page of playwright-core or puppeteer-core, which share these calls, opened at the site:
// the engine's own console and error events give its errors.
async function playwrightOrPuppeteerPage(page, served, {goOffline, close}) {
  const errors = [];
  page.on('pageerror', (e) => errors.push(e.message));
  page.on('console', (m) => { if (m.type() === 'error') errors.push(m.text()); });
  const evaluate = (fn, ...args) => page.evaluate(expression(fn, args));
  await page.goto(served.url);
  return {
    evaluate,
    waitFor: (fn, ...args) => poll(evaluate, fn, args),
    tap: (x, y) => page.touchscreen.tap(x, y),
    reload: () => page.reload(),
    screenshot: (path) => page.screenshot({path}),
    goOffline,
    errors: async () => errors,
    close,
  };
}

const chromium = {
  name: 'chromium',
  async launch() {
    const browser = await launchChromium();
    return {
      version: browser.version(),
      async open(served) {
        const context = await browser.newContext({
          viewport: {width: phone.width, height: phone.height}, deviceScaleFactor: phone.deviceScaleFactor,
          hasTouch: true, isMobile: true,
        });
        return playwrightOrPuppeteerPage(await context.newPage(), served,
          {goOffline: () => context.setOffline(true), close: () => context.close()});
      },
      close: () => browser.close(),
    };
  },
};

const firefox = {
  name: 'firefox',
  async launch() {
    const browser = await puppeteer.launch({
      browser: 'firefox', executablePath: process.env.DRAV_FIREFOX || '/usr/bin/firefox-esr', headless: true,
      // A test machine has no sound device, and without one Firefox never lets an AudioContext
      // run; its stand-in device lets the test see sound start as it does on a phone.
      extraPrefsFirefox: {'media.cubeb.force_mock_context': true},
    });
    return {
      version: (await browser.version()).replace(/^firefox\//, ''),
      async open(served) {
        const page = await browser.newPage();
        // A phone's device pixel ratio. Its touch emulation does not tell the page it has a
        // touch screen (maxTouchPoints stays 0), but the taps are WebDriver BiDi touch pointers,
        // which reach the page as touch events and pointers of type "touch".
        await page.setViewport({...phone, hasTouch: true, isMobile: true});
        // Its offline emulation (page.setOfflineMode) still let the page's requests reach the
        // host here, so the host stops instead.
        return playwrightOrPuppeteerPage(page, served, {goOffline: () => served.stop(), close: () => page.close()});
      },
      close: () => browser.close(),
    };
  },
};

// WebKitWebDriver speaks classic WebDriver only: no console log, no network emulation, no touch
// (a touch pointer arrives as a mouse) and no device emulation. So the page served to it records
// its own errors (a first script, below), the page goes offline by its host stopping, the
// taps are mouse clicks, and the device pixel ratio of two comes from GTK's scale.
const errorRecorder = `<script>
  window.__pageErrors = [];
  addEventListener('error', function (e) {
    __pageErrors.push(e.message || 'cannot load ' + (e.target && (e.target.src || e.target.href)));
  }, true);
  addEventListener('unhandledrejection', function (e) { __pageErrors.push(String(e.reason)); });
  var consoleError = console.error;
  console.error = function () {
    __pageErrors.push([].join.call(arguments, ' '));
    return consoleError.apply(console, arguments);
  };
</script>`;

function recordPageErrors(folder) {
  const page = join(folder, 'index.html');
  writeFileSync(page, readFileSync(page, 'utf8').replace('<head>', '<head>\n' + errorRecorder));
}

const miniBrowser = '/usr/lib/x86_64-linux-gnu/webkit2gtk-4.1/MiniBrowser';

async function freePort() {
  const server = createServer();
  await new Promise((done) => server.listen(0, '127.0.0.1', done));
  const {port} = server.address();
  await new Promise((done) => server.close(done));
  return port;
}

// A helper program in a process group of its own, ended with all it started (the driver starts
// the browser) when asked or, at the latest, when the test process ends.
function spawnGroup(command, args, options) {
  const child = spawn(command, args, {...options, detached: true});
  const end = () => {
    try {
      process.kill(-child.pid);
    } catch {}
  };
  process.once('exit', end);
  child.end = () => {
    process.off('exit', end);
    end();
  };
  return child;
}

// Xvfb on a display it picks itself (it writes the number on the given descriptor).
async function startXvfb() {
  const xvfb = spawnGroup('Xvfb', ['-displayfd', '3', '-screen', '0', '1280x1024x24', '-nolisten', 'tcp'],
    {stdio: ['ignore', 'ignore', 'ignore', 'pipe']});
  const display = await new Promise((done, fail) => {
    let text = '';
    xvfb.stdio[3].on('data', (chunk) => {
      text += chunk;
      if (text.includes('\n')) done(':' + text.trim());
    });
    xvfb.once('exit', (code) => fail(new Error(`Xvfb stopped (${code})`)));
    xvfb.once('error', fail);
  });
  return {display, stop: () => xvfb.end()};
}

async function startWebKitDriver(display) {
  const port = await freePort();
  const driver = spawnGroup('WebKitWebDriver', [`--port=${port}`], {
    stdio: 'ignore',
    env: {...process.env, DISPLAY: display, GDK_SCALE: '2'},
  });
  const exited = new Promise((done) => driver.once('exit', done));
  const end = Date.now() + timeoutMs;
  for (;;) {
    try {
      if ((await fetch(`http://127.0.0.1:${port}/status`)).ok) break;
    } catch {}
    if (driver.exitCode !== null || Date.now() > end) throw new Error('WebKitWebDriver did not start');
    await sleep(50);
  }
  return {url: `http://127.0.0.1:${port}`, stop: () => { driver.end(); return exited; }};
}

const webkit = {
  name: 'webkit',
  async launch() {
    const xvfb = await startXvfb();
    let driver;
    let session;
    try {
      driver = await startWebKitDriver(xvfb.display);
      session = await new selenium.Builder().usingServer(driver.url).withCapabilities({
        browserName: 'MiniBrowser',
        'webkitgtk:browserOptions': {binary: process.env.DRAV_MINIBROWSER || miniBrowser, args: ['--automation']},
      }).build();
    } catch (e) {
      if (driver) await driver.stop();
      xvfb.stop();
      throw e;
    }
    // The window cannot be narrower than MiniBrowser's toolbar, so it comes out a little wider.
    await session.manage().window().setRect({width: phone.width, height: phone.height});
    // Once in a while, in the first moments of a page, the driver could not read back what a
    // script returned ("Could not parse script result"); asked again, it answers.
    const evaluate = async (fn, ...args) => {
      for (let tries = 1; ; ++tries) {
        try {
          return await session.executeScript('return ' + expression(fn, args));
        } catch (e) {
          if (tries === 3 || !/Could not parse script result/.test(e.message)) throw e;
        }
      }
    };
    return {
      version: (await session.getCapabilities()).get('browserVersion'),
      async open(served) {
        const errors = [];
        // Each load starts a new record, so what it holds is taken before the page goes.
        const keepErrors = async () => errors.push(...((await evaluate(() => window.__pageErrors && __pageErrors.splice(0))) || []));
        await session.get(served.url);
        return {
          evaluate,
          waitFor: (fn, ...args) => poll(evaluate, fn, args),
          tap: async (x, y) => {
            const mouse = new input.Pointer('mouse', input.Pointer.Type.MOUSE);
            await session.actions({async: true}).insert(mouse, mouse.move({x: Math.round(x), y: Math.round(y)}),
              mouse.press(), mouse.release()).perform();
          },
          reload: async () => {
            await keepErrors();
            await session.navigate().refresh();
          },
          screenshot: async (path) => {
            const png = Buffer.from(await session.takeScreenshot(), 'base64');
            writeFileSync(path, png);
            return png;
          },
          goOffline: () => served.stop(),
          errors: async () => {
            await keepErrors();
            return errors;
          },
          close: async () => {},
        };
      },
      async close() {
        await session.quit();
        await driver.stop();
        xvfb.stop();
      },
    };
  },
  // What the page is served with for this engine.
  edit: recordPageErrors,
};

export const engines = [chromium, firefox, webkit];
