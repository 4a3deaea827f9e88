// The web build in Chromium, as a child and a parent meet it: the splash plays to the menu; the
// catalogue opens each of the nine games; a touch drag dresses a finger in the builder; a setting
// survives a reload; a reload with the network cut still plays; three QA scripts give the same traces
// as the native runner; and the page logs no error throughout.
//
//   node web-test.mjs --site build-web/site --native build/mobbity [--shots DIR] [--only NAME]
//
// The site is served from this machine's loopback by web/tools/serve.py; Chromium is the one on PATH
// (or $CHROMIUM). Screenshots of what each test saw go to --shots.
import { chromium } from 'playwright-core';
import { execFileSync, spawn } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { fileURLToPath } from 'node:url';

const here = path.dirname(fileURLToPath(import.meta.url));
const root = path.resolve(here, '..', '..');

function option(name, fallback) {
  const i = process.argv.indexOf('--' + name);
  return i > 0 ? process.argv[i + 1] : fallback;
}
const site = path.resolve(option('site', path.join(root, 'build-web', 'site')));
const native = path.resolve(option('native', path.join(root, 'build', 'mobbity')));
const shots = path.resolve(option('shots', path.join(root, 'build-web', 'web-test')));
const only = option('only', '');
fs.mkdirSync(shots, { recursive: true });

// Design points (2048 x 1536, origin bottom left) onto the page's 1024 x 768 viewport.
const VIEW = { width: 1024, height: 768 };
const css = (x, y) => ({ x: (x / 2048) * VIEW.width, y: (1 - y / 1536) * VIEW.height });

// ---------------------------------------------------------------------------------------------
// What the game's own descriptions say (scenes/layouts/), so the taps follow the layout.

