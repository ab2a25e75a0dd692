// The page's side of the game, run before its main(): the address's options, the saved
// state's folder in IndexedDB and its flushes, and the window.wordwheel API.
//
// IndexedDB is written asynchronously: every frame that wrote to the folder is followed at
// once by a flush, a flush asked for while one runs follows it, and hiding or leaving the
// page flushes too. Storage the browser refuses (private browsing, a full quota) is told to
// the game once, which tells the player and plays on in memory.
(function () {
  const DATA = '/data';
  const data = { mounted: false, dirty: false, flushing: false, again: false, refused: null,
                 told: false, session: 0, stamp: 0 };
  Module.wordwheelData = data;

  const query = new URLSearchParams(typeof location === 'object' ? location.search : '');
  const args = [];
  if (query.has('seed')) args.push('--seed', query.get('seed'));
  if (query.has('clock')) args.push('--clock', query.get('clock'));
  if (query.get('automation') === '1') args.push('--automation');
  Module.arguments = (Module.arguments || []).concat(args);

  function tellRefused(why) {
    data.refused = data.refused || why;
    if (!data.session || data.told) return;
    data.told = true;
    Module.ccall('wordwheel_storage_refused', null, ['number', 'string'],
                 [data.session, String(data.refused)]);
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

  Module.wordwheelFlush = function (force) {
    if (!data.mounted || (!data.dirty && !force)) return;
    if (data.flushing) {
      data.again = true;
      return;
    }
    data.dirty = false;
    data.flushing = true;
    FS.syncfs(false, (error) => {
      data.flushing = false;
      if (error) {
        console.error('Saving: IndexedDB refused the saved state: ' + error);
        tellRefused('storage refused: ' + error);
      }
      if (data.again) {
        data.again = false;
        Module.wordwheelFlush(true);
      }
    });
  };

  Module.preRun = [].concat(Module.preRun || []);
  Module.preRun.push(function () {
    FS.mkdir(DATA);
    try {
      if (typeof indexedDB === 'undefined' || !indexedDB) throw new Error('IndexedDB is not available');
      FS.mount(IDBFS, {}, DATA);
    } catch (error) {
      data.refused = 'storage refused: ' + error;
      return;
    }
    addRunDependency('wordwheel-data');
    FS.syncfs(true, (error) => {
      if (error) data.refused = 'storage refused: ' + error;
      else data.mounted = true;
      watchFolder();
      removeRunDependency('wordwheel-data');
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
