// The selectors' tolerances on both band pages, the tabs (clicked, and by the WAI-ARIA tabs
// keys on the tab strip), what showing a page does to the others' fields, and the title that
// turns by one character a tick.

import assert from 'node:assert/strict';
import { describe, test } from 'node:test';
import { oneContext, settles, until, Window } from './harness.mjs';

const four = '4 Renk';
const five = '5 Renk';
const about = 'Hakkında';

// The selector's items in their order, with the tolerance band each names (tests/band's
// ToleranceTable).
const tolerances = [
  ['A = ± % 0,05 Tolerans', 'Gri'],
  ['B = ± % 0,1 Tolerans', 'Mor'],
  ['C = ± % 0,25 Tolerans', 'Mavi'],
  ['D = ± % 0,5  Tolerans', 'Yeşil'],
  ['F = ± % 1  Tolerans', 'Kahverengi'],
  ['G = ± % 2  Tolerans', 'Kırmızı'],
  ['J = ± % 5  Tolerans', 'Altın'],
  ['K = ± % 10 Tolerans', 'Gümüş'],
  ['M = ± % 20 Tolerans', '- (Renksiz)'],
];

// A selector's text as it is heard, its no-break spaces (which keep a double blank on a page)
// read as the blanks they stand for.
const heard = (text) => (text ?? '').replaceAll('\u00a0', ' ');

const browser = oneContext(); // one browser context, a fresh page for each case

describe('tolerances', () => {
  for (const [tab, bands] of [[four, 4], [five, 5]]) {
    tolerances.forEach(([item, colour], index) => {
      test(`${tab}: "${item}" makes the tolerance band ${colour}`, async () => {
        await browser.cases.withPage(async (page) => {
          const window = await Window.of(page);
          if (tab !== four) await window.show(tab);
          await window.clickValueField();
          await window.type('47');
          // From the value field to the selector, and down its list from the first item.
          await window.press('Tab');
          const focused = await window.ax.focused();
          assert.equal(focused?.role, 'combobox', 'Tab goes from the value field to the selector');
          await window.press('Home');
          for (let i = 0; i < index; ++i) await window.press('ArrowDown');
          await settles(async () => heard((await window.selector()).value), item, 'the selector');
          await settles(async () => (await window.bandNames(bands))[bands - 1], colour, 'the tolerance band');
          // The band's indicator is named by the colour it shows.
          await settles(async () => (await window.bandButtons()).at(-1)?.name, colour, 'the tolerance band button');
          // The value stays.
          assert.equal(await window.value(), '47');
          await settles(() => window.readBack(), '47 ohm', 'the read-back');
        });
      });
    });
  }
});

// [action, argument]: click a tab, or focus a tab by a click and press a key on the strip;
// then the page in front and the tab that has the focus.
const switching = [
  { name: 'tabs clicked', steps: [['click', five, five], ['click', about, about], ['click', four, four]] },
  {
    name: 'ArrowRight and ArrowLeft go round',
    steps: [['click', four, four], ['key', 'ArrowRight', five], ['key', 'ArrowRight', about], ['key', 'ArrowRight', four],
      ['key', 'ArrowLeft', about], ['key', 'ArrowLeft', five], ['key', 'ArrowLeft', four]],
  },
  { name: 'Home and End', steps: [['click', five, five], ['key', 'End', about], ['key', 'Home', four]] },
  { name: 'other keys leave the page', steps: [['click', five, five], ['key', 'ArrowDown', five], ['key', 'a', five], ['key', 'Enter', five]] },
];

