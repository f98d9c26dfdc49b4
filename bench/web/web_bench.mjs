// The page's figures side by side, in one run (not a test: nothing here passes or fails):
// - the code's size: zerelvo.wasm and the page's scripts, gzip -9; and apart, the photo
//   reader's reader.wasm, which the page fetches only as its reading window first opens (its
//   service worker caches it with the rest after the first visit's start);
// - the time from navigation to the first answer: the page ready, "47" typed, "47 ohm" read
//   back; on a first visit (fresh profile, no service worker) and a repeat one (from the
//   worker's cache); the median of several runs;
// - the renderer's memory with the page answering, beside a static page of the same elements
//   (the live page's document once it answered, its scripts removed and its pictures as
//   images: no WebAssembly, no script) and a blank page: the renderer processes' proportional
//   set size (PSS, /proc/<pid>/smaps_rollup) and the JavaScript heap (Performance.getMetrics).
//
//   node bench/web/web_bench.mjs [--runs N]
// with the web build in build/web (cmake --preset web, cmake --build --preset web, and the
// npm packages installed there by ctest --preset web, or:
// npm ci --prefix build/web/tests/web). ZERELVO_WEB_SITE_DIR, ZERELVO_WEB_NODE_MODULES and
// CHROMIUM name other places. It writes only in build/web/bench/web.

import { readdirSync, readFileSync } from 'node:fs';
import { readFile } from 'node:fs/promises';
import { join } from 'node:path';
import { gzipSync } from 'node:zlib';
import { harnessInBuild } from './harness_in_build.mjs';

const {
  harness: { launch, quit, serve, siteDir },
} = await harnessInBuild('web');

const runsArgument = process.argv.indexOf('--runs');
const runs = runsArgument > 0 ? Number(process.argv[runsArgument + 1]) : 7;

const median = (values) => {
  const sorted = [...values].sort((a, b) => a - b);
  const middle = Math.floor(sorted.length / 2);
  return sorted.length % 2 ? sorted[middle] : (sorted[middle - 1] + sorted[middle]) / 2;
};
const kb = (bytes) => `${(bytes / 1024).toFixed(1)} KB`;
const mb = (bytes) => `${(bytes / 1048576).toFixed(1)} MB`;
const ms = (value) => `${value.toFixed(0)} ms`;

// The code's size.
const gzip = (file) => {
  const bytes = readFileSync(join(siteDir, file));
  return { raw: bytes.length, gzip: gzipSync(bytes, { level: 9 }).length };
};
// The page's scripts are every .js of the site but the service worker's own.
const pageScripts = readdirSync(siteDir).filter((file) => file.endsWith('.js') && file !== 'zerelvo.js' && file !== 'sw.js').sort();
const code = Object.fromEntries(['zerelvo.wasm', 'zerelvo.js', ...pageScripts].map((file) => [file, gzip(file)]));
// A build from before the reader had a program of its own has none.
const reader = readdirSync(siteDir).includes('reader.wasm') ? gzip('reader.wasm') : null;

// In the page from its first script on: when it is ready, and when the four-band read-back
// first shows "47 ohm", in ms since the navigation began.
function watchAnswer() {
  const marks = {};
  window.__bench = marks;
  const check = () => {
    if (marks.ready === undefined && document.documentElement.dataset.ready === 'true') marks.ready = performance.now();
    // The live region's caption, before the note it holds out of sight.
    if (marks.answer === undefined && [...document.querySelectorAll('[role=status]')].some((live) => live.firstChild?.textContent === '47 ohm')) marks.answer = performance.now();
  };
  new MutationObserver(check).observe(document, { subtree: true, childList: true, attributes: true, characterData: true });
  document.addEventListener('keydown', () => (marks.key ??= performance.now()), true);
}

// The page's renderer processes, by the browser's word (SystemInfo.getProcessInfo): every
// renderer but the browser's own pages (headless Chromium keeps its omnibox popup, started
// with --top-chrome-webui), so the page's, and its service worker's where it has one. Their
// proportional set size (PSS: shared pages divided among the processes sharing them) and
// private memory (USS), summed.
async function rendererMemory(browser) {
  const cdp = await browser.target().createCDPSession();
  const { processInfo } = await cdp.send('SystemInfo.getProcessInfo');
  await cdp.detach();
  let pss = 0;
  let uss = 0;
  let processes = 0;
  for (const { id } of processInfo.filter((info) => info.type === 'renderer')) {
    const command = await readFile(`/proc/${id}/cmdline`, 'utf8').catch(() => '');
    if (!command || command.includes('--top-chrome-webui')) continue;
    const rollup = await readFile(`/proc/${id}/smaps_rollup`, 'utf8').catch(() => '');
    const field = (name) => Number(new RegExp(`^${name}:\\s+(\\d+) kB`, 'm').exec(rollup)?.[1] ?? 0) * 1024;
    pss += field('Pss');
    uss += field('Private_Clean') + field('Private_Dirty');
    processes += 1;
  }
  return { pss, uss, processes };
}

