// The page in Debian's headless chromium against the native game: the same seed and input, played
// by synthetic keys on the desktop page and synthetic touches on a phone-sized touch page, draw the
// same last frame as `trapdoor --headless`; a saved run is in the browser storage when the page is
// opened again; leaving the tab pauses the run as a lost window focus does natively.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { readFile, writeFile, readdir, stat, mkdtemp, rm } from 'node:fs/promises';
import { execFileSync } from 'node:child_process';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { ROOT, PAGE_DIR, serve, launch, openPage, step, frameCount, pageScreenshot, nativeRun, keysToLevel2, decodePng, differingPixels,
         firstDifferingDigest, nativeVerify, nativeWatch } from './harness.mjs';

// The desktop keys of the game's actions (game/data/input_bindings.hpp).
const KEYS = { ui_left: 'ArrowLeft', ui_right: 'ArrowRight', ui_up: 'ArrowUp', ui_down: 'ArrowDown',
               attack: 'Space', special: 'KeyK', esc: 'Escape', enter: 'Enter' };

// Events of an input script by frame: [{ kind, ... }] in file order.
function parseScript(text) {
  const byFrame = new Map();
  for (const raw of text.split('\n')) {
    const t = raw.replace(/#.*/, '').trim().split(/\s+/);
    if (t.length < 2 || t[0] === '') continue;
    const frame = Number(t[0]);
    let e;
    if (t[1] === 'press' || t[1] === 'release') e = { kind: t[1], key: KEYS[t[2]] };
    else if (t[1] === 'touch') e = { kind: 'touch', type: t[2], finger: Number(t[3]), x: Number(t[4]), y: Number(t[5]) };
    else throw new Error('the browser tests play keys and touches only: ' + raw);
    if (e.kind !== 'touch' && !e.key) throw new Error('no key for ' + raw);
    if (!byFrame.has(frame)) byFrame.set(frame, []);
    byFrame.get(frame).push(e);
  }
  return byFrame;
}

// Plays the script in a stepped page: each frame's events go to the page as the browser's own key
// and touch events just before that frame runs, as the native game applies them.
async function play(page, scriptText, frames) {
  const byFrame = parseScript(scriptText);
  const cdp = byFrame.size && [...byFrame.values()].flat().some((e) => e.kind === 'touch')
    ? await page.context().newCDPSession(page) : null;
  const rect = await page.evaluate(() => {
    const r = document.getElementById('canvas').getBoundingClientRect();
    return { left: r.left, top: r.top, scale: r.width / 640 };
  });
  const fingers = new Map();  // finger -> CSS point
  const points = () => [...fingers.entries()].map(([id, p]) => ({ id, x: p.x, y: p.y }));
  let done = 0;
  for (const frame of [...byFrame.keys()].sort((a, b) => a - b)) {
    if (frame > frames) break;
    await step(page, frame - 1 - done);
    done = frame - 1;
    for (const e of byFrame.get(frame)) {
      if (e.kind === 'press') await page.keyboard.down(e.key);
      else if (e.kind === 'release') await page.keyboard.up(e.key);
      else {
        const p = { x: rect.left + e.x * rect.scale, y: rect.top + e.y * rect.scale };
        if (e.type === 'up') {
          // A touchEnd names the fingers it lifts; the others stay down.
          fingers.delete(e.finger);
          await cdp.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [{ id: e.finger, ...p }] });
        } else {
          fingers.set(e.finger, p);
          const type = e.type === 'down' ? 'touchStart' : 'touchMove';
          await cdp.send('Input.dispatchTouchEvent', { type, touchPoints: points() });
        }
      }
    }
  }
  await step(page, frames - done);
}

// The text of the newest replay the page recorded in its data folder, or null.
async function latestPageReplay(page) {
  return page.evaluate(() => {
    let names = [];
    try { names = Module.FS.readdir('/save/replays').filter((n) => n.endsWith('.replay')).sort(); } catch { return null; }
    return names.length ? Module.FS.readFile('/save/replays/' + names.at(-1), { encoding: 'utf8' }) : null;
  });
}

let server, browser;
before(async () => {
  server = await serve();
  browser = await launch();
});
after(async () => {
  await browser?.close();
  await server?.close();
});

