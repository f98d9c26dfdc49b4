// The settable bands: a click on a band's button, or on the picture at a band's place while the
// bands are hidden, opens a menu of the colours that band may take; choosing one sets the value
// (or, on the tolerance band, the selector), and the bands and the read-back follow. Colours no
// value has a code for are disabled and change nothing. The menus from the keyboard too.

import assert from 'node:assert/strict';
import { describe, test } from 'node:test';
import { oneContext, settles, Window } from './harness.mjs';
import { bandPlaces, onPicture } from './layout.mjs';

const four = '4 Renk';
const five = '5 Renk';
// The value field's menu, named as the field is, by its prompt.
const valueMenu = 'Ohm Cinsinden Değer :';

const bandCount = { [four]: 4, [five]: 5 };

const browser = oneContext(); // one browser context, a fresh page for each case

async function menus(window) {
  return window.ax.all({ role: 'menu' });
}

// Types value into the page's field, key by key, and waits for its bands' buttons.
async function typeValue(window, value, bands) {
  await window.clickValueField();
  await window.type(value);
  await settles(async () => (await window.bandButtons()).length, bands, 'the band buttons');
}

// A click on band: on its button, or on the picture at its place where no button shows (the
// field empty) or where asked.
async function clickBand(window, tab, band, { picture: atPicture = false } = {}) {
  const button = (await window.bandButtons()).find((b) => b.description === `${band}.Renk`);
  if (button && !atPicture) {
    await window.ax.click(button);
  } else {
    const image = await window.ax.one({ role: 'image', name: 'Direnç' }, await window.panel());
    const arrangement = await window.arrangement();
    const [left, top, width, height] = bandPlaces[arrangement].places[tab][band - 1];
    await window.ax.click(image, ...onPicture(arrangement, left + width / 2, top + height / 2));
  }
}

// Opens band's menu by a click on the band.
async function openBand(window, tab, band, options) {
  await clickBand(window, tab, band, options);
  return window.ax.wait({ role: 'menu', name: `${band}.Renk` });
}

// A menu's items as tests/form's band menu tables write them: "+" before an enabled item's
// name, "*" after the checked one's.
async function summary(window, menu) {
  const items = await window.ax.all({ role: 'menuitemradio' }, menu);
  return items.map((item) => `${item.properties.disabled ? '' : '+'}${item.name}${item.properties.checked === 'true' ? '*' : ''} `).join('');
}

async function state(window, bands) {
  return {
    value: await window.value(),
    names: await window.bandNames(bands),
    buttons: (await window.bandButtons()).map((b) => b.name),
    readBack: await window.readBack(),
    selector: ((await window.selector()).value ?? '').replaceAll('\u00a0', ' '),
  };
}

// The menus' items for the bands a typed value shows (tests/form's ItemsEnabledWhereAValueHasThatCode).
const menuRows = [
  { name: 'four: a digit at start, black everywhere', tab: four, typed: '', band: 1, items: '+Siyah* +Kahverengi +Kırmızı +Turuncu +Sarı +Yeşil +Mavi +Mor +Gri +Beyaz ' },
  { name: 'four: the multiplier at start', tab: four, typed: '', band: 3, items: '+Siyah* +Kahverengi +Kırmızı +Turuncu +Sarı +Yeşil +Mavi +Altın ' },
  { name: 'four: gold needs a black second band', tab: four, typed: '47', band: 3, items: '+Siyah* +Kahverengi +Kırmızı +Turuncu +Sarı +Yeşil +Mavi Altın ' },
  { name: 'four: under gold only black may be second', tab: four, typed: '4', band: 2, items: '+Siyah* Kahverengi Kırmızı Turuncu Sarı Yeşil Mavi Mor Gri Beyaz ' },
  { name: 'four: the tolerances, gold shown', tab: four, typed: '47', band: 4, items: '+Gri +Mor +Mavi +Yeşil +Kahverengi +Kırmızı +Altın* +Gümüş +- (Renksiz) ' },
  { name: 'five: the multiplier at start; blue needs nine characters', tab: five, typed: '', band: 4, items: '+Siyah* +Kahverengi +Kırmızı +Turuncu +Sarı +Yeşil Mavi +Altın +Gümüş ' },
  { name: 'five: silver needs black second and third bands', tab: five, typed: '470', band: 4, items: '+Siyah* +Kahverengi +Kırmızı +Turuncu +Sarı +Yeşil Mavi +Altın Gümüş ' },
  { name: 'five: gold needs a black third band', tab: five, typed: '478', band: 4, items: '+Siyah* +Kahverengi +Kırmızı +Turuncu +Sarı +Yeşil Mavi Altın Gümüş ' },
  { name: 'five: under silver the third band stays black', tab: five, typed: '4', band: 3, items: '+Siyah* Kahverengi Kırmızı Turuncu Sarı Yeşil Mavi Mor Gri Beyaz ' },
];

