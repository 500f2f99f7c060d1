// The browser build's figures, beside their references measured in the same run:
//   - page weight: the game page's html, js, wasm and data, gzipped;
//   - navigation to the first drawn frame in headless Chromium, the game's page against the bare
//     page (bench/web/bare_page.cpp), median of several loads each, alternating;
//   - a digging frame's logic (bench/frame_logic.cpp), the browser build under node against the
//     desktop build.
//
//   node bench/web/bench_web.mjs BUILD_WEB_DIR NATIVE_BUILD_DIR [LOADS] [--against OTHER_WEB_DIR]
//
// With --against, the first-frame loads alternate between the bare page, this build's page and
// the other build's (an older page, to compare a change in one run), and the other's figures are
// printed beside this build's; page weight and frame logic are this build's only.
//
// Run it from the repo's root, after `npm ci` in tests/web (where playwright-core is installed).

import { execFileSync, spawnSync } from 'node:child_process';
import { existsSync, mkdtempSync, readFileSync, rmSync } from 'node:fs';
import { createServer } from 'node:http';
import { createRequire } from 'node:module';
import { tmpdir } from 'node:os';
import { extname, join, normalize, resolve } from 'node:path';
import { gzipSync } from 'node:zlib';

const argv = process.argv.slice(2);
let otherDir;
const against = argv.indexOf('--against');
if (against >= 0) {
  otherDir = argv[against + 1];
  argv.splice(against, 2);
}
const [webDir, nativeDir, loadsArg] = argv;
const loads = Number(loadsArg || 7);
if (!webDir || !nativeDir || against >= 0 && !otherDir || !(loads >= 1)) {
  console.error('usage: node bench_web.mjs BUILD_WEB_DIR NATIVE_BUILD_DIR [LOADS] [--against OTHER_WEB_DIR]');
  process.exit(2);
}
const require = createRequire(join(resolve('tests/web'), 'x.js'));
const { chromium } = require('playwright-core');
const median = (xs) => [...xs].sort((a, b) => a - b)[Math.floor(xs.length / 2)];

// Page weight.
const app = join(webDir, 'app');
let weight = 0;
for (const f of ['drelmoor.html', 'drelmoor.js', 'drelmoor.wasm', 'drelmoor.data']) {
  const gz = gzipSync(readFileSync(join(app, f)), { level: 9 }).length;
  weight += gz;
  console.log(`page weight ${f}: ${(gz / 1e6).toFixed(2)} MB gzipped`);
}
console.log(`page weight total: ${(weight / 1e6).toFixed(2)} MB gzipped (target at most 6 MB)`);

// Navigation to the first drawn frame.
const types = { '.html': 'text/html', '.js': 'text/javascript', '.wasm': 'application/wasm' };
// The other build's page is served under /other/.
const server = createServer((req, res) => {
  let path = normalize(new URL(req.url, 'http://x').pathname);
  let root = resolve(webDir);
  if (otherDir && path.startsWith('/other/')) {
    root = resolve(otherDir);
    path = path.slice('/other'.length);
  }
  const file = join(root, path);
  if (!file.startsWith(root + '/') || !existsSync(file)) return res.writeHead(404).end();
  res.writeHead(200, { 'Content-Type': types[extname(file)] || 'application/octet-stream' });
  res.end(readFileSync(file));
});
await new Promise((r) => server.listen(0, '127.0.0.1', r));
const base = `http://127.0.0.1:${server.address().port}`;
const chromiumPath = process.env.CHROMIUM ||
  spawnSync('sh', ['-c', 'command -v chromium'], { encoding: 'utf8' }).stdout.trim();
const browser = await chromium.launch({ executablePath: chromiumPath, args: ['--disable-gpu',
  '--disable-quic', '--no-first-run', '--disable-background-networking', '--disable-component-update',
  '--disable-sync'] });