const menuLayout = fs.readFileSync(path.join(root, 'scenes', 'layouts', 'MenuLayout.h'), 'utf8');
const number = (re) => {
  const m = menuLayout.match(re);
  if (!m) throw new Error('MenuLayout.h: no match for ' + re);
  return m.slice(1).map(Number);
};
const catalogue = [...menuLayout.matchAll(/\{"img\/ui\/thumbnail\/[^"]+",\s*"(\w+)"\}/g)].map((m) => m[1]);
const [stripX, stripY] = number(/kStripPosition\{([\d.]+),\s*([\d.]+)\}/);
const [cellW, cellH] = number(/kCellSize\{([\d.]+),\s*([\d.]+)\}/);
const [nextX, nextY] = number(/kNext\{[^}]*\.position = \{([\d.]+),\s*([\d.]+)\}/);
const [soundX, soundY] = number(/kSoundOn\{[^}]*\.position = \{([\d.]+),\s*([\d.]+)\}/);
// The builder (scenes/layouts/PlayLayout.h): the first card's resting place on the strip, and
// daddy's fingertip, where it is dropped to dress the thumb.
const playLayout = fs.readFileSync(path.join(root, 'scenes', 'layouts', 'PlayLayout.h'), 'utf8');
const stripCardY = Number(playLayout.match(/kStripY = ([\d.]+)/)[1]);
const firstCardX = Number(playLayout.match(/cardRest\(int position\) \{ return \{([\d.]+) \+/)[1]);
const daddyTip = playLayout.match(/kMembers\[5\] = \{\s*\{\{([\d.]+),\s*([\d.]+)\}/).slice(1).map(Number);
const common = fs.readFileSync(path.join(root, 'scenes', 'layouts', 'CommonLayout.h'), 'utf8');
const praise = [...common.match(/kPraise\[\d\] = \{([^}]*)\}/)[1].matchAll(/"([^"]+)"/g)].map((m) => m[1]);
const tryAgain = [...common.match(/kTryAgain\[\d\] = \{([^}]*)\}/)[1].matchAll(/"([^"]+)"/g)].map((m) => m[1]);

// ---------------------------------------------------------------------------------------------
// The server and the browser.

let server = null, base = '';

async function startServer(port = 0) {
  server = spawn('python3', [path.join(root, 'web', 'tools', 'serve.py'), site, '--port', String(port)],
                 { stdio: ['ignore', 'pipe', 'inherit'] });
  base = await new Promise((resolve, reject) => {
    server.stdout.on('data', (d) => {
      const m = String(d).match(/http:\/\/[\d.]+:\d+\//);
      if (m) resolve(m[0]);
    });
    server.on('exit', (code) => reject(new Error('the server stopped (' + code + ')')));
  });
}

function stopServer() {
  server.removeAllListeners('exit');
  server.kill();
  server = null;
}

function chromiumPath() {
  if (process.env.CHROMIUM) return process.env.CHROMIUM;
  for (const name of ['chromium', 'chromium-browser', 'google-chrome']) {
    try {
      return execFileSync('sh', ['-c', 'command -v ' + name], { encoding: 'utf8' }).trim();
    } catch { /* next */ }
  }
  throw new Error('no chromium on PATH (apt-get install chromium, or set CHROMIUM)');
}

const browser = await chromium.launch({
  executablePath: chromiumPath(),
  args: ['--disable-background-networking', '--disable-component-update', '--disable-sync', '--no-first-run',
         '--disable-quic', '--autoplay-policy=no-user-gesture-required'],
});

const errors = [];  // every console error and uncaught exception of every page

// A page whose loads are cut short because the test leaves it (a reload, a closed tab) logs
// "Failed to load resource" for them: those are the test's doing, not the page's.
const leaving = new WeakSet();

async function newPage(context) {
  context = context || await browser.newContext({ viewport: VIEW, hasTouch: true, isMobile: false });
  const page = await context.newPage();
  page.on('console', (m) => {
    if (m.type() === 'error' && !leaving.has(page))
      errors.push(page.url() + ': ' + m.text() + (m.location().url ? ' (' + m.location().url + ')' : ''));
  });
  page.on('pageerror', (e) => errors.push(page.url() + ': ' + e.message));
  return { context, page };
}

async function leave(context) {
  for (const p of context.pages()) leaving.add(p);
  await context.close();
}

// Trace lines of the page so far, parsed.
async function traceOf(page) {
  return (await page.evaluate(() => window.mobbity.trace)).map((l) => JSON.parse(l));
}

async function waitForTrace(page, what, test, timeout = 20000) {
  const until = Date.now() + timeout;
  for (;;) {
    const events = await traceOf(page);
    const hit = events.find(test);
    if (hit) return hit;
    if (Date.now() > until) throw new Error('no ' + what + ' within ' + timeout / 1000 + ' s');
    await page.waitForTimeout(100);
  }
}

const sceneStarted = (name) => (e) => e.ev === 'scene' && e.name === name;

async function tap(page, x, y) {
  const p = css(x, y);
  await page.touchscreen.tap(p.x, p.y);
}

// A finger put down, moved in a few steps and lifted, through the browser's own touch events.
async function drag(page, from, to, steps = 12) {
  const cdp = await page.context().newCDPSession(page);
  const at = (t) => css(from[0] + (to[0] - from[0]) * t, from[1] + (to[1] - from[1]) * t);
  await cdp.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: [at(0)] });
  for (let i = 1; i <= steps; i++) {
    await page.waitForTimeout(25);
    await cdp.send('Input.dispatchTouchEvent', { type: 'touchMove', touchPoints: [at(i / steps)] });
  }
  await page.waitForTimeout(25);
  await cdp.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] });
  await cdp.detach();
}

// Opens the page and presses its play button with a finger.
async function openAndPlay(page, query) {
  leaving.add(page);  // what the page was loading, if anything, is cut short
  await page.goto(base + 'index.html' + query);
  leaving.delete(page);
  await page.waitForSelector('#play:not([hidden])', { timeout: 30000 });
  const box = await page.locator('#play').boundingBox();
  await page.touchscreen.tap(box.x + box.width / 2, box.y + box.height / 2);
  await page.waitForFunction(() => window.mobbity.started);
}

function noMissing(events) {
  const missing = events.filter((e) => e.ev === 'missing');
  if (missing.length) throw new Error('missing assets: ' + JSON.stringify(missing));
}

// ---------------------------------------------------------------------------------------------
// The tests.

const tests = [];
const test = (name, fn) => tests.push({ name, fn });

test('the splash plays to the menu', async () => {
  const { context, page } = await newPage();
  await openAndPlay(page, '?trace=1');
  await waitForTrace(page, 'splash', sceneStarted('SceneSplash'));
  await page.waitForTimeout(2000);
  await page.screenshot({ path: path.join(shots, 'splash.png') });
  const menu = await waitForTrace(page, 'menu after the splash', sceneStarted('SceneMenu'), 20000);
  if (menu.t < 8 || menu.t > 9) throw new Error('the menu came at ' + menu.t + ' s of the game, not after the splash');
  await page.waitForTimeout(1500);
  await page.screenshot({ path: path.join(shots, 'menu.png') });
  noMissing(await traceOf(page));
  await leave(context);
});

