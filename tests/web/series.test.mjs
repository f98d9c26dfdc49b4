// The standard series as a person meets them on the page, and a screen reader with them: a
// standard value, one that is none, one below 10 ohm, the ± % 20 and the ± % 0,05 tolerances.
// The read-back's live region announces whether its value is standard after the value, its
// description says it after what the read-back is, and its tooltip says it; with no value shown
// none of them speaks of a series. Each band's menu describes its colours by what choosing them
// gives, the value marked with the series the read-back will then check it in.

import assert from 'node:assert/strict';
import { describe, test } from 'node:test';
import { oneContext, settles, Window } from './harness.mjs';

const four = '4 Renk';
const five = '5 Renk';
const readBackIs = 'Renklerden okunan değer';

const browser = oneContext(); // one browser context, a fresh page for each case

// A person at the page of the row's tab: its value typed, then its tolerance chosen from the
// keyboard (key: Home, the list's first item, ± % 0,05; End, its last, ± % 20; none: as typing
// leaves it).
async function enter(window, { tab, typed, key }) {
  if (tab !== four) await window.show(tab);
  await window.clickValueField();
  await window.type(typed);
  if (key) {
    await window.press('Tab');
    await window.press(key);
  }
}

const rows = [
  { name: 'four: a standard value', tab: four, typed: '4700', readBack: '4700 ohm', note: 'E24 serisinde standart değer. Tolerans aralığı: 4465 – 4935 ohm' },
  {
    name: 'four: a value that is none',
    tab: four,
    typed: '4800',
    readBack: '4800 ohm',
    note: 'E24 serisinde standart değer değil. En yakın standart değerler: 4700 ve 5100 ohm. Tolerans aralığı: 4560 – 5040 ohm',
  },
  {
    name: 'four: below 10 ohm',
    tab: four,
    typed: '4',
    readBack: '4 ohm',
    note: 'E24 serisinde standart değer değil. En yakın standart değerler: 3,9 ve 4,3 ohm. Tolerans aralığı: 3,8 – 4,2 ohm',
  },
  { name: 'five: ± % 20', tab: five, typed: '47', key: 'End', readBack: '47 ohm', note: 'E6 serisinde standart değer. Tolerans aralığı: 37,6 – 56,4 ohm' },
  { name: 'five: ± % 0,05', tab: five, typed: '4990', key: 'Home', readBack: '4990 ohm', note: 'E192 serisinde standart değer. Tolerans aralığı: 4987,505 – 4992,495 ohm' },
];

describe('the read-back', () => {
  for (const row of rows) {
    test(row.name, async () => {
      await browser.cases.withPage(async (page) => {
        const window = await Window.of(page);
        await enter(window, row);
        await settles(() => window.readBack(), row.readBack, 'the read-back');
        await settles(
          () => window.readBackNote(),
          { description: `${readBackIs}. ${row.note}`, announced: row.readBack + row.note, toolTip: row.note },
          'the read-back says whether its value is standard',
        );
        // Emptied, it speaks of no series.
        await window.clickValueField();
        for (let i = 0; i < row.typed.length; ++i) await window.press('Backspace');
        await settles(() => window.readBackNote(), { description: readBackIs, announced: '', toolTip: '' }, 'the emptied read-back');
      });
    });
  }
});

// A band's menu, its items as "name: description" ("-" for none), in the menu's order.
async function described(window, band) {
  await window.ax.click((await window.bandButtons()).find((b) => b.description === `${band}.Renk`));
  const menu = await window.ax.wait({ role: 'menu', name: `${band}.Renk` });
  const items = await window.ax.all({ role: 'menuitemradio' }, menu);
  return items.map((item) => `${item.name}: ${item.description || '-'}`);
}

// A value typed, its tolerance chosen (as enter() does), and the band's menu as described() gives it.
const menuRows = [
  {
    name: 'four: the multipliers of 47, each with its value, standard in E24; gold gives none',
    tab: four,
    typed: '47',
    band: 3,
    items: ['Siyah: 47 ohm E24', 'Kahverengi: 470 ohm E24', 'Kırmızı: 4700 ohm E24', 'Turuncu: 47000 ohm E24', 'Sarı: 470000 ohm E24', 'Yeşil: 4700000 ohm E24', 'Mavi: 47000000 ohm E24', 'Altın: -'],
  },
  {
    name: 'four: at ± % 20 a new value marks E24, for the selector goes back to ± % 5; the value shown keeps E6',
    tab: four,
    typed: '47',
    key: 'End',
    band: 1,
    items: ['Siyah: 7 ohm', 'Kahverengi: 17 ohm', 'Kırmızı: 27 ohm E24', 'Turuncu: 37 ohm', 'Sarı: 47 ohm E6', 'Yeşil: 57 ohm', 'Mavi: 67 ohm', 'Mor: 77 ohm', 'Gri: 87 ohm', 'Beyaz: 97 ohm'],
  },
  {
    name: 'five: at ± % 0,05 the multipliers marked E192, the page keeping its tolerance',
    tab: five,
    typed: '4990',
    key: 'Home',
    band: 4,
    items: ['Siyah: 499 ohm E192', 'Kahverengi: 4990 ohm E192', 'Kırmızı: 49900 ohm E192', 'Turuncu: 499000 ohm E192', 'Sarı: 4990000 ohm E192', 'Yeşil: 49900000 ohm E192', 'Mavi: -', 'Altın: -', 'Gümüş: -'],
  },
  {
    name: 'five: the tolerances, each with its own',
    tab: five,
    typed: '4990',
    band: 5,
    items: ['Gri: ± % 0,05', 'Mor: ± % 0,1', 'Mavi: ± % 0,25', 'Yeşil: ± % 0,5', 'Kahverengi: ± % 1', 'Kırmızı: ± % 2', 'Altın: ± % 5', 'Gümüş: ± % 10', '- (Renksiz): ± % 20'],
  },
];

describe('the band menus', () => {
  for (const row of menuRows) {
    test(row.name, async () => {
      await browser.cases.withPage(async (page) => {
        const window = await Window.of(page);
        await enter(window, row);
        await settles(async () => (await window.readBackNote()).toolTip !== '', true, 'the read-back and its note');
        assert.deepEqual(await described(window, row.band), row.items);
      });
    });
  }
});
