// What the browser tests share: a static file server for the page on 127.0.0.1, Debian's chromium
// driven by playwright-core, the page's stepped frames, and the native game for the same run.
import { createServer } from 'node:http';
import { readFile, writeFile, mkdir, mkdtemp, rm, readdir } from 'node:fs/promises';
import { execFileSync, execFile } from 'node:child_process';
import { tmpdir } from 'node:os';
import { join, extname, resolve, normalize } from 'node:path';
import { promisify } from 'node:util';
import zlib from 'node:zlib';
import { chromium } from 'playwright-core';

export const ROOT = resolve(new URL('../..', import.meta.url).pathname);
export const PAGE_DIR = process.env.TRAPDOOR_WEB_DIR || join(ROOT, 'build/web');
export const NATIVE = process.env.TRAPDOOR_NATIVE || join(ROOT, 'build/release/trapdoor');
export const NATIVE_DATA = process.env.TRAPDOOR_NATIVE_DATA || join(ROOT, 'build/release/data');
// The end-to-end tests' autopilot, which writes the keys that carry a run down to a given level.
export const LEVEL_SCRIPT = process.env.TRAPDOOR_LEVEL_SCRIPT || join(ROOT, 'build/release/tests/e2e/level_script');

const TYPES = {
  '.html': 'text/html; charset=utf-8', '.js': 'text/javascript; charset=utf-8', '.css': 'text/css',
  '.wasm': 'application/wasm', '.data': 'application/octet-stream', '.png': 'image/png',
  '.webmanifest': 'application/manifest+json',
};

// Serves `dir` on 127.0.0.1 at a port the system picks; resolves to { url, close }.
export function serve(dir = PAGE_DIR) {
  const server = createServer(async (req, res) => {
    const path = normalize(decodeURIComponent(new URL(req.url, 'http://x').pathname)).replace(/^(\.\.[/\\])+/, '');
    const file = join(dir, path === '/' ? 'index.html' : path);
    try {
      const body = await readFile(file);
      res.writeHead(200, { 'Content-Type': TYPES[extname(file)] || 'application/octet-stream', 'Cache-Control': 'no-store' });
      res.end(body);
    } catch {
      res.writeHead(404);
      res.end('not found');
    }
  });
  return new Promise((ok) => server.listen(0, '127.0.0.1', () => {
    // Closing ends the kept-alive connections too: the page's site is gone, as when a phone goes offline.
    ok({ url: `http://127.0.0.1:${server.address().port}/`, close: () => new Promise((done) => { server.close(done); server.closeAllConnections(); }) });
  }));
}

// Debian's chromium, found on PATH or named by CHROMIUM.
export function chromiumPath() {
  if (process.env.CHROMIUM) return process.env.CHROMIUM;
  for (const name of ['chromium', 'chromium-browser']) {
    try {
      return execFileSync('sh', ['-c', `command -v ${name}`]).toString().trim();
    } catch { /* next */ }
  }
  throw new Error('chromium not found on PATH (scripts/install-web-deps.sh installs it)');
}

export async function launch() {
  return chromium.launch({
    executablePath: chromiumPath(),
    headless: true,
    args: ['--disable-gpu', '--disable-quic', '--no-first-run', '--disable-background-networking',
           '--disable-component-update', '--disable-sync', '--autoplay-policy=no-user-gesture-required'],
  });
}

// Opens the page with `query` in a new context and waits for its cover to offer the start.
export async function openPage(browser, url, query, contextOptions = {}) {
  const context = await browser.newContext(contextOptions);
  const page = await context.newPage();
  const log = [];
  page.on('console', (m) => log.push(m.text()));
  page.on('pageerror', (e) => log.push('page error: ' + e.message));
  await page.goto(url + (query ? '?' + query : ''));
  await page.waitForFunction(() => document.getElementById('cover-text').textContent.includes('press a key'), null, { timeout: 60000 });
  return { context, page, log };
}

