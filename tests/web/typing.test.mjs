// The ways into a value field, on both band pages: keys through the key filter and the
// 8-character limit, Backspace, the Ctrl keys the filter swallows, pastes (Shift+Insert from the
// browser's clipboard, and paste events as the browser's menu sends them) and drops, cut at
// their first line break or NUL and to what fits, and text composed by an input method,
// filtered once it is committed.

import assert from 'node:assert/strict';
import { describe, test } from 'node:test';
import { oneContext, settles, Window } from './harness.mjs';

const four = '4 Renk';
const five = '5 Renk';

// steps: [way, ...arguments] in order; value: the field's text after them; bands, readBack:
// what the page in front then shows, where a row checks them.
const rows = [
  { name: 'digits', steps: [['type', '47']], value: '47', bands: ['Sarı', 'Mor', 'Siyah', 'Altın'], readBack: '47 ohm' },
  { name: 'letters refused', steps: [['type', '4a7B']], value: '47', bands: ['Sarı', 'Mor', 'Siyah', 'Altın'], readBack: '47 ohm' },
  { name: 'blank, comma, point, signs and Turkish letters refused', steps: [['type', 'ç4 ,.-+ğ7ş']], value: '47' },
  { name: 'digits of another script refused', steps: [['type', '٤7۸']], value: '7' },
  { name: 'Enter and Escape type nothing', steps: [['type', '4'], ['press', 'Enter'], ['press', 'Escape'], ['type', '7']], value: '47' },
  { name: 'the 9th digit refused', steps: [['type', '123456789']], value: '12345678', bands: ['Kahverengi', 'Kırmızı', 'Mavi', 'Altın'], readBack: '12000000 ohm' },
  { name: 'Backspace rewrites every band', steps: [['type', '47'], ['press', 'Backspace']], value: '4', bands: ['Sarı', 'Siyah', 'Altın', 'Altın'], readBack: '4 ohm' },
  { name: 'Backspace at the limit makes room for one', steps: [['type', '12345678'], ['press', 'Backspace'], ['type', '90']], value: '12345679' },
  { name: 'a digit typed over the selection', steps: [['type', '47'], ['chord', 'Shift', 'Home'], ['type', '5']], value: '5' },
  { name: 'Ctrl+A selects nothing', steps: [['type', '47'], ['chord', 'Control', 'a'], ['type', '5']], value: '475' },
  { name: 'Ctrl+Z undoes nothing', steps: [['type', '47'], ['chord', 'Control', 'z']], value: '47' },
  { name: 'Ctrl+V pastes nothing', steps: [['clipboard', '5'], ['type', '47'], ['chord', 'Control', 'v']], value: '47' },
  { name: 'Shift+Insert pastes up to the line break', steps: [['clipboard', '47\n11'], ['chord', 'Shift', 'Insert']], value: '47', bands: ['Sarı', 'Mor', 'Siyah', 'Altın'], readBack: '47 ohm' },
  { name: 'Shift+Insert pastes what fits', steps: [['clipboard', '3456789'], ['type', '12'], ['chord', 'Shift', 'Insert']], value: '12345678' },
  { name: 'Ctrl+Backspace deletes no word', steps: [['type', '47'], ['chord', 'Control', 'Backspace']], value: '47' },
  { name: 'Alt+Backspace undoes the typing', steps: [['type', '47'], ['chord', 'Alt', 'Backspace']], value: '' },
  { name: 'Alt+Backspace again redoes it', steps: [['type', '47'], ['chord', 'Alt', 'Backspace'], ['chord', 'Alt', 'Backspace']], value: '47', readBack: '47 ohm' },
  { name: 'Delete erases in a run of its own, undone whole', steps: [['type', '123'], ['press', 'Home'], ['press', 'Delete'], ['press', 'Delete'], ['chord', 'Alt', 'Backspace']], value: '123' },
  { name: 'Shift+Delete cuts the selection', steps: [['type', '1234'], ['chord', 'Shift', 'ArrowLeft'], ['chord', 'Shift', 'Delete']], value: '123' },
  { name: 'Shift+Delete, an undo step of its own', steps: [['type', '1234'], ['chord', 'Shift', 'ArrowLeft'], ['chord', 'Shift', 'Delete'], ['chord', 'Alt', 'Backspace']], value: '1234' },
  { name: 'paste: up to the line break', steps: [['paste', '47\n11']], value: '47', bands: ['Sarı', 'Mor', 'Siyah', 'Altın'], readBack: '47 ohm' },
  { name: 'paste: up to CR LF', steps: [['paste', '47\r\n11']], value: '47' },
  { name: 'paste: up to the NUL', steps: [['paste', '47\u0000 12']], value: '47' },
  { name: 'paste: 12 digits cut to 8', steps: [['paste', '123456789012']], value: '12345678', bands: ['Kahverengi', 'Kırmızı', 'Mavi', 'Altın'], readBack: '12000000 ohm' },
  { name: 'paste: what fits after the text there', steps: [['type', '12'], ['paste', '3456789']], value: '12345678' },
  { name: 'paste: nothing into a full field', steps: [['type', '12345678'], ['paste', '9']], value: '12345678' },
  { name: 'paste: no typing, its letters go in', steps: [['paste', '4a']], value: '4a' },
  { name: 'paste: an empty one changes nothing', steps: [['type', '47'], ['paste', '']], value: '47' },
  { name: 'paste: over the selection', steps: [['type', '1234'], ['chord', 'Shift', 'Home'], ['paste', '47']], value: '47' },
  { name: 'drop: up to the line break', steps: [['drop', '47\n11']], value: '47', bands: ['Sarı', 'Mor', 'Siyah', 'Altın'], readBack: '47 ohm' },
  { name: 'drop: 12 digits cut to 8', steps: [['drop', '123456789012']], value: '12345678' },
  { name: "drop: the browser's own, up to the line break", steps: [['dragAndDrop', '12\n34']], value: '12' },
  { name: 'composed: letters filtered once committed', steps: [['compose', ['4', '4a'], '4a7']], value: '47', bands: ['Sarı', 'Mor', 'Siyah', 'Altın'], readBack: '47 ohm' },
  { name: 'composed: held to the limit', steps: [['type', '1234567'], ['compose', ['8', '89'], '89']], value: '12345678' },
  { name: 'composed: nothing but letters', steps: [['type', '4'], ['compose', ['a'], 'ab']], value: '4' },
  { name: 'five-band page: letters refused', page: five, steps: [['type', '4a7']], value: '47', bands: ['Sarı', 'Mor', 'Siyah', 'Altın', 'Altın'], readBack: '47 ohm' },
  { name: 'five-band page: the 9th digit refused', page: five, steps: [['type', '123456789']], value: '12345678' },
  { name: 'five-band page: paste up to the line break and cut to 8', page: five, steps: [['paste', '1234567890\n1']], value: '12345678', readBack: '12300000 ohm' },
  { name: 'five-band page: drop up to the NUL', page: five, steps: [['drop', '880\u00001']], value: '880', bands: ['Gri', 'Gri', 'Siyah', 'Siyah', 'Altın'], readBack: '880 ohm' },
  { name: 'five-band page: composed', page: five, steps: [['compose', ['9'], '9x9']], value: '99' },
];

const browser = oneContext(); // one browser context, a fresh page for each case

describe('value field', () => {
  for (const row of rows) {
    test(row.name, async () => {
      await browser.cases.withPage(async (page) => {
        const window = await Window.of(page);
        const tab = row.page ?? four;
        if (tab !== four) {
          await window.ax.click(await window.tab(tab));
          await window.ax.wait({ role: 'tabpanel', name: tab });
        }
        await window.clickValueField();
        for (const [way, ...args] of row.steps) {
          const taken = await window[way](...args);
          // The page takes a paste's or a drop's text itself, or the browser would insert it.
          if (way === 'paste' || way === 'drop') assert.equal(taken, true, `the page cancels the ${way} event`);
        }
        await settles(() => window.value(), row.value, 'the value field');
        if (row.bands) await settles(() => window.bandNames(row.bands.length), row.bands, 'the bands');
        if (row.readBack) await settles(() => window.readBack(), row.readBack, 'the read-back');
      });
    });
  }
});