describe('band menus', () => {
  for (const row of menuRows) {
    test(row.name, async () => {
      await browser.cases.withPage(async (page) => {
        const window = await Window.of(page);
        if (row.tab !== four) await window.show(row.tab);
        if (row.typed) {
          await typeValue(window, row.typed, bandCount[row.tab]);
        }
        const menu = await openBand(window, row.tab, row.band);
        assert.equal(await summary(window, menu), row.items);
        // The focus on the colour shown.
        const focused = await window.ax.focused();
        assert.equal(focused?.role, 'menuitemradio');
        assert.equal(focused?.properties.checked, 'true');
        // Escape closes it, the focus back on the band's button where one shows.
        await window.press('Escape');
        await settles(async () => (await menus(window)).length, 0, 'the menu closed');
        if (row.typed) await settles(async () => (await window.ax.focused())?.description, `${row.band}.Renk`, 'the focus back on the band');
      });
    });
  }
});

// [band, colour]: open that band's menu with a click and click the colour; then the state.
const choiceRows = [
  {
    name: 'four: brown, black, red, gold read back 1000 ohm',
    tab: four,
    choose: [[1, 'Kahverengi'], [2, 'Siyah'], [3, 'Kırmızı'], [4, 'Altın']],
    then: { value: '1000', names: ['Kahverengi', 'Siyah', 'Kırmızı', 'Altın'], buttons: ['Kahverengi', 'Siyah', 'Kırmızı', 'Altın'], readBack: '1000 ohm', selector: 'J = ± % 5  Tolerans' },
  },
  {
    name: 'four: the first band while the bands are hidden',
    tab: four,
    choose: [[1, 'Kahverengi']],
    then: { value: '10', names: ['Kahverengi', 'Siyah', 'Siyah', 'Altın'], buttons: ['Kahverengi', 'Siyah', 'Siyah', 'Altın'], readBack: '10 ohm', selector: 'J = ± % 5  Tolerans' },
  },
  {
    name: 'four: the tolerance band sets the selector, the value stays',
    tab: four,
    typed: '47',
    choose: [[4, 'Kahverengi']],
    then: { value: '47', names: ['Sarı', 'Mor', 'Siyah', 'Kahverengi'], buttons: ['Sarı', 'Mor', 'Siyah', 'Kahverengi'], readBack: '47 ohm', selector: 'F = ± % 1  Tolerans' },
  },
  {
    name: 'four: colourless tolerance',
    tab: four,
    typed: '47',
    choose: [[4, '- (Renksiz)']],
    then: { value: '47', names: ['Sarı', 'Mor', 'Siyah', '- (Renksiz)'], buttons: ['Sarı', 'Mor', 'Siyah', '- (Renksiz)'], readBack: '47 ohm', selector: 'M = ± % 20 Tolerans' },
  },
  {
    name: 'four: a gold multiplier',
    tab: four,
    typed: '40',
    choose: [[3, 'Altın']],
    then: { value: '4', names: ['Sarı', 'Siyah', 'Altın', 'Altın'], buttons: ['Sarı', 'Siyah', 'Altın', 'Altın'], readBack: '4 ohm', selector: 'J = ± % 5  Tolerans' },
  },
  {
    name: 'five: brown, black, black, brown read back 1000 ohm',
    tab: five,
    choose: [[4, 'Kahverengi'], [1, 'Kahverengi']],
    then: { value: '1000', names: ['Kahverengi', 'Siyah', 'Siyah', 'Kahverengi', 'Altın'], buttons: ['Kahverengi', 'Siyah', 'Siyah', 'Kahverengi', 'Altın'], readBack: '1000 ohm', selector: 'J = ± % 5  Tolerans' },
  },
  {
    name: 'five: the tolerance band sets its selector',
    tab: five,
    typed: '123',
    choose: [[5, 'Gümüş']],
    then: { value: '123', names: ['Kahverengi', 'Kırmızı', 'Turuncu', 'Siyah', 'Gümüş'], buttons: ['Kahverengi', 'Kırmızı', 'Turuncu', 'Siyah', 'Gümüş'], readBack: '123 ohm', selector: 'K = ± % 10 Tolerans' },
  },
];