test('the catalogue opens each of the nine games', async () => {
  if (catalogue.length !== 9) throw new Error('the catalogue lists ' + catalogue.length + ' games');
  for (const [i, scene] of catalogue.entries()) {
    const { context, page } = await newPage();
    await openAndPlay(page, '?scene=SceneMenu&trace=1');
    await waitForTrace(page, 'menu', sceneStarted('SceneMenu'));
    await page.waitForTimeout(700);
    // Three cells show at a time; the arrow steps the strip a cell.
    const steps = Math.max(0, i - 2);
    for (let s = 0; s < steps; s++) {
      await tap(page, nextX, nextY);
      await page.waitForTimeout(650);
    }
    await tap(page, stripX + cellW * (i - steps) + cellW / 2, stripY + cellH / 2);
    await waitForTrace(page, scene + ' from cell ' + i, sceneStarted(scene));
    await page.waitForTimeout(2500);
    await page.screenshot({ path: path.join(shots, 'game-' + i + '-' + scene + '.png') });
    noMissing(await traceOf(page));
    await leave(context);
  }
});

test('a touch drag dresses a finger in the builder', async () => {
  const { context, page } = await newPage();
  await openAndPlay(page, '?scene=ScenePlay&trace=1');
  await waitForTrace(page, 'builder', sceneStarted('ScenePlay'));
  await page.waitForTimeout(3000);  // the cards come in first
  await drag(page, [firstCardX, stripCardY], daddyTip);
  const judged = await waitForTrace(page, 'a judgement of the drop',
                                    (e) => e.ev === 'effect' && (praise.includes(e.path) || tryAgain.includes(e.path)));
  if (!praise.includes(judged.path)) throw new Error('the card dropped on daddy\'s finger was refused: ' + judged.path);
  await page.waitForTimeout(2500);
  await page.screenshot({ path: path.join(shots, 'builder-dressed.png') });
  await leave(context);
});

test('a setting survives a reload', async () => {
  const { context, page } = await newPage();
  await openAndPlay(page, '?scene=SceneMenu&trace=1');
  await waitForTrace(page, 'the menu\'s music', (e) => e.ev === 'music' && e.op === 'play');
  await tap(page, soundX, soundY);
  await waitForTrace(page, 'the sound switched off', (e) => e.ev === 'setting' && e.key === 'sound' && e.value === false);
  await page.waitForTimeout(500);  // written through to the browser's storage
  await openAndPlay(page, '?scene=SceneMenu&trace=1');
  await waitForTrace(page, 'menu after the reload', sceneStarted('SceneMenu'));
  await page.waitForTimeout(1500);
  if ((await traceOf(page)).some((e) => e.ev === 'music' && e.op === 'play'))
    throw new Error('the music started after the reload: the sound setting was lost');
  await page.screenshot({ path: path.join(shots, 'menu-sound-off.png') });
  await leave(context);
});

test('a reload with the network cut still plays', async () => {
  const { context, page } = await newPage();
  await openAndPlay(page, '?trace=1');
  await waitForTrace(page, 'menu', sceneStarted('SceneMenu'));
  // The service worker keeps what this visit fetched.
  await page.waitForFunction(() => window.mobbity.offline === 'visited' || window.mobbity.offline === 'pack',
                             null, { timeout: 30000 });
  const port = new URL(base).port;
  stopServer();
  await context.setOffline(true);
  try {
    await openAndPlay(page, '?trace=1');
    await waitForTrace(page, 'menu, offline', sceneStarted('SceneMenu'));
    await page.waitForTimeout(1500);
    await page.screenshot({ path: path.join(shots, 'menu-offline.png') });
    noMissing(await traceOf(page));
  } finally {
    await context.setOffline(false);
    await startServer(Number(port));
  }
  await leave(context);
});

