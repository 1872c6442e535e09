// The page's side of the game, run inside the module before it starts: the
// player's progress kept in the browser's IndexedDB, and the game's state and
// the places of its buttons and cards for the tests that play it by touch.
//
// Progress: the store's file lives at /save, an IndexedDB mount. The copy in
// IndexedDB is read in before the game starts (the start waits for it), and
// written back after every change the store commits (the store calls
// Module.threepeaksSave) and when the page is hidden or left. Writing to
// IndexedDB takes a few milliseconds that a page being closed or reloaded may
// not get, so when the page is hidden or left with a copy unfinished, the
// files also go into localStorage, which is written at once; the next start
// takes them from there, copies them to IndexedDB and clears them.

var threepeaksSaveFolder = '/save';

(function () {
  var ready = false;  // the mount was read in: writing it back is safe
  var saving = false;
  var savingAgain = false;
  var lastStamp = 0;
  var requested = 0;  // copies asked for
  var confirmed = 0;  // the requests a finished copy covers
  var MIRROR = 'threepeaks-unsaved';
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

  // Stamps the files of the mount with a time no earlier save used: the copy
  // back compares times, and two changes in one millisecond would look like one.
  function stampFiles() {
    var stamp = Math.max(Date.now(), lastStamp + 1);
    lastStamp = stamp;
    savedFiles().forEach(function (name) {
      var path = threepeaksSaveFolder + '/' + name;
      FS.utime(path, stamp, stamp);
    });
  }

  function savedFiles() {
    return FS.readdir(threepeaksSaveFolder).filter(function (name) {
      return name !== '.' && name !== '..' && FS.isFile(FS.stat(threepeaksSaveFolder + '/' + name).mode);
    });
  }

  // One copy at a time; changes made while one runs are copied by the next.
  function save() {
    if (!ready) return;
    ++requested;
    if (saving) {
      savingAgain = true;
      return;
    }
    saving = true;
    var covers = requested;
    try {
      stampFiles();
    } catch (e) {
      console.warn('threepeaks: cannot stamp the saved files', e);
    }
    FS.syncfs(false, function (error) {
      saving = false;
      if (error) {
        console.warn('threepeaks: progress was not written to the browser storage', error);
        if (!toldUnsaved) {
          toldUnsaved = true;
          showNotice(problemText(error) + ' The last changes are not saved.');
        }
      } else {
        confirmed = Math.max(confirmed, covers);
        if (confirmed === requested) forgetMirror();
      }
      if (savingAgain) {
        savingAgain = false;
        --requested;  // counted again by the call
        save();
      }
    });
  }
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

  // The page is going away: a copy still to finish goes into localStorage.
  function keepUnfinished() {
    if (!ready || (confirmed === requested && !saving)) return;
    try {
      var files = {};
      savedFiles().forEach(function (name) {
        files[name] = toBase64(FS.readFile(threepeaksSaveFolder + '/' + name));
      });
      localStorage.setItem(MIRROR, JSON.stringify(files));
    } catch (e) {
      console.warn('threepeaks: the last changes may not be kept', e);
    }
  }

  function forgetMirror() {
    try {
      localStorage.removeItem(MIRROR);
    } catch (e) {}
  }

  // What the last page left unfinished is newer than IndexedDB's copy.
  function takeUnfinished() {
    var text = null;
    try {
      text = localStorage.getItem(MIRROR);
    } catch (e) {}
    if (!text) return;
    console.info('threepeaks: the last changes come from localStorage');
    try {
      var files = JSON.parse(text);
      Object.keys(files).forEach(function (name) {
        if (!/^[\w.-]+$/.test(name)) return;
        FS.writeFile(threepeaksSaveFolder + '/' + name, fromBase64(files[name]));
      });
    } catch (e) {
      console.warn('threepeaks: the unfinished copy is unreadable', e);
    }
    save();  // clears the mirror once IndexedDB has it
  }

  function mount() {
    addRunDependency('threepeaks-save');
    var settled = false;
    function settle(problem) {
      if (settled) return;
      settled = true;
      if (problem) {
        Module['threepeaksStorageProblem'] = problem;
        console.warn('threepeaks: ' + problem);
      } else {
        ready = true;
        takeUnfinished();
      }
      removeRunDependency('threepeaks-save');
    }
    try {
      if (typeof indexedDB === 'undefined' || !indexedDB) throw new Error('no IndexedDB');
      FS.mkdir(threepeaksSaveFolder);
      FS.mount(IDBFS, {}, threepeaksSaveFolder);
      FS.syncfs(true, function (error) {
        settle(error ? problemText(error) : '');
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
