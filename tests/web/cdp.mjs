// A small client of the Chrome DevTools protocol over --remote-debugging-pipe:
// starts Debian's Chromium headless with a profile folder of its own, attaches
// to its page and sends commands. No browser is ever downloaded.
import { spawn } from "node:child_process";
import { existsSync } from "node:fs";

const CHROMIUM = process.env.CHROMIUM || "/usr/bin/chromium";

export class Browser {
  static async launch(profile) {
    if (!existsSync(CHROMIUM)) throw new Error(`${CHROMIUM} is missing: install chromium (tools/setup.sh)`);
    const args = [
      "--headless=new", "--remote-debugging-pipe", `--user-data-dir=${profile}`,
      "--disable-gpu", "--disable-background-networking", "--disable-component-update", "--disable-sync",
      "--no-first-run", "--no-default-browser-check", "--mute-audio", "--autoplay-policy=user-gesture-required",
    ];
    if (process.getuid && process.getuid() === 0) args.push("--no-sandbox");
    args.push("about:blank");
    const child = spawn(CHROMIUM, args, { stdio: ["ignore", "ignore", "pipe", "pipe", "pipe"] });
    const b = new Browser(child);
    child.stderr.on("data", (d) => { b.stderr += d; });
    const page = await b.waitFor(async () => {
      const { targetInfos } = await b.send("Target.getTargets");
      return targetInfos.find((t) => t.type === "page");
    }, 15000, "a page of the browser");
    const { sessionId } = await b.send("Target.attachToTarget", { targetId: page.targetId, flatten: true });
    b.session = sessionId;
    return b;
  }

  constructor(child) {
    this.child = child;
    this.stderr = "";
    this.next = 1;
    this.pending = new Map();
    this.listeners = [];
    this.exited = new Promise((done) => child.on("exit", done));
    let buffer = "";
    child.stdio[4].on("data", (chunk) => {
      buffer += chunk.toString("utf8");
      let end;
      while ((end = buffer.indexOf("\0")) >= 0) {
        const msg = JSON.parse(buffer.slice(0, end));
        buffer = buffer.slice(end + 1);
        if (msg.id && this.pending.has(msg.id)) {
          const { resolve, reject, method } = this.pending.get(msg.id);
          this.pending.delete(msg.id);
          if (msg.error) reject(new Error(`${method}: ${msg.error.message}`));
          else resolve(msg.result);
        } else if (msg.method) {
          for (const l of this.listeners) l(msg);
        }
      }
    });
  }

  // A command to the browser (session: false) or to the page.
  send(method, params = {}, session = this.session) {
    const id = this.next++;
    const msg = { id, method, params };
    if (session) msg.sessionId = session;
    return new Promise((resolve, reject) => {
      this.pending.set(id, { resolve, reject, method });
      this.child.stdio[3].write(JSON.stringify(msg) + "\0");
    });
  }

  on(listener) { this.listeners.push(listener); }

  // The value of an expression in the page (awaited when it is a promise).
  async eval(expression) {
    const r = await this.send("Runtime.evaluate", { expression, awaitPromise: true, returnByValue: true });
    if (r.exceptionDetails) throw new Error(`${expression}: ${r.exceptionDetails.exception?.description || r.exceptionDetails.text}`);
    return r.result.value;
  }

  async waitFor(probe, timeoutMs, what) {
    const until = Date.now() + timeoutMs;
    for (;;) {
      const v = await probe();
      if (v) return v;
      if (Date.now() > until) throw new Error(`timed out after ${timeoutMs} ms waiting for ${what}`);
      await new Promise((r) => setTimeout(r, 50));
    }
  }

  // A finger's tap at page pixels.
  async tap(x, y) {
    const point = [{ x, y, radiusX: 4, radiusY: 4, force: 1, id: 1 }];
    await this.send("Input.dispatchTouchEvent", { type: "touchStart", touchPoints: point });
    await this.send("Input.dispatchTouchEvent", { type: "touchEnd", touchPoints: [] });
  }

  // Closes the browser as a user would.
  async close() {
    try { await this.send("Browser.close", {}, false); } catch { /* already gone */ }
    await Promise.race([this.exited, new Promise((r) => setTimeout(r, 5000))]);
    this.child.kill("SIGKILL");
  }

  // Ends the browser at once, as a crash or the system would.
  async kill() {
    this.child.kill("SIGKILL");
    await this.exited;
  }
}
