// The page as a screen reader gets it (Accessibility.getFullAXTree): the tabs, the value
// field named by its prompt, the selector a combobox whose items keep their double blanks,
// the pictures, the band buttons named by their colours and described by their places, the
// read-back a live region, the about page; and the link, which opens in a new tab.

import assert from 'node:assert/strict';
import { describe, test } from 'node:test';
import { Ax, oneContext, settles, until, Window } from './harness.mjs';

const four = '4 Renk';
const five = '5 Renk';
const about = 'Hakkında';

const browser = oneContext(); // one browser context, a fresh page for each case

// The selector's items as a page shows them: each blank after a blank may be a no-break space.
const items = [
  'A = ± % 0,05 Tolerans', 'B = ± % 0,1 Tolerans', 'C = ± % 0,25 Tolerans', 'D = ± % 0,5  Tolerans',
  'F = ± % 1  Tolerans', 'G = ± % 2  Tolerans', 'J = ± % 5  Tolerans', 'K = ± % 10 Tolerans', 'M = ± % 20 Tolerans',
];
const shown = (item) => new RegExp(`^${item.replace(/[.*+?^${}()|[\]\\]/g, '\\$&').replaceAll('  ', ' [ \u00a0]')}$`);

describe('accessibility tree', () => {
  test('the tabs: a tablist of three tabs, each with its panel', async () => {
    await browser.cases.withPage(async (page) => {
      const window = await Window.of(page);
      const list = await window.ax.one({ role: 'tablist' });
      const tabs = await window.ax.all({ role: 'tab' }, list);
      assert.deepEqual(tabs.map((tab) => tab.name), [four, five, about]);
      assert.deepEqual(tabs.map((tab) => tab.properties.selected), [true, false, false]);
      for (const name of [four, five, about]) {
        if (name !== four) await window.show(name);
        const panels = await window.ax.all({ role: 'tabpanel' });
        assert.deepEqual(panels.map((panel) => panel.name), [name], 'the one panel shown, named by its tab');
      }
      assert.equal(await page.evaluate(() => document.documentElement.lang), 'tr');
    });
  });

  for (const tab of [four, five]) {
    test(`${tab}: the field, the selector and its items, the picture`, async () => {
      await browser.cases.withPage(async (page) => {
        const window = await Window.of(page);
        if (tab !== four) await window.show(tab);
        const panel = await window.panel();
        const field = await window.ax.one({ role: 'textbox', name: 'Ohm Cinsinden Değer :' }, panel);
        assert.equal(field.properties.editable, 'plaintext');
        assert.equal(field.properties.multiline, false);
        const selector = await window.ax.one({ role: 'combobox', name: 'Tolerans (Seçiniz) :' }, panel);
        // Two characters between "5" and "Tolerans": a blank and a no-break space (or two blanks).
        assert.match(selector.value, /^J = ± % 5[ \u00a0]{2}Tolerans$/);
        assert.equal(selector.value.length, 'J = ± % 5  Tolerans'.length);
        const options = await window.ax.all({ role: 'option' }, selector);
        assert.equal(options.length, items.length);
        options.forEach((option, i) => assert.match(option.name, shown(items[i]), `item ${i + 1}`));
        assert.deepEqual(options.map((option) => option.properties.selected), items.map((item) => item.startsWith('J')));
        await window.ax.one({ role: 'image', name: 'Direnç' }, panel);
        // Hidden while the field is empty: no band buttons, an empty read-back.
        assert.deepEqual(await window.bandButtons(), []);
        assert.equal(await window.readBack(), '');
      });
    });
  }

  for (const [tab, value, names, readBack, note] of [
    [four, '47', ['Sarı', 'Mor', 'Siyah', 'Altın'], '47 ohm', 'E24 serisinde standart değer. Tolerans aralığı: 44,65 – 49,35 ohm'],
    [five, '4700', ['Sarı', 'Mor', 'Siyah', 'Kahverengi', 'Altın'], '4700 ohm', 'E24 serisinde standart değer. Tolerans aralığı: 4465 – 4935 ohm'],
  ]) {
    test(`${tab}: the band buttons, the band names and the live read-back for ${value}`, async () => {
      await browser.cases.withPage(async (page) => {
        const window = await Window.of(page);
        if (tab !== four) await window.show(tab);
        await window.clickValueField();
        await window.type(value);
        const places = names.map((_, i) => `${i + 1}.Renk`);
        await settles(
          async () => (await window.bandButtons()).map((b) => ({ name: b.name, description: b.description, popup: b.properties.hasPopup, expanded: b.properties.expanded })),
          names.map((name, i) => ({ name, description: places[i], popup: 'menu', expanded: false })),
          'the band buttons',
        );
        await settles(() => window.bandNames(names.length), names, 'the band names, described by their places');
        const panel = await window.panel();
        const live = await window.ax.one({ role: 'status' }, panel);
        assert.equal(live.properties.live, 'polite');
        await settles(() => window.readBack(), readBack, 'the read-back');
        // Described by what it is, and whether its value is standard (tests/web/series.test.mjs).
        await settles(async () => (await window.readBackNote()).description, `Renklerden okunan değer. ${note}`, 'the read-back described');
        // An open menu: the button says so, and names it as the menu it controls; closed, it
        // names none.
        const controls = async () => window.ax.call((await window.bandButtons())[0], function () {
          const id = this.getAttribute('aria-controls');
          return id === null ? null : { id, there: document.getElementById(id)?.getAttribute('role') ?? null };
        });
        await window.ax.click((await window.bandButtons())[0]);
        await window.ax.wait({ role: 'menu', name: '1.Renk' });
        await settles(async () => (await window.bandButtons())[0].properties.expanded, true, 'the open menu told');
        assert.equal((await controls())?.there, 'menu', 'the button controls the menu open');
        await window.press('Escape');
        await settles(async () => (await window.bandButtons())[0].properties.expanded, false, 'the closed menu told');
        assert.equal(await controls(), null, 'no menu controlled once it has gone');
        // Emptied, the bands go and the read-back empties.
        await window.clickValueField();
        for (let i = 0; i < value.length; ++i) await window.press('Backspace');
        await settles(async () => ({ buttons: (await window.bandButtons()).length, readBack: await window.readBack() }), { buttons: 0, readBack: '' }, 'the emptied page');
        await settles(async () => (await window.readBackNote()).description, 'Renklerden okunan değer', 'the emptied read-back described');
      });
    });
  }

  test('the about page: notice, link, credit, the picture and the empty computer name', async () => {
    await browser.cases.withPage(async (page) => {
      const window = await Window.of(page);
      await window.show(about);
      const panel = await window.panel();
      const link = await window.ax.one({ role: 'link', name: 'zerelvo.example' }, panel);
      assert.equal(link.properties.url, 'https://zerelvo.example/');
      await window.ax.one({ role: 'image', name: 'İmza' }, panel);
      await until(async () => ((await window.ax.all({ role: 'StaticText', name: 'Kelmorantiso, 2026' }, panel)).length === 1 ? true : undefined), 'the credit line');
      await window.ax.one({ role: 'StaticText', name: /^Zerelvo, bir direncin değerinden renk bantlarını bulan/ }, panel);
      const frame = await window.ax.one({ role: 'group', name: 'Bilgisayarın Adı' }, panel);
      assert.equal(Ax.text(frame), 'Bilgisayarın Adı', 'the frame shows no computer name');
    });
  });

  test("the field's menu is named by the field's prompt, and its band submenus by their places", async () => {
    await browser.cases.withPage(async (page) => {
      const window = await Window.of(page);
      await window.ax.focus(await window.valueField());
      await window.chord('Shift', 'F10');
      const menu = await window.ax.wait({ role: 'menu', name: 'Ohm Cinsinden Değer :' });
      const items = await window.ax.all({ role: 'menuitem' }, menu);
      assert.deepEqual(items.filter((item) => item.properties.hasPopup).map((item) => item.name), ['1.Renk', '2.Renk', '3.Renk', '4.Renk']);
      await window.press('2');
      await window.ax.wait({ role: 'menu', name: '2.Renk' });
    });
  });

  test('every control that takes the focus has a name', async () => {
    await browser.cases.withPage(async (page) => {
      const window = await Window.of(page);
      for (const tab of [four, five, about]) {
        if (tab !== four) await window.show(tab);
        else {
          await window.clickValueField();
          await window.type('47');
          await settles(async () => (await window.bandButtons()).length, 4, 'the band buttons');
        }
        const unnamed = (await window.ax.all({ properties: (p) => p.focusable === true }))
          .filter((node) => node.role !== 'RootWebArea' && !node.name)
          .map((node) => node.role);
        assert.deepEqual(unnamed, [], `unnamed controls on ${tab}`);
      }
    });
  });
});

