// Runs the page in Debian's headless chromium for what the README reports (after `make web`):
//   node tests/web/page_tool.mjs screenshots DIR   the page on a desktop and on a phone-sized touch
//                                                  screen, a run under way (DIR/web-desktop.png,
//                                                  DIR/web-phone.png)
//   node tests/web/page_tool.mjs frame-rate [S]    S seconds (60) of a level played by keys in real
//                                                  time, the browser's animation frames counted,
//                                                  then what one frame costs run back to back
import { readFile } from 'node:fs/promises';
import { join } from 'node:path';
import { ROOT, serve, launch, openPage } from './harness.mjs';

// Presses the script's keys as the page's frame count reaches each line's frame.
async function playLive(page, scriptText, seconds) {
  const KEYS = { ui_left: 'ArrowLeft', ui_right: 'ArrowRight', ui_up: 'ArrowUp', ui_down: 'ArrowDown', attack: 'Space' };
  const events = scriptText.split('\n').map((l) => l.replace(/#.*/, '').trim().split(/\s+/))
    .filter((t) => t.length === 3 && KEYS[t[2]]).map((t) => ({ frame: Number(t[0]), down: t[1] === 'press', key: KEYS[t[2]] }));
  const end = Date.now() + seconds * 1000;
  let i = 0;
  while (Date.now() < end) {
    const frame = await page.evaluate(() => Module._trapdoor_frame_count());
    while (i < events.length && events[i].frame <= frame) {
      const e = events[i++];
      await (e.down ? page.keyboard.down(e.key) : page.keyboard.up(e.key));
    }
    await page.waitForTimeout(5);
  }
}

async function screenshots(dir) {
  const server = await serve();
  const browser = await launch();
  const script = await readFile(join(ROOT, 'docs/level-flow.script'), 'utf8');
  try {
    const shots = [
      ['web-desktop.png', { viewport: { width: 1366, height: 768 } }, false],
      ['web-phone.png', { viewport: { width: 844, height: 390 }, deviceScaleFactor: 2, isMobile: true, hasTouch: true }, true],
    ];
    for (const [name, options, touch] of shots) {
      const { context, page } = await openPage(browser, server.url, 'seed=3&level=1', options);
      if (touch) await page.touchscreen.tap(100, 100);
      else await page.keyboard.press('Enter');
      await playLive(page, script, 6);
      await page.screenshot({ path: join(dir, name) });
      await context.close();
    }
  } finally {
    await browser.close();
    await server.close();
  }
}

async function frameRate(seconds) {
  const server = await serve();
  const browser = await launch();
  const script = await readFile(join(ROOT, 'docs/level-flow.script'), 'utf8');
  try {
    const { page } = await openPage(browser, server.url, 'seed=3&level=1', { viewport: { width: 1280, height: 720 } });
    await page.keyboard.press('Enter');
    // Every animation frame's time, from the page's own clock.
    await page.evaluate(() => {
      window.frameTimes = [];
      const tick = (t) => { window.frameTimes.push(t); requestAnimationFrame(tick); };
      requestAnimationFrame(tick);
    });
    const first = await page.evaluate(() => Module._trapdoor_frame_count());
    const started = Date.now();
    await playLive(page, script, seconds);
    const frames = (await page.evaluate(() => Module._trapdoor_frame_count())) - first;
    const elapsed = (Date.now() - started) / 1000;
    const times = await page.evaluate(() => window.frameTimes);
    const gaps = times.slice(1).map((t, i) => t - times[i]);
    const perSecond = [];
    for (let s = times[0]; s + 1000 <= times[times.length - 1]; s += 1000) perSecond.push(times.filter((t) => t >= s && t < s + 1000).length);
    const sorted = [...gaps].sort((a, b) => a - b);
    // What a frame costs: the same game run 600 frames back to back, events, update and drawing.
    const cost = await page.evaluate(() => {
      const t0 = performance.now();
      const ran = Module._trapdoor_step(600);
      return (performance.now() - t0) / ran;
    });
    console.log(`game frames: ${frames} in ${elapsed.toFixed(1)} s = ${(frames / elapsed).toFixed(2)} per second`);
    console.log(`one frame back to back: ${cost.toFixed(2)} ms`);
    console.log(`animation frames: slowest second ${Math.min(...perSecond)}, fastest ${Math.max(...perSecond)}`);
    console.log(`gap between frames: median ${sorted[sorted.length >> 1].toFixed(2)} ms, 99th percentile ` +
                `${sorted[Math.floor(sorted.length * 0.99)].toFixed(2)} ms, longest ${sorted[sorted.length - 1].toFixed(2)} ms, ` +
                `over 20 ms: ${gaps.filter((g) => g > 20).length} of ${gaps.length}`);
  } finally {
    await browser.close();
    await server.close();
  }
}

const [command, arg] = process.argv.slice(2);
if (command === 'screenshots' && arg) await screenshots(arg);
else if (command === 'frame-rate') await frameRate(Number(arg || 60));
else {
  console.error('usage: node tests/web/page_tool.mjs screenshots DIR | frame-rate [SECONDS]');
  process.exit(2);
}
