// The page's side of the browser build: starts the game with its data
// folder in IndexedDB, shows one loading indicator from the first byte to the
// home screen, keeps every change of the data folder in persistent storage
// (asking the browser to keep it), turns the browser's back gesture into the
// game's back key, wakes the sound on the first gesture, wakes the game's
// resting frame loop on input and stops it while the page is hidden, keeps
// <html lang> on the game's language, installs the offline copy (sw.js), and
// exposes window.letterfall to tests:
//   letterfall.ready      a promise, resolved when the game runs
//   letterfall.dump()     the script driver's dump as JSON text
//   letterfall.run(line)  runs one driver command; throws with its failure
//   letterfall.locate(n)  {x, y} page position of a button or "tray N", or null
//   letterfall.frames     frames run so far (frameMs: their cost)
//   letterfall.resting()  true while the game's loop asks for no frames
//   letterfall.audio()    the sound's AudioContext state ('none' before it exists)
'use strict';
(function () {
  const DATA = '/data';
  const loading = document.getElementById('loading');
  const bar = document.querySelector('#bar div');
  const status = document.getElementById('status');
  const notice = document.getElementById('notice');
  let resolveReady;
  const started = performance.now();

  function say(text, ms) {
    notice.textContent = text;
    notice.classList.add('shown');
    setTimeout(() => notice.classList.remove('shown'), ms || 6000);
  }

  // Persistence: the folder is IndexedDB-backed (IDBFS). A frame that
  // changed it starts a sync; the game holds its frames until that sync
  // has landed, so nothing the player saw happen is lost to a reload or a
  // closed tab. A browser that keeps nothing (private mode, storage off)
  // is said once, and the game then runs from memory.
  const persist = {
    dirty: false, syncing: false, failed: false, again: false,
    // A sync that never answers must not freeze the game: after two
    // seconds the frames go on (the sync still lands when it can).
    busy() { return this.syncing && performance.now() - this.syncStarted < 2000; },
    afterFrame(frameMs) {
      letterfall.frames++;
      letterfall.frameMs[letterfall.frames % 600] = frameMs;
      if (this.dirty && !this.syncing && !this.failed) this.sync();
    },
    sync(done) {
      this.dirty = false;
      this.syncing = true;
      this.syncStarted = performance.now();
      FS.syncfs(false, (error) => {
        this.syncing = false;
        if (error) this.fail('could not store the data folder: ' + error);
        if (done) done();
      });
    },
    fail(why) {
      if (this.failed) return;
      this.failed = true;
      console.warn('letterfall: storage: ' + why);
      say('This browser is not keeping saved data: your progress lasts until the page closes.', 9000);
    },
    watch() {
      // Every way the game changes a file goes through one of these.
      for (const name of ['write', 'rename', 'unlink', 'truncate', 'ftruncate', 'mkdir', 'rmdir']) {
        const original = FS[name];
        FS[name] = function (target) {
          const result = original.apply(FS, arguments);
          const path = typeof target === 'string' ? target : target && target.path;
          if (typeof target === 'number' || !path || path.startsWith(DATA)) persist.dirty = true;
          return result;
        };
      }
    },
  };

  // ---- The large resources, shipped as files of their own ----
  // window.letterfallRemote (written by scripts/web): path in the resources
  // folder -> [url, language code or '']. The player's language is loaded
  // before the game starts, beside the common data; anything else the game
  // reads is fetched then (a language chosen later), and the offline copy
  // keeps what was fetched.
  const RESOURCES = '/assets/';
  const remote = window.letterfallRemote || {};
  const GAME_CODES = ['en', 'de', 'fr', 'es', 'it', 'nl', 'da', 'pt', 'pl', 'se', 'cs', 'hu', 'jp',
    'fi', 'no', 'ru'];
  function startLanguage() {
    try {
      const kept = localStorage.getItem('letterfall.language');
      if (GAME_CODES.includes(kept)) return kept;
    } catch (e) {}
    // As the game chooses on a first start: the browser's first language.
    const web = String((navigator.languages && navigator.languages[0]) || navigator.language || 'en')
      .slice(0, 2).toLowerCase();
    const code = { sv: 'se', ja: 'jp', nb: 'no', nn: 'no' }[web] || web;
    return GAME_CODES.includes(code) ? code : 'en';
  }
  function writeResource(file, bytes) {
    const path = RESOURCES + file;
    FS.mkdirTree(path.slice(0, path.lastIndexOf('/')));
    FS.writeFile(path, bytes);
  }
  function preloadLanguage() {
    const code = startLanguage();
    const files = Object.keys(remote).filter((file) => remote[file][1] === code);
    addRunDependency('letterfall-language');
    Promise.all(files.map((file) => fetch(remote[file][0]).then((response) => {
      if (!response.ok) throw new Error(file + ': ' + response.status);
      return response.arrayBuffer();
    }).then((buffer) => writeResource(file, new Uint8Array(buffer)))))
      .catch((error) => console.warn('letterfall: ' + error + ' (read when needed)'))
      .then(() => removeRunDependency('letterfall-language'));
  }
  // Called by the game, which waits: a blocking request, as the read must
  // answer now. Its bytes come as text of one byte per character.
  function fetchResource(file) {
    const entry = remote[file];
    if (!entry) return false;
    const request = new XMLHttpRequest();
    request.open('GET', entry[0], false);
    request.overrideMimeType('text/plain; charset=x-user-defined');
    try {
      request.send();
    } catch (error) {
      return false;
    }
    if (request.status !== 200) return false;
    const text = request.responseText;
    const bytes = new Uint8Array(text.length);
    for (let i = 0; i < text.length; i++) bytes[i] = text.charCodeAt(i) & 0xff;
    writeResource(file, bytes);
    return true;
  }

  function mountData() {
    FS.mkdir(DATA);
    try {
      FS.mount(IDBFS, {}, DATA);
    } catch (error) {
      persist.fail('IndexedDB unavailable: ' + error);
      return;
    }
    addRunDependency('letterfall-data');
    FS.syncfs(true, (error) => {
      if (error) persist.fail('IndexedDB unavailable: ' + error);
      persist.watch();
      removeRunDependency('letterfall-data');
    });
  }

  const syncLeaving = () => {
    if (persist.dirty && !persist.syncing && !persist.failed) persist.sync();
  };
  document.addEventListener('visibilitychange', () => {
    if (document.visibilityState === 'hidden') syncLeaving();
  });
  window.addEventListener('pagehide', syncLeaving);

  // The back gesture: one history entry of our own is always on top.
  history.pushState({ letterfall: true }, '');
  window.addEventListener('popstate', () => {
    history.pushState({ letterfall: true }, '');
    game('letterfall_back');
  });

  // The game's exported functions exist before its wasm does: page events
  // reach them only once the runtime runs.
  let runtimeReady = false;
  function game(name, ...args) {
    return runtimeReady && Module['_' + name] ? Module['_' + name](...args) : undefined;
  }

  // The game's log lines: warnings and errors reach the console, the rest
  // only the log file in the data folder.
  function printErr(text) {
    if (/^\[(info|debug)\] /.test(text)) return;
    console.warn(text);
  }

  // ---- Sound: browsers let an AudioContext run only after a gesture ----
  // Emscripten's own resume listens for touchstart, which is no gesture, and
  // gives up after it; ours tries on every gesture until the sound runs.
  let hidden = document.visibilityState === 'hidden';
  function audioContext() {
    const sdl = window.Module && Module.SDL2;
    return sdl && sdl.audioContext ? sdl.audioContext : null;
  }
  function resumeAudio() {
    const context = audioContext();
    if (context && context.state !== 'running' && !hidden) context.resume().catch(() => {});
  }
  for (const type of ['pointerup', 'touchend', 'click', 'keydown'])
    window.addEventListener(type, resumeAudio, { capture: true, passive: true });

  // ---- The frame loop rests while nothing changes; input wakes it ----
  let restTimer = 0;
  const wake = () => {
    if (restTimer) clearTimeout(restTimer);
    restTimer = 0;
    game('letterfall_wake');
  };
  for (const type of ['pointerdown', 'pointermove', 'pointerup', 'pointercancel', 'touchstart',
    'touchmove', 'touchend', 'mousedown', 'mousemove', 'mouseup', 'wheel', 'keydown', 'keyup',
    'resize', 'orientationchange', 'focus'])
    window.addEventListener(type, wake, { capture: true, passive: true });
  if (window.visualViewport) visualViewport.addEventListener('resize', wake, { passive: true });
  const page = {
    fetchResource,
    rest(ms) {
      if (restTimer) clearTimeout(restTimer);
      restTimer = setTimeout(() => {
        restTimer = 0;
        game('letterfall_rest_over');
      }, ms);
    },
    language(code) {
      // The game's codes for Swedish and Japanese are not the web's.
      document.documentElement.lang = { se: 'sv', jp: 'ja' }[code] || code;
      try { localStorage.setItem('letterfall.language', code); } catch (e) {}
    },
  };

  // A hidden page runs no frames and plays no sound.
  document.addEventListener('visibilitychange', () => {
    hidden = document.visibilityState === 'hidden';
    if (restTimer) clearTimeout(restTimer);
    restTimer = 0;
    game('letterfall_visible', hidden ? 0 : 1);
    const context = audioContext();
    if (context && hidden) context.suspend().catch(() => {});
    if (context && !hidden && navigator.userActivation && navigator.userActivation.hasBeenActive)
      context.resume().catch(() => {});
  });

  // Stored data may be cleared by a browser short of space unless it was
  // made persistent; a refusal is said once.
  function askPersistence() {
    if (!navigator.storage || !navigator.storage.persist || persist.failed) return;
    navigator.storage.persisted().then((already) => already || navigator.storage.persist())
      .then((granted) => {
        letterfall.storagePersistent = granted;
        if (granted) return;
        let said = false;
        try {
          said = localStorage.getItem('letterfall.persist-refused') === '1';
          localStorage.setItem('letterfall.persist-refused', '1');
        } catch (e) {}
        if (!said) say('This browser may clear your saved progress when it runs short of space.', 7000);
      }).catch(() => {});
  }

  // The offline copy: the service worker keeps the page, the game and the
  // data it used, under names versioned with the build.
  function installOffline() {
    if (!('serviceWorker' in navigator) || !window.isSecureContext) return;
    navigator.serviceWorker.register('sw.js').catch((error) => {
      console.warn('letterfall: no offline copy: ' + error);
    });
  }

  // The one loading indicator: the bar follows the download, then the
  // game's own start, and the page's cover lifts on the home screen.
  function whenHome() {
    let scene = 'Loading';
    try {
      scene = JSON.parse(UTF8ToString(Module._letterfall_dump())).scene;
    } catch (e) {}
    if (!scene || scene === 'Loading') {
      setTimeout(whenHome, 100);
      return;
    }
    bar.style.width = '100%';
    loading.classList.add('done');
    setTimeout(() => loading.remove(), 600);
    resolveReady();
    askPersistence();
    installOffline();
  }

  function setStatus(text) {
    const m = /\((\d+(?:\.\d+)?)\/(\d+(?:\.\d+)?)\)/.exec(text || '');
    // The download fills 90 % of the bar, the game's start the rest.
    if (m) bar.style.width = Math.min(90, (90 * Number(m[1])) / Math.max(1, Number(m[2]))) + '%';
    if (text) status.textContent = text.replace(/\s*\(.*\)\s*$/, '').replace('Downloading data...', 'Downloading…');
  }

  window.letterfall = {
    frames: 0,
    frameMs: [], // CPU milliseconds of the last 600 frames (a ring)
    ready: new Promise((resolve) => { resolveReady = resolve; }),
    startedAt: started,
    dump() { return UTF8ToString(Module._letterfall_dump()); },
    run(line) {
      const ptr = Module.ccall('letterfall_run', 'number', ['string'], [String(line)]);
      if (ptr) throw new Error(UTF8ToString(ptr));
    },
    locate(name) {
      const xy = Module._malloc(16);
      try {
        const ok = Module.ccall('letterfall_locate', 'number', ['string', 'number'], [String(name), xy]);
        return ok ? { x: HEAPF64[xy >> 3], y: HEAPF64[(xy >> 3) + 1] } : null;
      } finally {
        Module._free(xy);
      }
    },
    persisted() { return !persist.failed; },
    syncing() { return persist.syncing || persist.dirty; },
    resting() { return !!game('letterfall_resting'); },
    restState() { return JSON.parse(UTF8ToString(Module._letterfall_rest_state())); },
    audio() {
      const context = audioContext();
      return context ? context.state : 'none';
    },
    storagePersistent: null,
  };

  // The canvas is opaque: emscripten's EGL layer misreads SDL's attribute
  // list and asks for an alpha channel, and a frame whose alpha falls below
  // one would then show the page through it (dull colours, dark fringes).
  const canvas = document.getElementById('canvas');
  const getContext = canvas.getContext.bind(canvas);
  canvas.getContext = (type, attributes) =>
    getContext(type, Object.assign({}, attributes, { alpha: false }));

  window.Module = {
    canvas,
    arguments: ['--data-dir', DATA, '--resources', '/assets'],
    letterfallPersist: persist,
    letterfallPage: page,
    preRun: [mountData, preloadLanguage],
    setStatus,
    // The game's files carry their build's version in their names.
    locateFile: (name, prefix) => (window.letterfallFiles && letterfallFiles[name]) || prefix + name,
    print: (text) => console.log(text),
    printErr,
    onRuntimeInitialized() {
      runtimeReady = true;
      status.textContent = 'Starting…';
      whenHome();
    },
    onAbort(what) {
      status.textContent = 'The game stopped: ' + what;
      loading.classList.remove('done');
    },
  };
  window.addEventListener('error', (event) => {
    if (!loading.isConnected) return;
    status.textContent = 'Could not start: ' + (event.message || 'error');
  });
})();
