// The page around the game's canvas: fits the canvas to the window by whole factors, shows the
// cover until the first tap or key (browsers start sound only after a gesture), starts the game
// with the build that suits the device, keeps the data folder in the browser's storage, and pauses
// the run when the tab is left.
//
// Query options: touch=1|0 (force the touch or the desktop build), seed, level, character,
// master, test, continue (as the desktop program's options), stepped (the browser tests' fixed
// frames, see src/web/web_main.cpp).
//
// Every run records a replay into the data folder's replays/ (kept in the browser's storage with
// the save); the cover lists them to download or watch, and opens a replay file to watch.
(function () {
  'use strict';
  const SCREEN_W = 640, SCREEN_H = 360;
  const DATA_DIR = '/save';
  const params = new URLSearchParams(location.search);
  const canvas = document.getElementById('canvas');
  const stage = document.getElementById('stage');
  const cover = document.getElementById('cover');
  const coverText = document.getElementById('cover-text');
  const fullscreenButton = document.getElementById('fullscreen');

  // Phones and tablets (a coarse main pointer) get the touch build; desktops, touch screen or
  // not, keep the keyboard, mouse and gamepad.
  const touch = params.has('touch') ? params.get('touch') !== '0' : window.matchMedia('(pointer: coarse)').matches;
  const stepped = params.has('stepped');

  const REPLAYS_DIR = DATA_DIR + '/replays';
  const WATCHED = '/watched.replay';  // a replay file opened from the player's disk, in memory only
  const args = ['--asset-dir', '/data', '--data-dir', DATA_DIR];
  if (touch) args.push('--touch');
  for (const [name, option] of [['seed', '--seed'], ['level', '--level'], ['character', '--character']])
    if (params.has(name)) args.push(option, params.get(name));
  for (const [name, option] of [['master', '--master-mode'], ['test', '--test-mode'], ['continue', '--continue']])
    if (params.has(name)) args.push(option);
  if (stepped) args.push('--stepped');

  // The largest whole factor of 640 x 360 in device pixels that fits; below 1x (a phone held
  // upright) the canvas shrinks to fit and the cover asks to turn the phone.
  function fit() {
    const dpr = window.devicePixelRatio || 1;
    const w = window.innerWidth * dpr, h = window.innerHeight * dpr;
    const whole = Math.floor(Math.min(w / SCREEN_W, h / SCREEN_H));
    const factor = whole >= 1 ? whole : Math.min(w / SCREEN_W, h / SCREEN_H);
    canvas.style.width = (SCREEN_W * factor) / dpr + 'px';
    canvas.style.height = (SCREEN_H * factor) / dpr + 'px';
  }
  window.addEventListener('resize', fit);
  window.addEventListener('orientationchange', fit);
  fit();

  let ready = false, syncing = false, syncAgain = false;
  const page = {
    touch, stepped,
    started: false,
    closed: false,
    persisted: 0,  // writes of the data folder to the browser's storage finished
    storing: () => syncing || syncAgain,
    // The game saved (an atomic save replaced a file): mirror the folder to IndexedDB. One write at
    // a time; a save during a write starts another when it ends.
    persist() {
      if (syncing) { syncAgain = true; return; }
      syncing = true;
      Module.FS.syncfs(false, (err) => {
        syncing = false;
        if (err) console.warn('trapdoor: the browser storage refused the save:', err);
        else page.persisted++;
        if (syncAgain) { syncAgain = false; page.persist(); }
      });
    },
    setFullscreen(on) {
      if (on && !document.fullscreenElement && stage.requestFullscreen) {
        stage.requestFullscreen({ navigationUI: 'hide' })
          .then(() => screen.orientation && screen.orientation.lock && screen.orientation.lock('landscape'))
          .catch(() => {});
      } else if (!on && document.fullscreenElement) {
        document.exitFullscreen().catch(() => {});
      }
    },
    gameClosed() {
      page.closed = true;
      coverText.textContent = 'tap or press a key to play again';
      cover.classList.remove('hidden');
    },
  };

  // `replay`: the path of a replay to watch instead of playing (the replay brings its own run).
  function start(event, replay) {
    if (!ready) return;
    if (event) event.preventDefault();
    if (page.closed) { location.reload(); return; }
    if (page.started) return;
    page.started = true;
    cover.classList.add('hidden');
    // A phone plays best on the whole screen, held sideways: the starting tap asks for both.
    if (touch && !stepped) page.setFullscreen(true);
    canvas.focus();
    if (!replay) { Module.callMain(args); return; }
    const watch = ['--asset-dir', '/data', '--data-dir', DATA_DIR, '--replay', replay];
    if (stepped) watch.push('--stepped');
    Module.callMain(watch);
  }

  // The replays in the browser's storage, newest first: each to download or to watch.
  const replaysBox = document.getElementById('replays');
  const replayList = document.getElementById('replay-list');
  const replayFile = document.getElementById('replay-file');
  function listReplays() {
    let names = [];
    try { names = Module.FS.readdir(REPLAYS_DIR).filter((n) => n.endsWith('.replay')).sort().reverse(); } catch { /* none yet */ }
    replayList.textContent = '';
    for (const name of names) {
      const item = document.createElement('li');
      // 20270105-032103-000.replay reads as 2027-01-05 03:21:03.
      const m = name.match(/^(\d{4})(\d\d)(\d\d)-(\d\d)(\d\d)(\d\d)/);
      item.append((m ? `${m[1]}-${m[2]}-${m[3]} ${m[4]}:${m[5]}:${m[6]}` : name) + ' ');
      const download = document.createElement('a');
      download.textContent = 'download';
      download.addEventListener('click', (e) => {
        e.stopPropagation();
        const bytes = Module.FS.readFile(REPLAYS_DIR + '/' + name);
        download.href = URL.createObjectURL(new Blob([bytes], { type: 'text/plain' }));
        download.download = name;
      });
      const watch = document.createElement('button');
      watch.type = 'button';
      watch.textContent = 'watch';
      watch.addEventListener('click', (e) => { e.stopPropagation(); start(e, REPLAYS_DIR + '/' + name); });
      item.append(download, watch);
      replayList.append(item);
    }
    page.replays = names;
    replaysBox.classList.remove('hidden');
  }
  replaysBox.addEventListener('click', (e) => e.stopPropagation());
  replaysBox.addEventListener('touchend', (e) => e.stopPropagation());
  replayFile.addEventListener('change', async () => {
    const file = replayFile.files[0];
    if (!file) return;
    Module.FS.writeFile(WATCHED, new Uint8Array(await file.arrayBuffer()));
    start(null, WATCHED);
  });
  // The gesture's last event starts the game: SDL listens from then on, so the game never sees
  // half of the press that started it (a key's release, a click's mouse-up).
  cover.addEventListener('click', start);
  cover.addEventListener('touchend', start);  // its default, the emulated click, is cancelled
  window.addEventListener('keyup', (e) => {
    if (e.target === replayFile || (e.target instanceof Element && replaysBox.contains(e.target))) return;
    if (!page.started || page.closed) start(e);
  });

  fullscreenButton.addEventListener('click', (e) => {
    e.stopPropagation();
    page.setFullscreen(!document.fullscreenElement);
    fullscreenButton.blur();
    canvas.focus();
  });
  // The button also answers a finger at once, before the game sees the touch.
  fullscreenButton.addEventListener('touchend', (e) => { e.preventDefault(); e.stopPropagation(); fullscreenButton.click(); });

  // Leaving the tab: the platform hears the page hide and the run pauses; one frame now opens the
  // pause menu before the browser stops the animation frames.
  document.addEventListener('visibilitychange', () => {
    if (document.visibilityState === 'hidden' && page.started && !page.closed && !stepped)
      setTimeout(() => Module._trapdoor_step(1), 0);
  });
  window.addEventListener('pagehide', () => { if (page.started) page.persist(); });

  // The data package ships gzip-compressed (the 8-bit music packs to a third); the game's loader
  // takes it unpacked from getPreloadedPackage, so the game's script comes once it is here. A server
  // that sends the file with Content-Encoding has the browser unpack it first: then it is used as is.
  async function fetchData() {
    const response = await fetch('trapdoor.data.gz');
    if (!response.ok) throw new Error(`trapdoor.data.gz: ${response.status}`);
    const bytes = await response.arrayBuffer();
    const head = new Uint8Array(bytes, 0, 2);
    if (head[0] !== 0x1f || head[1] !== 0x8b) return bytes;
    return new Response(new Blob([bytes]).stream().pipeThrough(new DecompressionStream('gzip'))).arrayBuffer();
  }
  // Offline after the first visit: the service worker keeps this version's files. Browsers offer
  // it only on https or on this machine; elsewhere the page simply loads from the network.
  if (navigator.serviceWorker) {
    navigator.serviceWorker.register('sw.js').catch((e) => console.warn('no offline copy: ' + e.message));
  }

  fetchData().then((data) => {
    Module.getPreloadedPackage = () => data;
    const script = document.createElement('script');
    script.src = 'trapdoor.js';
    document.body.appendChild(script);
  }).catch((e) => { coverText.textContent = 'the game could not be loaded (' + e.message + ')'; });

  window.Module = {
    canvas,
    trapdoorPage: page,
    print: (text) => console.log(text),
    printErr: (text) => console.warn(text),
    setStatus: (text) => { if (!ready && text) coverText.textContent = text.replace(/\(.*\)/, '').trim() || 'loading…'; },
    // The data folder comes back from IndexedDB before the game may read it.
    preRun: [() => {
      Module.FS.mkdir(DATA_DIR);
      Module.FS.mount(IDBFS, {}, DATA_DIR);
      addRunDependency('trapdoor-storage');
      Module.FS.syncfs(true, (err) => {
        if (err) console.warn('trapdoor: the browser storage could not be read:', err);
        removeRunDependency('trapdoor-storage');
      });
    }],
    onRuntimeInitialized: () => {
      ready = true;
      coverText.textContent = 'tap or press a key to start';
      listReplays();
    },
  };
})();
