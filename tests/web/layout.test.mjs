// The page on the screens it is used on: two phones upright (the column arrangement, every
// target a finger taps 44 CSS pixels each way at least, fields at 16 pixels, other text at 14),
// a laptop's and a wide desktop's (the window's arrangement, at most twice its size, centred,
// targets of 24 pixels). On each: no control on another or off the screen's width, no text out
// of its box, every menu and submenu opening inside the screen without scrolling the page, a tap
// between two bands finding the nearer; forced colours that keep the bands' and swatches'
// colours and show the focus; and a phone turned with text in the field and a menu open. A
// screenshot of each page on each screen goes to the screenshots folder.

import assert from 'node:assert/strict';
import { describe, test } from 'node:test';
import { Ax, devices, oneContext, screenshot, settles, Window } from './harness.mjs';
import { bandPlaces, contrast, faults, inkedPixels, onPicture, onScreen, pageBox, smallTexts } from './layout.mjs';

const four = '4 Renk';
const five = '5 Renk';
const about = 'Hakkında';
const valueMenu = 'Ohm Cinsinden Değer :';

const screens = [
  { name: 'phone', viewport: devices.phone, arrangement: 'column', target: 44, texts: { field: 16, other: 14 } },
  { name: 'large phone', viewport: devices.largePhone, arrangement: 'column', target: 44, texts: { field: 16, other: 14 } },
  { name: 'laptop', viewport: devices.laptop, arrangement: 'window', target: 24, texts: { field: 14, other: 14 } },
  { name: 'wide', viewport: devices.wide, arrangement: 'window', target: 24, texts: { field: 14, other: 14 } },
];
// What each band page is tried with: a value that shows every band.
const values = { [four]: ['47', 4], [five]: ['4700', 5] };

const browser = oneContext(); // one browser context, a fresh page for each case

const scroll = (page) => page.evaluate(() => [window.scrollX, window.scrollY]);

async function typeValue(window, tab) {
  const [value, bands] = values[tab];
  await window.clickValueField();
  await window.type(value);
  await settles(async () => (await window.bandButtons()).length, bands, 'the band buttons');
}

// The nodes a user taps that are smaller than target either way.
async function smallTargets(window, nodes, target) {
  const small = [];
  for (const node of nodes) {
    const box = await window.ax.box(node);
    if (box.width < target - 0.5 || box.height < target - 0.5) small.push(`${node.role} "${node.name}" ${box.width.toFixed(1)} x ${box.height.toFixed(1)}`);
  }
  return small;
}

// A menu opened by open(): inside the screen, the page not scrolled by it, its items large
// enough to tap. Gives the menu.
async function checkMenu(window, name, open, target) {
  const before = await scroll(window.page);
  await open();
  const menu = await window.ax.wait({ role: 'menu', name });
  assert.deepEqual(await scroll(window.page), before, `opening ${name} scrolls nothing`);
  assert.ok(await onScreen(window.page, await pageBox(window.ax, menu)), `${name} inside the screen`);
  const items = await window.ax.all({ role: /^menuitem/ }, menu);
  assert.ok(items.length > 0);
  assert.deepEqual(await smallTargets(window, items, target), [], `the items of ${name}`);
  return menu;
}

