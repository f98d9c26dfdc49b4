// Larger text, as a user asks for it: the browser's zoom (which leaves the page a narrower
// screen of more device pixels a CSS pixel) at 200 % and 400 % of a laptop's screen, a minimum
// font size of 18 pixels, and WCAG 1.4.12's text spacing; and an on-screen keyboard, which
// leaves the text as large as it was. Through all of it the texts grow (or stay), no control
// lies on another, none leaves the screen's width and no text runs out of its box; and a
// pinch still zooms.

import assert from 'node:assert/strict';
import { describe, test } from 'node:test';
import { devices, oneContext, screenshot, settles, Window } from './harness.mjs';
import { faults, parts } from './layout.mjs';

const four = '4 Renk';
const five = '5 Renk';
const about = 'Hakkında';

// The prompt's size on the screen, in device pixels; every page's layout.
async function survey(page, name) {
  const window = await Window.of(page);
  const found = {};
  for (const [tab, value] of [[four, '47'], [five, '4700'], [about, null]]) {
    if (tab !== four) await window.show(tab);
    if (value) {
      await window.clickValueField();
      await window.type(value);
      await settles(async () => (await window.bandButtons()).length, value.length === 2 ? 4 : 5, 'the band buttons');
    }
    assert.deepEqual(await faults(page), [], `${name}, ${tab}: the layout`);
    await screenshot(page, `${name}-${tab.replace(' ', '-')}`);
    if (tab === four) found.prompt = (await parts(page)).find((part) => part.text === 'Ohm Cinsinden Değer :').fontSize;
  }
  found.arrangement = await window.arrangement();
  return found;
}

// A browser as it comes, for the zoom, the keyboard and the text spacing.
const browser = oneContext(); // one browser context, a fresh page for each case

describe('zoom', () => {
  // The laptop's screen at each zoom: its CSS pixels fewer, its device pixels as many.
  const { width, height } = devices.laptop;
  const zooms = [
    { zoom: 1, arrangement: 'window' },
    { zoom: 2, arrangement: 'window' },
    { zoom: 4, arrangement: 'column' }, // 320 CSS pixels across
  ];
  test('the page grows with the zoom up to the column at 320 pixels, and never scrolls across', async () => {
    let last = 0;
    for (const { zoom, arrangement } of zooms) {
      await browser.cases.withPage(async (page) => {
        const found = await survey(page, `zoom-${zoom * 100}`);
        assert.equal(found.arrangement, arrangement, `at ${zoom * 100} %`);
        const shown = found.prompt * zoom; // in device pixels
        assert.ok(shown > last, `at ${zoom * 100} % the prompt is ${shown} device pixels, at the zoom before ${last}`);
        last = shown;
      }, { viewport: { width: width / zoom, height: height / zoom, deviceScaleFactor: zoom } });
    }
  });

  test('pinch-zoom stays allowed', async () => {
    await browser.cases.withPage(async (page) => {
      const viewport = await page.evaluate(() => document.querySelector('meta[name=viewport]').content);
      // Neither refused nor limited by the page.
      assert.doesNotMatch(viewport, /user-scalable\s*=\s*(no|0)|maximum-scale/, viewport);
    }, { viewport: devices.phone });
  });

  test('an on-screen keyboard leaves the text as large as it was', async () => {
    const turned = { width: 844, height: 390, deviceScaleFactor: 3, isMobile: true, hasTouch: true, isLandscape: true };
    await browser.cases.withPage(async (page) => {
      const window = await Window.of(page);
      const sizes = async () => (await parts(page)).map((part) => `${part.name}: ${part.fontSize}`);
      const without = await sizes();
      // The keyboard takes the lower part of the screen.
      await page.setViewport({ ...turned, height: 170 });
      await settles(sizes, without, 'the texts with the keyboard up');
      assert.deepEqual(await faults(page), []);
      assert.ok(await window.arrangement());
    }, { viewport: turned });
  });
});

describe('a minimum font size of 18 pixels', () => {
  // A browser of its own, its user's setting in its profile.
  const larger = oneContext({ preferences: { webkit: { webprefs: { minimum_font_size: 18 } } } });
  for (const [name, viewport] of [['phone', devices.phone], ['laptop', devices.laptop]]) {
    test(`${name}: no text below 18 pixels, and none on another or out of its box`, async () => {
      await larger.cases.withPage(async (page) => {
        const found = await survey(page, `minimum-font-${name}`);
        const small = (await parts(page)).filter((part) => part.text.trim() && part.fontSize < 18);
        assert.deepEqual(small.map((part) => part.name), []);
        assert.ok(found.prompt >= 18);
      }, { viewport });
    });
  }
});

describe("WCAG 1.4.12's text spacing", () => {
  // The spacing a user's style sheet may ask for: lines 1.5 apart, paragraphs 2 apart, letters
  // 0.12 and words 0.16 of the font's size further apart.
  const spacing = '* { line-height: 1.5 !important; letter-spacing: 0.12em !important; word-spacing: 0.16em !important; } p { margin-bottom: 2em !important; }';
  for (const [name, viewport] of [['phone', devices.phone], ['laptop', devices.laptop], ['wide', devices.wide]]) {
    test(`${name}: no text on another or out of its box`, async () => {
      await browser.cases.withPage(async (page) => {
        // A user's style sheet, added after the page stands, as a bookmarklet adds it.
        await page.setBypassCSP(true);
        await page.reload({ waitUntil: 'load' });
        await page.waitForFunction(() => document.documentElement.dataset.ready === 'true', { polling: 10 });
        await page.addStyleTag({ content: spacing });
        await settles(() => page.evaluate(() => getComputedStyle(document.querySelector('.label')).letterSpacing !== 'normal'), true, 'the spacing applied');
        await survey(page, `text-spacing-${name}`);
      }, { viewport });
    });
  }
});
