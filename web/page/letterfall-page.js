// The page's side of the browser build: starts the game with its data
// folder in IndexedDB, shows the loading progress, keeps every change of the
// data folder in persistent storage, turns the browser's back gesture into
// the game's back key, and exposes window.letterfall to tests:
//   letterfall.ready      a promise, resolved when the game runs
//   letterfall.dump()     the script driver's dump as JSON text
//   letterfall.run(line)  runs one driver command; throws with its failure
//   letterfall.locate(n)  {x, y} page position of a button or "tray N", or null
//   letterfall.frames     frames run so far (frameMs: their cost)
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
  window.addEventListener('visibilitychange', () => {
    if (document.visibilityState === 'hidden') syncLeaving();
  });
  window.addEventListener('pagehide', syncLeaving);

  // The back gesture: one history entry of our own is always on top.
  history.pushState({ letterfall: true }, '');
  window.addEventListener('popstate', () => {
    history.pushState({ letterfall: true }, '');
    if (Module._letterfall_back) Module._letterfall_back();
  });

  function setStatus(text) {
    const m = /\((\d+(?:\.\d+)?)\/(\d+(?:\.\d+)?)\)/.exec(text || '');
    if (m) bar.style.width = Math.min(100, (100 * Number(m[1])) / Math.max(1, Number(m[2]))) + '%';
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
    preRun: [mountData],
    setStatus,
    print: (text) => console.log(text),
    printErr: (text) => console.warn(text),
    onRuntimeInitialized() {
      bar.style.width = '100%';
      requestAnimationFrame(() => {
        loading.classList.add('done');
        setTimeout(() => loading.remove(), 600);
        resolveReady();
      });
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