// Runs n stepped frames in the page.
export async function step(page, n) {
  if (n <= 0) return;
  const ran = await page.evaluate((k) => Module._trapdoor_step(k), n);
  if (ran !== n) throw new Error(`the page ran ${ran} of ${n} frames`);
}

export async function frameCount(page) {
  return page.evaluate(() => Module._trapdoor_frame_count());
}

// The page's last frame as PNG bytes, saved by the game into the page's memory and read back.
export async function pageScreenshot(page) {
  const bytes = await page.evaluate(() => {
    const path = '/tmp/trapdoor-last.png';
    if (!Module.ccall('trapdoor_screenshot', 'number', ['string'], [path])) return null;
    return Array.from(Module.FS.readFile(path));
  });
  if (!bytes) throw new Error('the page saved no screenshot');
  return Buffer.from(bytes);
}

const run = promisify(execFile);

// Keys that take `character` from level 1 down to level 2 with the first of `seeds` where the
// autopilot gets there; resolves to { seed, script, begins } (the frame level 2 begins on).
export async function keysToLevel2(character, seeds) {
  for (const seed of seeds) {
    try {
      const { stdout } = await run(LEVEL_SCRIPT, [String(seed), character, '2']);
      const begins = Number((stdout.match(/level 2 begins on frame (\d+)/) || [])[1]);
      if (begins) return { seed, script: stdout, begins };
    } catch { /* no way down with this seed: the next */ }
  }
  throw new Error(`the autopilot took ${character} down to level 2 with none of the seeds ${seeds}`);
}

// The native game run headless with the same options, starting from `saveText` as its save file
// when given; resolves to { png, save, replay }: its last frame, the save file it left (or null)
// and the text of the replay it recorded (or null).
export async function nativeRun(options, scriptText, saveText) {
  const work = await mkdtemp(join(tmpdir(), 'trapdoor-web-'));
  try {
    const script = join(work, 'run.script');
    await writeFile(script, scriptText);
    await mkdir(join(work, 'data'));
    if (saveText !== undefined) await writeFile(join(work, 'data', 'save-file.cfg'), saveText);
    const shot = join(work, 'last.png');
    await run(NATIVE, ['--headless', '--asset-dir', NATIVE_DATA, '--data-dir', join(work, 'data'), ...options,
                       '--input-script', script, '--screenshot', shot]);
    const save = await readFile(join(work, 'data', 'save-file.cfg'), 'utf8').catch(() => null);
    const replays = await readdir(join(work, 'data', 'replays')).catch(() => []);
    const replay = replays.length ? await readFile(join(work, 'data', 'replays', replays.sort().at(-1)), 'utf8') : null;
    return { png: await readFile(shot), save, replay };
  } finally {
    await rm(work, { recursive: true, force: true });
  }
}