describe('sizes', () => {
  for (const screen of screens) {
    test(`${screen.name}: the ${screen.arrangement} arrangement, its targets and texts, nothing on another or off the screen`, async () => {
      await browser.cases.withPage(async (page) => {
        const window = await Window.of(page);
        assert.equal(await window.arrangement(), screen.arrangement);
        for (const tab of [four, five, about]) {
          if (tab !== four) await window.show(tab);
          if (values[tab]) await typeValue(window, tab);
          assert.deepEqual(await faults(page), [], `${tab}: the layout`);
          assert.deepEqual(await smallTexts(page, screen.texts), [], `${tab}: the texts`);
          const panel = await window.panel();
          const targets = [
            ...(await window.ax.all({ role: 'tab' })),
            ...(await window.ax.all({ role: /^(textbox|combobox|link)$/ }, panel)),
          ];
          assert.deepEqual(await smallTargets(window, targets, screen.target), [], `${tab}: the targets`);
          await screenshot(page, `${screen.name}-${tab.replace(' ', '-')}`);
        }
        // The window: across a phone; on a wide screen at most twice its size, centred.
        const main = await pageBox(window.ax, await window.ax.one({ role: 'main' }));
        // The width the page has, without the room kept for a scroll bar.
        const width = await page.evaluate(() => document.body.clientWidth);
        if (screen.arrangement === 'column') assert.ok(Math.abs(main.width - width) < 1, `the window ${main.width} px across ${width}`);
        else {
          assert.ok(main.width <= 2 * (325 + 2 * 8) + 0.5, `the window ${main.width} px, at most twice its size`);
          assert.ok(Math.abs(main.left - (width - main.right)) < 1.5, `centred: ${main.left} and ${width - main.right} px beside it`);
        }
      }, { viewport: screen.viewport });
    });

    test(`${screen.name}: every menu opens inside the screen and scrolls nothing; its items, the dialog's and the new version's buttons large enough`, async () => {
      await browser.cases.withPage(async (page) => {
        const window = await Window.of(page);
        for (const tab of [four, five]) {
          if (tab !== four) await window.show(tab);
          await typeValue(window, tab);
          for (const band of await window.bandButtons()) {
            await window.ax.cdp.send('DOM.scrollIntoViewIfNeeded', { backendNodeId: band.backendNodeId });
            await checkMenu(window, band.description, () => window.ax.click(band), screen.target);
            await window.press('Escape');
            await settles(async () => (await window.ax.all({ role: 'menu' })).length, 0, 'the menu closed');
          }
          // The field's menu, and each band's submenu in it.
          await window.ax.focus(await window.valueField());
          const bands = values[tab][1];
          for (let band = 1; band <= bands; ++band) {
            await checkMenu(window, valueMenu, () => window.chord('Shift', 'F10'), screen.target);
            await checkMenu(window, `${band}.Renk`, () => window.press(String(band)), screen.target);
            await window.press('Escape');
            await window.press('Escape');
            await settles(async () => (await window.ax.all({ role: 'menu' })).length, 0, 'the menus closed');
          }
        }
        // The line a new build shows, and the error box.
        await page.evaluate(() => newVersionWaiting({ postMessage() {} }));
        const reload = await window.ax.wait({ role: 'button', name: 'Yeniden Yükle' });
        assert.match(Ax.text(reload.parent), /^Zerelvo'nun yeni bir sürümü hazır\./);
        assert.deepEqual(await smallTargets(window, [reload], screen.target), []);
        await page.evaluate(() => form.openBandMenu(99)); // no band of that number: the error box
        const box = await window.ax.wait({ role: 'dialog' });
        assert.deepEqual(await smallTargets(window, await window.ax.all({ role: 'button', name: 'Tamam' }, box), screen.target), []);
        await window.ax.click(await window.ax.one({ role: 'button', name: 'Tamam' }, box));
        await settles(async () => (await window.ax.all({ role: 'dialog' })).length, 0, 'the box closed');
      }, { viewport: screen.viewport });
    });

    // A finger between two bands: the nearer one's menu, shown bands or hidden.
    test(`${screen.name}: a tap between two bands finds the nearer`, async () => {
      await browser.cases.withPage(async (page) => {
        const window = await Window.of(page);
        const arrangement = await window.arrangement();
        for (const [tab, between] of [[four, 2], [five, 3]]) {
          if (tab !== four) await window.show(tab);
          for (const shown of [false, true]) {
            if (shown) await typeValue(window, tab);
            const [a, b] = bandPlaces[arrangement].places[tab].slice(between - 1, between + 1);
            const [centreA, centreB] = [a[0] + a[2] / 2, b[0] + b[2] / 2];
            const y = a[1] + a[3] / 2;
            for (const [x, band] of [[centreA + (centreB - centreA) * 0.4, between], [centreA + (centreB - centreA) * 0.6, between + 1]]) {
              const picture = await window.ax.one({ role: 'image', name: 'Direnç' }, await window.panel());
              await window.ax.tap(picture, ...onPicture(arrangement, x, y));
              await window.ax.wait({ role: 'menu', name: `${band}.Renk` });
              await window.press('Escape');
              await settles(async () => (await window.ax.all({ role: 'menu' })).length, 0, 'the menu closed');
            }
          }
        }
      }, { viewport: { ...screen.viewport, hasTouch: true } });
    });
  }
});

// The focus shown on a menu's item: its ground against the menu's, or its outline; and its text
// against its ground.
async function focusShown(window) {
  const focused = await window.ax.focused();
  return window.ax.call(focused, function () {
    const item = getComputedStyle(this);
    const menu = getComputedStyle(this.closest('[role=menu]'));
    // The middle of its name's line, where its letters are and no plate's edge.
    const line = this.querySelector('.name').getBoundingClientRect();
    const [left, top, width, height] = [line.left + 2, line.top + line.height / 4, line.width - 4, line.height / 2];
    return {
      name: this.textContent,
      box: { left, top, width, height },
      ground: item.backgroundColor,
      menu: menu.backgroundColor,
      text: item.color,
      outline: item.outlineStyle !== 'none' && parseFloat(item.outlineWidth) >= 1 ? item.outlineColor : null,
    };
  });
}

// The focused item's focus shows, and its name reads, as the colours say and as the screen
// shows it (a browser may draw a plate of its own behind text in forced colours).
async function assertFocusShown(window, what) {
  const shown = await focusShown(window);
  const { box } = shown;
  const ground = shown.ground === 'rgba(0, 0, 0, 0)' ? shown.menu : shown.ground;
  const marked = contrast(ground, shown.menu) >= 3 || (shown.outline && contrast(shown.outline, shown.menu) >= 3);
  delete shown.box;
  assert.ok(marked, `${what}: the focus on "${shown.name}" shows (${JSON.stringify(shown)})`);
  assert.ok(contrast(shown.text, ground) >= 3, `${what}: its text reads (${JSON.stringify(shown)})`);
  assert.ok((await inkedPixels(window.page, box)) > 20, `${what}: "${shown.name}" shows on the screen`);
}

describe('forced colours', () => {
  for (const screen of [screens[0], screens[2]]) {
    test(`${screen.name}: the bands and swatches keep their colours; the focus in a menu shows, in either mode`, async () => {
      let unforced = null; // the bands' colours without forced colours
      for (const mode of ['none', 'active']) {
        await browser.cases.withPage(async (page) => {
          const window = await Window.of(page);
          const cdp = await page.createCDPSession();
          await cdp.send('Emulation.setEmulatedMedia', { features: [{ name: 'forced-colors', value: mode }] });
          assert.equal(await page.evaluate(() => matchMedia('(forced-colors: active)').matches), mode === 'active');
          // The field's menu with nothing to undo: the focus starts on the disabled Geri Al.
          await window.ax.focus(await window.valueField());
          await window.chord('Shift', 'F10');
          await window.ax.wait({ role: 'menu', name: valueMenu });
          await settles(async () => (await window.ax.focused())?.name, 'Geri Al', 'the focus on Geri Al');
          await assertFocusShown(window, `${mode}: the disabled item`);
          await window.press('End');
          await assertFocusShown(window, `${mode}: the last item`);
          await window.press('Escape');
          // The bands in the colours they name, as without forced colours; the swatches in theirs.
          await typeValue(window, four);
          const bands = [];
          for (const node of await window.bandButtons()) bands.push(await window.ax.call(node, function () {
            return getComputedStyle(this).backgroundColor;
          }));
          assert.equal(new Set(bands).size, 4, `${mode}: four colours, ${bands}`);
          unforced ??= bands;
          assert.deepEqual(bands, unforced, `${mode}: the bands`);
          await window.ax.click((await window.bandButtons())[0]);
          await window.ax.wait({ role: 'menu', name: '1.Renk' });
          const swatches = await page.evaluate(() => [...document.querySelectorAll('.menu .swatch')].map((swatch) => [swatch.style.backgroundColor, getComputedStyle(swatch).backgroundColor]));
          assert.equal(swatches.length, 10);
          for (const [asked, shown] of swatches) assert.equal(shown, asked, `${mode}: a swatch`);
          await assertFocusShown(window, `${mode}: the checked colour`);
          await screenshot(page, `${screen.name}-forced-colours-${mode}`);
          await window.press('Escape');
          await settles(async () => (await window.ax.all({ role: 'menu' })).length, 0, 'the menu closed');
        }, { viewport: screen.viewport });
      }
    });
  }
});

// A phone turned, and turned back: the page rearranged, the field's text, the focus, the caret
// and the open menu as they were.
describe('turning', () => {
  test('the phone turned with text in the field and a menu open', async () => {
    const upright = devices.largePhone;
    const turned = { ...upright, width: upright.height, height: upright.width, isLandscape: true };
    await browser.cases.withPage(async (page) => {
      const window = await Window.of(page);
      await typeValue(window, four);
      await window.press('ArrowLeft'); // the caret between 4 and 7
      const caret = async () => window.ax.call(await window.valueField(), function () {
        return [this.selectionStart, this.selectionEnd];
      });
      assert.deepEqual(await caret(), [1, 1]);
      await window.chord('Shift', 'F10');
      await window.ax.wait({ role: 'menu', name: valueMenu });
      await window.press('ArrowDown');
      const item = (await window.ax.focused()).name;
      for (const [viewport, arrangement] of [[turned, 'window'], [upright, 'column']]) {
        await page.setViewport(viewport);
        await settles(() => window.arrangement(), arrangement, 'rearranged');
        const menu = await window.ax.one({ role: 'menu', name: valueMenu });
        assert.ok(await onScreen(page, await pageBox(window.ax, menu)), 'the menu inside the screen');
        assert.equal((await window.ax.focused())?.name, item, 'the focus on its item');
        assert.equal(await window.value(), '47');
        assert.deepEqual(await faults(page), [], 'the layout');
        await screenshot(page, `turned-${arrangement}`);
      }
      await window.press('Escape');
      await settles(async () => (await window.ax.focused())?.role, 'textbox', 'the focus back in the field');
      assert.deepEqual(await caret(), [1, 1], 'the caret where it was');
      await window.type('5');
      await settles(() => window.value(), '457', 'a digit at the caret');
    }, { viewport: upright });
  });
});