describe('choosing colours with the mouse', () => {
  for (const row of choiceRows) {
    test(row.name, async () => {
      await browser.cases.withPage(async (page) => {
        const window = await Window.of(page);
        if (row.tab !== four) await window.show(row.tab);
        if (row.typed) {
          await typeValue(window, row.typed, bandCount[row.tab]);
        }
        for (const [band, colour] of row.choose) {
          const menu = await openBand(window, row.tab, band);
          await window.ax.click(await window.ax.one({ role: 'menuitemradio', name: colour }, menu));
          await settles(async () => (await menus(window)).length, 0, `the menu closed once ${colour} is chosen`);
          // On the band, even one that was hidden when its menu opened from the picture.
          await settles(async () => (await window.ax.focused())?.description, `${band}.Renk`, `the focus on band ${band}`);
        }
        await settles(() => state(window, bandCount[row.tab]), row.then, 'the window after the choices');
      });
    });
  }

  test('four: a disabled colour changes nothing and leaves its menu open', async () => {
    await browser.cases.withPage(async (page) => {
      const window = await Window.of(page);
      for (const [band, colour] of [[1, 'Kahverengi'], [2, 'Siyah'], [3, 'Kırmızı'], [4, 'Altın'], [2, 'Mor']]) {
        const menu = await openBand(window, four, band);
        await window.ax.click(await window.ax.one({ role: 'menuitemradio', name: colour }, menu));
        await settles(async () => (await menus(window)).length, 0, `the menu closed once ${colour} is chosen`);
      }
      const before = { value: '1700', names: ['Kahverengi', 'Mor', 'Kırmızı', 'Altın'], buttons: ['Kahverengi', 'Mor', 'Kırmızı', 'Altın'], readBack: '1700 ohm', selector: 'J = ± % 5  Tolerans' };
      await settles(() => state(window, 4), before, 'brown, violet, red, gold');
      // Gold has no code under a violet second band.
      const menu = await openBand(window, four, 3);
      const gold = await window.ax.one({ role: 'menuitemradio', name: 'Altın' }, menu);
      assert.equal(gold.properties.disabled, true, 'gold is disabled');
      await window.ax.click(gold);
      // The page has handled the click by the time the browser acknowledges it.
      assert.equal((await menus(window)).length, 1, 'the menu stays open');
      await window.press('Escape');
      await settles(async () => (await menus(window)).length, 0, 'Escape closes the menu');
      assert.deepEqual(await state(window, 4), before);
      await settles(async () => (await window.ax.focused())?.description, '3.Renk', 'the focus back on the band');
    });
  });

  // Shown bands by their buttons, hidden ones on the picture.
  for (const typed of ['47', '']) {
    test(`four: a click on the band whose menu is open closes it${typed ? '' : ', the band hidden'}`, async () => {
      await browser.cases.withPage(async (page) => {
        const window = await Window.of(page);
        if (typed) await typeValue(window, typed, 4);
        await openBand(window, four, 2, { picture: !typed });
        await clickBand(window, four, 2, { picture: !typed });
        await settles(async () => (await menus(window)).length, 0, 'the menu closed by the second click');
        if (typed) await settles(async () => (await window.ax.focused())?.description, '2.Renk', 'the focus on the band');
        // Then a click opens it again.
        await openBand(window, four, 2, { picture: !typed });
      });
    });
  }

  test('four: a click outside closes the menu and chooses nothing', async () => {
    await browser.cases.withPage(async (page) => {
      const window = await Window.of(page);
      await window.clickValueField();
      await window.type('47');
      await openBand(window, four, 1);
      // On the outer frame, below the result's.
      await window.ax.click(await window.ax.one({ role: 'group', name: 'Değerler' }), 0.02, 0.98);
      await settles(async () => (await menus(window)).length, 0, 'the menu closed');
      await settles(async () => (await state(window, 4)).names, ['Sarı', 'Mor', 'Siyah', 'Altın'], 'the bands unchanged');
    });
  });
});

