// The game in Debian's Chromium, as a phone plays it: a phone-sized touch
// screen, real taps on the canvas, the save on IndexedDB, offline start.
//
//   node tests/web/browser_test.mjs --site DIR --native PATH [--out DIR] [--measure]
//
// DIR is a built site (tools/build-web.sh); PATH the desktop build's
// cafe-escape, whose screenshot of the same frame the page's is compared
// with. Screenshots go to --out (a fresh temporary folder by default).
// --measure only prints the first-frame figures for docs/performance.md.
import { execFileSync } from "node:child_process";
import { mkdirSync, mkdtempSync, readFileSync, rmSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { gzipSync } from "node:zlib";

import { Browser } from "./cdp.mjs";
import { serve } from "./serve.mjs";

const arg = (name, fallback) => {
  const i = process.argv.indexOf(name);
  return i > 0 ? process.argv[i + 1] : fallback;
};
const site = arg("--site");
const native = arg("--native");
const out = arg("--out", mkdtempSync(join(tmpdir(), "cafe-web-shots-")));
mkdirSync(out, { recursive: true });
if (!site || (!native && !process.argv.includes("--measure"))) {
  console.error("usage: browser_test.mjs --site DIR --native PATH [--out DIR] [--measure]");
  process.exit(2);
}

// A phone: 360 x 640 CSS pixels at twice the density, so the canvas is the
// game's own 720 x 1280 pixels and compares with the desktop's frame 1:1.
const PHONE = { width: 360, height: 640, deviceScaleFactor: 2, mobile: true };

let failures = 0;
function check(ok, what) {
  console.log(`${ok ? "ok  " : "FAIL"} ${what}`);
  if (!ok) failures++;
}

const profile = mkdtempSync(join(tmpdir(), "cafe-web-profile-"));
let server = await serve(site);
let browser = null;

async function open(query = "") {
  browser = await Browser.launch(profile);
  browser.problems = [];
  browser.on((m) => {
    if (m.method === "Runtime.consoleAPICalled" && (m.params.type === "error" || m.params.type === "assert"))
      browser.problems.push("console: " + m.params.args.map((a) => a.value ?? a.description).join(" "));
    if (m.method === "Runtime.exceptionThrown")
      browser.problems.push("exception: " + (m.params.exceptionDetails.exception?.description || m.params.exceptionDetails.text));
    if (m.method === "Log.entryAdded" && m.params.entry.level === "error")
      browser.problems.push("browser: " + m.params.entry.text + " " + (m.params.entry.url || ""));
  });
  await browser.send("Runtime.enable");
  await browser.send("Log.enable");
  await browser.send("Page.enable");
  await browser.send("Emulation.setDeviceMetricsOverride", PHONE);
  await browser.send("Emulation.setTouchEmulationEnabled", { enabled: true, maxTouchPoints: 1 });
  await load(query);
}

async function load(query = "") {
  await browser.send("Page.navigate", { url: server.url + query });
  await waitFor("window.cafe && window.cafe.ready && window.cafe.firstFrameMs !== null", 30000, "the first frame");
}

const waitFor = (expression, ms, what) => browser.waitFor(() => browser.eval(expression).catch(() => false), ms, what);

// Taps a shown button (by its operation) where it is drawn.
async function press(op) {
  const at = await waitFor(`window.cafe.button(${JSON.stringify(op)})`, 10000, `a shown button ${op}`);
  await browser.tap(at.x, at.y);
}

async function scene(name, ms = 20000) {
  // A full-screen advert on the way is closed as a player would.
  await browser.waitFor(async () => {
    const close = await browser.eval('window.cafe.object("houseAdClose")');
    if (close) await browser.tap(close.x, close.y);
    return (await browser.eval("window.cafe.scene()")) === name;
  }, ms, `the scene ${name}`);
}

async function saved() {
  // The game writes once it is quiet again; then the copy into IndexedDB ends.
  await new Promise((r) => setTimeout(r, 1000));
  await waitFor("!window.cafe.syncing", 10000, "the save copied to IndexedDB");
}

async function canvasPng(file) {
  await waitFor("window.cafe.complete", 10000, "every picture of the frame drawn");
  const url = await browser.eval('document.getElementById("screen").toDataURL("image/png")');
  writeFileSync(file, Buffer.from(url.split(",")[1], "base64"));
}

// The page's canvas against a PNG of the desktop renderer, pixel by pixel.
async function compareWith(file) {
  const b64 = readFileSync(file).toString("base64");
  return browser.eval(`(async () => {
    const img = new Image();
    img.src = "data:image/png;base64,${b64}";
    await img.decode();
    const screen = document.getElementById("screen");
    const c = document.createElement("canvas");
    c.width = screen.width; c.height = screen.height;
    const g = c.getContext("2d");
    g.drawImage(img, 0, 0, c.width, c.height);
    const a = g.getImageData(0, 0, c.width, c.height).data;
    const b = screen.getContext("2d").getImageData(0, 0, c.width, c.height).data;
    let sum = 0, far = 0;
    for (let i = 0; i < a.length; i += 4) {
      const d = Math.max(Math.abs(a[i] - b[i]), Math.abs(a[i + 1] - b[i + 1]), Math.abs(a[i + 2] - b[i + 2]));
      sum += d;
      if (d > 64) far++;
    }
    const n = a.length / 4;
    return { width: c.width, height: c.height, mean: sum / n, far: far / n };
  })()`);
}

// The title 30 frames after the start, drawn by the page and by the desktop
// renderer, in one language.
async function sameAsDesktop(lang) {
  await browser.eval("window.cafe.step(30)");
  const webShot = join(out, `web-title-${lang}.png`), nativeShot = join(out, `native-title-${lang}.png`);
  await canvasPng(webShot);
  const script = join(out, "title.play");
  writeFileSync(script, "scene TitleScene\nframes 30\n");
  execFileSync(native, ["--headless", "--script", script, "--scene", "TitleScene", "--lang", lang, "--screenshot", nativeShot],
    { stdio: "inherit" });
  const diff = await compareWith(nativeShot);
  console.log(`     title frame 30 (${lang}): ${diff.width}x${diff.height}, mean difference ${diff.mean.toFixed(2)}/255, ` +
    `${(diff.far * 100).toFixed(2)}% of pixels differ by more than 64 (${webShot}, ${nativeShot})`);
  check(diff.width === 720 && diff.height === 1280, "the phone's canvas is the game's 720 x 1280 pixels");
  check(diff.mean < 12 && diff.far < 0.05, `the page draws the title as the desktop renderer does (${lang})`);
}

async function measure() {
  const rows = [];
  for (const [label, throttle] of [["loopback", null], ["10 Mbit/s, 40 ms, CPU 4x slower", { rate: 4 }]]) {
    rmSync(profile, { recursive: true, force: true });
    browser = await Browser.launch(profile);
    await browser.send("Page.enable");
    await browser.send("Network.enable");
    await browser.send("Emulation.setDeviceMetricsOverride", PHONE);
    if (throttle) {
      await browser.send("Network.emulateNetworkConditions",
        { offline: false, latency: 40, downloadThroughput: 10e6 / 8, uploadThroughput: 5e6 / 8 });
      await browser.send("Emulation.setCPUThrottlingRate", throttle);
    }
    await load();
    const ms = await browser.eval("window.cafe.firstFrameMs");
    const files = await browser.eval(`performance.getEntriesByType("resource")
      .filter((e) => e.startTime < window.cafe.firstFrameMs).map((e) => new URL(e.name).pathname)`);
    let gz = gzipSync(readFileSync(join(site, "index.html")), { level: 9 }).length;
    for (const f of new Set(files)) gz += gzipSync(readFileSync(join(site, decodeURIComponent(f))), { level: 9 }).length;
    const marks = await browser.eval(`Object.fromEntries(performance.getEntriesByType("mark")
      .map((m) => [m.name, Math.round(m.startTime)]))`);
    rows.push({ label, ms: Math.round(ms), marks, files: new Set(files).size + 1, gzKB: Math.round(gz / 1024) });
    await browser.close();
    browser = null;
  }
  console.log(JSON.stringify(rows, null, 1));
}

try {
  if (process.argv.includes("--measure")) {
    await measure();
  } else {
    // 1. The first frame, without console errors; the same frame as the desktop's.
    await open("?hold");
    check(browser.problems.length === 0, "the first frame comes without console errors " + browser.problems.join("; "));
    await browser.eval("window.cafe.step(30)");
    await sameAsDesktop("en");

    // 2. The opening and the first steps, by taps.
    await browser.eval("window.cafe.held = false");
    await press("PushStartButton");
    await scene("KALDERUNE");
    await press("PushopenBtn");
    await press("PushopenBtn2");
    await waitFor('!window.cafe.object("openPanel")', 10000, "the opening story to close");
    await press("Pushhowto");
    await press("Pushtoroom1table");
    await press("Pushcup1");
    await press("Pushcup2");
    check(await waitFor('!window.cafe.object("cup2")', 5000, "the cupcake eaten"), "the opening and the cupcake played by taps");
    await canvasPng(join(out, "web-cupcake.png"));
    await saved();
    check((await browser.eval("window.cafe.syncs")) > 0, "the save was copied into IndexedDB");

    // 3. A reload continues where it was.
    await load();
    await press("PushContinueButton");
    await scene("KALDERUNE");
    check(!(await browser.eval('window.cafe.object("openPanel")')), "after a reload the opening does not come again");
    await press("Pushtoroom1table");
    check(!(await browser.eval('window.cafe.object("cup2")')), "after a reload the cupcake stays eaten");
    await saved();

    // 4. The browser killed after a save keeps it.
    await browser.kill();
    await open();
    await press("PushContinueButton");
    await scene("KALDERUNE");
    await press("Pushtoroom1table");
    check(!(await browser.eval('window.cafe.object("cup2")')), "after the browser is killed the save is still there");

    // 5. Installable, and with the server stopped the page still starts.
    await waitFor("navigator.serviceWorker.ready.then(() => !!navigator.serviceWorker.controller)", 20000, "the service worker");
    const { installabilityErrors } = await browser.send("Page.getInstallabilityErrors");
    check(installabilityErrors.length === 0, "installable " + JSON.stringify(installabilityErrors));
    await server.close();
    browser.problems = [];
    await load();
    check(await browser.eval("window.cafe.ready"), "with the server stopped the game starts from the service worker");
    await press("PushContinueButton");
    await scene("KALDERUNE");
    await press("Pushtoroom1table");
    check(!(await browser.eval('window.cafe.object("cup2")')), "offline, the game continues");
    await canvasPng(join(out, "web-offline.png"));
    check(browser.problems.length === 0, "offline without console errors " + browser.problems.join("; "));

    // 6. In Japanese (the browser's language), the same frame as the desktop's too.
    const { userAgent } = await browser.send("Browser.getVersion", {}, false);
    await browser.send("Emulation.setUserAgentOverride", { userAgent, acceptLanguage: "ja" });
    await browser.send("Emulation.setLocaleOverride", { locale: "ja-JP" });
    await load("?hold");
    await sameAsDesktop("ja");
  }
} catch (e) {
  check(false, e.stack || String(e));
  if (browser) {
    const seen = await browser.eval(`JSON.stringify({ ready: window.cafe.ready, frames: window.cafe.frames,
      complete: window.cafe.complete, syncing: window.cafe.syncing, errors: window.cafe.errors,
      scene: window.cafe.ready && window.cafe.scene(), waiting: window.cafe.waiting && window.cafe.waiting() })`)
      .catch((err) => "the page does not answer: " + err);
    console.error("the page: " + seen);
    console.error("its problems: " + browser.problems.join("; "));
    console.error(browser.stderr.slice(-2000));
  }
} finally {
  if (browser) await browser.close();
  await server.close();
  rmSync(profile, { recursive: true, force: true });
}
console.log(failures ? `${failures} check(s) failed; screenshots in ${out}` : `all passed; screenshots in ${out}`);
process.exit(failures ? 1 : 0);
