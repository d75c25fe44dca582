// Safari's engine as Debian has it: WebKitGTK's MiniBrowser, driven through its own
// WebDriver (WebKitWebDriver) with selenium-webdriver. The tests speak Playwright's words;
// this gives them the few of a browser, a context and a page that they use, so the same
// test plays the page in WebKit. Every context is a browser of its own, with a fresh profile.
import { spawn } from 'node:child_process';
import { createServer } from 'node:net';
import { Builder, Key, Origin } from 'selenium-webdriver';

const driverPath = process.env.WEBKIT_WEBDRIVER || '/usr/bin/WebKitWebDriver';
const browserPath = process.env.WEBKIT_MINIBROWSER || '/usr/lib/x86_64-linux-gnu/webkit2gtk-4.1/MiniBrowser';

// Playwright's key names, as WebDriver writes them; a single character stands for itself.
const keys = {
  Tab: Key.TAB, Enter: Key.ENTER, Escape: Key.ESCAPE, Backspace: Key.BACK_SPACE, Delete: Key.DELETE,
  ArrowLeft: Key.ARROW_LEFT, ArrowRight: Key.ARROW_RIGHT, ArrowUp: Key.ARROW_UP, ArrowDown: Key.ARROW_DOWN,
  Home: Key.HOME, End: Key.END, PageUp: Key.PAGE_UP, PageDown: Key.PAGE_DOWN, F1: Key.F1,
  Control: Key.CONTROL, Shift: Key.SHIFT, Alt: Key.ALT, Space: ' ', NumpadDecimal: Key.DECIMAL,
  ...Object.fromEntries([...'0123456789'].map((digit) => [`Numpad${digit}`, Key[`NUMPAD${digit}`]])),
};
const keyOf = (name) => {
  if (name in keys)
    return keys[name];
  if ([...name].length === 1)
    return name;
  throw new Error(`no WebDriver key for ${name}`);
};

const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

async function freePort() {
  const probe = createServer();
  await new Promise((resolve) => probe.listen(0, '127.0.0.1', resolve));
  const { port } = probe.address();
  await new Promise((resolve) => probe.close(resolve));
  return port;
}

// A function the test wrote, run in the page with its one argument; promises are awaited,
// as WebDriver awaits a script's promise.
const script = (fn) => `return (${typeof fn === 'function' ? fn : `() => (${fn})`})(arguments[0]);`;

class Mouse {
  constructor(driver) { this.driver = driver; this.x = 0; this.y = 0; }
  // WebDriver takes whole CSS pixels only.
  moveTo(actions, x, y) {
    this.x = Math.round(x);
    this.y = Math.round(y);
    return actions.move({ x: this.x, y: this.y, origin: Origin.VIEWPORT, duration: 0 });
  }
  move(x, y) { return this.moveTo(this.driver.actions(), x, y).perform(); }
  down() { return this.driver.actions().press().perform(); }
  up() { return this.driver.actions().release().perform(); }
  async click(x, y, { clickCount = 1 } = {}) {
    let actions = this.moveTo(this.driver.actions(), x, y);
    for (let i = 0; i < clickCount; ++i)
      actions = actions.press().release();
    await actions.perform();
  }
}

class Keyboard {
  constructor(driver) { this.driver = driver; }
  async press(combination) {
    const parts = combination === '+' ? ['+'] : combination.split('+').map(keyOf);
    let actions = this.driver.actions();
    for (const key of parts)
      actions = actions.keyDown(key);
    for (const key of parts.reverse())
      actions = actions.keyUp(key);
    await actions.perform();
  }
  type(text) { return text ? this.driver.actions().sendKeys(text).perform() : undefined; }
}