describe('page switching', () => {
  for (const row of switching) {
    test(row.name, async () => {
      await browser.cases.withPage(async (page) => {
        const window = await Window.of(page);
        for (const [action, what, shown] of row.steps) {
          if (action === 'click') await window.ax.click(await window.tab(what));
          else await window.press(what);
          const state = async () => {
            const tabs = await window.ax.all({ role: 'tab' });
            return {
              panel: (await window.ax.all({ role: 'tabpanel' })).map((panel) => panel.name),
              selected: tabs.filter((tab) => tab.properties.selected).map((tab) => tab.name),
              focused: tabs.filter((tab) => tab.properties.focused).map((tab) => tab.name),
            };
          };
          await settles(state, { panel: [shown], selected: [shown], focused: [shown] }, `after ${action} ${what}`);
        }
      });
    });
  }

  test('the selected tab alone is in the Tab order (roving tabindex)', async () => {
    await browser.cases.withPage(async (page) => {
      const window = await Window.of(page);
      await window.ax.click(await window.tab(four));
      await window.press('ArrowRight');
      await window.ax.wait({ role: 'tabpanel', name: five });
      await window.clickValueField();
      await window.chord('Shift', 'Tab');
      await settles(async () => (await window.ax.focused())?.name, five, 'Shift+Tab from the value field');
    });
  });

  test("a band page's show empties the other band page's field", async () => {
    await browser.cases.withPage(async (page) => {
      const window = await Window.of(page);
      await window.clickValueField();
      await window.type('47');
      await settles(() => window.readBack(), '47 ohm', 'the four-band read-back');
      await window.show(five);
      assert.equal(await window.value(), '', 'the five-band field as it was');
      await window.clickValueField();
      await window.type('88');
      await settles(() => window.readBack(), '88 ohm', 'the five-band read-back');
      await window.show(four);
      await settles(
        async () => ({ value: await window.value(), readBack: await window.readBack(), buttons: (await window.bandButtons()).length }),
        { value: '', readBack: '', buttons: 0 },
        'the four-band page, emptied when the five-band page was shown',
      );
      await window.clickValueField();
      await window.type('5');
      await window.show(five);
      await settles(async () => ({ value: await window.value(), readBack: await window.readBack() }), { value: '', readBack: '' }, 'the five-band page, emptied');
      await window.clickValueField();
      await window.type('9');
      await window.show(about);
      await window.show(five);
      await settles(() => window.value(), '', 'the five-band page after the about page');
    });
  });
});

// The caption turns left by one character (the first goes to the end) every 500 ms, in the
// window's caption strip, blanks and all; the document's title, which bookmarks, the history and
// an installed app's window show, stays the application's, as the desktop's taskbar button
// does. With less motion asked for, the caption stands still.
const caption = 'Zerelvo 4 Bant ve 5 Bant için ( -- Kelmorantiso -- ) ';
describe('titles', () => {
  test('the caption strip turns by one character a tick; the title stands', async () => {
    await browser.cases.withPage(async (page) => {
      const window = await Window.of(page);
      const rotations = new Set([...caption].map((_, i) => caption.slice(i) + caption.slice(0, i)));
      let last = await until(async () => (rotations.has(await window.caption()) ? window.caption() : undefined), 'the caption in its strip');
      const started = Date.now();
      const ticks = 4;
      for (let tick = 0; tick < ticks; ++tick) {
        const next = await until(async () => {
          const now = await window.caption();
          return now !== last ? now : undefined;
        }, 'the next turn of the caption', 5000);
        assert.equal(next, last.slice(1) + last[0], 'one character from the front to the end');
        assert.equal(await page.title(), 'Zerelvo v1.1', "the document's title");
        last = next;
      }
      // A timer never fires early: four turns take three whole ticks at least.
      assert.ok(Date.now() - started >= 3 * 500 - 50, `${ticks} turns in ${Date.now() - started} ms`);
      // The page's name, as assistive technology hears it, is the title; the strip is not read.
      const root = await window.ax.one({ role: 'RootWebArea' });
      assert.equal(root.name, 'Zerelvo v1.1');
      assert.deepEqual(await window.ax.all({ role: 'StaticText', name: /Kelmorantiso --/ }), []);
    });
  });

  test('with less motion asked for, the caption stands still', async () => {
    await browser.cases.withPage(async (page) => {
      await page.emulateMediaFeatures([{ name: 'prefers-reduced-motion', value: 'reduce' }]);
      const window = await Window.of(page);
      await settles(() => window.caption(), caption, 'the caption as it first came');
      // The marquee goes on inside, and the strip stands through two of its turns.
      await page.evaluate(() => {
        const told = page.caption;
        window.turns = 0;
        page.caption = (text) => {
          ++window.turns;
          told(text);
        };
      });
      await until(async () => {
        assert.equal(await window.caption(), caption, 'still');
        return (await page.evaluate(() => window.turns)) >= 2 || undefined;
      }, 'two turns of the marquee');
      assert.equal(await window.caption(), caption, 'still after two turns');
      // Asked for motion again, the strip shows the caption turned.
      await page.emulateMediaFeatures([{ name: 'prefers-reduced-motion', value: 'no-preference' }]);
      await until(async () => ((await window.caption()) !== caption ? true : undefined), 'the caption turning again');
    });
  });
});
