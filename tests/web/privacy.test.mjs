// The page asks nothing of any other host, logs no error or warning, keeps no cookie and
// stores nothing but its service worker's cache, whatever a user does on it; and its
// Content-Security-Policy refuses anything from elsewhere.

import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';
import { pageReady, settles, start, Window } from './harness.mjs';

let session;
before(async () => {
  session = await start();
});
after(async () => {
  await session?.stop();
});

// A visit of every page: a value typed on each band page, a band chosen, a tolerance chosen,
// the about page shown.
async function useEverything(page) {
  const window = await Window.of(page);
  await window.clickValueField();
  await window.type('47');
  await settles(() => window.readBack(), '47 ohm', 'the four-band read-back');
  await window.ax.click((await window.bandButtons())[2]);
  const menu = await window.ax.wait({ role: 'menu', name: '3.Renk' });
  await window.ax.click(await window.ax.one({ role: 'menuitemradio', name: 'Kırmızı' }, menu));
  await settles(() => window.readBack(), '4700 ohm', 'the read-back after red');
  await window.press('Tab'); // from the band to the next
  for (const tab of ['5 Renk', 'Hakkında', '4 Renk', '5 Renk']) {
    await window.ax.click(await window.tab(tab));
    await window.ax.wait({ role: 'tabpanel', name: tab });
  }
  await window.clickValueField();
  await window.paste('880\n1');
  await window.press('Tab');
  await window.press('End');
  await settles(() => window.readBack(), '880 ohm', 'the five-band read-back');
  await page.evaluate(() => navigator.serviceWorker.ready);
}

test('no other host, no console error or warning, whatever the user does', async () => {
  await session.withPage(async (page) => {
    await useEverything(page);
    // Loaded is not yet standing: the window stands once the page's script has built it.
    await page.reload({ waitUntil: 'load' });
    await pageReady(page);
    await useEverything(page);
    const hosts = new Set(page.record.requests.map((url) => new URL(url).host));
    assert.deepEqual([...hosts], [session.server.host], 'the hosts asked');
    assert.deepEqual(page.record.messages, []);
  });
});

test('no cookie, no storage but the service worker cache', async () => {
  await session.withPage(async (page) => {
    await useEverything(page);
    const kept = await page.evaluate(async () => ({
      cookie: document.cookie,
      local: localStorage.length,
      session: sessionStorage.length,
      databases: (await indexedDB.databases()).map((database) => database.name),
      caches: await caches.keys(),
      scope: (await navigator.serviceWorker.ready).scope,
    }));
    assert.deepEqual({ ...kept, caches: undefined, scope: undefined }, { cookie: '', local: 0, session: 0, databases: [], caches: undefined, scope: undefined });
    assert.equal(kept.caches.length, 1, `one cache: ${kept.caches}`);
    assert.ok(kept.caches[0].startsWith(`zerelvo ${kept.scope} `), `the cache's name: ${kept.caches[0]}`);
    const cdp = await page.createCDPSession();
    const { cookies } = await cdp.send('Network.getCookies', { urls: [session.server.url] });
    assert.deepEqual(cookies, []);
    const { usageBreakdown } = await cdp.send('Storage.getUsageAndQuota', { origin: session.server.origin });
    const used = usageBreakdown.filter((entry) => entry.usage > 0).map((entry) => entry.storageType).sort();
    assert.deepEqual(used.filter((type) => type !== 'cache_storage' && type !== 'service_workers'), [], `storage used: ${used}`);
    await cdp.detach();
  });
});

test("the page's policy refuses what comes from elsewhere", async () => {
  await session.withPage(async (page) => {
    const refused = await page.evaluate(() => {
      const seen = (window.refusals = []);
      document.addEventListener('securitypolicyviolation', (event) => seen.push(event.effectiveDirective));
      const done = new Promise((resolve) => {
        const image = new Image();
        image.onerror = resolve;
        image.onload = resolve;
        image.src = 'https://zerelvo.example/picture.png';
      });
      const fetched = fetch('https://zerelvo.example/data').then(() => 'fetched', () => 'refused');
      const script = document.createElement('script');
      script.textContent = 'window.inlineRan = true';
      document.head.append(script);
      return Promise.all([done, fetched]).then(([, fetch]) => ({ fetch, inline: window.inlineRan === true }));
    });
    assert.equal(refused.fetch, 'refused');
    assert.equal(refused.inline, false, 'an inline script does not run');
    // The page hears of a refusal in a task of its own, which nothing orders before the failed
    // load's.
    await settles(() => page.evaluate(() => [...new Set(window.refusals)].sort()), ['connect-src', 'img-src', 'script-src-elem'], 'the refusals the page is told of');
    // What the browser logged of the refusals, and saw asked, is what this case did itself, and
    // fails nothing, however late the browser tells it: the console and the network events come
    // on their own ways, unordered with the page's answer.
    const own = (text) => /zerelvo\.example|Content Security Policy|Content-Security-Policy/.test(text);
    const others = page.record.messages.filter((text) => !own(text));
    assert.deepEqual(others, []);
    page.record.excuse(own);
  });
});