// Both pictures are kept in TRAPDOOR_WEB_KEEP (a folder), when set, to look at a difference.
// Resolves to what the native run left, for more comparisons.
async function expectSameFrame(page, nativeOptions, scriptText, what, saveText) {
  const native = await nativeRun(nativeOptions, scriptText, saveText);
  // The replays both recorded name the first frame where the page and the native game part.
  const pageReplay = await latestPageReplay(page);
  if (pageReplay && native.replay) {
    const parted = firstDifferingDigest(native.replay, pageReplay);
    assert.equal(parted, null, `${what}: the page parts from the native game at frame ${parted?.frame}:\n  native: ${parted?.a}\n  page:   ${parted?.b}`);
  }
  const webPng = await pageScreenshot(page), nativePng = native.png;
  if (process.env.TRAPDOOR_WEB_KEEP) {
    await writeFile(join(process.env.TRAPDOOR_WEB_KEEP, `${what}-page.png`), webPng);
    await writeFile(join(process.env.TRAPDOOR_WEB_KEEP, `${what}-native.png`), nativePng);
  }
  const web = decodePng(webPng);
  assert.equal(web.width, 640);
  assert.equal(web.height, 360);
  // Exact: the pictures' byte order differs from the frame's, so SDL blends them with the same
  // portable code natively and in the browser (see the backend's pages).
  const nativeFrame = decodePng(nativePng);
  assert.equal(differingPixels(web, nativeFrame, 0), 0, `${what}: the page's last frame differs from the native one`);
  return native;
}

test('keys on the desktop page draw the native frame', async () => {
  const script = await readFile(join(ROOT, 'tests/e2e/menus.script'), 'utf8');
  const { context, page, log } = await openPage(browser, server.url, 'seed=6&stepped', { viewport: { width: 1280, height: 720 } });
  try {
    await page.keyboard.press('Enter');  // the cover's "press a key"
    assert.equal(await page.evaluate(() => Module.trapdoorPage.touch), false, 'a desktop gets the desktop build');
    await play(page, script, 400);
    await expectSameFrame(page, ['--seed', '6', '--frames', '400'], script, 'keys');
  } finally {
    if (process.env.TRAPDOOR_WEB_LOG) console.log(log.join('\n'));
    await context.close();
  }
});

test('a run recorded in the page verifies natively, and a native replay plays in the page as natively', async () => {
  const script = await readFile(join(ROOT, 'tests/e2e/menus.script'), 'utf8');
  const desktop = { viewport: { width: 1280, height: 720 } };
  let recorded;
  {
    const { context, page, log } = await openPage(browser, server.url, 'stepped', desktop);
    try {
      await page.keyboard.press('Enter');
      await play(page, script, 400);
      recorded = await latestPageReplay(page);
      assert.ok(recorded, 'the page recorded no replay');
      assert.match(recorded, /^seed -$/m, 'a page run without a seed records its random one by its source');
      const verdict = await nativeVerify(recorded);
      assert.equal(verdict.code, 0, 'the page\'s replay does not verify natively: ' + verdict.out);
      assert.match(verdict.out, /digests match/);
      // Kept in the browser's storage: the cover lists it when the page is opened again.
      await page.waitForFunction(() => Module.trapdoorPage.persisted > 0 && !Module.trapdoorPage.storing());
      await page.goto(server.url + '?stepped');
      await page.waitForFunction(() => document.getElementById('cover-text').textContent.includes('press a key'));
      assert.equal((await page.evaluate(() => Module.trapdoorPage.replays)).length, 1, 'the stored replay is not listed');
      const download = page.waitForEvent('download');
      await page.click('#replay-list a');
      assert.equal(await (await download).suggestedFilename().endsWith('.replay'), true);
    } finally {
      if (process.env.TRAPDOOR_WEB_LOG) console.log(log.join('\n'));
      await context.close();
    }
  }
  // A replay the native game recorded, opened as a file in the page and watched to frame 300: the
  // picture, bar and all, of the native headless playback at that frame.
  const native = await nativeRun(['--seed', '6', '--frames', '400'], script);
  const { context, page, log } = await openPage(browser, server.url, 'stepped', desktop);
  try {
    const file = join(await mkdtemp(join(tmpdir(), 'trapdoor-web-')), 'native.replay');
    await writeFile(file, native.replay);
    await page.setInputFiles('#replay-file', file);
    await page.waitForFunction(() => Module.trapdoorPage.started);
    // The viewer skips the menus before the run in one picture, then shows a frame a picture.
    while (await frameCount(page) < 300) await step(page, 1);
    assert.equal(await frameCount(page), 300);
    const watched = decodePng(await pageScreenshot(page));
    const natively = decodePng(await nativeWatch(native.replay, 300));
    assert.equal(differingPixels(watched, natively, 0), 0, 'the page shows the native replay otherwise than the native game');
  } finally {
    if (process.env.TRAPDOOR_WEB_LOG) console.log(log.join('\n'));
    await context.close();
  }
});

