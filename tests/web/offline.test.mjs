// After the first visit the page works without a network: its service worker keeps the site's
// files. Each case serves the site, lets the worker take the page over, stops the server, and
// uses the page again: reloaded, and opened anew in another tab.

import assert from 'node:assert/strict';
import { test } from 'node:test';
import { pageReady, settles, start, until, Window } from './harness.mjs';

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
