// The page around the game's WebAssembly module: it fills the module's file
// system (the scene data, the index of pictures and sounds, the save folder
// on IndexedDB), feeds it the passing time, taps, drags, the connection and
// the motion sensors, and draws the draw list it hands back on a canvas.
// Everything stays inside this function; the tests read `window.cafe`.
(function () {
  "use strict";

  const W = 720, H = 1280; // the game's screen
  const ESPRESSO = "#5B3A29"; // the canvas wherever nothing is drawn
  const FONT = "CafeText";
  // Noto Sans CJK's ascent, per pixel of size: from a line's top to its baseline.
  const ASCENT = 1.16;

  const params = new URLSearchParams(location.search);
  const verbose = params.has("verbose");
  const canvas = document.getElementById("screen");
  const ctx = canvas.getContext("2d");

  const state = {
    ready: false,          // the module started the title scene
    firstFrameMs: null,    // navigation to the first frame with every picture and the font drawn
    frames: 0,             // frames drawn
    complete: false,       // the last frame had every picture and the font
    syncs: 0,              // finished copies of the save into IndexedDB
    syncing: false,
    errors: [],            // error lines of the game's log
    lines: [],             // all lines, with ?verbose
  };
  window.cafe = state;

  let mod = null;
  let list = [];           // the draw list being shown
  let dirty = true;        // something must be drawn again (a new list, a picture arrived, a resize)
  let fontReady = false;

  // ---- pictures -------------------------------------------------------------
  const pictures = new Map(); // name -> {img, ready, failed}
  function picture(name) {
    let p = pictures.get(name);
    if (!p) {
      p = { img: new Image(), ready: false, failed: false, wanted: false, tints: new Map(), settled: null };
      p.img.onload = () => {
        p.ready = true;
        if (p.wanted) dirty = true;
        if (p.settled) p.settled();
      };
      p.img.onerror = () => {
        p.failed = true;
        logLine(1, "picture \"" + name + "\": data/art/" + name + ".svg does not load");
        if (p.settled) p.settled();
      };
      p.img.src = "data/art/" + name + ".svg";
      pictures.set(name, p);
    }
    return p;
  }

  // After the first frame, every other picture is fetched while the game is
  // idle, so that a new view shows at once. A few at a time: a picture the
  // frame wants is fetched at once and must not queue behind hundreds of
  // these (offline, each is an answer of the service worker's).
  const PRELOAD_AT_ONCE = 4;
  let artToPreload = [];
  let preloading = 0;
  const later = window.requestIdleCallback || ((f) => setTimeout(f, 16));
  function preloadPictures() {
    while (preloading < PRELOAD_AT_ONCE && artToPreload.length) {
      const name = artToPreload.shift();
      if (pictures.has(name)) continue; // the game asked for it already
      const p = picture(name);
      preloading++;
      p.settled = () => {
        p.settled = null;
        preloading--;
        later(preloadPictures);
      };
    }
  }

  // A picture multiplied by a colour (the engine's image tint), at the size it shows.
  function tinted(p, c, w, h) {
    const pw = Math.max(1, Math.round(w)), ph = Math.max(1, Math.round(h));
    const key = c[0] + "," + c[1] + "," + c[2] + "@" + pw + "x" + ph;
    let t = p.tints.get(key);
    if (t) return t;
    if (p.tints.size > 8) p.tints.clear();
    t = document.createElement("canvas");
    t.width = pw; t.height = ph;
    const g = t.getContext("2d");
    g.drawImage(p.img, 0, 0, pw, ph);
    g.globalCompositeOperation = "multiply";
    g.fillStyle = rgb(c, 1);
    g.fillRect(0, 0, pw, ph);
    g.globalCompositeOperation = "destination-in";
    g.drawImage(p.img, 0, 0, pw, ph);
    p.tints.set(key, t);
    return t;
  }

  function rgb(c, alpha) {
    return "rgba(" + Math.round(c[0] * 255) + "," + Math.round(c[1] * 255) + "," + Math.round(c[2] * 255) + "," +
      (alpha === undefined ? c[3] : alpha) + ")";
  }

  // ---- drawing --------------------------------------------------------------
  let view = { scale: 1, x: 0, y: 0, dpr: 1 };
  function resize() {
    const dpr = window.devicePixelRatio || 1;
    const cw = Math.round(canvas.clientWidth * dpr), ch = Math.round(canvas.clientHeight * dpr);
    if (canvas.width !== cw || canvas.height !== ch) { canvas.width = cw; canvas.height = ch; }
    const scale = Math.min(cw / W, ch / H);
    view = { scale, x: (cw - W * scale) / 2, y: (ch - H * scale) / 2, dpr };
    dirty = true;
  }

  function draw() {
    ctx.setTransform(1, 0, 0, 1, 0, 0);
    ctx.fillStyle = "#000";
    ctx.fillRect(0, 0, canvas.width, canvas.height);
    ctx.save();
    ctx.translate(view.x, view.y);
    ctx.scale(view.scale, view.scale);
    ctx.beginPath();
    ctx.rect(0, 0, W, H);
    ctx.clip();
    ctx.fillStyle = ESPRESSO;
    ctx.fillRect(0, 0, W, H);
    let complete = fontReady;
    for (const e of list) {
      const sx = e.sx === undefined ? 1 : e.sx, sy = e.sy === undefined ? 1 : e.sy;
      ctx.save();
      ctx.translate(e.x, e.y);
      if (e.a) ctx.rotate(-e.a * Math.PI / 180);
      if (e.k === "t") {
        complete = drawText(e, sx, sy) && complete;
      } else {
        ctx.scale(sx, sy);
        if (e.k === "p") complete = drawPicture(e, sx, sy) && complete;
        else if (e.k === "r") fill(e.c, -e.w / 2, -e.h / 2, e.w, e.h);
        else if (e.k === "s") {
          fill(e.t, -e.w / 2, -e.h / 2, e.w, e.h);
          if (e.v > 0) fill(e.f, -e.w / 2, -e.h / 2, e.w * e.v, e.h);
        }
      }
      ctx.restore();
    }
    ctx.restore();
    state.frames++;
    state.complete = complete;
    if (complete && state.firstFrameMs === null) {
      state.firstFrameMs = performance.now();
      preloadPictures();
    }
    return complete;
  }

  function fill(c, x, y, w, h) {
    if (!c || c[3] <= 0) return;
    ctx.fillStyle = rgb(c);
    ctx.fillRect(x, y, w, h);
  }

  function drawPicture(e, sx, sy) {
    if (e.c[3] <= 0 || !(e.w > 0) || !(e.h > 0)) return true;
    const p = picture(e.p);
    p.wanted = true;
    if (!p.ready) return p.failed;
    ctx.globalAlpha = e.c[3];
    const white = e.c[0] >= 0.999 && e.c[1] >= 0.999 && e.c[2] >= 0.999;
    const px = view.scale * Math.abs(sx), py = view.scale * Math.abs(sy);
    const src = white ? p.img : tinted(p, e.c, e.w * px, e.h * py);
    ctx.drawImage(src, -e.w / 2, -e.h / 2, e.w, e.h);
    ctx.globalAlpha = 1;
    return true;
  }

  function drawText(e, sx, sy) {
    if (e.c[3] <= 0 || Math.abs(sx) < 1e-4 || Math.abs(sy) < 1e-4) return true;
    // Laid out in the object's own units, then scaled (and stretched) with it.
    ctx.scale(sx, sy);
    const px = e.z;
    ctx.font = px + "px " + FONT + ", sans-serif";
    ctx.fillStyle = rgb(e.c);
    ctx.textBaseline = "alphabetic";
    const box = e.w;
    const rows = e.n, lh = e.lh;
    const top = -rows.length * lh / 2;
    const align = e.l === "l" ? "left" : e.l === "r" ? "right" : "center";
    ctx.textAlign = align;
    const x = align === "left" ? -box / 2 : align === "right" ? box / 2 : 0;
    rows.forEach((row, i) => ctx.fillText(row, x, top + ASCENT * px + i * lh));
    return fontReady;
  }

  // ---- sound ----------------------------------------------------------------
  // Web Audio starts silent until the first touch (as phones require); the
  // music that should be playing by then starts with it.
  let audio = null;
  const buffers = new Map(); // clip -> Promise<AudioBuffer|null>
  const loops = new Map();   // handle -> {clip, source}
  function unlockAudio() {
    if (!audio) {
      const Ctx = window.AudioContext || window.webkitAudioContext;
      if (!Ctx) return;
      audio = new Ctx();
      for (const [handle, loop] of loops) if (!loop.source) startLoop(handle, loop.clip);
    }
    if (audio.state === "suspended") audio.resume();
  }
  function buffer(clip) {
    let b = buffers.get(clip);
    if (!b) {
      b = fetch("data/sounds/" + clip + ".mp3")
        .then((r) => { if (!r.ok) throw new Error(r.status); return r.arrayBuffer(); })
        .then((bytes) => audio.decodeAudioData(bytes))
        .catch(() => { logLine(1, "sound \"" + clip + "\": data/sounds/" + clip + ".mp3 does not play"); return null; });
      buffers.set(clip, b);
    }
    return b;
  }
  function play(clip) {
    if (!audio || audio.state !== "running") return; // before the first touch: silence
    buffer(clip).then((b) => {
      if (!b) return;
      const s = audio.createBufferSource();
      s.buffer = b;
      s.connect(audio.destination);
      s.start();
    });
  }
  function startLoop(handle, clip) {
    const loop = { clip, source: null };
    loops.set(handle, loop);
    if (!audio) return;
    buffer(clip).then((b) => {
      if (!b || loops.get(handle) !== loop) return;
      const s = audio.createBufferSource();
      s.buffer = b;
      s.loop = true; // the decoded clip repeats sample for sample, without a gap
      s.connect(audio.destination);
      s.start();
      loop.source = s;
    });
  }
  function stopLoop(handle) {
    const loop = loops.get(handle);
    loops.delete(handle);
    if (loop && loop.source) loop.source.stop();
  }

  // ---- the save on IndexedDB ------------------------------------------------
  // One copy at a time; a change during a copy makes one more copy after it.
  let syncAgain = false;
  function syncSave() {
    if (state.syncing) { syncAgain = true; return; }
    state.syncing = true;
    mod.FS.syncfs(false, (err) => {
      state.syncing = false;
      if (err) logLine(1, "the save could not be copied to IndexedDB: " + err);
      else state.syncs++;
      if (syncAgain) { syncAgain = false; syncSave(); }
    });
  }

  function logLine(isError, line) {
    if (isError) {
      state.errors.push(line);
      console.error(line);
    } else if (verbose) {
      console.log(line);
    }
    if (verbose) state.lines.push(line);
  }

  // ---- input ----------------------------------------------------------------
  function toScreen(ev) {
    const r = canvas.getBoundingClientRect();
    const x = ((ev.clientX - r.left) * view.dpr - view.x) / view.scale;
    const y = ((ev.clientY - r.top) * view.dpr - view.y) / view.scale;
    return { x, y, inside: x >= 0 && y >= 0 && x < W && y < H };
  }
  let pointer = null; // the pointer that is down
  canvas.addEventListener("pointerdown", (ev) => {
    ev.preventDefault();
    unlockAudio();
    askForMotion();
    if (!mod || !state.ready || pointer !== null || !ev.isPrimary) return;
    const p = toScreen(ev);
    if (!p.inside) return;
    pointer = ev.pointerId;
    canvas.setPointerCapture(ev.pointerId);
    mod._cafe_press(p.x, p.y);
  });
  canvas.addEventListener("pointermove", (ev) => {
    if (ev.pointerId !== pointer) return;
    ev.preventDefault();
    const p = toScreen(ev);
    mod._cafe_drag(Math.min(Math.max(p.x, 0), W), Math.min(Math.max(p.y, 0), H));
  });
  // A tap fires on the release; one that ends off the canvas fires nothing.
  canvas.addEventListener("pointerup", (ev) => {
    if (ev.pointerId !== pointer) return;
    pointer = null;
    const p = toScreen(ev);
    if (p.inside) mod._cafe_release(p.x, p.y);
    else mod._cafe_cancel_press();
  });
  canvas.addEventListener("pointercancel", (ev) => {
    if (ev.pointerId !== pointer) return;
    pointer = null;
    mod._cafe_cancel_press();
  });
  canvas.addEventListener("contextmenu", (ev) => ev.preventDefault());

  // ---- device ---------------------------------------------------------------
  let motionAsked = false;
  function askForMotion() {
    if (motionAsked) return;
    motionAsked = true;
    const D = window.DeviceMotionEvent;
    if (D && typeof D.requestPermission === "function") D.requestPermission().catch(() => {});
  }
  window.addEventListener("devicemotion", (ev) => {
    if (!mod || !state.ready) return;
    const g = ev.accelerationIncludingGravity || {}, r = ev.rotationRate || {};
    const rad = Math.PI / 180;
    // The browser reports the push against gravity in m/s²; the game reads gravity in g.
    mod._cafe_set_motion(-(g.x || 0) / 9.81, -(g.y || 0) / 9.81, -(g.z || 0) / 9.81,
      (r.beta || 0) * rad, (r.gamma || 0) * rad, (r.alpha || 0) * rad);
  });
  window.addEventListener("online", () => mod && mod._cafe_set_online(1));
  window.addEventListener("offline", () => mod && mod._cafe_set_online(0));
  const toBackground = () => { if (mod && state.ready) mod._cafe_background(); };
  document.addEventListener("visibilitychange", () => { if (document.visibilityState === "hidden") toBackground(); });
  window.addEventListener("pagehide", toBackground);
  window.addEventListener("resize", resize);

  // ---- start ----------------------------------------------------------------
  function writeTree(FS, path, content) {
    const parts = path.split("/").filter(Boolean);
    let dir = "";
    for (const part of parts.slice(0, -1)) {
      dir += "/" + part;
      try { FS.mkdir(dir); } catch (e) { /* there already */ }
    }
    FS.writeFile("/" + parts.join("/"), content);
  }

  function advance(seconds) {
    if (mod._cafe_advance(seconds)) {
      list = JSON.parse(mod.UTF8ToString(mod._cafe_draw_list()));
      dirty = true;
    }
  }

  // For tests: ?hold stops the game's time, so that a test can play exact
  // frames (step) and compare one with the desktop renderer's.
  state.held = params.has("hold");
  state.step = (frames) => {
    for (let i = 0; i < frames; i++) advance(1 / 60);
    dirty = false;
    const drawn = draw();
    mod._cafe_presented();
    return drawn;
  };
  // Where a shown button (by its operation) or object (by name) is, in page pixels.
  const place = (answer) => {
    if (!answer) return null;
    const [x, y] = answer.split(" ").map(Number);
    const r = canvas.getBoundingClientRect();
    return { x: r.left + (view.x + x * view.scale) / view.dpr, y: r.top + (view.y + y * view.scale) / view.dpr };
  };
  state.button = (op) => place(mod.UTF8ToString(mod.ccall("cafe_button", "number", ["string"], [op])));
  state.object = (name) => place(mod.UTF8ToString(mod.ccall("cafe_object", "number", ["string"], [name])));
  state.scene = () => mod.UTF8ToString(mod._cafe_scene());
  // What the last frame still waits for (a test that timed out says it).
  state.waiting = () => ({
    font: !fontReady,
    pictures: [...pictures].filter(([, p]) => p.wanted && !p.ready && !p.failed).map(([name]) => name),
    preloadLeft: artToPreload.length,
    preloading,
  });

  let last = null;
  function tick(now) {
    const seconds = last === null || state.held ? 0 : (now - last) / 1000;
    last = now;
    advance(seconds);
    if (dirty) {
      dirty = false; // a picture or the font arriving later marks it again
      draw();
    }
    // What a tap led to is drawn now: the game may write its save.
    mod._cafe_presented();
    requestAnimationFrame(tick);
  }

  async function start() {
    resize();
    const font = new FontFace(FONT, "url(font.woff2)");
    document.fonts.add(font);
    const fontLoad = font.load().then(() => { fontReady = true; dirty = true; },
      () => logLine(1, "the text font font.woff2 does not load"));
    const bundle = fetch("data/game.json").then((r) => {
      if (!r.ok) throw new Error("data/game.json: " + r.status);
      return r.json();
    });
    mod = await createCafeModule({
      print: (t) => verbose && console.log(t),
      printErr: (t) => console.error(t),
      cafePlay: play,
      cafeStartLoop: startLoop,
      cafeStopLoop: stopLoop,
      cafeOpenLink: (url) => window.open(url, "_blank", "noopener"),
      cafeLog: logLine,
      cafeSaveChanged: () => syncSave(),
    });
    performance.mark("cafe-module");
    const data = await bundle;
    const FS = mod.FS;
    for (const [path, text] of Object.entries(data.files)) writeTree(FS, "/data/" + path, text);
    // The pictures and sounds are fetched by the browser; the game's loader
    // only asks whether they are there.
    for (const path of data.assets) writeTree(FS, "/data/" + path, "");
    artToPreload = data.assets.filter((p) => p.startsWith("art/")).map((p) => p.slice(4, -4));
    performance.mark("cafe-data");
    FS.mkdir("/save");
    FS.mount(mod.IDBFS, {}, "/save");
    await new Promise((done) => FS.syncfs(true, (err) => {
      if (err) logLine(1, "the save could not be read from IndexedDB: " + err);
      done();
    }));
    const japanese = /^ja\b/i.test(navigator.language || "");
    if (!mod._cafe_start(japanese ? 1 : 0, navigator.onLine ? 1 : 0, verbose ? 1 : 0)) {
      logLine(1, "the game does not start: its scene data is damaged");
      return;
    }
    state.ready = true;
    performance.mark("cafe-started");
    await Promise.race([fontLoad, new Promise((r) => setTimeout(r, 3000))]);
    requestAnimationFrame(tick);
  }

  if ("serviceWorker" in navigator && location.protocol !== "file:") {
    navigator.serviceWorker.register("sw.js").catch((e) => logLine(1, "offline play is not available: " + e));
  }
  start().catch((e) => logLine(1, "the game does not start: " + e));
})();