class Page {
  constructor(context, driver) {
    this.owner = context;
    this.driver = driver;
    this.mouse = new Mouse(driver);
    this.keyboard = new Keyboard(driver);
  }
  context() { return this.owner; }
  // WebKitWebDriver hands out no page errors or console messages.
  on() {}
  off() {}
  goto(url) { return this.driver.get(url); }
  reload() { return this.driver.navigate().refresh(); }
  evaluate(fn, arg) { return this.driver.executeScript(script(fn), arg); }
  focus(selector) { return this.evaluate((s) => document.querySelector(s).focus(), selector); }
  waitForTimeout(ms) { return sleep(ms); }
  async waitForFunction(fn, arg, { polling = 16, timeout = 30000 } = {}) {
    const end = Date.now() + timeout;
    for (;;) {
      const value = await this.evaluate(fn, arg);
      if (value)
        return value;
      if (Date.now() > end)
        throw new Error(`waitForFunction: still false after ${timeout} ms`);
      await sleep(typeof polling === 'number' ? polling : 16);
    }
  }
}

class Context {
  constructor(process, driver) { this.process = process; this.driver = driver; this.page = new Page(this, driver); }
  async newPage() { return this.page; }
  async close() {
    try {
      await this.driver.quit();
    } finally {
      this.process.kill();
    }
  }
}

// The window's size is what can be asked for: the page must get the size the test names.
// Without a window manager the window takes its new size some time after WebDriver has
// answered, or misses the request: ask again until the page has it.
async function sizePage(driver, viewport) {
  const inner = () => driver.executeScript('return [innerWidth, innerHeight, outerWidth - innerWidth, outerHeight - innerHeight]');
  for (let tries = 0; tries < 20; ++tries) {
    const [, , dw, dh] = await inner();
    await driver.manage().window().setRect({ width: viewport.width + dw, height: viewport.height + dh });
    for (let waits = 0; waits < 10; ++waits) {
      const [width, height] = await inner();
      if (width === viewport.width && height === viewport.height)
        return;
      await sleep(50);
    }
  }
  const [width, height] = await inner();
  throw new Error(`MiniBrowser gave a ${width}x${height} page, not ${viewport.width}x${viewport.height}`);
}

// A WebKitWebDriver on a port of its own, and the session it opens in a new MiniBrowser.
// Now and then, on a loaded machine, the browser never comes up and the driver never
// answers: that attempt is dropped and another made.
async function startBrowser() {
  for (let attempt = 1; ; ++attempt) {
    const port = await freePort();
    const driverProcess = spawn(driverPath, [`--port=${port}`], { stdio: 'ignore' });
    const attemptState = { dropped: false };
    let timer;
    try {
      const driver = await Promise.race([
        openSession(port, attemptState),
        new Promise((resolve, reject) => { timer = setTimeout(() => reject(new Error('MiniBrowser did not start')), 30000); }),
      ]);
      return { driverProcess, driver };
    } catch (error) {
      attemptState.dropped = true;
      driverProcess.kill();
      if (attempt === 3)
        throw error;
    } finally {
      clearTimeout(timer);
    }
  }
}

async function openSession(port, attemptState) {
  // The driver takes a moment to listen.
  for (let tries = 0; ; ++tries) {
    try {
      return await new Builder().usingServer(`http://127.0.0.1:${port}`).withCapabilities({
        browserName: 'MiniBrowser',
        'webkitgtk:browserOptions': { binary: browserPath, args: ['--automation'] },
      }).build();
    } catch (error) {
      if (attemptState.dropped || tries > 50)
        throw error;
      await sleep(100);
    }
  }
}

export async function launchWebKit() {
  const contexts = new Set();
  return {
    version: () => 'WebKitGTK',
    async newContext({ viewport = { width: 1280, height: 720 }, hasTouch = false, deviceScaleFactor = 1 } = {}) {
      // What this browser cannot be asked for is refused, never silently dropped.
      if (hasTouch || deviceScaleFactor !== 1)
        throw new Error('WebKitWebDriver emulates neither touch nor a device pixel ratio');
      const { driverProcess, driver } = await startBrowser();
      await driver.manage().setTimeouts({ script: 60000, pageLoad: 60000 });
      await sizePage(driver, viewport);
      const context = new Context(driverProcess, driver);
      contexts.add(context);
      const close = context.close.bind(context);
      context.close = () => { contexts.delete(context); return close(); };
      return context;
    },
    async close() {
      await Promise.all([...contexts].map((context) => context.close()));
    },
  };
}
