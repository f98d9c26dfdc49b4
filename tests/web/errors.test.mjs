// The one error path in the page: an error that escapes the window's work is shown in a box
// titled with the application's title, the Turkish sentence first, then the technical text;
// one box at a time, a further error meanwhile written as one line to the console; the window
// goes on (the caption turns, a value typed is answered), and once the box is closed the next
// error has a box again. The error is brought about as a page script could: an event for a
// band of a number no control of the description has, which the window refuses by throwing.

import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';
import { settles, start, until, Window } from './harness.mjs';

let session;
before(async () => {
  session = await start();
});
after(async () => {
  await session?.stop();
});

const box = (page) =>
  page.evaluate(() => {
    const dialog = document.getElementById('error-box');
    return dialog.open
      ? { title: dialog.querySelector('h2').textContent, text: dialog.querySelector('p').textContent, button: dialog.querySelector('button').textContent }
      : null;
  });

test('an error shows one box, the window goes on, a second error is a line of the console', async () => {
  const page = await session.open();
  try {
    const window = await Window.of(page);
    await page.evaluate(() => form.openBandMenu(99));
    const shown = await box(page);
    assert.equal(shown?.title, 'Zerelvo v1.1');
    assert.match(shown.text, /^Beklenmeyen bir hata oluştu\. Zerelvo çalışmaya devam ediyor\.\n\n.*\b99\b/s);
    assert.equal(shown.button, 'Tamam');
    assert.deepEqual(page.record.messages, [], 'nothing on the console for the box itself');

    // While the box is open: a line, and no second box.
    await page.evaluate(() => form.openBandMenu(98));
    await until(() => (page.record.messages.length === 1 ? true : undefined), 'the second error on the console');
    assert.match(page.record.messages[0], /console\.error: Zerelvo v1\.1: Beklenmeyen bir hata oluştu\. Zerelvo çalışmaya devam ediyor\..*\b98\b/);
    assert.match((await box(page)).text, /\b99\b/, 'the first box stays as it was');

    // The window goes on meanwhile.
    const caption = await window.caption();
    await until(async () => ((await window.caption()) !== caption ? true : undefined), 'the caption turning');
    await window.clickValueField();
    await window.type('47');
    await settles(() => window.readBack(), '47 ohm', 'the read-back');

    // Closed, the next error has its box.
    await page.click('#error-box button');
    await until(async () => ((await box(page)) === null ? true : undefined), 'the box closes');
    await page.evaluate(() => form.openBandMenu(97));
    assert.match((await box(page))?.text ?? '', /\b97\b/);
    assert.equal(page.record.messages.length, 1, 'no further line');
  } finally {
    await page.close_();
  }
});
