#!/usr/bin/env node
// The browser build in headless Chromium: the page loads, frames advance,
// the home screen is drawn, a click on PLAY opens level 1, swiping its words
// on the canvas completes it, and a reload keeps the progress. Reads the
// game through window.letterfall (the script driver's dump), keeps
// screenshots and the measured figures in OUT.
// Usage: browser_test.js SITE_DIR OUT_DIR
'use strict';
const { spawn } = require('child_process');
const fs = require('fs');
const path = require('path');
const puppeteer = require('puppeteer-core');

const [site, out] = process.argv.slice(2);
if (!site || !out) {
  console.error('usage: browser_test.js SITE_DIR OUT_DIR');
  process.exit(2);
}
fs.rmSync(out, { recursive: true, force: true });
fs.mkdirSync(out, { recursive: true });

let failures = 0;
let passes = 0;
function check(ok, what) {
  if (ok) passes++;
  else failures++;
  console.log(`${ok ? 'ok  ' : 'FAIL'} ${what}`);
}

async function startServer(dir) {
  const server = spawn('python3', [path.join(__dirname, '../../web/serve.py'), dir, '0'], {
    stdio: ['ignore', 'pipe', 'inherit'],
  });
  const url = await new Promise((resolve, reject) => {
    server.stdout.once('data', (d) => resolve(String(d).trim()));
    server.once('exit', (code) => reject(new Error(`server exited with ${code}`)));
  });
  return { server, url };
}

// Polls the page until `predicate(dump)` holds, at most `ms` of real time.
async function waitForDump(page, predicate, ms, what) {
  const deadline = Date.now() + ms;
  let dump = null;
  while (Date.now() < deadline) {
    dump = await page.evaluate(() => (window.letterfall ? window.letterfall.dump() : null)).catch(() => null);
    if (dump) {
      try {
        dump = JSON.parse(dump);
        if (predicate(dump)) return dump;
      } catch (e) {
        /* not started yet */
      }
    }
    await new Promise((r) => setTimeout(r, 50));
  }
  throw new Error(`timed out waiting for ${what}; last dump: ${JSON.stringify(dump).slice(0, 400)}`);
}

// The board's words: runs of two or more cells along rows and columns.
function boardWords(board) {
  const at = new Map(board.cells.map((c) => [`${c.x},${c.y}`, c.letter]));
  const words = new Set();
  for (const [dx, dy] of [[1, 0], [0, 1]]) {
    for (const c of board.cells) {
      if (at.has(`${c.x - dx},${c.y - dy}`)) continue;
      let word = '';
      for (let x = c.x, y = c.y; at.has(`${x},${y}`); x += dx, y += dy) word += at.get(`${x},${y}`);
      if ([...word].length >= 2) words.add(word.toUpperCase());
    }
  }
  return [...words];
}

// Swipes a word with the mouse over the tray keys, as a player would.
async function swipe(page, tray, word) {
  const used = new Set();
  const points = [];
  for (const letter of [...word]) {
    const index = tray.findIndex((l, i) => !used.has(i) && l.toUpperCase() === letter);
    if (index < 0) throw new Error(`no tray key for ${letter} of ${word} in ${tray}`);
    used.add(index);
    points.push(await page.evaluate((i) => window.letterfall.locate(`tray ${i}`), index));
  }
  await page.mouse.move(points[0].x, points[0].y);
  await page.mouse.down();
  for (const p of points.slice(1)) {
    await page.mouse.move(p.x, p.y, { steps: 6 });
    await new Promise((r) => setTimeout(r, 60));
  }
  await page.mouse.up();
}

// A first start of the day greets the player with the daily gift: closed
// unopened with a click on its close button, as a player would.
async function closeDailyGift(page) {
  // The gift opens half a second of game time after home appears.
  const gift = await waitForDump(page, (d) => d.popups.includes('DailyRewardPopup'), 3000, 'the gift')
    .catch(() => null);
  if (!gift) return;
  await page.waitForFunction(() => window.letterfall.locate('CloseButton'), { timeout: 10000 });
  const close = await page.evaluate(() => window.letterfall.locate('CloseButton'));
  await page.mouse.click(close.x, close.y);
  await waitForDump(page, (d) => d.popups.length === 0, 10000, 'the daily gift closed');
}

// Clicks a button as a player would, again each second while the game has
// not answered (a button ignores taps during its entrance, which lasts longer
// in game time than in real time when the machine is busy).
async function clickUntil(page, name, predicate, ms, what) {
  const deadline = Date.now() + ms;
  for (;;) {
    const at = await page.evaluate((n) => window.letterfall.locate(n), name);
    if (at) await page.mouse.click(at.x, at.y);
    const answered = await waitForDump(page, predicate, 1000, what).catch(() => null);
    if (answered) return answered;
    if (Date.now() > deadline) throw new Error(`${what}: no answer to ${name} within ${ms} ms`);
  }
}

