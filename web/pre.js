// The page's side of the game, run before its main(): the address's options, the lock that
// lets one tab play, the saved state's folder in IndexedDB and its flushes, and the
// window.wordwheel API.
//
// IndexedDB is written asynchronously: every frame that wrote to the folder is followed at
// once by a flush, a flush asked for while one runs follows it, and hiding or leaving the
// page flushes too. Storage the browser refuses (private browsing, a full quota) is told to
// the game, which tells the player and plays on in memory; told once, and again only after
// a flush has worked in between.
(function () {
  const DATA = '/data';
  // The name of the browser's lock on the saved state: one tab of a profile holds it.
  const LOCK = 'wordwheel-data';
  const ELSEWHERE = 'wordwheel is already open in another tab: play there, or close that tab ' +
                    'and the game starts here.';
  // A flush IndexedDB has neither completed nor refused by then is taken as failed, so that
  // the next one runs (a page may set Module.wordwheelFlushTimeoutMs before this script).
  const FLUSH_TIMEOUT_MS = Module.wordwheelFlushTimeoutMs || 10000;
  // A failed flush is tried again after this even when the game writes nothing more.
  const FLUSH_RETRY_MS = FLUSH_TIMEOUT_MS;
  const data = { mounted: false, dirty: false, flushing: false, again: false, refused: null,
                 failing: false, retry: 0, session: 0, stamp: 0, lock: '', onFailure: null };
  Module.wordwheelData = data;
  let mount = null;  // the folder's mount, once made

  const query = new URLSearchParams(typeof location === 'object' ? location.search : '');
  const args = [];
  if (query.has('seed')) args.push('--seed', query.get('seed'));
  if (query.has('clock')) args.push('--clock', query.get('clock'));
  if (query.get('automation') === '1') args.push('--automation');
  Module.arguments = (Module.arguments || []).concat(args);

  function tellRefused(why) {
    if (data.session)
      Module.ccall('wordwheel_storage_refused', null, ['number', 'string'], [data.session, String(why)]);
  }

  // Marks the folder changed on every write, rename or removal in it. Each write also gets a
  // change time later than the last one: IndexedDB's sync compares times, and two writes in
  // the same millisecond would otherwise look like one.
  function watchFolder() {
    const inFolder = (path) => typeof path === 'string' && path.startsWith(DATA + '/');
    const write = FS.write;
    FS.write = function (stream) {
      const written = write.apply(FS, arguments);
      if (inFolder(stream.path)) {
        data.dirty = true;
        data.stamp = Math.max(Date.now(), data.stamp + 1);
        stream.node.timestamp = data.stamp;
      }
      return written;
    };
    for (const name of ['rename', 'unlink', 'rmdir', 'truncate', 'ftruncate', 'mkdir']) {
      const original = FS[name];
      FS[name] = function (first) {
        const result = original.apply(FS, arguments);
        const path = typeof first === 'number' ? (FS.getStream(first) || {}).path : first;
        if (inFolder(path)) data.dirty = true;
        return result;
      };
    }
  }

  // IndexedDB's folder sync reports neither a failed write nor an aborted transaction (a full
  // quota aborts at commit): its transactions are watched here, and the sync under way is
  // ended by the first failure they show.
  function watchTransactions() {
    const watched = new WeakSet();
    const getDB = IDBFS.getDB;
    IDBFS.getDB = (name, callback) => getDB(name, (error, db) => {
      if (db && !watched.has(db)) {
        watched.add(db);
        const transaction = db.transaction;
        db.transaction = function (stores, mode) {
          const started = transaction.apply(this, arguments);
          const fail = data.onFailure;
          if (fail) {
            started.addEventListener('error', (event) => fail(event.target.error || 'a write failed'));
            started.addEventListener('abort', () => fail(started.error || 'the write was aborted'));
          }
          return started;
        };
      }
      callback(error, db);
    });
  }

  // One sync of the folder with IndexedDB that ends once: with its own answer, the first
  // failure of its transaction, or after `timeoutMs` when that is given.
  function sync(populate, timeoutMs, done) {
    let finished = false;
    let timer = 0;
    const finish = (error) => {
      if (finished) return;
      finished = true;
      clearTimeout(timer);
      if (data.onFailure === finish) data.onFailure = null;
      done(error || null);
    };
    if (timeoutMs)
      timer = setTimeout(() => finish(new Error(`IndexedDB did not answer within ${timeoutMs} ms`)),
                         timeoutMs);
    data.onFailure = finish;
    // The folder's own sync, not FS.syncfs: a sync given up on stays counted there forever.
    try {
      IDBFS.syncfs(mount, populate, finish);
    } catch (error) {
      finish(error);
    }
  }

  function flushFailed(error) {
    // Logged once a run of failures, and at each flush that never answered.
    if (!data.failing || /did not answer/.test(String(error)))
      console.error('Saving: IndexedDB did not keep the saved state: ' + error);
    clearTimeout(data.retry);
    data.retry = setTimeout(() => Module.wordwheelFlush(true), FLUSH_RETRY_MS);
    if (data.failing) return;
    data.failing = true;
    tellRefused('storage refused: ' + error);
  }

  function flushKept() {
    clearTimeout(data.retry);
    if (!data.failing) return;
    data.failing = false;
    if (data.session) Module.ccall('wordwheel_storage_kept', null, ['number'], [data.session]);
  }

  Module.wordwheelFlush = function (force) {
    if (!data.mounted || (!data.dirty && !force)) return;
    if (data.flushing) {
      data.again = true;
      return;
    }
    data.dirty = false;
    data.flushing = true;
    // A failed flush leaves the folder as it is: the next one writes whatever IndexedDB lacks.
    sync(false, FLUSH_TIMEOUT_MS, (error) => {
      data.flushing = false;
      if (error) flushFailed(error);
      else flushKept();
      if (data.again) {
        data.again = false;
        Module.wordwheelFlush(true);
      }
    });
  };

  // One tab plays: the saved state is mounted only once this page holds the browser's lock
  // on it, kept until the page goes. Another tab says so, mounts nothing and waits for the
  // lock, so the game starts there as soon as the tab that plays is closed. The browser drops
  // a waiting request with its page (closed or navigated away), and a waiting page runs no
  // frames, so nothing needs aborting. A browser without Web Locks plays unguarded.
  function holdDataLock(start) {
    let started = false;
    const play = (how) => {
      if (started) return;
      started = true;
      data.lock = how;
      start();
    };
    const unguarded = (why) => {
      console.error('Saving: ' + why + '; another tab could play on the same saved state');
      play('missing');
    };
    const locks = typeof navigator === 'object' ? navigator.locks : null;
    if (!locks || typeof locks.request !== 'function') return unguarded('this browser has no Web Locks');
    const hold = () => {
      if (Module.wordwheelCover) Module.wordwheelCover(null);
      play('held');
      return new Promise(() => {});
    };
    locks.request(LOCK, { ifAvailable: true }, (lock) => {
      if (lock) return hold();
      data.lock = 'elsewhere';
      if (Module.wordwheelCover) Module.wordwheelCover(ELSEWHERE);
      const answer = JSON.stringify({ ok: false, error: ELSEWHERE });
      const page = (window.wordwheel = window.wordwheel || {});
      page.automation = () => answer;
      locks.request(LOCK, hold).catch((error) => unguarded('the tab lock failed: ' + error));
    }).catch((error) => unguarded('the tab lock failed: ' + error));
  }

  Module.preRun = [].concat(Module.preRun || []);
  Module.preRun.push(function () {
    FS.mkdir(DATA);
    addRunDependency('wordwheel-data');
    holdDataLock(() => {
      try {
        if (typeof indexedDB === 'undefined' || !indexedDB) throw new Error('IndexedDB is not available');
        mount = FS.mount(IDBFS, {}, DATA).mount;
      } catch (error) {
        data.refused = 'storage refused: ' + error;
        removeRunDependency('wordwheel-data');
        return;
      }
      watchTransactions();
      sync(true, 0, (error) => {
        if (error) data.refused = 'storage refused: ' + error;
        else data.mounted = true;
        watchFolder();
        removeRunDependency('wordwheel-data');
      });
    });
  });

  // Files the game hands the player and the player hands the game (BrowserFileExchange): an
  // offered file becomes a download; a pick opens the file picker, read into the page's
  // memory and answered between frames. Browsers open a picker only inside a gesture, so a
  // release or a key runs its frame at once, inside the event, after SDL has queued it (its
  // listeners sit on the canvas and the document; these on the window come later).
  const PICKED = '/tmp/wordwheel-picked';
  let picker = null;

  Module.wordwheelOfferFile = function (name, bytes) {
    const url = URL.createObjectURL(new Blob([bytes], { type: 'application/json' }));
    const link = document.createElement('a');
    link.href = url;
    link.download = name;
    document.body.appendChild(link);
    link.click();
    link.remove();
    setTimeout(() => URL.revokeObjectURL(url), 60000);
  };

  Module.wordwheelPickFile = function (exchange, accept, maxBytes) {
    const answer = (path, name, error) =>
      Module.ccall('wordwheel_file_picked', null, ['number', 'string', 'string', 'string'],
                   [exchange, path, name, error]);
    if (picker) picker.remove();
    const input = (picker = document.createElement('input'));
    input.type = 'file';
    input.accept = accept;
    input.style.display = 'none';
    input.addEventListener('change', async () => {
      const file = input.files && input.files[0];
      input.remove();
      if (!file) return;
      try {
        // One byte past the limit is enough to tell a file too large.
        FS.writeFile(PICKED, new Uint8Array(await file.slice(0, maxBytes + 1).arrayBuffer()));
      } catch (error) {
        answer('', file.name, String(error && error.message || error));
        return;
      }
      answer(PICKED, file.name, '');
    });
    document.body.appendChild(input);
    input.click();
  };

  function runGestureFrames(session) {
    const run = () => Module.ccall('wordwheel_gesture', null, ['number'], [session]);
    for (const type of ['mouseup', 'touchend', 'keydown', 'keyup']) window.addEventListener(type, run);
  }

  // Called by the game once it runs (BrowserSession::Run) with its session.
  Module.wordwheelStart = function (session) {
    data.session = session;
    const page = (window.wordwheel = window.wordwheel || {});
    page.automation = (line) => Module.ccall('wordwheel_automation', 'string',
                                             ['number', 'string'], [session, String(line)]);
    // Refused while the page was loading: told now, once (nothing is flushed after it).
    if (data.refused) tellRefused(data.refused);
    runGestureFrames(session);
    const visibility = (hidden) =>
      Module.ccall('wordwheel_visibility', null, ['number', 'number'], [session, hidden ? 1 : 0]);
    document.addEventListener('visibilitychange',
                              () => visibility(document.visibilityState === 'hidden'));
    window.addEventListener('pagehide', () => {
      visibility(true);
      Module.wordwheelFlush(true);
    });
    window.addEventListener('pageshow', (event) => {
      if (event.persisted) visibility(document.visibilityState === 'hidden');
    });
    setTimeout(() => {
      page.ready = true;
      if (typeof page.onReady === 'function') page.onReady();
    }, 0);
  };
})();

