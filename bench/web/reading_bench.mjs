// The reading window's time in the page (not a test: nothing here passes or fails): the photo
// reader's program fetched and compiled as the window first opens (from the server, then from
// the browser's memory of it on a second page); a picture read as the page reads one (drawn
// on its canvas no larger than the reader works on, its pixels lent to the reader, read, and
// the window's list, line and marks shown again), for a camera's frame (its guide frame alone
// read) and for a photo of the device (read whole), at a camera's usual sizes; the median of
// 15 reads each. The picture is the reading window tests' drawn five-band resistor on a
// ground of its colour.
//
//   node bench/web/reading_bench.mjs
// with the web build in build/web (cmake --preset web, cmake --build --preset web, and the npm
// packages installed there by ctest --preset web). It writes only in build/web/bench/reading.

import { readFileSync } from 'node:fs';
import { join } from 'node:path';
import { harnessInBuild } from './harness_in_build.mjs';

const {
  build,
  harness: { launch, pageReady, quit, serve },
} = await harnessInBuild('reading');

const photo = readFileSync(join(build, 'tests', 'web', 'pictures', 'five_bands.png')).toString('base64');
const server = await serve();
const instance = await launch({ url: 'about:blank' });
try {
  const [page] = await instance.browser.pages();
  // The time from the window's opening to the photo reader's program ready in it.
  const load = async () => {
    await page.goto(server.url, { waitUntil: 'load' });
    await pageReady(page);
    return page.evaluate(async () => {
      const start = performance.now();
      form.readPhoto();
      if (!(await reading.load())) throw new Error('the photo reader could not be fetched');
      return performance.now() - start;
    });
  };
  const loads = [await load(), await load()];
  const times = await page.evaluate(async (base64) => {
    const bitmap = await createImageBitmap(new Blob([Uint8Array.from(atob(base64), (c) => c.charCodeAt(0))], { type: 'image/png' }));
    const rows = [];
    for (const [width, height] of [[640, 480], [1024, 576]]) {
      const canvas = document.createElement('canvas');
      [canvas.width, canvas.height] = [width, height];
      const context = canvas.getContext('2d');
      context.fillStyle = '#ebebe8';
      context.fillRect(0, 0, width, height);
      context.drawImage(bitmap, (width - bitmap.width) / 2, (height - bitmap.height) / 2);
      for (const camera of [true, false]) {
        const reads = [];
        for (let i = 0; i < 15; ++i) {
          const start = performance.now();
          reading.read(canvas, width, height, camera);
          reads.push(performance.now() - start);
        }
        reads.sort((a, b) => a - b);
        rows.push({ size: `${width} x ${height}`, camera, ms: reads[7], first: document.querySelector('[role=option]')?.getAttribute('aria-label') ?? '' });
      }
    }
    return rows;
  }, photo);
  console.log(`The reading window in ${await instance.browser.version()}, site ${process.env.ZERELVO_WEB_SITE_DIR}\n`);
  console.log(`the photo reader fetched and compiled as the window opens: ${loads[0].toFixed(0)} ms, on a second page ${loads[1].toFixed(0)} ms\n`);
  for (const { size, camera, ms, first } of times) {
    console.log(`${size.padEnd(11)} ${(camera ? "a camera's frame, its guide frame read" : 'a photo, read whole').padEnd(40)} ${ms.toFixed(1).padStart(6)} ms   ${first}`);
  }
} finally {
  await quit(instance);
  await server.stop();
}