async function heap(page) {
  const cdp = await page.createCDPSession();
  await cdp.send('HeapProfiler.collectGarbage');
  await cdp.send('Performance.enable');
  const { metrics } = await cdp.send('Performance.getMetrics');
  await cdp.detach();
  const metric = (name) => metrics.find((m) => m.name === name)?.value ?? 0;
  return { used: metric('JSHeapUsedSize'), total: metric('JSHeapTotalSize'), nodes: metric('Nodes') };
}

// The field by its name in the accessibility tree, the value typed as keys.
async function answer(page) {
  await page.waitForFunction(() => window.__bench.ready !== undefined, { polling: 'mutation', timeout: 30000 });
  const field = await page.waitForSelector('::-p-aria([name="Ohm Cinsinden Değer :"][role="textbox"])');
  await field.click();
  await page.keyboard.type('47');
  await page.waitForFunction(() => window.__bench.answer !== undefined, { polling: 'mutation', timeout: 30000 });
  return page.evaluate(() => window.__bench);
}

// One browser a measurement, so that one page's renderer is all there is to measure.
async function withBrowser(body) {
  // No spare renderer kept waiting for the next tab, and no new-tab page: the renderers are
  // the page's and the browser's own.
  const instance = await launch({ features: ['SpareRendererForSitePerProcess'], url: 'about:blank' });
  try {
    return await body(instance.browser);
  } finally {
    await quit(instance);
  }
}

// The memory once the page has drawn and settled (the engine frees its compilers' memory a
// little after the code has run): read every 250 ms, its garbage collected, until two readings
// differ by less than half a megabyte, or for 5 s at most.
async function settledMemory(browser, page) {
  await page.evaluate(() => new Promise((done) => requestAnimationFrame(() => requestAnimationFrame(done))));
  let last = { ...(await heap(page)), ...(await rendererMemory(browser)) };
  for (const end = Date.now() + 5000; Date.now() < end; ) {
    await new Promise((done) => setTimeout(done, 250));
    const now = { ...(await heap(page)), ...(await rendererMemory(browser)) };
    const still = Math.abs(now.uss - last.uss) < 512 * 1024;
    last = now;
    if (still) break;
  }
  return last;
}