describe('choosing colours from the keyboard', () => {
  // The window description lists the indicators from the right (its stacking order); a keyboard
  // user meets them from the first.
  test('the bands follow the selector in the Tab order, band 1 first', async () => {
    await browser.cases.withPage(async (page) => {
      const window = await Window.of(page);
      await typeValue(window, '47', 4);
      const order = [];
      for (let i = 0; i < 5; ++i) {
        await window.press('Tab');
        const focused = await window.ax.focused();
        order.push(focused && `${focused.role} ${focused.name}${focused.description ? ` (${focused.description})` : ''}`);
      }
      assert.deepEqual(order, [
        'combobox Tolerans (Seçiniz) :',
        'button Sarı (1.Renk)',
        'button Mor (2.Renk)',
        'button Siyah (3.Renk)',
        'button Altın (4.Renk)',
      ]);
    });
  });

  test('four: Enter opens, the arrows move, Enter chooses; the access key chooses', async () => {
    await browser.cases.withPage(async (page) => {
      const window = await Window.of(page);
      await typeValue(window, '47', 4);
      await window.ax.focus((await window.bandButtons()).find((b) => b.description === '3.Renk'));
      await settles(async () => (await window.ax.focused())?.description, '3.Renk', 'the third band');
      await window.press('Enter');
      await window.ax.wait({ role: 'menu', name: '3.Renk' });
      await settles(async () => (await window.ax.focused())?.name, 'Siyah', 'the colour shown');
      await window.press('ArrowDown');
      await settles(async () => (await window.ax.focused())?.name, 'Kahverengi', 'ArrowDown');
      await window.press('Enter');
      await settles(() => state(window, 4), { value: '470', names: ['Sarı', 'Mor', 'Kahverengi', 'Altın'], buttons: ['Sarı', 'Mor', 'Kahverengi', 'Altın'], readBack: '470 ohm', selector: 'J = ± % 5  Tolerans' }, 'brown chosen');
      await settles(async () => {
        const focused = await window.ax.focused();
        return focused && `${focused.name} ${focused.description}`;
      }, 'Kahverengi 3.Renk', 'the focus back on the band');
      // ArrowDown opens it too; "t" is orange's access key.
      await window.press('ArrowDown');
      await window.ax.wait({ role: 'menu', name: '3.Renk' });
      await window.press('t');
      await settles(async () => (await state(window, 4)).value, '47000', 'orange chosen by its key');
      // Space opens it; End, Home and the arrows move round it; Escape closes it unchanged.
      await window.press('Space');
      await window.ax.wait({ role: 'menu', name: '3.Renk' });
      // The menu ends with the item that reads the bands off a photo, after the colours.
      await window.press('End');
      await settles(async () => (await window.ax.focused())?.name, 'Fotoğraftan Oku…', 'End');
      await window.press('ArrowUp');
      await settles(async () => (await window.ax.focused())?.name, 'Altın', 'ArrowUp from the end');
      await window.press('Home');
      await settles(async () => (await window.ax.focused())?.name, 'Siyah', 'Home');
      await window.press('ArrowUp');
      await settles(async () => (await window.ax.focused())?.name, 'Fotoğraftan Oku…', 'ArrowUp goes round');
      await window.press('Escape');
      await settles(async () => (await menus(window)).length, 0, 'Escape closes');
      assert.equal((await state(window, 4)).value, '47000');
      await settles(async () => (await window.ax.focused())?.description, '3.Renk', 'the focus back on the band');
    });
  });

  test('five: hidden bands are out of the Tab order; shown, the multiplier set from the keyboard', async () => {
    await browser.cases.withPage(async (page) => {
      const window = await Window.of(page);
      await window.show(five);
      // Hidden bands are no buttons: nothing to tab to.
      assert.deepEqual(await window.bandButtons(), []);
      await window.clickValueField();
      await window.type('1');
      await settles(async () => (await window.bandButtons()).map((b) => b.description), ['1.Renk', '2.Renk', '3.Renk', '4.Renk', '5.Renk'], 'five band buttons');
      await window.ax.focus((await window.bandButtons())[3]);
      await window.press('ArrowDown');
      await window.ax.wait({ role: 'menu', name: '4.Renk' });
      await settles(async () => (await window.ax.focused())?.name, 'Gümüş', 'the multiplier shown, silver');
      await window.press('Home');
      await window.press('ArrowDown'); // from black to brown
      await window.press('Enter');
      await settles(async () => ({ value: await window.value(), readBack: await window.readBack() }), { value: '1000', readBack: '1000 ohm' }, 'brown on the fourth band');
    });
  });
});

