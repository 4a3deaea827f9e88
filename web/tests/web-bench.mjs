// Figures of the web build in headless Chromium, beside the native build where there is a peer:
// bytes before the first frame and for the whole site, time from navigation to the first frame and
// to the menu with a cold cache, the gaps between animation frames in the menu, the song and at every
// scene change, the game's own time a frame against the native runner's on the same script, and the
// peak of the WebAssembly heap. Writes a Markdown report (--out) and prints it.
//
//   node web-bench.mjs --site build-web/site --native build/mobbity [--out FILE] [--decoder page]
import { chromium } from 'playwright-core';
import { execFileSync, spawn } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import zlib from 'node:zlib';
import { fileURLToPath } from 'node:url';

const here = path.dirname(fileURLToPath(import.meta.url));
const root = path.resolve(here, '..', '..');
const option = (name, fallback) => {
  const i = process.argv.indexOf('--' + name);
  return i > 0 ? process.argv[i + 1] : fallback;
};
const site = path.resolve(option('site', path.join(root, 'build-web', 'site')));
const native = path.resolve(option('native', path.join(root, 'build', 'mobbity')));
const out = path.resolve(option('out', path.join(root, 'build-web', 'web-bench.md')));
const decoder = option('decoder', '');  // "page": pictures decoded on the page's thread
const extra = decoder ? '&decoder=' + decoder : '';

