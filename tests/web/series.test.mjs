// The standard series as a person meets them on the page, and a screen reader with them: a
// standard value, one that is none, one below 10 ohm, the ± % 20 and the ± % 0,05 tolerances.
// The read-back's live region announces whether its value is standard after the value, its
// description says it after what the read-back is, and its tooltip says it; with no value shown
// none of them speaks of a series. Each band's menu describes its colours by what choosing them
// gives, the value marked with the series the read-back will then check it in.

import assert from 'node:assert/strict';
import { after, before, describe, test } from 'node:test';
import { settles, start, Window } from './harness.mjs';

const four = '4 Renk';
const five = '5 Renk';
const readBackIs = 'Renklerden okunan değer';

let session;
let cases; // one browser context, a fresh page for each case
before(async () => {
  session = await start();
  cases = await session.context();
});
after(async () => {
  try {
    await cases?.close();
  } finally {
    await session?.stop();
  }
});

// Home: the list's first item, ± % 0,05; End: its last, ± % 20.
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
      await cases.withPage(async (page) => {
        const window = await Window.of(page);
        if (row.tab !== four) await window.show(row.tab);
        await window.clickValueField();
        await window.type(row.typed);
        if (row.key) {
          await window.press('Tab');
          await window.press(row.key);
        }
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

// A band's menu, its items as "name: description" ("-" for none), the checked one first.
async function described(window, band) {
  await window.ax.click((await window.bandButtons()).find((b) => b.description === `${band}.Renk`));
  const menu = await window.ax.wait({ role: 'menu', name: `${band}.Renk` });
  const items = await window.ax.all({ role: 'menuitemradio' }, menu);
  return items.map((item) => `${item.name}: ${item.description || '-'}`);
}

describe('the band menus', () => {
  test('four: the multipliers of 47, each with its value, standard in E24; gold gives none', async () => {
    await cases.withPage(async (page) => {
      const window = await Window.of(page);
      await window.clickValueField();
      await window.type('47');
      await settles(async () => (await window.bandButtons()).length, 4, 'the band buttons');
      assert.deepEqual(await described(window, 3), [
        'Siyah: 47 ohm E24',
        'Kahverengi: 470 ohm E24',
        'Kırmızı: 4700 ohm E24',
        'Turuncu: 47000 ohm E24',
        'Sarı: 470000 ohm E24',
        'Yeşil: 4700000 ohm E24',
        'Mavi: 47000000 ohm E24',
        'Altın: -',
      ]);
    });
  });
  test('four: at ± % 20 a new value marks E24, for the selector goes back to ± % 5; the value shown keeps E6', async () => {
    await cases.withPage(async (page) => {
      const window = await Window.of(page);
      await window.clickValueField();
      await window.type('47');
      await window.press('Tab');
      await window.press('End');
      await settles(async () => (await window.readBackNote()).toolTip, 'E6 serisinde standart değer. Tolerans aralığı: 37,6 – 56,4 ohm', 'the read-back at ± % 20');
      assert.deepEqual(await described(window, 1), [
        'Siyah: 7 ohm',
        'Kahverengi: 17 ohm',
        'Kırmızı: 27 ohm E24',
        'Turuncu: 37 ohm',
        'Sarı: 47 ohm E6',
        'Yeşil: 57 ohm',
        'Mavi: 67 ohm',
        'Mor: 77 ohm',
        'Gri: 87 ohm',
        'Beyaz: 97 ohm',
      ]);
    });
  });
  test('five: the tolerances, each with its own', async () => {
    await cases.withPage(async (page) => {
      const window = await Window.of(page);
      await window.show(five);
      await window.clickValueField();
      await window.type('4990');
      await settles(async () => (await window.bandButtons()).length, 5, 'the band buttons');
      assert.deepEqual(await described(window, 5), [
        'Gri: ± % 0,05',
        'Mor: ± % 0,1',
        'Mavi: ± % 0,25',
        'Yeşil: ± % 0,5',
        'Kahverengi: ± % 1',
        'Kırmızı: ± % 2',
        'Altın: ± % 5',
        'Gümüş: ± % 10',
        '- (Renksiz): ± % 20',
      ]);
    });
  });
});
