// Which window of the game keeps the player's progress, and the copy of the
// store in IndexedDB that it reads and writes.
//
// The browser keeps one store for the whole site, and every tab (and the
// installed app) runs a game of its own on a copy of it in memory: two windows
// copying their copies back would each erase what the other saved. So one
// window owns the store at a time, the one the player opened last. A window
// that starts asks the owner on a broadcast channel to hand the store over; the
// owner answers at once, stops its game, writes its last change, says "The game
// is open in another window" with a button to play there again (which starts
// that window anew, taking the store back the same way), and lets go of the
// store's Web Lock. The new window waits for the lock before it reads the
// store, so it reads the owner's last change; a window closed or crashed holds
// no lock, and one that does not answer (a frozen tab) has the lock taken from
// it after a while.
//
// Beside the files the store in IndexedDB keeps a mark: the window that owns it
// and how many copies it has written. A window's read sets the mark to its own;
// each copy checks the mark and writes the files in one transaction, and
// refuses when the mark is not the one it left. So a window that lost the
// store, by whatever way, never writes an older store over a newer one.
//
// The files are kept as the browser's file system of the module has always
// kept them (a database named after the folder, one record a file), so a store
// saved by an earlier version reads as before.

var threepeaksStore = (function () {
  var LOCK = 'threepeaks-store';
  var CHANNEL = 'threepeaks-store';
  var DB_VERSION = 21;
  var FILES = 'FILE_DATA';
  var MARK = 'threepeaks-owner';  // not a path: never taken for a file
  var ANSWER_MS = 3000;  // the owner answers a claim at once; after this it is taken from it

  var me = Math.random().toString(36).slice(2) + Date.now().toString(36);
  var channel = typeof BroadcastChannel === 'function' ? new BroadcastChannel(CHANNEL) : null;
  var owning = false;      // this window writes the store
  var lost = false;        // it did, and another took it
  var loaded = false;      // the store was read: the game may run
  var handOverAsked = false;  // a newer window asked while this one waited
  var letGo = null;        // frees the lock
  var claimedAt = 0;       // when this window asked for the store
  var copies = 0;          // the copy count of the mark this window holds
  var flush = function (done) { done(); };
  var database = null;

  function post(message) {
    if (channel) channel.postMessage(message);
  }

  if (channel) {
    channel.onmessage = function (event) {
      var message = event.data || {};
      if (message.claim && message.claim !== me) {
        if (owning && loaded) {
          post({answer: message.claim});
          handOver();
        } else if (!lost && claimedAt && isLater(message, {claim: me, at: claimedAt})) {
          // A window opened after this one, while this one waits for the store:
          // it is handed over as soon as this one has read it.
          post({answer: message.claim});
          handOverAsked = true;
        }
      }
      if (message.answer === me) answered();
    };
  }

  var answered = function () {};

  function isLater(a, b) {
    return a.at > b.at || (a.at === b.at && a.claim > b.claim);
  }

  // ---- owning the store ------------------------------------------------------

  // Asks for the store and calls `then` once this window owns it.
  function claim(then) {
    claimedAt = Date.now();
    if (typeof navigator === 'undefined' || !navigator.locks) {
      // Without Web Locks the mark alone keeps older copies out.
      post({claim: me, at: claimedAt});
      owning = true;
      then();
      return;
    }
    var granted = false;
    function request(steal) {
      navigator.locks
        .request(LOCK, steal ? {steal: true} : {}, function () {
          if (granted || lost) return undefined;  // the request left over after a steal
          granted = true;
          clearTimeout(stealTimer);
          owning = true;
          then();
          return new Promise(function (resolve) {
            letGo = resolve;
          });
        })
        .catch(function () {
          // Taken by a window that had no answer from this one.
          if (owning) lose();
        });
    }
    var stealTimer = setTimeout(function () {
      if (!granted) {
        console.warn('threepeaks: the window that had the game did not answer; playing here');
        request(true);
      }
    }, ANSWER_MS);
    answered = function () {
      clearTimeout(stealTimer);  // the owner is writing its last change: wait for it
    };
    request(false);
    post({claim: me, at: claimedAt});
  }

  function handOver() {
    if (!owning) return;
    pauseGame();
    flush(function () {
      owning = false;
      lost = true;
      showElsewhere();
      if (letGo) letGo();
    });
  }

  function lose() {
    if (lost) return;
    owning = false;
    lost = true;
    pauseGame();
    showElsewhere();
    if (letGo) letGo();
  }

  function pauseGame() {
    try {
      if (typeof Module !== 'undefined' && Module['pauseMainLoop']) Module['pauseMainLoop']();
    } catch (e) {}
  }

  // ---- the copy in IndexedDB -------------------------------------------------

  function openDatabase(name, callback) {
    if (database) return callback(null, database);
    var request;
    try {
      if (typeof indexedDB === 'undefined' || !indexedDB) throw new Error('no IndexedDB');
      request = indexedDB.open(name, DB_VERSION);
    } catch (e) {
      return callback(e);
    }
    request.onupgradeneeded = function () {
      var db = request.result;
      var files = db.objectStoreNames.contains(FILES)
        ? request.transaction.objectStore(FILES)
        : db.createObjectStore(FILES);
      if (!files.indexNames.contains('timestamp')) files.createIndex('timestamp', 'timestamp', {unique: false});
    };
    request.onsuccess = function () {
      database = request.result;
      // Another version of the page wants the database: let it have it.
      database.onversionchange = function () {
        database.close();
        database = null;
      };
      callback(null, database);
    };
    request.onerror = function (event) {
      event.preventDefault();
      callback(request.error || new Error('IndexedDB would not open'));
    };
  }

  function markOf(value) {
    return value && typeof value.owner === 'string' && typeof value.copies === 'number'
      ? {owner: value.owner, copies: value.copies}
      : {owner: '', copies: 0};
  }

  function isFileOf(folder, key) {
    return typeof key === 'string' && key.indexOf(folder + '/') === 0;
  }

  // One transaction: `work(files, finish)` runs on the object store, and the
  // callback gets the error or what `finish` was given once it is durable.
  function transact(folder, work, callback) {
    openDatabase(folder, function (error, db) {
      if (error) return callback(error);
      var transaction;
      try {
        transaction = db.transaction([FILES], 'readwrite');
      } catch (e) {
        return callback(e);
      }
      var result;
      var refused = null;
      transaction.oncomplete = function () {
        callback(refused, result);
      };
      transaction.onerror = function (event) {
        event.preventDefault();
      };
      transaction.onabort = function () {
        callback(refused || transaction.error || new Error('the copy was not written'));
      };
      work(transaction.objectStore(FILES), function (value) {
        result = value;
      }, function (why) {
        refused = why;
        transaction.abort();
      });
    });
  }

  // Reads the store's files into `folder` and marks the store as this
  // window's. The callback gets the error, or the mark the store had before.
  function read(folder, callback) {
    transact(
      folder,
      function (files, finish, refuse) {
        var markRequest = files.get(MARK);
        markRequest.onsuccess = function () {
          var before = markOf(markRequest.result);
          files.openCursor().onsuccess = function (event) {
            var cursor = event.target.result;
            if (cursor) {
              if (isFileOf(folder, cursor.key)) {
                try {
                  writeLocal(cursor.key, cursor.value);
                } catch (e) {
                  return refuse(e);
                }
              }
              cursor.continue();
              return;
            }
            copies = 0;
            files.put({owner: me, copies: copies}, MARK);
            finish(before);
          };
        };
      },
      callback);
  }

  function writeLocal(path, entry) {
    if (!entry || typeof entry.mode !== 'number') return;
    if (FS.isDir(entry.mode)) {
      FS.mkdirTree(path, entry.mode);
    } else if (FS.isFile(entry.mode) && entry.contents) {
      FS.writeFile(path, entry.contents, {canOwn: true});
    }
  }

  function localFiles(folder) {
    return FS.readdir(folder).filter(function (name) {
      return name !== '.' && name !== '..' && FS.isFile(FS.stat(folder + '/' + name).mode);
    });
  }

  // Writes the files of `folder` over the store's, and the files gone from it
  // are deleted, unless another window has marked the store since: then
  // nothing is written and this window has lost it. The callback gets the
  // error, and whether the store was lost.
  function copy(folder, callback) {
    if (!owning) return callback(null, true);
    var names;
    try {
      names = localFiles(folder);
    } catch (e) {
      return callback(e, false);
    }
    var now = new Date();
    var LOST = new Error('the game is open in another window');
    transact(
      folder,
      function (files, finish, refuse) {
        var markRequest = files.get(MARK);
        markRequest.onsuccess = function () {
          var mark = markOf(markRequest.result);
          if (mark.owner !== me || mark.copies !== copies) return refuse(LOST);
          files.getAllKeys().onsuccess = function (event) {
            event.target.result.forEach(function (key) {
              if (isFileOf(folder, key) && names.indexOf(key.slice(folder.length + 1)) < 0) files.delete(key);
            });
            names.forEach(function (name) {
              var path = folder + '/' + name;
              var contents = FS.readFile(path);
              files.put({timestamp: now, mode: FS.stat(path).mode, contents: contents}, path);
            });
            files.put({owner: me, copies: copies + 1}, MARK);
            finish(copies + 1);
          };
        };
      },
      function (error, written) {
        if (error === LOST) {
          lose();
          return callback(null, true);
        }
        if (!error) copies = written;
        callback(error, false);
      });
  }

  // ---- the notice ------------------------------------------------------------

  // Drawn as the game draws its own notices: the game dimmed behind a light
  // panel with a title band and a green button, in the game's units (the
  // screen as 800 x 1280, or 1280 x 800 in landscape).
  var STYLE =
    '#threepeaks-elsewhere{position:fixed;inset:0;z-index:10;display:flex;align-items:center;' +
    'justify-content:center;background:rgba(0,0,0,.63);touch-action:none;' +
    'font-family:"DejaVu Sans",Verdana,sans-serif;--u:0.5px}' +
    '#threepeaks-elsewhere .panel{width:calc(640*var(--u));min-height:calc(460*var(--u));' +
    'box-sizing:border-box;border-radius:calc(36*var(--u));overflow:hidden;' +
    'background:linear-gradient(#fbfcfd,#e9eef1);border:calc(3*var(--u)) solid rgba(255,255,255,.8);' +
    'box-shadow:0 calc(5*var(--u)) 0 rgba(0,0,0,.25);display:flex;flex-direction:column;align-items:center}' +
    '#threepeaks-elsewhere h1{margin:0;width:100%;box-sizing:border-box;' +
    'padding:calc(26*var(--u)) calc(24*var(--u));background:linear-gradient(#dde6ec,#d3dee5);' +
    'border-bottom:calc(2*var(--u)) solid #b8c7d0;color:#282828;font-size:calc(34*var(--u));' +
    'font-weight:bold;text-align:center;line-height:1.2}' +
    '#threepeaks-elsewhere p{margin:calc(40*var(--u)) calc(40*var(--u)) 0;color:#464646;' +
    'font-size:calc(24*var(--u));line-height:1.35;text-align:center;flex:1}' +
    '#threepeaks-elsewhere button{margin:calc(30*var(--u)) 0 calc(40*var(--u));' +
    'min-width:calc(260*var(--u));height:calc(80*var(--u));padding:0 calc(30*var(--u));border:0;' +
    'border-radius:calc(24*var(--u));background:#43a047;box-shadow:0 calc(6*var(--u)) 0 #2d6d30;' +
    'color:#fff;font:bold calc(34*var(--u)) "DejaVu Sans",Verdana,sans-serif;cursor:pointer;' +
    'text-shadow:0 0 calc(3*var(--u)) #1b4d1e,0 calc(2*var(--u)) 0 #1b4d1e}' +
    '#threepeaks-elsewhere button:active{transform:translateY(calc(4*var(--u)));' +
    'box-shadow:0 calc(2*var(--u)) 0 #2d6d30;background:#3a8a3d}';

  function showElsewhere() {
    if (typeof document === 'undefined' || document.getElementById('threepeaks-elsewhere')) return;
    var style = document.createElement('style');
    style.textContent = STYLE;
    document.head.appendChild(style);
    var notice = document.createElement('div');
    notice.id = 'threepeaks-elsewhere';
    notice.setAttribute('role', 'alertdialog');
    notice.innerHTML =
      '<div class="panel"><h1>The game is open in another window</h1>' +
      '<p>Your progress is kept there. Play here to go on with it in this window.</p>' +
      '<button type="button">Play here</button></div>';
    notice.querySelector('button').addEventListener('click', function () {
      // A fresh start reads the store as the other window left it.
      window.location.reload();
    });
    // Nothing behind it is touched.
    ['pointerdown', 'touchstart', 'mousedown', 'keydown'].forEach(function (name) {
      notice.addEventListener(name, function (event) {
        event.stopPropagation();
      });
    });
    document.body.appendChild(notice);
    function fit() {
      var w = window.innerWidth;
      var h = window.innerHeight;
      var unit = h >= w ? Math.min(w / 800, h / 1280) : Math.min(w / 1280, h / 800);
      notice.style.setProperty('--u', unit + 'px');
    }
    fit();
    window.addEventListener('resize', fit);
  }

  return {
    // Takes the store for this window and reads it into `folder`; the callback
    // gets the error, or the mark the store had before (which window left it,
    // after how many copies).
    open: function (folder, callback) {
      claim(function () {
        read(folder, function (error, before) {
          if (!error) loaded = true;
          callback(error, before);
          if (!error && handOverAsked) handOver();
        });
      });
    },
    copy: copy,
    owns: function () {
      return owning;
    },
    // The mark the store has, or will have once the copy under way lands.
    mark: function (copyUnderWay) {
      return {owner: me, copies: copies + (copyUnderWay ? 1 : 0)};
    },
    // `done` is called once every change asked for has been copied.
    setFlush: function (writeLastChange) {
      flush = writeLastChange;
    },
  };
})();