describe('on a touch screen', () => {
  // A phone's screen, upright: the window across its width.
  const phone = { width: 412, height: 915, deviceScaleFactor: 2, isMobile: true, hasTouch: true };
  test('tabs, the value field and the bands by taps', async () => {
    await browser.cases.withPage(async (page) => {
      const window = await Window.of(page);
      await window.ax.tap(await window.tab(five));
      await window.ax.wait({ role: 'tabpanel', name: five });
      await window.ax.tap(await window.tab(four));
      await window.ax.wait({ role: 'tabpanel', name: four });
      await window.ax.tap(await window.valueField());
      await settles(async () => (await window.ax.focused())?.role, 'textbox', 'the field focused by a tap');
      await window.type('47');
      await settles(async () => (await window.bandButtons()).length, 4, 'the band buttons');
      await window.ax.tap((await window.bandButtons())[2]);
      const menu = await window.ax.wait({ role: 'menu', name: '3.Renk' });
      await window.ax.tap(await window.ax.one({ role: 'menuitemradio', name: 'Kırmızı' }, menu));
      await settles(() => state(window, 4), { value: '4700', names: ['Sarı', 'Mor', 'Kırmızı', 'Altın'], buttons: ['Sarı', 'Mor', 'Kırmızı', 'Altın'], readBack: '4700 ohm', selector: 'J = ± % 5  Tolerans' }, 'red tapped');
      // The window fills the phone's width.
      const { width } = await window.ax.box(await window.ax.one({ role: 'main' }));
      const screen = await page.evaluate(() => window.innerWidth);
      assert.ok(Math.abs(width - screen) < 2, `the window ${width} px across a ${screen} px screen`);
    }, { viewport: phone });
  });
});