const VIEW = { width: 1024, height: 768 };
const css = (x, y) => ({ x: (x / 2048) * VIEW.width, y: (1 - y / 1536) * VIEW.height });
const menuLayout = fs.readFileSync(path.join(root, 'scenes', 'layouts', 'MenuLayout.h'), 'utf8');
const catalogue = [...menuLayout.matchAll(/\{"img\/ui\/thumbnail\/[^"]+",\s*"(\w+)"\}/g)].map((m) => m[1]);
const num = (re) => menuLayout.match(re).slice(1).map(Number);
const [stripX, stripY] = num(/kStripPosition\{([\d.]+),\s*([\d.]+)\}/);
const [cellW, cellH] = num(/kCellSize\{([\d.]+),\s*([\d.]+)\}/);
const [nextX, nextY] = num(/kNext\{[^}]*\.position = \{([\d.]+),\s*([\d.]+)\}/);

// ---------------------------------------------------------------------------------------------

const server = spawn('python3', [path.join(root, 'web', 'tools', 'serve.py'), site, '--port', '0'],
                     { stdio: ['ignore', 'pipe', 'inherit'] });
const base = await new Promise((resolve) => server.stdout.on('data', (d) => {
  const m = String(d).match(/http:\/\/[\d.]+:\d+\//);
  if (m) resolve(m[0]);
}));
const chromiumPath = process.env.CHROMIUM || execFileSync('sh', ['-c', 'command -v chromium'], { encoding: 'utf8' }).trim();
const browser = await chromium.launch({
  executablePath: chromiumPath,
  args: ['--disable-background-networking', '--disable-component-update', '--disable-sync', '--no-first-run',
         '--disable-quic', '--autoplay-policy=no-user-gesture-required'],
});

// A fresh profile (cold caches, no service worker yet) with every animation frame's time recorded
// and the bytes that came over the wire counted.
async function coldPage() {
  const context = await browser.newContext({ viewport: VIEW, hasTouch: true });
  await context.addInitScript(() => {
    window.__frames = [];
    const rec = (t) => {
      window.__frames.push(t);
      requestAnimationFrame(rec);
    };
    requestAnimationFrame(rec);
  });
  const page = await context.newPage();
  const cdp = await context.newCDPSession(page);
  await cdp.send('Network.enable');
  const wire = { bytes: 0, log: [] };
  cdp.on('Network.loadingFinished', (e) => {
    wire.bytes += e.encodedDataLength;
    wire.log.push([Date.now(), e.encodedDataLength]);
  });
  return { context, page, wire };
}

async function play(page) {
  await page.waitForSelector('#play:not([hidden])', { timeout: 60000 });
  const box = await page.locator('#play').boundingBox();
  await page.touchscreen.tap(box.x + box.width / 2, box.y + box.height / 2);
  await page.waitForFunction(() => window.mobbity.marks.firstFrame);
}

// When a trace event came, on the page's clock.
async function eventAt(page, test, timeout = 30000) {
  const until = Date.now() + timeout;
  for (;;) {
    const [lines, at] = await page.evaluate(() => [window.mobbity.trace, window.mobbity.traceAt]);
    const i = lines.findIndex((l) => test(JSON.parse(l)));
    if (i >= 0) return at[i];
    if (Date.now() > until) throw new Error('timed out');
    await page.waitForTimeout(50);
  }
}

const frames = (page) => page.evaluate(() => window.__frames.slice());

// Gaps between animation frames within [from, to) of the page's clock.
function gaps(times, from, to) {
  const g = [];
  for (let i = 1; i < times.length; i++) if (times[i - 1] >= from && times[i] < to) g.push(times[i] - times[i - 1]);
  return g;
}
const pct = (xs, p) => {
  if (!xs.length) return NaN;
  const s = [...xs].sort((a, b) => a - b);
  return s[Math.min(s.length - 1, Math.max(0, Math.ceil((p / 100) * s.length) - 1))];
};
const ms = (x) => (Number.isFinite(x) ? x.toFixed(1) : '–');
const mb = (b) => (b / 1e6).toFixed(2) + ' MB';

const report = [];
const line = (s = '') => {
  report.push(s);
  console.log(s);
};

// ---------------------------------------------------------------------------------------------
// The site's size.

function siteBytes(dir) {
  let raw = 0, wire = 0, files = 0;
  const walk = (d) => {
    for (const e of fs.readdirSync(d, { withFileTypes: true })) {
      const p = path.join(d, e.name);
      if (e.isDirectory()) {
        walk(p);
        continue;
      }
      const data = fs.readFileSync(p);
      raw += data.length;
      files++;
      wire += /\.(wasm|js|json|webmanifest|html|css|plist|txt|svg)$/.test(e.name) ? zlib.gzipSync(data, { level: 6 }).length
                                                                                   : data.length;
    }
  };
  walk(dir);
  return { raw, wire, files };
}

const pack = fs.readFileSync(path.join(native, '..', 'assets.manifest'), 'utf8').trim().split('\n')
  .reduce((n, l) => n + Number(l.split('\t')[1] || 0), 0);
const whole = siteBytes(site);
line('# Mobbity in headless Chromium');
line();
line('Chromium ' + browser.version() + ', ' + os.cpus().length + ' cores seen by the machine, ' +
     (process.env.TASKSET || 'no CPU pinning') + (decoder ? ', pictures decoded on the page\'s thread' : ''));
line();
line('| What | Figure |');
line('|---|---|');
line('| The whole site | ' + whole.files + ' files, ' + mb(whole.raw) + ' (' + mb(whole.wire) + ' over the wire with gzip); the native pack ' + mb(pack) + ' |');

// ---------------------------------------------------------------------------------------------
// Cold start: the splash, then the menu.

{
  const { context, page, wire } = await coldPage();
  const t0 = Date.now();
  await page.goto(base + 'index.html?trace=1' + extra);
  await page.waitForSelector('#play:not([hidden])', { timeout: 60000 });
  const readyBytes = wire.bytes;
  const readyAt = Date.now() - t0;
  await play(page);
  const marks = await page.evaluate(() => window.mobbity.marks);
  const menu = await eventAt(page, (e) => e.ev === 'scene' && e.name === 'SceneMenu', 30000);
  line('| Bytes before the first frame (cold) | ' + mb(readyBytes) + ' (goal ≤ 8 MB) |');
  line('| Navigation → first frame ready (play offered) | ' + ms(marks.ready) + ' ms (wall ' + readyAt + ' ms) |');
  line('| Navigation → splash drawn (play pressed at once) | ' + ms(marks.firstFrame) + ' ms |');
  line('| Navigation → menu, through the 8.2 s splash | ' + ms(menu) + ' ms |');
  await context.close();
}
{
  const { context, page, wire } = await coldPage();
  await page.goto(base + 'index.html?scene=SceneMenu&trace=1' + extra);
  await play(page);
  const marks = await page.evaluate(() => window.mobbity.marks);
  line('| Navigation → menu drawn, started on the menu (cold) | ' + ms(marks.firstFrame) + ' ms, ' + mb(wire.bytes) + ' |');
  await context.close();
}

// ---------------------------------------------------------------------------------------------
// Frames: the menu, the song, and every scene change from the catalogue and back.

const rows = [];
function frameRow(name, g) {
  rows.push('| ' + name + ' | ' + g.length + ' | ' + ms(pct(g, 50)) + ' | ' + ms(pct(g, 99)) + ' | ' + ms(Math.max(...g)) + ' |');
}
{
  const { context, page } = await coldPage();
  await page.goto(base + 'index.html?scene=SceneMenu&trace=1' + extra);
  await play(page);
  const start = await eventAt(page, (e) => e.ev === 'scene' && e.name === 'SceneMenu');
  await page.waitForTimeout(1000);
  // A few touches on the scenery (apples, trees, the bush) while it runs.
  for (const [x, y] of [[240, 1100], [1850, 1100], [150, 150], [400, 900]]) {
    const p = css(x, y);
    await page.touchscreen.tap(p.x, p.y);
    await page.waitForTimeout(1500);
  }
  await page.waitForTimeout(3000);
  const t1 = await page.evaluate(() => performance.now());
  frameRow('The menu (after its first second)', gaps(await frames(page), start + 1000, t1));
  // The play button on the balloon: the song, its first 20 s.
  const bp = css(1024, 1043);  // the play button on the balloon (MenuLayout.h), its swing aside
  await page.touchscreen.tap(bp.x, bp.y);
  const song = await eventAt(page, (e) => e.ev === 'scene' && e.name === 'SceneMainSong').catch(() => null);
  if (song) {
    await page.waitForTimeout(21000);
    frameRow('The song (from its second second to its 20th)', gaps(await frames(page), song + 1000, song + 20000));
  }
  await context.close();
}
const changes = [];
for (const [i, scene] of catalogue.entries()) {
  const { context, page } = await coldPage();
  await page.goto(base + 'index.html?scene=SceneMenu&trace=1' + extra);
  await play(page);
  await eventAt(page, (e) => e.ev === 'scene' && e.name === 'SceneMenu');
  await page.waitForTimeout(1200);
  const steps = Math.max(0, i - 2);
  for (let s = 0; s < steps; s++) {
    const p = css(nextX, nextY);
    await page.touchscreen.tap(p.x, p.y);
    await page.waitForTimeout(650);
  }
  const p = css(stripX + cellW * (i - steps) + cellW / 2, stripY + cellH / 2);
  await page.touchscreen.tap(p.x, p.y);
  const at = await eventAt(page, (e) => e.ev === 'transition' && e.to === scene);
  await page.waitForTimeout(3000);
  const g = gaps(await frames(page), at - 100, at + 2500);
  changes.push({ scene, max: Math.max(...g), p99: pct(g, 99), holds: await page.evaluate(() => window.mobbity.holds) });
  await context.close();
}
line();
line('| Animation frames | Frames | p50 ms | p99 ms | Longest gap ms |');
line('|---|---|---|---|---|');
for (const r of rows) line(r);
// The floor: a bare WebGL page drawing one and three full-window textured quads a frame.
const floorHtml = fs.readFileSync(path.join(here, 'floor.html'), 'utf8');
for (const quads of [1, 3]) {
  const page = await browser.newPage({ viewport: VIEW });
  await page.route('http://floor.test/**', (r) => r.fulfill({ contentType: 'text/html', body: floorHtml }));
  await page.goto('http://floor.test/?quads=' + quads);
  await page.waitForTimeout(11000);
  const f = await page.evaluate(() => window.__frames);
  frameRow('Floor: a bare WebGL page, ' + quads + ' full-window quad' + (quads > 1 ? 's' : '') + ' a frame', gaps(f, 1000, 11000));
  await page.close();
}
line();
line('Scene changes from the menu, cold caches (the gap from 0.1 s before the fade to 2.5 s after; goal: none over 50 ms):');
line();
line('| To | Longest gap ms | p99 ms | Holds for files |');
line('|---|---|---|---|');
for (const c of changes) line('| ' + c.scene + ' | ' + ms(c.max) + ' | ' + ms(c.p99) + ' | ' + c.holds + ' |');

// ---------------------------------------------------------------------------------------------
// The game's own time a frame (tick and draw), web against native, on the same script, and the heap.

const tour = ['# scene: SceneMainSong', '20 quit'].join('\n') + '\n';
const work = fs.mkdtempSync(path.join(os.tmpdir(), 'mobbity-web-bench-'));
fs.writeFileSync(path.join(work, 'song.txt'), tour);
execFileSync(native, ['--headless', '--draw', '--scene', 'SceneMainSong', '--script', path.join(work, 'song.txt'),
                      '--trace', path.join(work, 'song.jsonl')], { stdio: 'ignore', env: { ...process.env, SDL_AUDIODRIVER: 'dummy' } });
const nativeFrames = fs.readFileSync(path.join(work, 'song.jsonl'), 'utf8').trim().split('\n').map((l) => JSON.parse(l)).find((e) => e.ev === 'frames');
fs.rmSync(work, { recursive: true, force: true });
let heap = 0, webFrames = null;
{
  const { context, page } = await coldPage();
  await page.goto(base + 'index.html?clock=fixed&scene=SceneMainSong' + extra + '&script=' +
                  encodeURIComponent('data:text/plain,' + encodeURIComponent(tour)));
  await page.evaluate(() => window.mobbity.done);
  webFrames = (await page.evaluate(() => window.mobbity.trace)).map((l) => JSON.parse(l)).find((e) => e.ev === 'frames');
  heap = await page.evaluate(() => window.mobbity.heapBytes());
  await context.close();
}
line();
line('The song\'s first 20 s on the fixed clock, the game\'s own time a frame (tick and draw, ms):');
line();
line('| | p50 | p99 | max | frames |');
line('|---|---|---|---|---|');
line('| Web (WebAssembly, WebGL) | ' + webFrames.p50 + ' | ' + webFrames.p99 + ' | ' + webFrames.max + ' | ' + webFrames.count + ' |');
line('| Native (--headless --draw, Mesa) | ' + nativeFrames.p50 + ' | ' + nativeFrames.p99 + ' | ' + nativeFrames.max + ' | ' + nativeFrames.count + ' |');
line('| Ratio web / native | ' + (webFrames.p50 / nativeFrames.p50).toFixed(2) + ' | ' + (webFrames.p99 / nativeFrames.p99).toFixed(2) + ' | | |');
line();
line('WebAssembly heap at the end of the song (its peak: the heap only grows): ' + mb(heap));

fs.writeFileSync(out, report.join('\n') + '\n');
await browser.close();
server.kill();
console.log('\n(written to ' + out + ')');
