// The bands and the read-back of every value in the band library's encoder tables, typed into
// the page's value field key by key, against the answers the native build gives for them
// (answers.json, from tests/band's GoogleTest tables).

import { readFileSync } from 'node:fs';
import { after, before, describe, test } from 'node:test';
import { settles, start, Window } from './harness.mjs';

const answers = JSON.parse(readFileSync(new URL('answers.json', import.meta.url), 'utf8'));

const pages = [
  { name: 'four-band page', tab: '4 Renk', rows: answers.fourBand, bands: 4 },
  { name: 'five-band page', tab: '5 Renk', rows: answers.fiveBand, bands: 5 },
];

let session;
before(async () => {
  session = await start();
});
after(async () => {
  await session?.stop();
});

for (const { name, tab, rows, bands } of pages) {
  describe(name, () => {
    for (const row of rows) {
      const typed = row.typed ?? row.value;
      test(`"${typed}" reads ${row.names.join(', ')}; ${row.readBack}`, async () => {
        await session.withPage(async (page) => {
          const window = await Window.of(page);
          if (tab !== '4 Renk') {
            await window.ax.click(await window.tab(tab));
            await window.ax.wait({ role: 'tabpanel', name: tab });
          }
          await window.clickValueField();
          await page.keyboard.type(typed);
          await settles(() => window.value(), row.value, 'the value field');
          await settles(
            async () => ({ names: await window.bandNames(bands), readBack: await window.readBack() }),
            { names: row.names, readBack: row.readBack },
            `the bands of ${row.value}`,
          );
        });
      });
    }
  });
}