test('three QA scripts give the same traces as the native runner', async () => {
  const scripts = fs.readdirSync(path.join(here, 'scripts')).filter((f) => f.endsWith('.txt')).sort();
  if (scripts.length !== 3) throw new Error('expected three scripts, found ' + scripts.length);
  const results = await Promise.all(scripts.map(async (name) => {
    const file = path.join(here, 'scripts', name);
    const text = fs.readFileSync(file, 'utf8');
    const scene = (text.match(/^# scene: (\w+)/m) || [])[1];
    const work = fs.mkdtempSync(path.join(os.tmpdir(), 'mobbity-web-test-'));
    const args = ['--headless', '--script', file, '--trace', path.join(work, 'trace.jsonl')];
    if (scene) args.push('--scene', scene);
    let nativeCode = 0;
    try {
      execFileSync(native, args, { cwd: work, stdio: 'ignore', env: { ...process.env, SDL_AUDIODRIVER: 'dummy' } });
    } catch (e) {
      nativeCode = e.status;
    }
    const nativeTrace = fs.readFileSync(path.join(work, 'trace.jsonl'), 'utf8').trim().split('\n').map((l) => JSON.parse(l));
    // The scene trees the script dumps are compared too.
    const dumps = [...text.matchAll(/^[\d.]+\s+dump\s+(\S+)/gm)].map((m) => m[1]);
    const nativeDumps = dumps.map((d) => fs.readFileSync(path.join(work, d), 'utf8'));
    fs.rmSync(work, { recursive: true, force: true });

    const { context, page } = await newPage();
    const url = 'index.html?clock=fixed' + (scene ? '&scene=' + scene : '') + '&script=' +
                encodeURIComponent('data:text/plain,' + encodeURIComponent(text));
    await page.goto(base + url);
    const webCode = await page.evaluate(() => window.mobbity.done);
    const webTrace = await traceOf(page);
    const webDumps = await page.evaluate((names) => names.map((n) => {
      try {
        return window.Module.FS.readFile('/' + n, { encoding: 'utf8' });
      } catch (e) {
        return null;
      }
    }), dumps);
    await page.screenshot({ path: path.join(shots, 'qa-' + name.replace('.txt', '.png')) });
    await leave(context);
    return { name, nativeCode, webCode, nativeTrace, webTrace, dumps, nativeDumps, webDumps };
  }));
  const problems = [];
  for (const r of results) {
    if (r.nativeCode !== r.webCode) problems.push(r.name + ': exit code ' + r.webCode + ' on the web, ' + r.nativeCode + ' native');
    // The frames' wall times are the machine's; their count is the game's.
    const comparable = (events) => events.map((e) => e.ev === 'frames' ? { ev: e.ev, t: e.t, frame: e.frame, count: e.count } : e);
    const a = comparable(r.nativeTrace), b = comparable(r.webTrace);
    const n = Math.max(a.length, b.length);
    for (let i = 0; i < n; i++) {
      if (JSON.stringify(a[i]) !== JSON.stringify(b[i])) {
        problems.push(r.name + ': event ' + i + ' differs:\n  native ' + JSON.stringify(a[i]) + '\n  web    ' + JSON.stringify(b[i]));
        break;
      }
    }
    r.dumps.forEach((d, i) => {
      if (r.webDumps[i] === null) problems.push(r.name + ': the web run wrote no ' + d);
      else if (r.webDumps[i] !== r.nativeDumps[i]) problems.push(r.name + ': ' + d + ' differs from the native dump');
    });
    console.log('  ' + r.name + ': ' + a.length + ' native events, ' + b.length + ' on the web' +
                (r.dumps.length ? ', ' + r.dumps.length + ' dumps' : ''));
  }
  if (problems.length) throw new Error(problems.join('\n'));
});

test('the page logs no error', async () => {
  if (errors.length) throw new Error(errors.length + ' errors:\n' + errors.slice(0, 20).join('\n'));
});

// ---------------------------------------------------------------------------------------------

await startServer();
let failed = 0;
for (const t of tests) {
  if (only && !t.name.includes(only) && t.name !== 'the page logs no error') continue;
  const started = Date.now();
  try {
    await t.fn();
    console.log('ok   ' + t.name + ' (' + ((Date.now() - started) / 1000).toFixed(1) + ' s)');
  } catch (e) {
    failed++;
    console.log('FAIL ' + t.name + ' (' + ((Date.now() - started) / 1000).toFixed(1) + ' s)\n     ' +
                String(e.message || e).replace(/\n/g, '\n     '));
  }
}
await browser.close();
stopServer();
console.log(failed ? failed + ' web tests failed' : 'all web tests passed' + ' (screenshots in ' + shots + ')');
process.exit(failed ? 1 : 0);