describe('link', () => {
  for (const [name, act] of [
    ['a click', (window, link) => window.ax.click(link)],
    ['Enter', async (window, link) => (await window.ax.focus(link), window.press('Enter'))],
    ['Space', async (window, link) => (await window.ax.focus(link), window.press('Space'))],
  ]) {
    test(`${name} opens the web page in a new tab, with no opener`, async () => {
      await browser.cases.withPage(async (page) => {
        const window = await Window.of(page);
        await window.show(about);
        const link = await window.ax.one({ role: 'link', name: 'zerelvo.example' }, await window.panel());
        const context = page.browserContext();
        const opened = new Promise((done) => context.once('targetcreated', done));
        await act(window, link);
        const target = await opened;
        assert.equal(target.type(), 'page');
        await until(() => (target.url() === 'https://zerelvo.example/' ? true : undefined), `the new tab's address (${target.url()})`);
        // The browser's word on it: the new tab cannot reach this page (noopener).
        const cdp = await page.browser().target().createCDPSession();
        const { targetInfos } = await cdp.send('Target.getTargets');
        await cdp.detach();
        const infos = targetInfos.filter((info) => info.url === 'https://zerelvo.example/');
        assert.equal(infos.length, 1);
        assert.equal(infos[0].canAccessOpener, false, 'noopener');
        const tab = await target.page();
        await tab?.close();
        assert.equal(page.url(), browser.session.server.url, 'the page stays');
      });
    });
  }
});