// What a new user found trying the settable bands, each driven as that user drove it.
describe('the settable bands as a new user tries them', () => {
  // The field's menu from the keyboard, its band submenu opened by the band's number.
  async function fieldSubmenu(window, band) {
    await window.chord('Shift', 'F10');
    await window.ax.wait({ role: 'menu', name: valueMenu });
    await window.press(String(band));
    return window.ax.wait({ role: 'menu', name: `${band}.Renk` });
  }
  // The field's menu by the right button, its item of that name.
  async function fieldMenuItem(window, name) {
    const box = await window.ax.box(await window.valueField());
    await window.page.mouse.click(box.left + box.width / 2, box.top + box.height / 2, { button: 'right' });
    return window.ax.wait({ role: 'menuitem', name });
  }

  test("a band menu goes with its page, and a key then chooses nothing for the page no longer shown", async () => {
    await browser.cases.withPage(async (page) => {
      const window = await Window.of(page);
      await window.show(five);
      await typeValue(window, '47991234', 5);
      await openBand(window, five, 1);
      // A tab's action, as a screen reader or voice control presses it: a click with no
      // pointer going down first.
      const press = async (tab) => {
        await window.ax.call(await window.tab(tab), function () {
          this.click();
        });
        await window.ax.wait({ role: 'tabpanel', name: tab });
      };
      await press(four);
      await settles(async () => (await menus(window)).length, 0, 'the five-band menu closed');
      await window.press('m'); // Mavi's key in the menu that went
      // Gone, not hidden with its page to come back with it.
      await press(five);
      assert.equal((await menus(window)).length, 0, 'no menu on the five-band page shown again');
      await window.press('m');
      await settles(
        async () => ({ value: await window.value(), buttons: (await window.bandButtons()).length, readBack: await window.readBack() }),
        { value: '', buttons: 0, readBack: '' },
        'the five-band page, emptied as the four-band page came up, and no more',
      );
    });
  });

  test("the field's band submenu opens on the colour the band shows; after a choice the caret stands at the end", async () => {
    await browser.cases.withPage(async (page) => {
      const window = await Window.of(page);
      await window.clickValueField();
      await window.type('4700');
      await settles(() => window.readBack(), '4700 ohm', 'the read-back');
      await fieldSubmenu(window, 3);
      await settles(async () => {
        const focused = await window.ax.focused();
        return focused && `${focused.role} ${focused.name} ${focused.properties.checked}`;
      }, 'menuitemradio Kırmızı true', 'the submenu on the colour shown');
      await window.press('ArrowDown');
      await window.press('Enter');
      await settles(() => window.value(), '47000', 'orange on the third band');
      await settles(async () => (await window.ax.focused())?.role, 'textbox', 'the focus back in the field');
      await window.type('0');
      await settles(() => window.value(), '470000', 'the digit typed after the last');
    });
  });

  test('a band choice is one undo step, as a paste is', async () => {
    await browser.cases.withPage(async (page) => {
      const window = await Window.of(page);
      await typeValue(window, '47', 4);
      const menu = await openBand(window, four, 1);
      await window.ax.click(await window.ax.one({ role: 'menuitemradio', name: 'Kahverengi' }, menu));
      await settles(() => window.value(), '17', 'brown on the first band');
      const undo = await fieldMenuItem(window, 'Geri Al');
      assert.equal(undo.properties.disabled, undefined, 'Geri Al is there to choose');
      await window.ax.click(undo);
      await settles(async () => ({ value: await window.value(), names: await window.bandNames(4) }), { value: '47', names: ['Sarı', 'Mor', 'Siyah', 'Altın'] }, 'the choice undone');
      // The one step toggles: a second undo brings the choice back.
      await window.ax.click(await fieldMenuItem(window, 'Geri Al'));
      await settles(() => window.value(), '17', 'the choice again');
    });
  });

  // A page whose field is empty shows no bands: its menus and choices start from its first
  // state, every band black, whatever its hidden indicators kept (tests/form's BandChoices).
  const emptied = [
    {
      name: 'emptied by Tümünü Seç and Sil',
      typed: '4900',
      empty: async (window) => {
        for (const key of ['t', 's']) {
          await window.chord('Shift', 'F10');
          await window.ax.wait({ role: 'menu', name: valueMenu });
          await window.press(key);
          await settles(async () => (await menus(window)).length, 0, `the field's menu closed by ${key}`);
        }
      },
      band: 3,
      items: '+Siyah* +Kahverengi +Kırmızı +Turuncu +Sarı +Yeşil +Mavi +Altın ',
      choose: 'Siyah',
      value: '00',
    },
    {
      name: 'emptied by the other band page',
      typed: '4301',
      empty: async (window) => {
        await window.show(five);
        await window.show(four);
      },
      band: 1,
      items: '+Siyah* +Kahverengi +Kırmızı +Turuncu +Sarı +Yeşil +Mavi +Mor +Gri +Beyaz ',
      choose: 'Kırmızı',
      value: '20',
    },
  ];
  for (const row of emptied) {
    test(`${row.name}: the band menu starts from every band black`, async () => {
      await browser.cases.withPage(async (page) => {
        const window = await Window.of(page);
        await typeValue(window, row.typed, 4);
        await row.empty(window);
        await settles(async () => ({ value: await window.value(), buttons: (await window.bandButtons()).length }), { value: '', buttons: 0 }, 'the field emptied, the bands gone');
        const menu = await openBand(window, four, row.band, { picture: true });
        assert.equal(await summary(window, menu), row.items);
        await window.ax.click(await window.ax.one({ role: 'menuitemradio', name: row.choose }, menu));
        await settles(() => window.value(), row.value, `${row.choose} on band ${row.band}`);
      });
    });
  }
});

