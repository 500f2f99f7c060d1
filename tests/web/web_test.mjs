// Plays the browser build in headless Chromium the way a phone would: touch taps on a 540x960
// viewport at pixel ratio 2. Checks that the first screen draws, that the page reaches the card
// reward server on another port, that a run plays to the finish panel, that its gold is booked,
// and that a reload keeps it.
//
//   node web_test.mjs BUILD_DIR [REWARDS]   (BUILD_DIR holds drelmoor.html, .js, .wasm, .data;
//                                            REWARDS is the drelmoor-rewards program, by default
//                                            build/server/drelmoor-rewards of this checkout)
//
// Chromium is found on PATH (or in $CHROMIUM). Exit status 0 when every check held.

import { spawn, spawnSync } from 'node:child_process';
import { mkdtempSync, readFileSync, rmSync, existsSync, writeFileSync } from 'node:fs';
import { createServer } from 'node:http';
import { tmpdir } from 'node:os';
import { dirname, extname, join, normalize } from 'node:path';
import { fileURLToPath } from 'node:url';
import { inflateSync } from 'node:zlib';
import { chromium } from 'playwright-core';

const buildDir = process.argv[2];
if (!buildDir || !existsSync(join(buildDir, 'drelmoor.html'))) {
  console.error(`web test: no drelmoor.html in ${buildDir}`);
  process.exit(2);
}

function findChromium() {
  if (process.env.CHROMIUM) return process.env.CHROMIUM;
  for (const name of ['chromium', 'chromium-browser']) {
    const r = spawnSync('sh', ['-c', `command -v ${name}`], { encoding: 'utf8' });
    if (r.status === 0) return r.stdout.trim();
  }
  return null;
}

// A static server for the build folder on a free loopback port.
const types = { '.html': 'text/html', '.js': 'text/javascript', '.wasm': 'application/wasm',
  '.data': 'application/octet-stream', '.json': 'application/json' };
// Scripts the page is given in its address by the bad-input checks.
const fixtures = { '/fixtures/garbage.json': '[{"tap": ', '/fixtures/bad-step.json': '[{"tap": 5}]' };
function serve(dir) {
  const server = createServer((req, res) => {
    const path = normalize(decodeURIComponent(new URL(req.url, 'http://x').pathname));
    if (fixtures[path] !== undefined) {
      res.writeHead(200, { 'Content-Type': 'application/json' }).end(fixtures[path]);
      return;
    }
    const file = join(dir, path);
    if (!file.startsWith(normalize(dir)) || !existsSync(file)) {
      res.writeHead(404).end();
      return;
    }
    res.writeHead(200, { 'Content-Type': types[extname(file)] || 'application/octet-stream' });
    res.end(readFileSync(file));
  });
  return new Promise((resolve) => server.listen(0, '127.0.0.1', () => resolve(server)));
}

// Decodes the 8-bit RGB/RGBA, non-interlaced PNG that Chromium's screenshots are.
function decodePng(buf) {
  let pos = 8, width = 0, height = 0, channels = 0;
  const idat = [];
  while (pos < buf.length) {
    const len = buf.readUInt32BE(pos);
    const type = buf.toString('ascii', pos + 4, pos + 8);
    const data = buf.subarray(pos + 8, pos + 8 + len);
    if (type === 'IHDR') {
      width = data.readUInt32BE(0);
      height = data.readUInt32BE(4);
      channels = { 2: 3, 6: 4 }[data[9]];
      if (data[8] !== 8 || !channels || data[12] !== 0) throw new Error('unexpected PNG format');
    } else if (type === 'IDAT') idat.push(data);
    pos += 12 + len;
  }
  const raw = inflateSync(Buffer.concat(idat));
  const stride = width * channels;
  const px = Buffer.alloc(stride * height);
  for (let y = 0; y < height; y++) {
    const filter = raw[y * (stride + 1)];
    const line = raw.subarray(y * (stride + 1) + 1, (y + 1) * (stride + 1));
    for (let x = 0; x < stride; x++) {
      const a = x >= channels ? px[y * stride + x - channels] : 0;
      const b = y > 0 ? px[(y - 1) * stride + x] : 0;
      const c = x >= channels && y > 0 ? px[(y - 1) * stride + x - channels] : 0;
      let v = line[x];
      if (filter === 1) v += a;
      else if (filter === 2) v += b;
      else if (filter === 3) v += (a + b) >> 1;
      else if (filter === 4) {
        const p = a + b - c, pa = Math.abs(p - a), pb = Math.abs(p - b), pc = Math.abs(p - c);
        v += pa <= pb && pa <= pc ? a : pb <= pc ? b : c;
      }
      px[y * stride + x] = v & 255;
    }
  }
  return { width, height, at(fx, fy) {
    const i = (Math.floor(fy * height) * width + Math.floor(fx * width)) * channels;
    return [px[i], px[i + 1], px[i + 2]];
  } };
}