test('touches on a phone-sized touch page draw the native frame of the touch build', async () => {
  const script = await readFile(join(ROOT, 'tests/web/touch.script'), 'utf8');
  const phone = { viewport: { width: 844, height: 390 }, deviceScaleFactor: 3, isMobile: true, hasTouch: true };
  const { context, page, log } = await openPage(browser, server.url, 'seed=11&stepped', phone);
  try {
    await page.touchscreen.tap(422, 195);  // the cover's "tap"
    assert.equal(await page.evaluate(() => Module.trapdoorPage.touch), true, 'a phone gets the touch build');
    await play(page, script, 320);
    await expectSameFrame(page, ['--touch', '--seed', '11', '--frames', '320'], script, 'touches');
  } finally {
    if (process.env.TRAPDOOR_WEB_LOG) console.log(log.join('\n'));
    await context.close();
  }
});

test('a run saved in the page is in the browser storage when the page is opened again', async () => {
  // The autopilot's keys down level 1's trap door, which saves the run at level 2.
  const { seed, script, begins } = await keysToLevel2('RD-001_Alpha', [3, 4, 8, 9, 11]);
  const frames = begins + 30;
  const options = ['--seed', String(seed), '--level', '1', '--character', 'RD-001_Alpha', '--frames', String(frames)];
  const desktop = { viewport: { width: 1280, height: 720 } };
  const { context, page, log } = await openPage(browser, server.url, `seed=${seed}&level=1&character=RD-001_Alpha&stepped`, desktop);
  try {
    await page.keyboard.press('Enter');
    await play(page, script, frames);
    const native = await expectSameFrame(page, options, script, 'level-2');
    await page.waitForFunction(() => Module.trapdoorPage.persisted > 0 && !Module.trapdoorPage.storing());
    const read = () => page.evaluate(() => Module.FS.readFile('/save/save-file.cfg', { encoding: 'utf8' }));
    const saved = await read();
    assert.match(saved, /\[run_data\][^[]*current_level=2/, 'the run is saved at level 2');
    assert.equal(saved, native.save, 'the page saves what the native game saves');

    // Without the run options, so the page opens at its main menu as a returning player sees it.
    await page.goto(server.url + '?stepped');
    await page.waitForFunction(() => document.getElementById('cover-text').textContent.includes('press a key'));
    await page.keyboard.press('Enter');
    await step(page, 2);
    assert.equal(await read(), saved, 'the save came back whole from the browser storage');
    // The main menu offers to go on with the run (Load), as the native game does with that save.
    await expectSameFrame(page, ['--frames', '2'], '', 'reopened', saved);
  } finally {
    if (process.env.TRAPDOOR_WEB_LOG) console.log(log.join('\n'));
    await context.close();
  }
});

test('leaving the tab during a run opens the pause menu, as a lost window focus does natively', async () => {
  // Five seconds of the autopilot's keys on level 1: walking and firing when the tab goes.
  const { seed, script } = await keysToLevel2('RD-001_Alpha', [3, 4, 8, 9, 11]);
  const keys = script.split('\n').filter((l) => Number(l.split(/\s+/)[0]) <= 300).join('\n');
  const query = `seed=${seed}&level=1&character=RD-001_Alpha&stepped`;
  const { context, page, log } = await openPage(browser, server.url, query, { viewport: { width: 1280, height: 720 } });
  try {
    await page.keyboard.press('Enter');
    await play(page, keys, 300);
    // The browser's own signal that the tab went away, as it sends it when another tab is chosen.
    await page.evaluate(() => {
      Object.defineProperty(document, 'hidden', { configurable: true, get: () => true });
      Object.defineProperty(document, 'visibilityState', { configurable: true, get: () => 'hidden' });
      document.dispatchEvent(new Event('visibilitychange'));
    });
    await step(page, 40);
    const options = ['--seed', String(seed), '--level', '1', '--character', 'RD-001_Alpha', '--frames', '340'];
    await expectSameFrame(page, options, keys + '\n301 focus lost\n', 'tab-left');
  } finally {
    if (process.env.TRAPDOOR_WEB_LOG) console.log(log.join('\n'));
    await context.close();
  }
});

// The page as a player meets it from a static host: the zip `make dist` writes, unpacked and served
// on its own. After the first visit it is installable (a manifest with its icons, a favicon) and
// its service worker holds every file, so with the site gone a reload still starts and plays.
test('the page from its zip is installable and plays offline after the first visit', async () => {
  const zip = process.env.TRAPDOOR_WEB_ZIP;
  assert.ok(zip, 'TRAPDOOR_WEB_ZIP names the page zip (make test-web sets it)');
  const dir = await mkdtemp(join(tmpdir(), 'trapdoor-zip-'));
  execFileSync('python3', ['-m', 'zipfile', '-e', zip, dir]);
  const files = (await readdir(dir)).sort();
  assert.deepEqual(files, (await readdir(PAGE_DIR)).sort(), 'the zip holds the page folder, flat');
  const site = await serve(dir);
  let closed = false;
  const context = await browser.newContext({ viewport: { width: 1280, height: 720 } });
  try {
    const page = await context.newPage();
    const failed = [];
    page.on('response', (r) => { if (r.status() >= 400) failed.push(`${r.status()} ${r.url()}`); });
    await page.goto(site.url + '?seed=6&stepped');
    await page.waitForFunction(() => document.getElementById('cover-text').textContent.includes('press a key'), null, { timeout: 60000 });

    // Installable: the manifest names a start page and icons that are there at their sizes.
    const manifest = JSON.parse(await readFile(join(dir, 'manifest.webmanifest'), 'utf8'));
    assert.equal(manifest.start_url, './');
    assert.equal(manifest.display, 'fullscreen');
    for (const size of [192, 512]) {
      const icon = manifest.icons.find((i) => i.sizes === `${size}x${size}`);
      assert.ok(icon, `the manifest has a ${size} px icon`);
      const png = decodePng(await readFile(join(dir, icon.src)));
      assert.deepEqual([png.width, png.height], [size, size], icon.src);
    }
    const favicon = await page.evaluate(async () => {
      const link = document.querySelector('link[rel="icon"]');
      const r = await fetch(link.href);
      return { status: r.status, bytes: Array.from(new Uint8Array(await r.arrayBuffer())) };
    });
    assert.equal(favicon.status, 200, 'the favicon is there');
    const fav = decodePng(Buffer.from(favicon.bytes));
    assert.deepEqual([fav.width, fav.height], [32, 32]);

    // The worker took over and keeps every file of the page (all but itself).
    await page.waitForFunction(() => navigator.serviceWorker.controller !== null, null, { timeout: 30000 });
    const kept = await page.evaluate(async () => {
      const names = (await caches.keys()).filter((n) => n.startsWith('trapdoor-'));
      const cache = await caches.open(names[0]);
      return { names, files: (await cache.keys()).map((r) => new URL(r.url).pathname.replace(/^\//, '')) };
    });
    assert.equal(kept.names.length, 1, `one version is kept: ${kept.names}`);
    assert.match(kept.names[0], /^trapdoor-\d+\.\d+\.\d+-[0-9a-f]{12}$/);
    assert.deepEqual(kept.files.filter((f) => f !== '').sort(), files.filter((f) => f !== 'sw.js'));
    assert.deepEqual(failed, [], 'nothing the page asked for was missing');

    // Offline: the site stops answering and the browser has no network; the reload plays.
    await site.close();
    closed = true;
    await context.setOffline(true);
    await page.reload();
    await page.waitForFunction(() => document.getElementById('cover-text').textContent.includes('press a key'), null, { timeout: 60000 });
    await page.keyboard.press('Enter');
    const script = await readFile(join(ROOT, 'tests/e2e/menus.script'), 'utf8');
    await play(page, script, 400);
    await expectSameFrame(page, ['--seed', '6', '--frames', '400'], script, 'offline');
  } finally {
    await context.close();
    if (!closed) await site.close();
    await rm(dir, { recursive: true, force: true });
  }
});

test('the whole page weighs at most 8 MB', async () => {
  let bytes = 0;
  for (const name of await readdir(PAGE_DIR)) bytes += (await stat(join(PAGE_DIR, name))).size;
  assert.ok(bytes <= 8e6, `build/web holds ${(bytes / 1e6).toFixed(2)} MB`);
});