// Decodes an 8-bit RGB or RGBA, non-interlaced PNG (what SDL_image and libpng write for the game's
// screenshots) to { width, height, rgba }.
export function decodePng(bytes) {
  const { inflateSync } = zlib;
  if (bytes.readUInt32BE(0) !== 0x89504e47) throw new Error('not a PNG');
  let pos = 8, width = 0, height = 0, channels = 0;
  const idat = [];
  while (pos < bytes.length) {
    const len = bytes.readUInt32BE(pos);
    const type = bytes.toString('latin1', pos + 4, pos + 8);
    const body = bytes.subarray(pos + 8, pos + 8 + len);
    if (type === 'IHDR') {
      width = body.readUInt32BE(0);
      height = body.readUInt32BE(4);
      const depth = body[8], colour = body[9], interlace = body[12];
      if (depth !== 8 || interlace !== 0 || (colour !== 2 && colour !== 6)) throw new Error(`unsupported PNG (depth ${depth}, colour ${colour})`);
      channels = colour === 6 ? 4 : 3;
    } else if (type === 'IDAT') {
      idat.push(body);
    }
    pos += 12 + len;
  }
  const raw = inflateSync(Buffer.concat(idat));
  const stride = width * channels;
  const out = Buffer.alloc(width * height * 4);
  let prev = Buffer.alloc(stride);
  for (let y = 0; y < height; ++y) {
    const filter = raw[y * (stride + 1)];
    const line = Buffer.from(raw.subarray(y * (stride + 1) + 1, (y + 1) * (stride + 1)));
    for (let i = 0; i < stride; ++i) {
      const a = i >= channels ? line[i - channels] : 0, b = prev[i], c = i >= channels ? prev[i - channels] : 0;
      let p = 0;
      if (filter === 1) p = a;
      else if (filter === 2) p = b;
      else if (filter === 3) p = (a + b) >> 1;
      else if (filter === 4) {
        const pa = Math.abs(b - c), pb = Math.abs(a - c), pc = Math.abs(a + b - 2 * c);
        p = pa <= pb && pa <= pc ? a : pb <= pc ? b : c;
      }
      line[i] = (line[i] + p) & 0xff;
    }
    for (let x = 0; x < width; ++x) {
      for (let k = 0; k < 3; ++k) out[(y * width + x) * 4 + k] = line[x * channels + k];
      out[(y * width + x) * 4 + 3] = channels === 4 ? line[x * channels + 3] : 255;
    }
    prev = line;
  }
  return { width, height, rgba: out };
}

// How many pixels of two decoded pictures differ by more than `tolerance` levels in a colour
// (every one, when the sizes differ).
export function differingPixels(a, b, tolerance = 0) {
  if (a.width !== b.width || a.height !== b.height) return Math.max(a.width * a.height, b.width * b.height);
  let n = 0;
  for (let i = 0; i < a.rgba.length; i += 4)
    for (let k = 0; k < 3; ++k)
      if (Math.abs(a.rgba[i + k] - b.rgba[i + k]) > tolerance) {
        ++n;
        break;
      }
  return n;
}

// The state digests of a replay's text, one line each ("<frame> d ...").
export function digests(replayText) {
  return (replayText || '').split('\n').filter((l) => / d /.test(l) && /^\d+ d /.test(l));
}

// The first digest where two replays part: null when they agree, else { frame, a, b }.
export function firstDifferingDigest(a, b) {
  const da = digests(a), db = digests(b);
  for (let i = 0; i < Math.max(da.length, db.length); ++i)
    if (da[i] !== db[i]) return { frame: Number((da[i] || db[i]).split(' ')[0]), a: da[i], b: db[i] };
  return null;
}

// The native game's verdict on a replay text: { code, out } of `--replay FILE --verify`.
export async function nativeVerify(replayText) {
  const work = await mkdtemp(join(tmpdir(), 'trapdoor-web-'));
  try {
    const file = join(work, 'page.replay');
    await writeFile(file, replayText);
    try {
      const { stdout, stderr } = await run(NATIVE, ['--replay', file, '--verify', '--asset-dir', NATIVE_DATA]);
      return { code: 0, out: stdout + stderr };
    } catch (e) {
      return { code: e.code, out: String(e.stdout) + String(e.stderr) };
    }
  } finally {
    await rm(work, { recursive: true, force: true });
  }
}

// The native headless playback of a replay text stopped at `frames`: its picture, bar included.
export async function nativeWatch(replayText, frames) {
  const work = await mkdtemp(join(tmpdir(), 'trapdoor-web-'));
  try {
    const file = join(work, 'native.replay'), shot = join(work, 'watched.png');
    await writeFile(file, replayText);
    await run(NATIVE, ['--replay', file, '--headless', '--frames', String(frames), '--screenshot', shot, '--asset-dir', NATIVE_DATA]);
    return await readFile(shot);
  } finally {
    await rm(work, { recursive: true, force: true });
  }
}