const failures = [];
function check(ok, what) {
  console.log(`${ok ? 'ok  ' : 'FAIL'} ${what}`);
  if (!ok) failures.push(what);
}

async function until(page, what, test, seconds) {
  const end = Date.now() + seconds * 1000;
  for (;;) {
    let state = null;
    try { state = await page.evaluate(() => window.drelmoorState && window.drelmoorState()); } catch (e) { /* loading */ }
    if (state && test(state)) return state;
    if (Date.now() > end) throw new Error(`timed out after ${seconds} s waiting for ${what}`);
    await page.waitForTimeout(100);
  }
}

async function tapObject(page, name) {
  const p = await page.evaluate((n) => window.drelmoorLocate(n), name);
  if (p.error) throw new Error(`cannot tap ${name}: ${p.error}`);
  await page.touchscreen.tap(p.x, p.y);
}

const chromiumPath = findChromium();
if (!chromiumPath) {
  console.log('web test: SKIPPED, Chromium is not installed here (scripts/setup --web installs it)');
  process.exit(0);
}

const here = dirname(fileURLToPath(import.meta.url));
const rewardsPath = process.argv[3] || join(here, '../../build/server/drelmoor-rewards');
if (!existsSync(rewardsPath)) {
  console.error(`web test: no reward server at ${rewardsPath} (build the desktop build first)`);
  process.exit(2);
}

// The card-reward server on a free loopback port of its own, open but never offering a bonus,
// so the finish panel stays uncovered. It lets pages on loopback origins in by default.
const rewardsDir = mkdtempSync(join(tmpdir(), 'drelmoor-web-rewards-'));
const chances = Object.fromEntries(Array.from({ length: 11 }, (_, i) => [String(i + 1), 0]));
writeFileSync(join(rewardsDir, 'tables.json'),
  JSON.stringify({ is_open: true, probability: chances, limit: 0, reward: { 1: 0.5 } }));
const rewards = spawn(rewardsPath, ['--port', '0', '--tables', join(rewardsDir, 'tables.json'),
  '--db', join(rewardsDir, 'devices.db')], { stdio: ['ignore', 'pipe', 'inherit'] });
const rewardsUrl = await new Promise((resolve, reject) => {
  let out = '';
  const timer = setTimeout(() => reject(new Error('the reward server did not start')), 10000);
  rewards.on('exit', (code) => reject(new Error(`the reward server stopped (${code})`)));
  rewards.stdout.on('data', (d) => {
    out += d;
    const m = /listening on (http:\/\/[\d.]+:\d+)/.exec(out);
    if (m) { clearTimeout(timer); resolve(m[1]); }
  });
}).catch((e) => {
  rewards.kill('SIGTERM');
  console.error(`web test: ${e.message}`);
  process.exit(1);
});

const server = await serve(buildDir);
const url = `http://127.0.0.1:${server.address().port}/drelmoor.html?seed=1` +
  `&set=${encodeURIComponent(`cards.baseUrl=${rewardsUrl}`)}`;
const profile = mkdtempSync(join(tmpdir(), 'drelmoor-web-'));
const browser = await chromium.launchPersistentContext(profile, {
  executablePath: chromiumPath,
  headless: true,
  args: ['--disable-gpu', '--disable-quic', '--no-first-run', '--disable-background-networking',
    '--disable-component-update', '--disable-sync'],
  viewport: { width: 540, height: 960 }, deviceScaleFactor: 2, hasTouch: true, isMobile: true,
});
const page = browser.pages()[0] || await browser.newPage();
const errors = [];
// The card requests the page makes across origins, as the browser saw them end.
const cardRequests = [];
page.on('requestfinished', async (r) => {
  if (!r.url().startsWith(rewardsUrl)) return;
  const res = await r.response().catch(() => null);
  cardRequests.push({ method: r.method(), path: new URL(r.url()).pathname, status: res ? res.status() : 0 });
});
page.on('requestfailed', (r) => {
  if (r.url().startsWith(rewardsUrl))
    cardRequests.push({ method: r.method(), path: new URL(r.url()).pathname, status: 0, failure: r.failure()?.errorText });
});
page.on('pageerror', (e) => errors.push(e.message));
page.on('console', (m) => { if (/Aborted|exception/i.test(m.text())) errors.push(m.text()); });

