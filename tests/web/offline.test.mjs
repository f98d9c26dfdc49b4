// After the first visit the page works without a network: its service worker keeps the site's
// files. Each case serves the site, lets the worker take the page over, stops the server, and
// uses the page again: reloaded, and opened anew in another tab. A new build waits behind the
// worker serving the page until the user presses the page's line for it.

import assert from 'node:assert/strict';
import { test } from 'node:test';
import { readFile } from 'node:fs/promises';
import { join } from 'node:path';
import { Ax, pageReady, settles, siteDir, start, until, Window } from './harness.mjs';

// The page under a worker that holds the whole site.
async function controlled(page) {
  await page.evaluate(() => navigator.serviceWorker.ready);
  await page.waitForFunction(() => navigator.serviceWorker.controller !== null, { polling: 10 });
}

async function answers(page, tab, typed, readBack) {
  const window = await Window.of(page);
  if (tab !== '4 Renk') {
    await window.ax.click(await window.tab(tab));
    await window.ax.wait({ role: 'tabpanel', name: tab });
  }
  await window.clickValueField();
  await window.type(typed);
  await settles(() => window.readBack(), readBack, `the read-back of ${typed} on ${tab}`);
}

for (const [name, again] of [
  ['a reload with the server stopped still answers', async (page) => {
    await page.reload({ waitUntil: 'load' });
    return page;
  }],
  ['a new tab on the site with the server stopped still answers', async (page, session) => {
    const tab = await page.browserContext().newPage();
    tab.record = page.record;
    tab.on('console', (message) => page.record.console(message.type(), message.text(), 'new tab'));
    tab.on('pageerror', (error) => page.record.messages.push(`new tab error: ${error.message}`));
    tab.on('requestfailed', (request) => page.record.messages.push(`new tab request failed: ${request.url()}`));
    await tab.goto(session.server.url, { waitUntil: 'load' });
    return tab;
  }],
]) {
  test(name, async () => {
    const session = await start();
    try {
      await session.withPage(async (page) => {
        await controlled(page);
        await answers(page, '4 Renk', '47', '47 ohm');
        const asked = session.server.requests.length;
        await session.server.stop();
        const offline = await again(page, session);
        await pageReady(offline);
        await controlled(offline);
        await answers(offline, '4 Renk', '4700', '4700 ohm');
        await answers(offline, '5 Renk', '880', '880 ohm');
        // The pictures and the fonts came from the cache too: every picture drawn, the fonts
        // loaded.
        await until(() => offline.evaluate(() => [...document.querySelectorAll('canvas')].every((canvas) => canvas.width > 0) || undefined), 'the pictures drawn offline');
        const fonts = await offline.evaluate(async () => {
          await document.fonts.ready;
          return [...document.fonts].map((font) => `${font.family} ${font.weight} ${font.status}`);
        });
        assert.ok(fonts.length > 0 && fonts.every((font) => !font.endsWith(' error')), `the fonts offline: ${fonts.join(', ')}`);
        assert.equal(session.server.requests.length, asked, 'nothing reached the stopped server');
      });
    } finally {
      await session.stop();
    }
  });
}

// A new build deployed while the page is open: its worker installs and waits behind the one
// serving the page, and the page says so in one line with a button that reloads into it.
test('a new build waiting: one line, and its button reloads the page into it', async () => {
  const session = await start();
  try {
    await session.withPage(async (page) => {
      await controlled(page);
      const worker = await readFile(join(siteDir, 'sw.js'), 'utf8');
      const [, version] = worker.match(/const CACHE = `\$\{PREFIX\}([^`]+)`/);
      session.server.extra['/sw.js'] = { type: 'text/javascript; charset=utf-8', body: worker.replace(version, `${version}-next`) };
      const window = await Window.of(page);
      assert.deepEqual(await window.ax.all({ role: 'button', name: 'Yeniden Yükle' }), [], 'no line before a new build');
      await page.evaluate(() => navigator.serviceWorker.getRegistration().then((registration) => registration.update()));
      const reload = await window.ax.wait({ role: 'button', name: 'Yeniden Yükle' });
      assert.match(Ax.text(reload.parent), /^Zerelvo'nun yeni bir sürümü hazır\./);
      // The old build goes on serving until the user asks.
      const cacheOf = () => page.evaluate(() => caches.keys());
      assert.ok((await cacheOf()).some((name) => !name.endsWith('-next')), 'the old build still there');
      await page.evaluate(() => {
        window.before = true;
      });
      await window.ax.click(reload);
      await until(() => page.evaluate(() => (window.before === undefined && document.documentElement.dataset.ready === 'true') || undefined).catch(() => undefined), 'the page reloaded');
      await controlled(page);
      await settles(cacheOf, [(await cacheOf()).find((name) => name.endsWith('-next'))], "the new build's cache alone");
      const again = await Window.of(page);
      assert.deepEqual(await again.ax.all({ role: 'button', name: 'Yeniden Yükle' }), [], 'no line once reloaded');
      await answers(page, '4 Renk', '47', '47 ohm');
    });
  } finally {
    await session.stop();
  }
});
