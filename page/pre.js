// The page's side of the game, run inside the module before it starts: the
// player's progress kept in the browser's IndexedDB, and the game's state and
// the places of its buttons and cards for the tests that play it by touch.
//
// Progress: the store's file lives in memory at /save. It is read from
// IndexedDB before the game starts (the start waits for it), and written back
// after every change the store commits (the store calls Module.threepeaksSave)
// and when the page is hidden or left. Only the window that owns the store
// reads and writes it (store_owner.js, which also does the reading and
// writing). Writing to IndexedDB takes a few milliseconds that a page being
// closed or reloaded may not get, so when the page is hidden or left with a
// copy unfinished, the files also go into localStorage, which is written at
// once; the next start takes them from there, if no copy has been written
// since, copies them to IndexedDB and clears them.

var threepeaksSaveFolder = '/save';

(function () {
  var ready = false;  // the mount was read in: writing it back is safe
  var saving = false;
  var savingAgain = false;
  var requested = 0;  // copies asked for
  var confirmed = 0;  // the requests a finished copy covers
  var MIRROR = 'threepeaks-unsaved';
  var mirrored = Infinity;  // the requests the mirror in localStorage holds
  var toldUnsaved = false;  // the player was told a copy failed

  // A line over the game, gone after a while or at the next touch, which
  // goes through to the game.
  var noticeTimer = 0;
  function showNotice(text) {
    var notice = document.getElementById('notice');
    if (!notice) return;
    notice.textContent = text;
    notice.hidden = false;
    function hide() {
      notice.hidden = true;
      clearTimeout(noticeTimer);
      window.removeEventListener('pointerdown', hide, true);
    }
    clearTimeout(noticeTimer);
    noticeTimer = setTimeout(hide, 10000);
    window.addEventListener('pointerdown', hide, true);
  }

  function problemText(error) {
    var reason = error && error.message ? error.message : String(error || '');
    return 'This browser does not let the game keep its progress' + (reason ? ' (' + reason + ').' : '.');
  }

  function savedFiles() {
    return FS.readdir(threepeaksSaveFolder).filter(function (name) {
      return name !== '.' && name !== '..' && FS.isFile(FS.stat(threepeaksSaveFolder + '/' + name).mode);
    });
  }

  // One copy at a time; changes made while one runs are copied by the next.
  var flushed = [];  // called once every change asked for is copied
  function save() {
    if (!ready || !threepeaksStore.owns()) return settleFlush();
    ++requested;
    if (saving) {
      savingAgain = true;
      return;
    }
    saving = true;
    var covers = requested;
    threepeaksStore.copy(threepeaksSaveFolder, function (error, lost) {
      saving = false;
      if (lost) {
        // Another window plays now; it has said so on the screen.
        savingAgain = false;
        confirmed = requested;
        forgetMirror();
        return settleFlush();
      }
      if (error) {
        console.warn('threepeaks: progress was not written to the browser storage', error);
        if (!toldUnsaved) {
          toldUnsaved = true;
          showNotice(problemText(error) + ' The last changes are not saved.');
        }
      } else {
        confirmed = Math.max(confirmed, covers);
        if (covers >= mirrored) forgetMirror();
      }
      if (savingAgain) {
        savingAgain = false;
        --requested;  // counted again by the call
        save();
        return;
      }
      settleFlush();
    });
  }

  // Hands the store over once nothing is left to copy: the last change made
  // here is in IndexedDB before another window reads it.
  function settleFlush() {
    if (saving || savingAgain) return;
    var waiting = flushed;
    flushed = [];
    waiting.forEach(function (done) {
      done();
    });
  }
  threepeaksStore.setFlush(function (done) {
    flushed.push(done);
    if (ready && confirmed < requested && !saving) {
      --requested;  // counted again by the call
      save();
    } else {
      settleFlush();
    }
  });
  Module['threepeaksSave'] = save;

  function toBase64(bytes) {
    var text = '';
    for (var i = 0; i < bytes.length; i += 0x8000)
      text += String.fromCharCode.apply(null, bytes.subarray(i, i + 0x8000));
    return btoa(text);
  }

  function fromBase64(text) {
    var binary = atob(text);
    var bytes = new Uint8Array(binary.length);
    for (var i = 0; i < binary.length; ++i) bytes[i] = binary.charCodeAt(i);
    return bytes;
  }

  // The page is going away: a copy still to finish goes into localStorage,
  // with the mark the store has when the copies under way have landed.
  function keepUnfinished() {
    if (!ready || !threepeaksStore.owns() || (confirmed === requested && !saving)) return;
    try {
      var files = {};
      savedFiles().forEach(function (name) {
        files[name] = toBase64(FS.readFile(threepeaksSaveFolder + '/' + name));
      });
      localStorage.setItem(MIRROR, JSON.stringify({mark: threepeaksStore.mark(saving), files: files}));
      mirrored = requested;
    } catch (e) {
      console.warn('threepeaks: the last changes may not be kept', e);
    }
  }

  function forgetMirror() {
    mirrored = Infinity;
    try {
      localStorage.removeItem(MIRROR);
    } catch (e) {}
  }

  // What the last page left unfinished is newer than IndexedDB's copy, when
  // that page was the last to write the store and no copy of its own came after
  // the mirror: `before` is the mark the store had when this window took it.
  // A mirror of an earlier version of the page has no mark; it is newer than a
  // store no window has marked yet.
  function takeUnfinished(before) {
    var text = null;
    try {
      text = localStorage.getItem(MIRROR);
    } catch (e) {}
    if (!text) return;
    var kept;
    try {
      kept = JSON.parse(text);
    } catch (e) {
      kept = null;
    }
    if (kept && !kept.files) kept = {mark: {owner: '', copies: 0}, files: kept};
    var mark = (kept && kept.mark) || {};
    if (!kept || mark.owner !== before.owner || !(before.copies <= mark.copies)) {
      console.info('threepeaks: the unfinished copy in localStorage is older than the store');
      forgetMirror();
      return;
    }
    console.info('threepeaks: the last changes come from localStorage');
    try {
      Object.keys(kept.files).forEach(function (name) {
        if (!/^[\w.-]+$/.test(name)) return;
        FS.writeFile(threepeaksSaveFolder + '/' + name, fromBase64(kept.files[name]));
      });
    } catch (e) {
      console.warn('threepeaks: the unfinished copy is unreadable', e);
    }
    mirrored = 0;
    save();  // clears the mirror once IndexedDB has it
  }

  function mount() {
    addRunDependency('threepeaks-save');
    var settled = false;
    function settle(problem, before) {
      if (settled) return;
      settled = true;
      if (problem) {
        Module['threepeaksStorageProblem'] = problem;
        console.warn('threepeaks: ' + problem);
      } else {
        ready = true;
        takeUnfinished(before);
      }
      removeRunDependency('threepeaks-save');
    }
    try {
      if (typeof indexedDB === 'undefined' || !indexedDB) throw new Error('no IndexedDB');
      FS.mkdir(threepeaksSaveFolder);
      threepeaksStore.open(threepeaksSaveFolder, function (error, before) {
        settle(error ? problemText(error) : '', before);
      });
    } catch (e) {
      settle(problemText(e));
    }
    // A storage that never answers must not keep the game from starting.
    setTimeout(function () {
      settle(problemText(new Error('the storage did not answer')));
    }, 8000);
  }

  // For the benchmark: ?renderer=NAME picks SDL's renderer (software, ...), and
  // ?timing keeps when each frame of the game began and ended, in
  // Module.threepeaksFrames as [begin, end] pairs of performance.now().
  var query = window.location.search;
  var renderer = /[?&]renderer=(\w+)/.exec(query);
  function chooseRenderer() {
    if (renderer) ENV['SDL_RENDER_DRIVER'] = renderer[1];
  }
  if (/[?&]timing\b/.test(query)) {
    var frames = (Module['threepeaksFrames'] = []);
    var begun = 0;
    Module['preMainLoop'] = function () {
      begun = performance.now();
    };
    Module['postMainLoop'] = function () {
      if (frames.length < 100000) frames.push([begun, performance.now()]);
    };
  }

  var preRun = Module['preRun'] || [];
  Module['preRun'] = [mount, chooseRenderer].concat(typeof preRun === 'function' ? [preRun] : preRun);

  function leaving() {
    save();
    keepUnfinished();
  }
  document.addEventListener('visibilitychange', function () {
    var hidden = document.visibilityState === 'hidden';
    // Out of sight the game stands still: its clock and hints wait.
    try {
      ccall('tp_web_set_in_front', null, ['number'], [hidden ? 0 : 1]);
    } catch (e) {
      // not started yet: nothing runs to stop
    }
    if (hidden) leaving();
  });
  window.addEventListener('pagehide', leaving);

  // The driver's replies from the page. Rectangles come from the game in its
  // screen's pixels and leave in CSS pixels of the page: the window shows the
  // game's screen centred in the canvas, as large as fits (the whole canvas,
  // or a strip of it when the game is locked to the other shape).
  function call(name, types, args) {
    try {
      return ccall(name, 'string', types, args);
    } catch (e) {
      return JSON.stringify({ok: false, error: 'the game is not running yet'});
    }
  }

  function inCssPixels(text) {
    var reply = JSON.parse(text);
    if (!reply.ok || !reply.screen) return text;
    var box = Module['canvas'].getBoundingClientRect();
    var scale = Math.min(box.width / reply.screen.w, box.height / reply.screen.h);
    var left = box.left + (box.width - reply.screen.w * scale) / 2;
    var top = box.top + (box.height - reply.screen.h * scale) / 2;
    return JSON.stringify({
      ok: true,
      x: left + reply.x * scale,
      y: top + reply.y * scale,
      w: reply.w * scale,
      h: reply.h * scale,
    });
  }

  window.threepeaks = {
    dump: function () {
      return call('tp_web_dump', [], []);
    },
    locate: function (target) {
      return inCssPixels(call('tp_web_locate', ['string'], [String(target)]));
    },
  };
})();