// The moment of the first drawn frame, and for the game's page where the time went: before main
// (download, compile, assets unpacked, saved progress loaded), the start-up up to the frame loop,
// and the first frame itself (the page marks drelmoor-main and drelmoor-init); inside the
// start-up, the store's opening and the scene's load (drelmoor-store, -store-open, -scene,
// -scene-loaded).
async function firstFrame(path) {
  const context = await browser.newContext({ viewport: { width: 540, height: 960 }, deviceScaleFactor: 2 });
  const page = await context.newPage();
  await page.goto(base + path);
  await page.waitForFunction(() => window.drelmoorFirstFrame !== undefined, null, { timeout: 60000 });
  const times = await page.evaluate(() => {
    const mark = (name) => (performance.getEntriesByName(name, 'mark')[0] || {}).startTime;
    return { drawn: window.drelmoorFirstFrame, main: mark('drelmoor-main'), init: mark('drelmoor-init'),
             store: mark('drelmoor-store'), storeOpen: mark('drelmoor-store-open'),
             scene: mark('drelmoor-scene'), sceneLoaded: mark('drelmoor-scene-loaded') };
  });
  await context.close();
  return times;
}
const game = [], bare = [], other = [];
for (let i = 0; i < loads; i++) {
  bare.push(await firstFrame('/bench/web/bare_page.html'));
  game.push(await firstFrame('/app/drelmoor.html'));
  if (otherDir) other.push(await firstFrame('/other/app/drelmoor.html'));
}
await browser.close();
server.close();
const b = median(bare.map((t) => t.drawn));
function report(what, times) {
  const g = median(times.map((t) => t.drawn));
  console.log(`first frame: ${what} ${g.toFixed(0)} ms, bare page ${b.toFixed(0)} ms, ratio ${(g / b).toFixed(2)} (target at most 2)`);
  if (times.every((t) => t.main !== undefined && t.init !== undefined)) {
    const part = (f) => median(times.map(f)).toFixed(0);
    console.log(`first frame of the ${what}, medians: before main ${part((t) => t.main)} ms, start-up ` +
                `${part((t) => t.init - t.main)} ms, the frame ${part((t) => t.drawn - t.init)} ms`);
  }
  // A page that marks them: the store's opening and the scene's load inside the start-up.
  if (times.every((t) => t.storeOpen !== undefined && t.sceneLoaded !== undefined)) {
    const part = (f) => median(times.map(f)).toFixed(0);
    console.log(`start-up of the ${what}, medians: store open ${part((t) => t.storeOpen - t.store)} ms, ` +
                `scene load ${part((t) => t.sceneLoaded - t.scene)} ms, the rest ` +
                `${part((t) => t.init - t.main - (t.storeOpen - t.store) - (t.sceneLoaded - t.scene))} ms`);
  }
}
report('game', game);
if (otherDir) report('other game', other);

// A digging frame's logic.
// `cwd`: the browser build looks for its preloaded assets beside the working folder.
function frameLogic(cmd, args, cwd) {
  const dir = mkdtempSync(join(tmpdir(), 'drelmoor-frame-logic-'));
  try {
    const out = execFileSync(cmd, [...args, dir], { encoding: 'utf8', cwd });
    return JSON.parse(out.trim().split('\n').pop());
  } finally {
    rmSync(dir, { recursive: true, force: true });
  }
}
const runs = 3;
const native = [], web = [];
for (let i = 0; i < runs; i++) {
  native.push(frameLogic(join(nativeDir, 'bench', 'frame_logic'), []).medianUs);
  const webBench = resolve(webDir, 'bench', 'web');
  web.push(frameLogic('node', ['--no-experimental-fetch', 'frame_logic.js'], webBench).medianUs);
}
const n = median(native), w = median(web);
console.log(`digging frame logic: browser build ${w.toFixed(0)} us, desktop ${n.toFixed(0)} us, ratio ${(w / n).toFixed(2)} (target at most 1.5)`);
