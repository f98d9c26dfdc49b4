// The bands and the read-back of every value of the encoders' tables (tests/band's
// encoder_tables.h), typed into the page's value field key by key, against what the same
// window on in-memory controls shows for them: answers.json, which web_answers
// (tests/web/web_answers.cpp) makes from those tables at build time. A missing, empty or
// misshapen table fails here, rather than leaving nothing to test.

import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { describe, test } from 'node:test';
import { oneContext, settles, Window } from './harness.mjs';

// The band pages whose tables the answers must hold, by their tabs.
const bandPages = ['4 Renk', '5 Renk'];

function load(file) {
  assert.ok(file, 'ZERELVO_WEB_ANSWERS names no answers file (tests/web/CMakeLists.txt sets it)');
  let answers;
  try {
    answers = JSON.parse(readFileSync(file, 'utf8'));
  } catch (error) {
    throw new Error(`no answers in ${file}: build them (cmake --build --preset web): ${error.message}`);
  }
  assert.deepEqual(answers.pages?.map((page) => page.tab), bandPages, `${file}: a table for each band page`);
  for (const { tab, rows } of answers.pages) {
    assert.ok(Array.isArray(rows) && rows.length > 0, `${file}: the ${tab} page's table has rows`);
    const bands = rows[0].names?.length;
    assert.ok(bands > 0, `${file}: the ${tab} page's rows name its bands`);
    for (const row of rows) {
      const strings = [row.typed, row.value, row.readBack, ...(row.names ?? [])];
      assert.ok(strings.every((text) => typeof text === 'string'), `${file}: a ${tab} row of texts: ${JSON.stringify(row)}`);
      assert.equal(row.names.length, bands, `${file}: every ${tab} row names ${bands} bands: ${JSON.stringify(row)}`);
      assert.ok(row.value && row.readBack, `${file}: a ${tab} row with a value and a read-back: ${JSON.stringify(row)}`);
    }
  }
  return answers;
}

let answers;
let refused;
try {
  answers = load(process.env.ZERELVO_WEB_ANSWERS);
} catch (error) {
  refused = error;
}

test('the answers hold a table for each band page', () => {
  if (refused) throw refused;
});

const browser = oneContext(); // one browser context, a fresh page for each value

for (const { tab, rows } of answers?.pages ?? []) {
  describe(`the ${tab} page`, () => {
    for (const row of rows) {
      test(`"${row.typed}" reads ${row.names.join(', ')}; ${row.readBack}`, async () => {
        await browser.cases.withPage(async (page) => {
          const window = await Window.of(page);
          if (tab !== bandPages[0]) await window.show(tab);
          await window.clickValueField();
          await page.keyboard.type(row.typed);
          await settles(() => window.value(), row.value, 'the value field');
          await settles(
            async () => ({ names: await window.bandNames(row.names.length), readBack: await window.readBack() }),
            { names: row.names, readBack: row.readBack },
            `the bands of ${row.value}`,
          );
        });
      });
    }
  });
}