let status = 0;
try {
  await page.goto(url);
  await until(page, 'the map screen', (s) => s.screen === 'map', 60);
  await page.waitForTimeout(1500);  // pictures decode on their first draw
  const shot = decodePng(await page.screenshot());
  const [sr, sg, sb] = shot.at(0.08, 0.25);
  check(sb > 150 && sb > sr + 40, `the sky is drawn behind the map screen (rgb ${sr},${sg},${sb})`);
  const [br, bg, bb] = shot.at(0.33, 0.925);
  check(bg > 150 && bg > br + 40 && bg > bb + 40, `the green play button is drawn (rgb ${br},${bg},${bb})`);

  // The status request at scene start reached the server and opened the card button's side.
  const open = await until(page, 'the reward server\'s status', (s) => s.cards && s.cards.remoteActive, 20);
  check(open.cards.remoteActive, 'the page reads the reward server\'s status from another origin');
  const seen = (method, path) => cardRequests.find((r) => r.method === method && r.path === path);
  for (let i = 0; i < 50 && !seen('POST', '/v3/user'); i++) await page.waitForTimeout(100);
  const user = seen('POST', '/v3/user');
  check(user && user.status === 200,
    `the registration passes the browser's preflight (${JSON.stringify(user || cardRequests)})`);

  const startGold = (await until(page, 'the state', () => true, 5)).game.gold;
  await tapObject(page, 'mapGo');
  await until(page, 'the start screen', (s) => s.objects.startBtn, 10);
  await page.waitForTimeout(500);
  await tapObject(page, 'startBtn');
  await until(page, 'the miner at the bottom of the hole', (s) => s.objects.digHint, 40);
  // Alternate sides with the miner at rest in between, until the run ends; a first run's new
  // finds each bring up a discovery popup before the finish panel.
  for (let i = 0; i < 90; i++) {
    const s = await page.evaluate(() => window.drelmoorState());
    if (s.objects.finishPanel) break;
    if (s.objects.discoverContinue) {
      await page.waitForTimeout(1000);  // the popup lands before its button takes taps
      await tapObject(page, 'discoverContinue');
    } else if (s.screen === 'digging') {
      await page.touchscreen.tap(i % 2 ? 405 : 135, 480);
    }
    await page.waitForTimeout(1000);
  }
  const finish = await until(page, 'the finish panel', (s) => s.objects.finishPanel, 60);
  check(finish.screen === 'finish', `the run ends on the finish panel (screen ${finish.screen})`);
  await page.waitForTimeout(1200);  // the panel drops in before its buttons take taps
  await tapObject(page, 'overNormal');
  const booked = await until(page, 'the start screen after the run', (s) => s.objects.StartUI && s.game.gold !== startGold, 20);
  check(booked.game.gold > startGold, `the run's gold is booked (${startGold} -> ${booked.game.gold})`);

  await page.waitForTimeout(1500);  // the page writes the store back to IndexedDB
  await page.reload();
  const reloaded = await until(page, 'the game after a reload', (s) => s.game && s.frame > 5, 60);
  check(reloaded.game.gold === booked.game.gold, `a reload keeps the gold (${reloaded.game.gold})`);

  // A bad script in the address is shown on the page, and the game starts without it.
  for (const bad of ['garbage', 'bad-step']) {
    await page.goto(url + `&script=/fixtures/${bad}.json`);
    const s = await until(page, `the game with the ${bad} script`, (st) => st.game && st.frame > 5, 60);
    const shown = await page.evaluate(() => {
      const m = document.getElementById('message');
      return m.style.display !== 'none' ? m.textContent : '';
    });
    check(/script/.test(shown) && s.game.gold === booked.game.gold,
      `a ${bad} script is reported on the page ("${shown}") and the game plays on`);
  }
  check(errors.length === 0, `no page errors${errors.length ? ': ' + errors.join('; ') : ''}`);
} catch (e) {
  check(false, e.message);
} finally {
  if (failures.length) {
    await page.screenshot({ path: join(buildDir, 'web_test_failure.png') }).catch(() => {});
    status = 1;
  }
  await browser.close();
  server.close();
  rewards.removeAllListeners('exit');
  rewards.kill('SIGTERM');
  rmSync(profile, { recursive: true, force: true });
  rmSync(rewardsDir, { recursive: true, force: true });
}
process.exit(status);
