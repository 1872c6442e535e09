// The page's side of the game, run inside the module before it starts: the
// player's progress kept in the browser's IndexedDB, and the game's state and
// the places of its buttons and cards for the tests that play it by touch.
//
// Progress: the store's file lives at /save, an IndexedDB mount. The copy in
// IndexedDB is read in before the game starts (the start waits for it), and
// written back after every change the store commits (the store calls
// Module.threepeaksSave) and when the page is hidden or left.

var threepeaksSaveFolder = '/save';

(function () {
  var ready = false;  // the mount was read in: writing it back is safe
  var saving = false;
  var savingAgain = false;
  var lastStamp = 0;

  function problemText(error) {
    var reason = error && error.message ? error.message : String(error || '');
    return 'This browser does not let the game keep its progress' + (reason ? ' (' + reason + ').' : '.');
  }

  // Stamps the files of the mount with a time no earlier save used: the copy
  // back compares times, and two changes in one millisecond would look like one.
  function stampFiles() {
    var stamp = Math.max(Date.now(), lastStamp + 1);
    lastStamp = stamp;
    FS.readdir(threepeaksSaveFolder).forEach(function (name) {
      if (name === '.' || name === '..') return;
      var path = threepeaksSaveFolder + '/' + name;
      if (FS.isFile(FS.stat(path).mode)) FS.utime(path, stamp, stamp);
    });
  }

  // One copy at a time; changes made while one runs are copied by the next.
  function save() {
    if (!ready) return;
    if (saving) {
      savingAgain = true;
      return;
    }
    saving = true;
    try {
      stampFiles();
    } catch (e) {
      console.warn('threepeaks: cannot stamp the saved files', e);
    }
    FS.syncfs(false, function (error) {
      saving = false;
      if (error) console.warn('threepeaks: progress was not written to the browser storage', error);
      if (savingAgain) {
        savingAgain = false;
        save();
      }
    });
  }
  Module['threepeaksSave'] = save;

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

  var preRun = Module['preRun'] || [];
  Module['preRun'] = [mount].concat(typeof preRun === 'function' ? [preRun] : preRun);

  document.addEventListener('visibilitychange', function () {
    if (document.visibilityState === 'hidden') save();
  });
  window.addEventListener('pagehide', save);

  // The driver's replies from the page. Rectangles come from the game in the
  // canvas's pixels and leave in CSS pixels of the page.
  function call(name, types, args) {
    try {
      return ccall(name, 'string', types, args);
    } catch (e) {
      return JSON.stringify({ ok: false, error: 'the game is not running yet' });
    }
  }

  function inCssPixels(text) {
    var reply = JSON.parse(text);
    if (!reply.ok) return text;
    var canvas = Module['canvas'];
    var box = canvas.getBoundingClientRect();
    var sx = canvas.width ? box.width / canvas.width : 1;
    var sy = canvas.height ? box.height / canvas.height : 1;
    reply.x = box.left + reply.x * sx;
    reply.y = box.top + reply.y * sy;
    reply.w = reply.w * sx;
    reply.h = reply.h * sy;
    return JSON.stringify(reply);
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