describe("link's keys", () => {
  test('held with Shift, Ctrl, Alt or the Windows key, Enter and Space open nothing; alone they open it once a press', async () => {
    await browser.cases.withPage(async (page) => {
      const window = await Window.of(page);
      await window.show(about);
      const link = await window.ax.one({ role: 'link', name: 'zerelvo.example' }, await window.panel());
      const context = page.browserContext();
      const opened = [];
      const watch = (target) => opened.push(target);
      context.on('targetcreated', watch);
      try {
        await window.ax.focus(link);
        for (const modifier of ['Shift', 'Control', 'Alt', 'Meta']) {
          for (const key of ['Space', 'Enter']) await window.chord(modifier, key);
        }
        // Space held down: its repeats open nothing more.
        await window.page.keyboard.down('Space');
        await window.page.keyboard.down('Space'); // a repeat, as the keyboard sends it
        await window.page.keyboard.up('Space');
        // The one the plain press opened, once it is there: any modified key would have opened
        // its own before it.
        await until(() => (opened.some((target) => target.url() === 'https://zerelvo.example/') ? true : undefined), 'the tab Space opened');
        assert.deepEqual(opened.map((target) => target.url()), ['https://zerelvo.example/'], 'one new tab, for the one plain press');
        for (const target of opened) await (await target.page())?.close();
      } finally {
        context.off('targetcreated', watch);
      }
    });
  });
});
