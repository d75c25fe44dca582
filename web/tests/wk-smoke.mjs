import { spawn } from 'node:child_process';
import { Builder } from 'selenium-webdriver';
const port = 4445;
const driverProc = spawn('/usr/bin/WebKitWebDriver', [`--port=${port}`], { stdio: 'inherit' });
await new Promise((r) => setTimeout(r, 500));
const t0 = Date.now();
const d = await new Builder().usingServer(`http://127.0.0.1:${port}`).withCapabilities({
  browserName: 'MiniBrowser',
  'webkitgtk:browserOptions': { binary: '/usr/lib/x86_64-linux-gnu/webkit2gtk-4.1/MiniBrowser', args: ['--automation'] },
}).build();
console.log('session', Date.now() - t0);
await d.get('data:text/html,<p>hi</p>');
console.log(await d.executeScript('return navigator.userAgent'));
console.log(await d.executeScript('return new Promise((r) => setTimeout(() => r(42), 100))'));
console.log(await d.executeScript('return [innerWidth, innerHeight, devicePixelRatio]'));
await d.manage().window().setRect({ width: 1280, height: 800 });
console.log(await d.executeScript('return [innerWidth, innerHeight, devicePixelRatio]'));
await d.quit();
driverProc.kill();