const server = await serve();
let staticPage;
try {
  const first = [];
  const repeat = [];
  const live = [];
  const bare = [];
  for (let run = 0; run < runs; ++run) {
    await withBrowser(async (browser) => {
      const [page] = await browser.pages();
      await page.evaluateOnNewDocument(watchAnswer);
      await page.goto(server.url, { waitUntil: 'load' });
      first.push(await answer(page));
      // The static twin, once: the document as it stands, without its scripts, its policy and
      // manifest, the pictures as the images they show.
      staticPage ??= await page.evaluate(() => {
        const copy = document.documentElement.cloneNode(true);
        const canvases = [...document.querySelectorAll('canvas')];
        [...copy.querySelectorAll('canvas')].forEach((canvas, i) => {
          const image = document.createElement('img');
          image.src = canvases[i].width ? canvases[i].toDataURL() : '';
          // The page's policy refuses a style attribute written as text; through the style
          // object it is the page's own.
          image.className = canvas.className;
          image.id = canvas.id;
          image.alt = canvas.getAttribute('aria-label') ?? '';
          image.style.cssText = canvas.style.cssText;
          canvas.replaceWith(image);
        });
        // What the fields and selectors hold, as their attributes.
        const selects = [...document.querySelectorAll('select')];
        [...copy.querySelectorAll('select')].forEach((select, i) => select.options[selects[i].selectedIndex]?.setAttribute('selected', ''));
        const inputs = [...document.querySelectorAll('input')];
        [...copy.querySelectorAll('input')].forEach((input, i) => input.setAttribute('value', inputs[i].value));
        copy.querySelectorAll('script, meta[http-equiv], link[rel=manifest]').forEach((element) => element.remove());
        return `<!DOCTYPE html>\n${copy.outerHTML}`;
      });
      await page.evaluate(() => navigator.serviceWorker.ready);
      await page.waitForFunction(() => navigator.serviceWorker.controller !== null, { polling: 50 });
      await page.reload({ waitUntil: 'load' });
      repeat.push(await answer(page));
      // As a user keeps it: its worker in place, the page answering.
      live.push(await settledMemory(browser, page));
    });
    // The same page with no service worker (its registration refused), for the WebAssembly
    // alone against the static twin.
    await withBrowser(async (browser) => {
      const [page] = await browser.pages();
      await page.evaluateOnNewDocument(watchAnswer);
      await page.setRequestInterception(true);
      page.on('request', (request) => (request.url().endsWith('/register_sw.js') ? request.abort() : request.continue()));
      await page.goto(server.url, { waitUntil: 'load' });
      await answer(page);
      await page.setRequestInterception(false);
      bare.push(await settledMemory(browser, page));
    });
  }

  const twin = await serve(siteDir, {
    '/static.html': { type: 'text/html; charset=utf-8', body: staticPage },
    '/blank.html': { type: 'text/html; charset=utf-8', body: '<!DOCTYPE html>\n<html lang="tr"><meta charset="utf-8"><title>Zerelvo</title></html>\n' },
  });
  const still = [];
  const blank = [];
  try {
    for (let run = 0; run < runs; ++run) {
      for (const [file, list] of [['static.html', still], ['blank.html', blank]]) {
        await withBrowser(async (browser) => {
          const [page] = await browser.pages();
          await page.goto(twin.url + file, { waitUntil: 'load' });
          await page.evaluate(() => document.fonts.ready);
          list.push(await settledMemory(browser, page));
        });
      }
    }
  } finally {
    await twin.stop();
  }

  const pick = (list, key) => median(list.map((entry) => entry[key]));
  const wasm = code['zerelvo.wasm'].gzip;
  const scripts = code['zerelvo.js'].gzip + pageScripts.reduce((sum, file) => sum + code[file].gzip, 0);
  const rows = [
    ['code, gzip -9', `${kb(wasm + code['zerelvo.js'].gzip)} (.wasm ${kb(wasm)} + zerelvo.js ${kb(code['zerelvo.js'].gzip)}); with ${pageScripts.join(', ')} ${kb(wasm + scripts)}`],
    ['code, as served', `${kb(code['zerelvo.wasm'].raw + code['zerelvo.js'].raw)} (.wasm ${kb(code['zerelvo.wasm'].raw)} + zerelvo.js ${kb(code['zerelvo.js'].raw)})`],
    ['photo reader, fetched when first used', reader ? `reader.wasm ${kb(reader.gzip)} gzip -9, ${kb(reader.raw)} as served` : 'none: in zerelvo.wasm'],
    [`the window ready, first visit (median of ${runs})`, `${ms(pick(first, 'ready'))} (${ms(Math.min(...first.map((m) => m.ready)))}–${ms(Math.max(...first.map((m) => m.ready)))})`],
    [`"47 ohm" as driven, first visit`, `${ms(pick(first, 'answer'))} (${ms(Math.min(...first.map((m) => m.answer)))}–${ms(Math.max(...first.map((m) => m.answer)))})`],
    [`  "47" typed to "47 ohm"`, `${ms(median(first.map((m) => m.answer - m.key)))}`],
    [`  ready + "47" to "47 ohm"`, `${ms(median(first.map((m) => m.ready + m.answer - m.key)))}`],
    [`the window ready, repeat visit (cache)`, `${ms(pick(repeat, 'ready'))} (${ms(Math.min(...repeat.map((m) => m.ready)))}–${ms(Math.max(...repeat.map((m) => m.ready)))})`],
    [`"47 ohm" as driven, repeat visit`, `${ms(pick(repeat, 'answer'))} (${ms(Math.min(...repeat.map((m) => m.answer)))}–${ms(Math.max(...repeat.map((m) => m.answer)))})`],
  ];
  console.log(`Zerelvo's page in ${(await withBrowser((browser) => browser.version()))}, site ${siteDir}\n`);
  for (const [name, value] of rows) console.log(`${name.padEnd(42)} ${value}`);
  console.log();
  const columns = [['live page', live], ['no worker', bare], ['static twin', still], ['blank page', blank]];
  console.log(`${'renderer memory (median)'.padEnd(34)} ${columns.map(([name]) => name.padStart(12)).join('')}`);
  console.log(`${'  PSS of its renderer processes'.padEnd(34)} ${columns.map(([, list]) => mb(pick(list, 'pss')).padStart(12)).join('')}`);
  console.log(`${'  their private memory (USS)'.padEnd(34)} ${columns.map(([, list]) => mb(pick(list, 'uss')).padStart(12)).join('')}`);
  console.log(`${'  JS heap used'.padEnd(34)} ${columns.map(([, list]) => mb(pick(list, 'used')).padStart(12)).join('')}`);
  console.log(`${'  JS heap total'.padEnd(34)} ${columns.map(([, list]) => mb(pick(list, 'total')).padStart(12)).join('')}`);
  console.log(`${'  renderer processes'.padEnd(34)} ${columns.map(([, list]) => String(pick(list, 'processes')).padStart(12)).join('')}`);
  console.log(`${'  DOM nodes'.padEnd(34)} ${columns.map(([, list]) => String(pick(list, 'nodes')).padStart(12)).join('')}`);
  console.log();
  const ratio = (a, b) => (b ? (a / b).toFixed(2) : '-');
  for (const [name, one, other] of [['live page / blank page', live, blank], ['live page / static twin', live, still], ['no worker / static twin', bare, still]]) {
    const over = (key) => `${ratio(pick(one, key), pick(other, key))}× (+${mb(pick(one, key) - pick(other, key))})`;
    console.log(`${name.padEnd(24)} PSS ${over('pss')}, USS ${over('uss')}, JS heap ${over('used')}`);
  }
  console.log(`repeat / first visit, ready: ${ratio(pick(repeat, 'ready'), pick(first, 'ready'))}×`);
} finally {
  await server.stop();
}