// The menus' keys are the WAI-ARIA menu button's: none with Ctrl, Alt or the Windows key held,
// and with Shift only a letter (its access key) and Tab.
describe('keys held with another', () => {
  test("Ctrl, Alt and the Windows key make no key of a band's button or of its menu", async () => {
    await browser.cases.withPage(async (page) => {
      const window = await Window.of(page);
      await typeValue(window, '47', 4);
      await window.ax.focus((await window.bandButtons())[2]);
      await window.chord('Control', 'ArrowDown');
      await window.chord('Alt', 'ArrowUp');
      await window.press('Enter');
      await window.ax.wait({ role: 'menu', name: '3.Renk' });
      assert.equal((await menus(window)).length, 1, 'the menu Enter opened, alone');
      await settles(async () => (await window.ax.focused())?.name, 'Siyah', 'the colour shown');
      for (const chord of [['Control', 'ArrowDown'], ['Alt', 'End'], ['Meta', 'Home'], ['Shift', 'ArrowDown'], ['Alt', 't'], ['Meta', 'r'], ['Control', 'Enter'], ['Alt', 'Escape']]) {
        await window.chord(...chord);
      }
      // Then a plain key, which the menu takes: the others changed nothing before it.
      await window.press('ArrowDown');
      await settles(async () => (await window.ax.focused())?.name, 'Kahverengi', 'one step down from black');
      assert.equal(await window.value(), '47');
      // Shift with a letter chooses by its access key; Shift+Tab closes, back on the band.
      await window.chord('Shift', 'T');
      await settles(() => window.value(), '47000', 'orange chosen by Shift and its key');
      await window.press('Enter');
      await window.ax.wait({ role: 'menu', name: '3.Renk' });
      await window.chord('Shift', 'Tab');
      await settles(async () => (await menus(window)).length, 0, 'Shift+Tab closes the menu');
      await settles(async () => (await window.ax.focused())?.description, '3.Renk', 'the focus back on the band');
      assert.equal(await window.value(), '47000');
    });
  });
});
