// The page around the game: it loads the game (mobbity.js and mobbity.wasm) and the part of the asset
// pack every scene needs at once, shows a picture-book cover with the loading progress and then a play
// button (browsers start sound only after a touch), and answers the game's calls (engine/web/page.h):
// files of the pack fetched as the game asks for them, pictures decoded by the browser away from this
// thread, the settings kept in the browser's storage, the end of the game.
//
// The address takes the QA runner's options: ?script=URL plays a QA script (on the page's time, or on
// the fixed 1/60 s clock with &clock=fixed), &scene=NAME starts on a scene, &seconds=S runs that long,
// &strict=1 fails on a missing picture, &trace=1 (without a script) writes the trace. A run's trace
// goes to the console, one JSON object a line, and to window.mobbity.trace; window.mobbity.done
// resolves with its exit code.
'use strict';

(function () {
  const params = new URLSearchParams(location.search);
  const scripted = params.has('script') || params.has('seconds');
  const $ = (id) => document.getElementById(id);

  // What tests and the benchmark page read.
  let resolveDone;
  const run = {
    trace: [],
    traceAt: [],  // when each trace line came, on the page's clock
    log: [],
    code: null,
    done: new Promise((resolve) => { resolveDone = resolve; }),
    started: false,
    holding: false,
    holds: 0,
    bytes: { boot: 0, firstScreen: 0 },
    marks: {},
    heapBytes: () => (rt ? rt.heap().length : 0),  // the WebAssembly heap only grows: its size is its peak
  };
  window.mobbity = run;
  const mark = (name) => { if (!(name in run.marks)) run.marks[name] = performance.now(); };

  // ---------------------------------------------------------------------------------------------
  // The pack: its index, the files every scene needs at once, the rest as asked for.

  const assetRoot = '/assets/';
  let index = null;
  let files = null;  // path -> [bytes, width, height, hash]
  const bootFiles = new Map();  // path -> bytes, until the runtime takes them
  let received = 0, expected = 0;

  function assetUrl(path) {
    const entry = files[path];
    const encoded = path.split('/').map(encodeURIComponent).join('/');
    return 'assets/' + encoded + (entry && entry[3] ? '?v=' + entry[3] : '');
  }

  function progress() {
    const pct = expected > 0 ? Math.min(100, Math.round((100 * received) / expected)) : 0;
    $('bar').style.width = pct + '%';
    $('progress').setAttribute('aria-valuenow', String(pct));
  }

  function expect(bytes) {
    expected += bytes;
    progress();
  }

  function got(bytes) {
    received += bytes;
    progress();
  }

  // A file of the site, retried a few times over about fifteen seconds when the network fails (a
  // missing file is not retried).
  async function fetchBytes(url) {
    const delays = [500, 1000, 2000, 4000, 8000];
    for (let attempt = 0; ; attempt++) {
      try {
        const r = await fetch(url);
        if (!r.ok) {
          const e = new Error(url + ': HTTP ' + r.status);
          e.final = r.status === 404 || r.status === 410;
          throw e;
        }
        return new Uint8Array(await r.arrayBuffer());
      } catch (e) {
        if (e.final || attempt >= delays.length) throw e;
        await new Promise((resolve) => setTimeout(resolve, delays[attempt]));
      }
    }
  }

  let rt = null;  // the runtime's file systems and heap, from glue.js once the game starts

  function writeAsset(path, bytes) {
    const full = assetRoot + path;
    rt.FS.mkdirTree(full.substring(0, full.lastIndexOf('/')));
    rt.FS.writeFile(full, bytes);
  }

  function answerFetch(path, ok) {
    rt.ccall('mobbity_asset_arrived', null, ['string', 'number'], [path, ok ? 1 : 0]);
  }

  // ---------------------------------------------------------------------------------------------
  // Pictures decoded by the browser, in workers, away from this thread.

  // (&decoder=page decodes on this thread instead, for measuring what the workers save.)
  const canDecodeAway = params.get('decoder') !== 'page' && typeof Worker !== 'undefined' &&
                        typeof OffscreenCanvas !== 'undefined' && typeof createImageBitmap !== 'undefined';
  const decoders = [];
  let nextDecoder = 0;

  function decoder() {
    if (decoders.length === 0) {
      const n = Math.max(1, Math.min(2, (navigator.hardwareConcurrency || 2) - 1));
      for (let i = 0; i < n; i++) {
        const w = new Worker('decoder.js');
        w.onmessage = (e) => decoded(e.data);
        decoders.push(w);
      }
    }
    nextDecoder = (nextDecoder + 1) % decoders.length;
    return decoders[nextDecoder];
  }

  function decoded(m) {
    let ok = 0;
    if (m.pixels) {
      const ptr = rt.exports._mobbity_picture_buffer(m.id, m.width, m.height);
      if (ptr) {
        rt.heap().set(new Uint8Array(m.pixels), ptr);
        ok = 1;
      }
    } else {
      console.warn('assets: the browser could not decode a picture: ' + m.error);
    }
    rt.exports._mobbity_picture_decoded(m.id, ok);
  }

  // ---------------------------------------------------------------------------------------------
  // The settings in the browser's storage (IndexedDB), written through after each change.

  const dataFolder = '/data';
  let storage = 'none';  // 'indexeddb' once mounted and read
  let syncing = false, syncAgain = false;

  function persist() {
    if (storage !== 'indexeddb') return;
    if (syncing) {
      syncAgain = true;
      return;
    }
    syncing = true;
    rt.FS.syncfs(false, (err) => {
      syncing = false;
      if (err) console.warn('settings: the browser refused to store them (' + err + '); they last for this visit');
      if (syncAgain) {
        syncAgain = false;
        persist();
      }
    });
  }

  // ---------------------------------------------------------------------------------------------
  // The game's calls (engine/web/page.h).

  const page = {
    // From glue.js, before the game's main: the file systems, the pack's index and boot files, the
    // settings read back from the browser's storage.
    prepare(runtime) {
      rt = runtime;
      if (scripted) {
        // A scripted run plays on at once (nobody presses play), in view.
        run.started = true;
        $('cover').hidden = true;
      }
      rt.FS.mkdirTree(assetRoot);
      rt.FS.writeFile(assetRoot + 'index.json', JSON.stringify(index));
      rt.FS.mkdirTree(dataFolder);
      rt.addRunDependency('mobbity-storage');
      try {
        rt.FS.mount(rt.IDBFS, {}, dataFolder);
        rt.FS.syncfs(true, (err) => {
          if (err) {
            console.warn('settings: the browser storage cannot be read (' + err + '); they last for this visit');
          } else {
            storage = 'indexeddb';
          }
          rt.removeRunDependency('mobbity-storage');
        });
      } catch (e) {
        console.warn('settings: no browser storage (' + e + '); they last for this visit');
        rt.removeRunDependency('mobbity-storage');
      }
      rt.addRunDependency('mobbity-boot');
      bootReady.then(() => {
        for (const [path, bytes] of bootFiles) writeAsset(path, bytes);
        bootFiles.clear();
        rt.removeRunDependency('mobbity-boot');
      }, (e) => problem('The game could not load: ' + e.message));
      if (scriptText !== null) {
        rt.FS.mkdirTree('/qa');
        rt.FS.writeFile('/qa/script.txt', scriptText);
      }
    },
    fetchAsset(path) {
      const entry = files[path];
      const bytes = entry ? entry[0] : 0;
      if (!run.started) {
        run.bytes.firstScreen += bytes;
        expect(bytes);
      }
      fetchedUrls.push(assetUrl(path));
      fetchBytes(assetUrl(path)).then((data) => {
        writeAsset(path, data);
        if (!run.started) got(bytes);
        answerFetch(path, true);
      }, (e) => {
        console.warn('assets: ' + e.message);
        answerFetch(path, false);
      });
    },
    releaseAsset(path) {
      try {
        rt.FS.unlink(assetRoot + path);
      } catch (e) { /* gone already */ }
    },
    canDecodePictures() { return canDecodeAway; },
    decodePicture(job, file) {
      let bytes;
      try {
        bytes = rt.FS.readFile(file);
      } catch (e) {
        setTimeout(() => decoded({ id: job, error: file + ' is not there' }), 0);
        return;
      }
      const copy = bytes.slice();
      decoder().postMessage({ id: job, bytes: copy.buffer }, [copy.buffer]);
    },
    readyToStart() {
      mark('ready');
      if (scripted) return;
      $('progress').hidden = true;
      $('play').hidden = false;
      $('play').focus();
    },
    holding(on) {
      if (on === run.holding) return;
      run.holding = on;
      if (on) run.holds++;
      clearTimeout(waitingTimer);
      if (on) waitingTimer = setTimeout(() => { $('waiting').hidden = false; }, 300);
      else $('waiting').hidden = true;
    },
    ended(code) {
      run.code = code;
      mark('ended');
      resolveDone(code);
      if (scripted) return;
      $('waiting').hidden = true;
      if (code === 0) $('goodbye').hidden = false;
      else problem('The game stopped (exit code ' + code + ').');
    },
    persistStorage() { persist(); },
    // A store page opens in a new tab; the game plays on in this one.
    openUrl(url) {
      if (!/^https?:\/\//i.test(url)) {
        console.warn('url: not a web address, not opened: ' + url);
        return;
      }
      window.open(url, '_blank', 'noopener,noreferrer');
    },
    dataFolder() { return dataFolder; },
  };
  let waitingTimer = 0;

  // The game cannot start or go on: the page says so, and a scripted run ends with the runner's
  // code for it (2 for a script that cannot be read, as natively; 1 for the rest).
  function problem(text, code = 1) {
    if (run.code === null) {
      run.code = code;
      resolveDone(code);
    }
    console.warn(text);
    $('cover').hidden = false;
    $('progress').hidden = true;
    $('play').hidden = true;
    const p = $('problem');
    p.textContent = text;
    p.hidden = false;
  }

  // ---------------------------------------------------------------------------------------------
  // Starting: the play button, the device's back button, the game's arguments.

  function start() {
    if (run.started) return;
    run.started = true;
    mark('play');
    $('cover').hidden = true;
    // A child's device: full screen and landscape where the browser allows it (a tablet or phone).
    if (matchMedia('(pointer: coarse)').matches && !matchMedia('(display-mode: standalone)').matches &&
        document.documentElement.requestFullscreen) {
      document.documentElement.requestFullscreen({ navigationUI: 'hide' }).then(() => {
        if (screen.orientation && screen.orientation.lock) screen.orientation.lock('landscape').catch(() => {});
      }, () => {});
    }
    rt.exports._mobbity_start();
    requestAnimationFrame(() => requestAnimationFrame(() => mark('firstFrame')));
    $('canvas').focus();
    // Later, the rest of the pack goes into the offline cache, a little at a time.
    setTimeout(fillOfflineCache, 20000);
  }

  $('play').addEventListener('click', start);
  $('again').addEventListener('click', () => location.reload());

  // The back button of a phone (or a browser's back) is the game's back key, as Escape is.
  if (!scripted) {
    history.pushState({ mobbity: true }, '');
    addEventListener('popstate', () => {
      history.pushState({ mobbity: true }, '');
      for (const type of ['keydown', 'keyup'])
        dispatchEvent(new KeyboardEvent(type, { key: 'Escape', code: 'Escape', keyCode: 27, bubbles: true }));
    });
  }
  addEventListener('contextmenu', (e) => e.preventDefault());
  document.addEventListener('touchmove', (e) => e.preventDefault(), { passive: false });
  document.addEventListener('gesturestart', (e) => e.preventDefault());

  function gameArguments() {
    const args = [];
    if (scripted) {
      args.push('--headless', '--trace', '/dev/stdout');
      if (params.has('script')) args.push('--script', '/qa/script.txt');
      if (params.get('clock') !== 'fixed') args.push('--real-clock');
      if (params.has('seconds')) args.push('--seconds', params.get('seconds'));
    } else if (params.get('trace') === '1') {
      args.push('--trace', '/dev/stdout');
    }
    if (params.has('scene')) args.push('--scene', params.get('scene'));
    if (params.get('strict') === '1') args.push('--strict-assets');
    return args;
  }

  // ---------------------------------------------------------------------------------------------
  // The offline cache (sw.js): the site's shell and every file fetched are kept as they come; once
  // the game runs, the rest of the pack follows a file at a time.

  const fetchedUrls = [];  // what this visit fetched, for a service worker that came after
  run.offline = '';       // 'shell', then 'visited' (this visit's files kept), then 'pack' (all)

  function keep(what, urls) {
    const sw = navigator.serviceWorker && navigator.serviceWorker.controller;
    if (!sw) return;
    if (urls.length) sw.postMessage({ type: 'keep', what, urls });
    else run.offline = what;
  }

  function fillOfflineCache() {
    if (files) keep('pack', Object.keys(files).map(assetUrl));
  }

  if ('serviceWorker' in navigator && location.protocol !== 'file:') {
    navigator.serviceWorker.register('sw.js').catch((e) => console.warn('offline: no service worker (' + e + ')'));
    navigator.serviceWorker.addEventListener('message', (e) => {
      if (e.data && e.data.type === 'kept' && e.data.missed === 0) run.offline = e.data.what;
    });
    // The first visit's files were fetched before the worker took control: it keeps them now.
    const handOver = () => {
      run.offline = run.offline || 'shell';
      keep('visited', fetchedUrls.slice());
    };
    if (navigator.serviceWorker.controller) handOver();
    else navigator.serviceWorker.addEventListener('controllerchange', handOver, { once: true });
  }

  // ---------------------------------------------------------------------------------------------
  // Loading.

  let scriptText = null;
  let bootReady = null;

  async function load() {
    mark('navigation');
    index = await (await fetch('assets/index.json')).json();
    files = index.files;
    if (params.has('script')) {
      const r = await fetch(params.get('script'));
      if (!r.ok) {
        problem('The script ' + params.get('script') + ' cannot be read: HTTP ' + r.status, 2);
        return;
      }
      scriptText = new Uint8Array(await r.arrayBuffer());
    }
    expect(index.site['mobbity.wasm'] + index.site['mobbity.js']);
    for (const path of index.boot) {
      run.bytes.boot += files[path][0];
      expect(files[path][0]);
    }
    bootReady = Promise.all(index.boot.map((path) =>
      fetchBytes(assetUrl(path)).then((bytes) => {
        bootFiles.set(path, bytes);
        got(bytes.length);
      })));

    window.Module = {
      arguments: gameArguments(),
      canvas: $('canvas'),
      mobbityPage: page,
      print(line) {
        run.trace.push(line);
        run.traceAt.push(performance.now());
        console.log(line);
      },
      printErr(line) {
        run.log.push(line);
        console.warn(line);
      },
      // The wasm streams in with its progress counted.
      instantiateWasm(imports, success) {
        fetch('mobbity.wasm?v=' + index.site.version).then((response) => {
          const reader = response.body.getReader();
          const counted = new ReadableStream({
            async pull(controller) {
              const { done, value } = await reader.read();
              if (done) {
                controller.close();
                return;
              }
              got(value.length);
              controller.enqueue(value);
            },
          });
          return WebAssembly.instantiateStreaming(
            new Response(counted, { headers: { 'Content-Type': 'application/wasm' } }), imports);
        }).then((result) => {
          mark('wasm');
          success(result.instance, result.module);
        }, (e) => problem('The game could not load: ' + e.message));
        return {};
      },
      onAbort(what) { problem('The game stopped: ' + what); },
    };
    const s = document.createElement('script');
    s.src = 'mobbity.js?v=' + index.site.version;
    s.onload = () => got(index.site['mobbity.js']);
    s.onerror = () => problem('The game could not load.');
    document.body.appendChild(s);
  }

  load().catch((e) => problem('The game could not load: ' + e.message));
})();
