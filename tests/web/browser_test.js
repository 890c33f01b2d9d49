#!/usr/bin/env node
// The browser build in headless Chromium, played as on a phone (390 x 844 at
// device scale 3, touch): the page loads, frames advance, the home screen is
// drawn, the first touch starts the sound, a tap on PLAY opens level 1,
// swiping its words on the canvas completes it (with a rotation mid-level),
// and a reload keeps the progress. Also: the still home screen costs about
// what an empty animation-frame page costs, a hidden page runs no frames and
// no sound, a repeat visit downloads next to nothing, an offline reload still
// reaches the home screen, and the page keeps its web habits (no quit, no
// keyboard keys listed on a phone, <html lang>, no info lines on the
// console). Reads the game through window.letterfall (the script driver's
// dump), keeps screenshots and the measured figures in OUT.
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

async function startServer(dir, stats) {
  const env = Object.assign({}, process.env, stats ? { LETTERFALL_SERVE_STATS: stats } : {});
  const server = spawn('python3', [path.join(__dirname, '../../web/serve.py'), dir, '0'], {
    stdio: ['ignore', 'pipe', 'inherit'], env,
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

// Swipes a word with a finger over the tray keys, as a player would.
async function swipe(page, tray, word) {
  const used = new Set();
  const points = [];
  for (const letter of [...word]) {
    const index = tray.findIndex((l, i) => !used.has(i) && l.toUpperCase() === letter);
    if (index < 0) throw new Error(`no tray key for ${letter} of ${word} in ${tray}`);
    used.add(index);
    points.push(await page.evaluate((i) => window.letterfall.locate(`tray ${i}`), index));
  }
  await page.touchscreen.touchStart(points[0].x, points[0].y);
  let at = points[0];
  for (const p of points.slice(1)) {
    for (let step = 1; step <= 6; step++)
      await page.touchscreen.touchMove(at.x + ((p.x - at.x) * step) / 6, at.y + ((p.y - at.y) * step) / 6);
    at = p;
    await new Promise((r) => setTimeout(r, 60));
  }
  await page.touchscreen.touchEnd();
}

const sleep = (ms) => new Promise((r) => setTimeout(r, ms));

// Renderer CPU, in percent of one core, over `ms` of real time (every
// renderer process of the browser: measure with one page open).
async function rendererCpu(cdp, ms) {
  const total = async () => (await cdp.send('SystemInfo.getProcessInfo')).processInfo
    .filter((p) => p.type === 'renderer').reduce((sum, p) => sum + p.cpuTime, 0);
  const before = await total();
  await sleep(ms);
  return +((100 * (await total() - before)) / (ms / 1000)).toFixed(2);
}

// Bytes the site's server sent since the stats file was last emptied.
function servedBytes(stats) {
  if (!fs.existsSync(stats)) return 0;
  return fs.readFileSync(stats, 'utf8').split('\n').filter(Boolean)
    .reduce((sum, line) => sum + JSON.parse(line).bytes, 0);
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
  await page.touchscreen.tap(close.x, close.y);
  await waitForDump(page, (d) => d.popups.length === 0, 10000, 'the daily gift closed');
}

// Clicks a button as a player would, again each second while the game has
// not answered (a button ignores taps during its entrance, which lasts longer
// in game time than in real time when the machine is busy).
async function clickUntil(page, name, predicate, ms, what) {
  const deadline = Date.now() + ms;
  for (;;) {
    const at = await page.evaluate((n) => window.letterfall.locate(n), name);
    if (at) await page.touchscreen.tap(at.x, at.y);
    const answered = await waitForDump(page, predicate, 1000, what).catch(() => null);
    if (answered) return answered;
    if (Date.now() > deadline) throw new Error(`${what}: no answer to ${name} within ${ms} ms`);
  }
}

function percentile(values, p) {
  const sorted = values.filter((v) => typeof v === 'number').sort((a, b) => a - b);
  return sorted.length ? sorted[Math.min(sorted.length - 1, Math.floor((p / 100) * sorted.length))] : NaN;
}

const PHONE = { width: 390, height: 844, deviceScaleFactor: 3, isMobile: true, hasTouch: true };

async function main() {
  const stats = path.join(out, 'served.jsonl');
  const { server, url } = await startServer(site, stats);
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
           '--autoplay-policy=document-user-activation-required'],
  });
  const cdp = await browser.target().createCDPSession();
  const figures = {};
  try {
    // The floor of the still-screen figure: a page that only requests
    // animation frames, alone in the same browser.
    const empty = await browser.newPage();
    await empty.setViewport(PHONE);
    await empty.setContent('<body><script>(function f() { requestAnimationFrame(f); })();</script></body>');
    await sleep(500);
    figures.empty_page_cpu_percent = await rendererCpu(cdp, 5000);
    await empty.close();

    const page = (await browser.pages())[0] || (await browser.newPage());
    await page.setViewport(PHONE);
    // Headless Chromium lets every AudioContext run; a phone's browser lets
    // one start or resume only within a gesture (touchstart is none).
    await page.evaluateOnNewDocument(() => {
      const Real = window.AudioContext || window.webkitAudioContext;
      if (!Real) return;
      window.AudioContext = window.webkitAudioContext = class extends Real {
        constructor(options) {
          super(options);
          super.suspend();
        }
        resume() {
          return navigator.userActivation.isActive ? super.resume() : new Promise(() => {});
        }
      };
    });
    const errors = [];
    const consoleLines = [];
    page.on('pageerror', (e) => errors.push(e.message));
    page.on('console', (m) => {
      consoleLines.push(m.text());
      if (m.type() === 'error') errors.push(m.text());
    });

    const opened = Date.now();
    await page.goto(url);
    const home = await waitForDump(page, (d) => d.scene === 'Home' && d.buttons.includes('PlayButton'),
      60000, 'the home screen');
    figures.home_interactive_ms = Date.now() - opened;
    // The first visit: everything to the home screen and the offline copy.
    await page.waitForFunction(() => navigator.serviceWorker.controller, { timeout: 30000 }).catch(() => {});
    await sleep(1000);
    figures.first_visit_kb = Math.round(servedBytes(stats) / 1024);
    fs.copyFileSync(stats, path.join(out, 'served-first-visit.jsonl'));
    check(figures.first_visit_kb * 1024 <= 3.5e6,
      `a first visit downloads at most 3.5 MB (${figures.first_visit_kb} KB)`);
    check(home.home.label === 'PLAY', `home offers PLAY (${home.home.label})`);
    // One loading indicator: the page's cover lifts on the game's first screen, not before.
    await page.evaluate(() => window.letterfall.ready);
    const cover = await page.evaluate(() => ({
      gone: !document.getElementById('loading') || document.getElementById('loading').classList.contains('done'),
      scene: JSON.parse(window.letterfall.dump()).scene,
    }));
    check(cover.gone && cover.scene !== 'Loading', `the page's loading cover lifts on ${cover.scene}`);
    check(await page.evaluate(() => document.documentElement.lang) === 'en', '<html lang> is the game\'s language');

    // Frames advance while the home screen moves (it rests once still, so
    // their rate here is no figure).
    const framesBefore = await page.evaluate(() => window.letterfall.frames);
    await page.waitForFunction((n) => window.letterfall.frames >= n + 30, { timeout: 30000 }, framesBefore);
    const framesAfter = await page.evaluate(() => window.letterfall.frames);
    check(framesAfter >= framesBefore + 30, `frames advance (${framesAfter - framesBefore})`);
    const size = await page.evaluate(() => {
      const c = document.getElementById('canvas');
      return { width: c.width, height: c.height, css: c.clientWidth };
    });
    check(size.width === 3 * size.css, `canvas drawn at the device pixel ratio (${size.width} px for ${size.css} css px)`);
    const scroll = await page.evaluate(() => [document.scrollingElement.scrollHeight, innerHeight]);
    check(scroll[0] <= scroll[1], 'the page does not scroll');
    check(await page.evaluate(() => window.letterfall.audio()) !== 'running', 'no sound before a gesture');

    await closeDailyGift(page);
    await page.screenshot({ path: path.join(out, 'home-390x844.png') });
    // The first touch (closing the gift, or the tap on PLAY) wakes the sound.
    const level = await clickUntil(page, 'PlayButton', (d) => d.scene === 'GamePlay', 30000, 'the play screen');
    check(level.level === 1, `PLAY opens level 1 (${level.level})`);
    await page.waitForFunction(() => window.letterfall.audio() === 'running', { timeout: 5000 }).catch(() => {});
    const audio = await page.evaluate(() => window.letterfall.audio());
    check(audio === 'running', `sound runs after the first touch (${audio})`);
    await page.waitForFunction(() => {
      const d = JSON.parse(window.letterfall.dump());
      return d.tray.length > 0 && window.letterfall.locate('tray 0');
    }, { timeout: 10000 });
    await sleep(1200);  // the tray's entrance
    await page.screenshot({ path: path.join(out, 'play-390x844.png') });

    // A rotation mid-level: the game follows the new shape at once and comes
    // back to the same board when turned back.
    const trayAt = () => page.evaluate(() => [0, 1].map((i) => window.letterfall.locate(`tray ${i}`)));
    const portraitTray = await trayAt();
    await page.setViewport(Object.assign({}, PHONE, { width: 844, height: 390 }));
    const turned = await waitForDump(page, (d) => d.window.width === 844 * 3 && d.window.height === 390 * 3,
      5000, 'the game told of the rotation').catch((e) => ({ error: e.message }));
    check(!turned.error, 'a rotation reaches the game at once');
    await sleep(800);
    const landscapeTray = await trayAt();
    check(landscapeTray.every((p) => p && p.x >= 0 && p.x <= 844 && p.y >= 0 && p.y <= 390),
      `the tray stays on a landscape screen (${JSON.stringify(landscapeTray)})`);
    await page.screenshot({ path: path.join(out, 'play-844x390.png') });
    await page.setViewport(PHONE);
    await waitForDump(page, (d) => d.window.width === 390 * 3, 5000, 'back to portrait');
    await sleep(800);
    const backTray = await trayAt();
    const same = backTray.every((p, i) => p && Math.abs(p.x - portraitTray[i].x) < 1 && Math.abs(p.y - portraitTray[i].y) < 1);
    check(same, `turned back, the board and tray are as before (${JSON.stringify(backTray)} vs ${JSON.stringify(portraitTray)})`);

    const board = JSON.parse(await page.evaluate(() => window.letterfall.dump())).board;
    const words = boardWords(board);
    check(words.length > 0, `the board has words (${words.join(' ')})`);
    // Frames during the swipes with the CPU four times slower (a figure).
    await page.emulateCPUThrottling(4);
    const playCpu = rendererCpu(cdp, 4000);
    const swipeFrames = await page.evaluate(() => window.letterfall.frames);
    const swipeStart = Date.now();
    for (const [index, word] of words.entries()) {
      const tray = JSON.parse(await page.evaluate(() => window.letterfall.dump())).tray;
      const found = (d) => d.found.includes(word) || d.scene !== 'GamePlay';
      await swipe(page, tray, word);
      if (index === 0) {
        figures.swipe_fps_cpu_throttled_4x = Math.round((1000 * (await page.evaluate(() => window.letterfall.frames) - swipeFrames)) / (Date.now() - swipeStart));
        await page.emulateCPUThrottling(null);
      }
      let after = await waitForDump(page, found, 5000, `${word} found`).catch((e) => ({ error: e.message }));
      if (after.error) {
        // A swipe whose moves a busy machine squeezed into one frame: once more, as a player would.
        await swipe(page, JSON.parse(await page.evaluate(() => window.letterfall.dump())).tray, word);
        after = await waitForDump(page, found, 5000, `${word} found`).catch((e) => ({ error: e.message }));
      }
      check(!after.error, `swiping ${word} on the canvas finds it`);
      await sleep(700);
    }
    figures.play_cpu_percent = await playCpu;
    const complete = await waitForDump(page, (d) => d.scene === 'GameComplete', 15000, 'the completion screen')
      .catch((e) => ({ error: e.message }));
    check(!complete.error, 'the level completes');
    await sleep(2500);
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

    // The offline copy is in place once the game ran.
    const offline = await page.waitForFunction(() => navigator.serviceWorker.controller ||
      navigator.serviceWorker.ready.then(() => true), { timeout: 30000 }).then(() => true).catch(() => false);
    check(offline, 'the service worker installed the offline copy');
    // Installable: full screen, portrait, its icons and the splash's colour.
    const install = await page.evaluate(async () => {
      const manifest = await (await fetch(document.querySelector('link[rel=manifest]').href)).json();
      const icons = await Promise.all(manifest.icons.map(async (icon) => {
        const response = await fetch(new URL(icon.src, location.href));
        return response.ok ? icon.sizes : 'missing ' + icon.src;
      }));
      return { display: manifest.display, orientation: manifest.orientation, icons, splash: manifest.background_color };
    });
    check(install.display === 'fullscreen' && install.orientation === 'portrait' && install.splash &&
      install.icons.includes('192x192') && install.icons.includes('512x512') && !install.icons.some((i) => /missing/.test(i)),
      `the manifest installs full screen in portrait with its icons (${JSON.stringify(install)})`);
    figures.first_session_kb = Math.round(servedBytes(stats) / 1024);

    await page.waitForFunction(() => !window.letterfall.syncing(), { timeout: 10000 });
    check(await page.evaluate(() => window.letterfall.persisted()), 'the data folder is stored in IndexedDB');
    fs.writeFileSync(stats, '');
    await page.reload();
    const again = await waitForDump(page, (d) => d.scene === 'Home' && d.buttons.includes('PlayButton'),
      60000, 'home after the reload');
    check(again.home.label === 'Level 2', `a reload keeps the progress (home says ${again.home.label})`);
    figures.repeat_visit_kb = +(servedBytes(stats) / 1024).toFixed(1);
    check(figures.repeat_visit_kb < 64, `a repeat visit downloads next to nothing (${figures.repeat_visit_kb} KB)`);

    // Still, the home screen rests: no frames asked for, about the cost of
    // an empty page that requests animation frames (before any gesture
    // of this visit, so no music plays).
    await page.waitForFunction(() => window.letterfall.resting(), { timeout: 15000 }).catch(() => {});
    check(await page.evaluate(() => window.letterfall.resting()),
      `a still home screen asks for no frames (${JSON.stringify(await page.evaluate(() => window.letterfall.restState()))})`);
    const stillFrames = await page.evaluate(() => window.letterfall.frames);
    figures.still_home_cpu_percent = await rendererCpu(cdp, 5000);
    const stillRun = (await page.evaluate(() => window.letterfall.frames)) - stillFrames;
    figures.still_home_frames_in_5s = stillRun;
    check(figures.still_home_cpu_percent <= figures.empty_page_cpu_percent + 2,
      `a still home screen costs ${figures.still_home_cpu_percent} % of a core (empty page ${figures.empty_page_cpu_percent} %)`);

    // A hidden page runs no frames and plays no sound; shown again it goes on.
    const setHidden = (hidden) => page.evaluate((h) => {
      Object.defineProperty(document, 'visibilityState', { configurable: true, get: () => (h ? 'hidden' : 'visible') });
      document.dispatchEvent(new Event('visibilitychange', { bubbles: true }));
    }, hidden);
    const gift = await waitForDump(page, (d) => d.popups.includes('DailyRewardPopup'), 1000, 'a gift').catch(() => null);
    if (gift) await closeDailyGift(page);
    await page.waitForFunction(() => window.letterfall.audio() === 'running', { timeout: 5000 }).catch(() => {});
    await setHidden(true);
    const hiddenFrames = await page.evaluate(() => window.letterfall.frames);
    await page.touchscreen.tap(5, 5);  // input does not wake a hidden page
    await sleep(1500);
    const hiddenState = await page.evaluate(() => [window.letterfall.frames, window.letterfall.audio()]);
    check(hiddenState[0] === hiddenFrames && hiddenState[1] !== 'running',
      `a hidden page runs no frames and no sound (${hiddenState[0] - hiddenFrames} frames, ${hiddenState[1]})`);
    await setHidden(false);
    await page.waitForFunction((n) => window.letterfall.frames > n, { timeout: 5000 }, hiddenFrames)
      .then(() => check(true, 'shown again, the frames go on'))
      .catch(() => check(false, 'shown again, the frames go on'));

    // A page cannot quit: back on the home screen asks nothing and leaves
    // the game running; a phone has no keys to list in the settings.
    await page.evaluate(() => window.letterfall.run('back'));
    await sleep(500);
    const afterBack = JSON.parse(await page.evaluate(() => window.letterfall.dump()));
    check(afterBack.scene === 'Home' && !afterBack.popups.includes('QuitPopup'), `back on home offers no quit (${afterBack.popups})`);
    await page.evaluate(() => window.letterfall.run('tap SettingsButton'));
    await page.evaluate(() => window.letterfall.run('frames 40'));
    const settings = await page.evaluate(() => ({
      open: JSON.parse(window.letterfall.dump()).popups,
      keys: window.letterfall.locate('KeyboardKeys'),
    }));
    check(settings.open.includes('SettingsPopup') && !settings.keys,
      `the settings on a phone list no keys (${settings.open}; keys at ${JSON.stringify(settings.keys)})`);
    await page.screenshot({ path: path.join(out, 'settings-390x844.png') });

    // Another language downloads when chosen, once: its files only, and the
    // page's language follows.
    const fetched = () => fs.readFileSync(stats, 'utf8').split('\n').filter(Boolean).map((l) => JSON.parse(l))
      .filter((r) => r.status === 200 && /\/assets\//.test(r.path)).map((r) => r.path);
    const before = fetched().length;
    await page.evaluate(() => { window.letterfall.run('back'); window.letterfall.run('frames 40'); });
    // As the keyboard test chooses one: settings, language, the language, close.
    const choose = (code) => page.evaluate((c) => {
      for (const line of ['tap SettingsButton', 'frames 40', 'tap LanguageButton', 'frames 40',
        `tap Language_${c}`, 'frames 10', 'tap CloseButton', 'frames 40'])
        window.letterfall.run(line);
    }, code);
    const chose = await choose('de').then(() => null).catch((e) => e.message);
    // (The language list itself shows 日本語: its glyphs come with the Japanese fonts.)
    const german = fetched().slice(before).filter((p) => !/\/fonts\/NotoSansJP-/.test(p));
    check(!chose && german.length > 0 && german.every((p) => /(^|[_/])de[_.]/.test(p.split('/').pop())),
      `choosing German downloads its files only (${chose || german.map((p) => p.split('/').pop()).join(' ')})`);
    const lang = await page.waitForFunction(() => document.documentElement.lang === 'de', { timeout: 5000 })
      .then(() => 'de').catch(() => page.evaluate(() => document.documentElement.lang));
    check(lang === 'de', `<html lang> follows to German (${lang})`);
    const fetchedOnce = fetched().length;
    await choose('en');
    await choose('de');
    check(fetched().length === fetchedOnce, 'a language chosen again is not downloaded again');
    await choose('en');

    // The driver's own commands reach the game too.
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

    // With the network gone, a reload still reaches the home screen.
    await page.waitForFunction(() => !window.letterfall.syncing(), { timeout: 10000 });
    await page.setOfflineMode(true);
    await page.reload();
    const offlineHome = await waitForDump(page, (d) => d.scene === 'Home', 60000, 'home offline')
      .catch((e) => ({ error: e.message }));
    check(!offlineHome.error, 'an offline reload reaches the home screen');
    await page.setOfflineMode(false);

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

    // The other screen shapes, looked at.
    await page.setViewport(Object.assign({}, PHONE, { width: 844, height: 390 }));
    await sleep(1000);
    await page.screenshot({ path: path.join(out, 'home-844x390.png') });
    // A desktop's shape (a change of the touch emulation reloads the page).
    await page.setViewport({ width: 1920, height: 1080, deviceScaleFactor: 1 });
    await waitForDump(page, (d) => d.scene === 'Home', 60000, 'home on a desktop screen');
    await page.waitForFunction(() => !document.getElementById('loading'), { timeout: 10000 }).catch(() => {});
    await sleep(1000);
    await page.screenshot({ path: path.join(out, 'home-1920x1080.png') });

    const info = consoleLines.filter((l) => /^\[(info|debug)\]/.test(l));
    check(info.length === 0, `no info lines on the console${info.length ? ': ' + info.slice(0, 3).join(' | ') : ''}`);
    check(errors.length === 0, `no page errors${errors.length ? ': ' + errors.join(' | ') : ''}`);
  } finally {
    await browser.close();
    server.kill();
    game.server.kill();
  }

  // A first visit in a fresh browser at 10 Mbit/s with 60 ms latency (a figure).
  figures.home_interactive_10mbit_ms = await firstVisitOnSlowNetwork(site);
  const sizes = {};
  for (const f of fs.readdirSync(site).filter((n) => /^letterfall\.[0-9a-f]+\.\w+\.gz$/.test(n))) {
    sizes[f.replace(/^letterfall\.[0-9a-f]+\./, '').replace('.gz', '') + '_gz_mb'] = +(fs.statSync(path.join(site, f)).size / 1048576).toFixed(2);
  }
  Object.assign(figures, sizes);
  fs.writeFileSync(path.join(out, 'figures.json'), JSON.stringify(figures, null, 1) + '\n');
  console.log('figures: ' + JSON.stringify(figures));
  console.log(`browser: ${passes} passed, ${failures} failed`);
  process.exit(failures ? 1 : 0);
}

async function firstVisitOnSlowNetwork(dir) {
  const { server, url } = await startServer(dir);
  const browser = await puppeteer.launch({
    executablePath: process.env.CHROMIUM || '/usr/bin/chromium',
    headless: true,
    protocolTimeout: 120000,
    args: ['--no-sandbox', '--enable-unsafe-swiftshader', '--use-angle=swiftshader'],
  });
  try {
    const page = await browser.newPage();
    await page.setViewport(PHONE);
    await page.emulateNetworkConditions({ download: (10e6 / 8), upload: (10e6 / 8), latency: 60 });
    const opened = Date.now();
    await page.goto(url);
    await waitForDump(page, (d) => d.scene === 'Home' && d.buttons.includes('PlayButton'), 120000, 'home, slowly');
    return Date.now() - opened;
  } catch (e) {
    console.log('slow first visit: ' + e.message);
    return null;
  } finally {
    await browser.close();
    server.kill();
  }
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
