// Plays the browser build in headless Chromium the way a phone would: touch taps on a 540x960
// viewport at pixel ratio 2. Checks that the first screen draws, that the page reaches the card
// reward server on another port, that a run plays to the finish panel, that its gold is booked,
// and that a reload keeps it; then the bad inputs: scripts that cannot be used, a damaged stored
// database, and a browser that refuses IndexedDB.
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
const fixtures = { '/fixtures/garbage.json': '[{"tap": ', '/fixtures/bad-step.json': '[{"tap": 5}]',
  // A page of the game's origin that does not run the game, to reach its IndexedDB from outside.
  '/fixtures/blank.html': '<!doctype html><title>blank</title>' };
function serve(dir) {
  const server = createServer((req, res) => {
    const path = normalize(decodeURIComponent(new URL(req.url, 'http://x').pathname));
    if (fixtures[path] !== undefined) {
      res.writeHead(200, { 'Content-Type': types[extname(path)] }).end(fixtures[path]);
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

// The buttons that put away a popup which can land over the screen being tapped: a find
// discovered in the run's last frames opens its popup over the finish panel.
const popupButtons = ['discoverContinue', 'lvUpContinue', 'cardCancel', 'cardLimitClose', 'rateUsClose'];

// What is shown, for a failure's message: the active panels, popups and screens.
function shownPanels(state) {
  return Object.keys(state.objects)
    .filter((n) => state.objects[n] && /(Panel|Popup|Screen|Dialog|UI)$/.test(n)).join(' ');
}

// Taps a button until what it leads to shows: a panel still flying in (slow frames on a busy
// machine) does not take taps yet, and a popup over it is put away first.
async function tapUntil(page, name, what, test, seconds) {
  const end = Date.now() + seconds * 1000;
  for (;;) {
    const state = await page.evaluate(() => window.drelmoorState());
    if (test(state)) return state;
    if (Date.now() > end) {
      throw new Error(`timed out after ${seconds} s tapping ${name} for ${what} ` +
        `(screen ${state.screen}, game ${JSON.stringify(state.game)}, run ${JSON.stringify(state.run)}, ` +
        `shown: ${shownPanels(state)})`);
    }
    const popup = popupButtons.find((b) => b !== name && state.objects[b]);
    const target = popup || (state.objects[name] ? name : null);
    if (target) await tapObject(page, target).catch(() => {});
    await page.waitForTimeout(1000);
  }
}

// Plays one run from the start screen: the ride down, then taps on alternate sides with the
// miner at rest in between until the finish panel; a first run's new finds each bring up a
// discovery popup before it. The sides alternate by taps made, not by turns of the loop, so
// every run digs the same way however slowly the frames come. Returns the state at the finish.
async function playRun(page) {
  await tapUntil(page, 'startBtn', 'the ride down', (s) => s.screen !== 'start', 20);
  await until(page, 'the miner at the bottom of the hole', (s) => s.objects.digHint, 40);
  let taps = 0;
  for (let i = 0; i < 90; i++) {
    const s = await page.evaluate(() => window.drelmoorState());
    if (s.objects.finishPanel) break;
    if (s.objects.discoverContinue) {
      await page.waitForTimeout(1000);  // the popup lands before its button takes taps
      await tapObject(page, 'discoverContinue');
    } else if (s.screen === 'digging') {
      await page.touchscreen.tap(taps++ % 2 ? 405 : 135, 480);
    }
    await page.waitForTimeout(1000);
  }
  return until(page, 'the finish panel', (s) => s.objects.finishPanel, 60);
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
  check(sb > 150 && sb > sr + 40, `the sea is drawn around the map's islands (rgb ${sr},${sg},${sb})`);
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

  // A run's path depends on which taps land between the miner's moves, so a run may pass no
  // find and earn nothing: the test plays runs until one earns gold.
  const startGold = (await until(page, 'the state', () => true, 5)).game.gold;
  await tapUntil(page, 'mapGo', 'the start screen', (s) => s.screen === 'start', 20);
  let booked = null;
  for (let run = 1; run <= 4; run++) {
    const before = (await until(page, 'the state', () => true, 5)).game.gold;
    const finish = await playRun(page);
    check(finish.screen === 'finish', `run ${run} ends on the finish panel (screen ${finish.screen})`);
    booked = await tapUntil(page, 'overNormal', `the start screen after run ${run}`,
      (s) => s.screen === 'start', 30);
    // The finish panel's gold, and the bonuses of the run's discoveries with it.
    check(booked.game.gold >= before + booked.run.lastGold,
      `run ${run} books at least what its panel paid (${before} + ${booked.run.lastGold} -> ${booked.game.gold})`);
    if (booked.game.gold > before) break;
  }
  check(booked.game.gold > startGold, `the runs' gold is booked (${startGold} -> ${booked.game.gold})`);

  // The frame that booked the gold committed it and asked the page to write it back.
  await page.evaluate(() => window.drelmoorPersisted());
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

  // A damaged database in IndexedDB: the game moves it aside, starts a fresh store and plays.
  // The page's mount keeps each file as a record keyed by its path in the store FILE_DATA of a
  // database named after the mount point.
  await page.goto(`http://127.0.0.1:${server.address().port}/fixtures/blank.html`);
  const damaged = await page.evaluate(() => new Promise((resolve, reject) => {
    const open = indexedDB.open('/data');
    open.onerror = () => reject(new Error('cannot open the stored progress'));
    open.onsuccess = () => {
      const tx = open.result.transaction('FILE_DATA', 'readwrite');
      const files = tx.objectStore('FILE_DATA');
      const get = files.get('/data/progress.db');
      get.onsuccess = () => {
        if (!get.result) return reject(new Error('no stored /data/progress.db'));
        const junk = new TextEncoder().encode('this is not a database '.repeat(200));
        files.put({ ...get.result, contents: junk }, '/data/progress.db');
        for (const side of ['-wal', '-shm']) files.delete('/data/progress.db' + side);
      };
      tx.oncomplete = () => { open.result.close(); resolve(true); };
      tx.onerror = () => reject(tx.error);
    };
  }));
  const logs = [];
  const onLog = (m) => logs.push(m.text());
  page.on('console', onLog);
  await page.goto(url);
  const fresh = await until(page, 'the game over a damaged store', (st) => st.game && st.frame > 5, 60);
  const dataDir = await page.evaluate(() => FS.readdir('/data'));
  page.off('console', onLog);
  check(damaged && fresh.game.gold < booked.game.gold && dataDir.includes('progress.db.corrupt-1') &&
    logs.some((t) => /damaged.*moved it aside/.test(t)),
    `a damaged stored database is moved aside and a fresh store opens (gold ${fresh.game.gold}, ` +
    `/data: ${dataDir.filter((f) => f[0] !== '.').join(' ')})`);

  // A browser that refuses IndexedDB (private mode): the game plays with its progress in memory
  // and the page says so once; nothing tries to write the progress back.
  const refused = await browser.newPage();
  await refused.addInitScript(() => {
    IDBFactory.prototype.open = function () {
      throw new DOMException('The user denied permission to access the database.', 'SecurityError');
    };
  });
  const warnings = [];
  refused.on('console', (m) => { if (/IndexedDB|storage/i.test(m.text())) warnings.push(m.text()); });
  refused.on('pageerror', (e) => errors.push(e.message));
  await refused.goto(url);
  const inMemory = await until(refused, 'the game without storage', (st) => st.screen === 'map', 60);
  await tapUntil(refused, 'mapGo', 'the start screen without storage', (st) => st.screen === 'start', 20);
  await refused.evaluate(() => window.drelmoorPersist());
  await refused.waitForTimeout(300);
  const told = await refused.evaluate(() => {
    const m = document.getElementById('message');
    return m.style.display !== 'none' ? m.textContent : '';
  });
  check(/cannot be saved/.test(told) && inMemory.game && warnings.length === 0,
    `without IndexedDB the game plays and the page says so ("${told}")` +
    (warnings.length ? `; but: ${warnings.join('; ')}` : ''));
  // The line covers the top of the screen: a tap puts it away.
  await refused.touchscreen.tap(270, 12);
  const after = await refused.evaluate(() => document.getElementById('message').style.display);
  check(after === 'none', `a tap puts the line away (display ${after})`);
  await refused.close();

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