// Reading aloud: the game's sentences through the browser's speech synthesis, in the order
// they come; the game cancels what it outranks. `?speech=1` turns reading aloud on.
//
// Browsers refuse to speak before the player's first touch, click or key ("not-allowed"), and
// the game's first sentences (the home screen's) come before it: what was refused is kept and
// said at that first gesture, unless the game has cancelled it by then. Each utterance is held
// until it ends: one the page drops may be collected unspoken and never tell its end.
(function () {
  const query = new URLSearchParams(typeof location === 'object' ? location.search : '');
  if (query.get('speech') === '1') Module.arguments = (Module.arguments || []).concat(['--speech']);
  const synth = typeof speechSynthesis === 'object' ? speechSynthesis : null;
  const lang = (typeof document === 'object' && document.documentElement.lang) || 'en';
  const live = new Set();  // said but not ended yet
  let held = [];           // refused before the first gesture, in order
  function say(text) {
    const utterance = new SpeechSynthesisUtterance(text);
    utterance.lang = lang;
    live.add(utterance);
    utterance.onend = () => live.delete(utterance);
    utterance.onerror = (event) => {
      live.delete(utterance);
      if (event.error === 'not-allowed') held.push(text);
    };
    synth.speak(utterance);
  }
  if (synth && typeof window === 'object')
    for (const type of ['keydown', 'mousedown', 'pointerup', 'touchend'])
      window.addEventListener(type, () => {
        const refused = held;
        held = [];
        for (const text of refused) say(text);
      }, true);
  Module.wordwheelSpeech = {
    say(text) {
      if (!synth || typeof SpeechSynthesisUtterance !== 'function') return 0;
      say(text);
      return 1;
    },
    cancel() {
      held = [];
      live.clear();
      if (synth) synth.cancel();
    },
    speaking() {
      return synth && (synth.speaking || synth.pending || live.size > 0 || held.length > 0) ? 1 : 0;
    },
  };
})();