function percentile(values, p) {
  const sorted = values.filter((v) => typeof v === 'number').sort((a, b) => a - b);
  return sorted.length ? sorted[Math.min(sorted.length - 1, Math.floor((p / 100) * sorted.length))] : NaN;
}

async function main() {
  const { server, url } = await startServer(site);
  // A game server on another port: a configuration, and one too large to take.
  const www = path.join(out, 'www');
  const served = fs.readFileSync(path.join(__dirname, '../e2e/startup_config_served.json'), 'utf8');
  fs.mkdirSync(path.join(www, 'VozaRazari'), { recursive: true });
  fs.mkdirSync(path.join(www, 'big/VozaRazari'), { recursive: true });
  fs.writeFileSync(path.join(www, 'VozaRazari/ws_config.json'), served);
  fs.writeFileSync(path.join(www, 'big/VozaRazari/ws_config.json'), ' '.repeat(1100000) + served);
  // The cross-promotion configuration the game asks the same server for (no apps).
  for (const root of ['', 'big/']) {
    fs.mkdirSync(path.join(www, root, 'VozaRazari/CrossPromote_Common'), { recursive: true });
    fs.writeFileSync(path.join(www, root, 'VozaRazari/CrossPromote_Common/PushConfig.json'),
      '{"PushList": [], "minPushCount": 1}');
  }
  const game = await startServer(www);
  const profile = path.join(out, 'profile');
  const browser = await puppeteer.launch({
    executablePath: process.env.CHROMIUM || '/usr/bin/chromium',
    headless: true,
    userDataDir: profile,
    protocolTimeout: 120000,
    args: ['--no-sandbox', '--enable-unsafe-swiftshader', '--use-angle=swiftshader',
           '--autoplay-policy=user-gesture-required'],
  });
  const figures = {};
  try {
    const page = await browser.newPage();
    // A phone-sized portrait page at twice the pixel density.
    await page.setViewport({ width: 412, height: 732, deviceScaleFactor: 2, isMobile: false });
    const errors = [];
    page.on('pageerror', (e) => errors.push(e.message));
    page.on('console', (m) => {
      if (m.type() === 'error') errors.push(m.text());
    });

    const opened = Date.now();
    await page.goto(url);
    const home = await waitForDump(page, (d) => d.scene === 'Home' && d.buttons.includes('PlayButton'),
      60000, 'the home screen');
    figures.home_interactive_ms = Date.now() - opened;
    check(home.home.label === 'PLAY', `home offers PLAY (${home.home.label})`);

    // Frames advance (how fast is a figure, not a check: it depends on the machine).
    const framesBefore = await page.evaluate(() => window.letterfall.frames);
    const second = Date.now();
    await page.waitForFunction((n) => window.letterfall.frames >= n + 30, { timeout: 30000 }, framesBefore);
    const framesAfter = await page.evaluate(() => window.letterfall.frames);
    figures.frames_per_second = Math.round((1000 * (framesAfter - framesBefore)) / (Date.now() - second));
    check(framesAfter >= framesBefore + 30, `frames advance (${framesAfter - framesBefore})`);
    const size = await page.evaluate(() => {
      const c = document.getElementById('canvas');
      return { width: c.width, height: c.height, css: c.clientWidth };
    });
    check(size.width === 2 * size.css, `canvas drawn at the device pixel ratio (${size.width} px for ${size.css} css px)`);
    const scroll = await page.evaluate(() => [document.scrollingElement.scrollHeight, innerHeight]);
    check(scroll[0] <= scroll[1], 'the page does not scroll');
    await page.screenshot({ path: path.join(out, 'home.png') });

    await closeDailyGift(page);
    // The play button takes taps once its entrance is over.
    const level = await clickUntil(page, 'PlayButton', (d) => d.scene === 'GamePlay', 30000, 'the play screen');
    check(level.level === 1, `PLAY opens level 1 (${level.level})`);
    const audio = await page.evaluate(() => {
      const sdl = window.Module.SDL2;
      return sdl && sdl.audioContext ? sdl.audioContext.state : 'none';
    });
    check(audio === 'running', `sound runs after the first click (${audio})`);
    await page.waitForFunction(() => {
      const d = JSON.parse(window.letterfall.dump());
      return d.tray.length > 0 && window.letterfall.locate('tray 0');
    }, { timeout: 10000 });
    await new Promise((r) => setTimeout(r, 1200));  // the tray's entrance
    await page.screenshot({ path: path.join(out, 'play.png') });

    const board = JSON.parse(await page.evaluate(() => window.letterfall.dump())).board;
    const words = boardWords(board);
    check(words.length > 0, `the board has words (${words.join(' ')})`);
    for (const word of words) {
      const tray = JSON.parse(await page.evaluate(() => window.letterfall.dump())).tray;
      const found = (d) => d.found.includes(word) || d.scene !== 'GamePlay';
      await swipe(page, tray, word);
      let after = await waitForDump(page, found, 5000, `${word} found`).catch((e) => ({ error: e.message }));
      if (after.error) {
        // A swipe whose moves a busy machine squeezed into one frame: once more, as a player would.
        await swipe(page, JSON.parse(await page.evaluate(() => window.letterfall.dump())).tray, word);
        after = await waitForDump(page, found, 5000, `${word} found`).catch((e) => ({ error: e.message }));
      }
      check(!after.error, `swiping ${word} on the canvas finds it`);
      await new Promise((r) => setTimeout(r, 700));
    }
    const complete = await waitForDump(page, (d) => d.scene === 'GameComplete', 15000, 'the completion screen')
      .catch((e) => ({ error: e.message }));
    check(!complete.error, 'the level completes');
    await new Promise((r) => setTimeout(r, 2500));
    await page.screenshot({ path: path.join(out, 'complete.png') });

    const frameMs = await page.evaluate(() => window.letterfall.frameMs);
    figures.frame_ms_median = percentile(frameMs, 50);
    figures.frame_ms_p99 = percentile(frameMs, 99);
    const memory = await page.evaluate(() => ({
      wasm: window.HEAPU8 ? HEAPU8.length : 0,
      js: performance.memory ? performance.memory.usedJSHeapSize : 0,
    }));
    figures.wasm_memory_mb = +(memory.wasm / 1048576).toFixed(1);
    figures.js_heap_mb = +(memory.js / 1048576).toFixed(1);

    await page.waitForFunction(() => !window.letterfall.syncing(), { timeout: 10000 });
    check(await page.evaluate(() => window.letterfall.persisted()), 'the data folder is stored in IndexedDB');
    await page.reload();
    const again = await waitForDump(page, (d) => d.scene === 'Home' && d.buttons.includes('PlayButton'),
      60000, 'home after the reload');
    check(again.home.label === 'Level 2', `a reload keeps the progress (home says ${again.home.label})`);

    // The driver's own commands reach the game too.
    await closeDailyGift(page);
    // The buttons' entrance: the driver's tap is tried until the play button takes it.
    let driven = null;
    for (const deadline = Date.now() + 30000; !driven && Date.now() < deadline;) {
      await page.evaluate(() => {
        try {
          window.letterfall.run('tap PlayButton');
        } catch (e) {}  // not on screen yet
        window.letterfall.run('frames 30');
      });
      driven = await waitForDump(page, (d) => d.scene === 'GamePlay', 1000, 'play from the driver').catch(() => null);
    }
    driven = driven || (await waitForDump(page, (d) => d.scene === 'GamePlay', 1, 'play from the driver'));
    check(driven.level === 2, `letterfall.run drives the game (level ${driven.level})`);
    const refused = await page.evaluate(() => {
      try {
        window.letterfall.run('expect level == 7');
        return '';
      } catch (e) {
        return e.message;
      }
    });
    check(/line 1/.test(refused), `a failed expect is reported (${refused})`);

    // The configuration download uses the page's fetch: the served copy is
    // saved; a too-large answer is refused and the saved copy kept.
    const restartWith = async (server) => {
      await page.evaluate((text) => FS.writeFile('/data/settings.json', text),
        JSON.stringify({ game_server: server }));
      await page.waitForFunction(() => !window.letterfall.syncing(), { timeout: 10000 });
      await page.reload();
      return waitForDump(page, (d) => d.scene === 'Home', 60000, 'home with a game server');
    };
    const readOnline = () => page.evaluate(() => {
      try {
        return FS.readFile('/data/ws_config_online.json', { encoding: 'utf8' });
      } catch (e) {
        return null;
      }
    });
    await restartWith(game.url.replace(/\/$/, ''));
    check((await readOnline()) === served, 'a served configuration is fetched and saved');
    const big = await restartWith(game.url + 'big');
    check((await readOnline()) === served, 'a configuration over the size limit is refused');
    check(big.log.some((l) => /larger than/.test(l)), 'the refusal is logged');

    check(errors.length === 0, `no page errors${errors.length ? ': ' + errors.join(' | ') : ''}`);
  } finally {
    await browser.close();
    server.kill();
    game.server.kill();
  }
  const sizes = {};
  for (const f of ['letterfall.wasm', 'letterfall.js', 'letterfall.data']) {
    const gz = path.join(site, f + '.gz');
    if (fs.existsSync(gz)) sizes[f.replace('letterfall.', '') + '_gz_mb'] = +(fs.statSync(gz).size / 1048576).toFixed(2);
  }
  Object.assign(figures, sizes);
  fs.writeFileSync(path.join(out, 'figures.json'), JSON.stringify(figures, null, 1) + '\n');
  console.log('figures: ' + JSON.stringify(figures));
  console.log(`browser: ${passes} passed, ${failures} failed`);
  process.exit(failures ? 1 : 0);
}

// A browser that stops answering fails the test rather than hang it.
setTimeout(() => {
  console.error('browser test: no end after 15 minutes');
  process.exit(1);
}, 15 * 60 * 1000).unref();

main().catch((error) => {
  console.error('browser test: ' + error.stack);
  process.exit(1);
});
