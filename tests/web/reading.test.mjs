// Reading a resistor off a photo, as a person does it: "Fotoğraftan Oku…" from the value field's
// menu, a band's menu or the page's own button opens the reading window; the camera (Chromium's
// fake one, playing a drawn resistor held across its guide frame) or a photo chosen from the
// device (the browser's file chooser) brings the picture; the window lists what it read; a
// proposal used puts its page in front with its bands, value and read-back, İptal and Escape
// change nothing; the window is a modal dialog whose proposals a screen reader hears as bands,
// value and how sure, and which the keyboard alone drives. The pictures are drawn when the
// tests are built (reading_pictures.cpp) into ZERELVO_WEB_PICTURES.

import assert from 'node:assert/strict';
import { readFile } from 'node:fs/promises';
import { join, resolve } from 'node:path';
import { after, before, describe, test } from 'node:test';
import { Ax, device, screenshot, settles, start, until, Window } from './harness.mjs';

const pictures = resolve(process.env.ZERELVO_WEB_PICTURES || 'pictures');
const four = '4 Renk';
const five = '5 Renk';
const valueMenu = 'Ohm Cinsinden Değer :';
const readPhoto = 'Fotoğraftan Oku…';

let session;
before(async () => {
  session = await start({
    args: ['--use-fake-device-for-media-stream', `--use-file-for-fake-video-capture=${join(pictures, 'camera.y4m')}`],
  });
});
after(async () => {
  await session?.stop();
});

const dialog = (window) => window.ax.wait({ role: 'dialog', name: 'Fotoğraftan Oku' });
const dialogs = async (window) => (await window.ax.all({ role: 'dialog' })).length;
const button = async (window, name) => window.ax.one({ role: 'button', name }, await dialog(window));
const options = async (window) => window.ax.all({ role: 'option' }, await dialog(window));
const line = async (window) => Ax.text(await window.ax.one({ role: 'status' }, await dialog(window)));

// The window from the value field's menu (Shift+F10 in the field), a band's menu or the page's
// button.
const ways = {
  async valueMenu(window) {
    await window.clickValueField();
    await window.chord('Shift', 'F10');
    const menu = await window.ax.wait({ role: 'menu', name: valueMenu });
    await window.ax.click(await window.ax.one({ role: 'menuitem', name: readPhoto }, menu));
  },
  async bandMenu(window) {
    const band = (await window.bandButtons())[0];
    await window.ax.click(band);
    const menu = await window.ax.wait({ role: 'menu', name: '1.Renk' });
    await window.ax.click(await window.ax.one({ role: 'menuitem', name: readPhoto }, menu));
  },
  async pageButton(window) {
    await window.ax.click(await window.ax.one({ role: 'button', name: readPhoto }));
  },
};

async function openReading(window, way) {
  await ways[way](window);
  const opened = await dialog(window);
  assert.equal(opened.properties.modal, true, 'a modal dialog');
  return opened;
}

// A photo of the device, through the browser's file chooser.
async function choose(window, file) {
  const [chooser] = await Promise.all([window.page.waitForFileChooser({ timeout: 10000 }), window.ax.click(await button(window, 'Fotoğraf Seç'))]);
  assert.equal(await window.page.evaluate(() => document.querySelector('dialog input[type=file]').accept), 'image/*');
  await chooser.accept([join(pictures, file)]);
}

// The proposals once some show: each row's name and description, as a screen reader hears them.
async function proposals(window) {
  return until(async () => {
    const rows = await options(window);
    return rows.length > 0 ? rows.map((row) => ({ name: row.name, description: row.description, selected: row.properties.selected === true })) : undefined;
  }, 'the proposals');
}

async function page(window, bands) {
  return {
    tab: (await window.panel()).name,
    value: await window.value(),
    names: await window.bandNames(bands),
    readBack: await window.readBack(),
    selector: ((await window.selector()).value ?? '').replaceAll('\u00a0', ' '),
  };
}

// The camera as the page asks for it: every call's constraints and its stream kept, so that a
// test can tell whether the camera still runs.
async function watchCamera(window) {
  await window.page.browserContext().overridePermissions(new URL(window.page.url()).origin, ['camera']);
  await window.page.evaluate(() => {
    const media = navigator.mediaDevices;
    const getUserMedia = media.getUserMedia.bind(media);
    window.cameras = [];
    media.getUserMedia = async (constraints) => {
      const stream = await getUserMedia(constraints);
      window.cameras.push({ constraints, stream });
      return stream;
    };
  });
}
// The constraints of each camera opened, and whether it still runs.
const cameras = (window) =>
  window.page.evaluate(() => window.cameras.map(({ constraints, stream }) => ({ constraints, live: stream.getTracks().some((track) => track.readyState === 'live') })));
const rearCamera = { constraints: { video: { facingMode: 'environment' }, audio: false }, live: false };
// What the page itself asks of the server: nothing, once the window is open, but the photo
// reader's program the window fetches as it opens.
const reader = (url) => new URL(url).pathname.endsWith('/reader.wasm');
const asked = (window) => window.page.record.requests.filter((url) => !reader(url)).length;
// How often the document itself fetched the photo reader's program (not its service worker,
// which caches every file of the site).
const readerFetches = (window) => window.page.evaluate(() => performance.getEntriesByType('resource').filter((entry) => new URL(entry.name).pathname.endsWith('/reader.wasm')).length);

describe('reading window', () => {
  test('the camera: a drawn resistor across the guide frame read live, its proposal used', async () => {
    await session.withPage(async (p) => {
      const window = await Window.of(p);
      await watchCamera(window);
      await window.show(five); // the proposal's page comes to the front
      await openReading(window, 'valueMenu');
      const requests = await asked(window);
      assert.equal(await line(window), 'Kamerayı açın ya da bir fotoğraf seçin.');
      await window.ax.click(await button(window, 'Kamera'));
      // Read live: the first row as the frames come.
      await settles(async () => (await proposals(window))[0], { name: 'Sarı, Mor, Kırmızı, Altın: 4700 ohm, ± % 5, E24, emin', description: '', selected: true }, 'the first proposal');
      assert.ok((await proposals(window)).length <= 5);
      await screenshot(p, `reading_camera_${device}`);
      await settles(async () => (await window.ax.focused())?.role, 'listbox', 'the focus on the proposals');
      await window.ax.click(await button(window, 'Kullan'));
      await settles(() => dialogs(window), 0, 'the window closed');
      await settles(() => page(window, 4), { tab: four, value: '4700', names: ['Sarı', 'Mor', 'Kırmızı', 'Altın'], readBack: '4700 ohm', selector: 'J = ± % 5  Tolerans' }, 'the page after Kullan');
      assert.deepEqual(await cameras(window), [rearCamera], 'the rear camera asked for, stopped once the window closed');
      assert.equal(await asked(window), requests, 'nothing asked of the server');
      // Every band can still be corrected from its menu.
      await window.ax.click((await window.bandButtons())[2]);
      await window.ax.wait({ role: 'menu', name: '3.Renk' });
    });
  });

  test('a photo of the device: five bands read, the five-band page set', async () => {
    await session.withPage(async (p) => {
      const window = await Window.of(p);
      await openReading(window, 'pageButton');
      const requests = await asked(window);
      await choose(window, 'five_bands.png');
      const read = await proposals(window);
      assert.equal(await asked(window), requests, 'nothing asked of the server');
      assert.equal(read[0].name, 'Kahverengi, Siyah, Siyah, Kahverengi, Kahverengi: 1000 ohm, ± % 1, E96, emin');
      // The photo shows, with the body outlined.
      const photo = await window.ax.one({ role: 'image', name: 'Fotoğraf' }, await dialog(window));
      assert.equal(photo.description, 'Bulunan direncin gövdesi çerçeveli, bantları işaretli');
      await screenshot(p, `reading_photo_${device}`);
      // Enter in the list uses the proposal chosen.
      await settles(async () => (await window.ax.focused())?.role, 'listbox', 'the focus in the proposals');
      await window.press('Enter');
      await settles(() => dialogs(window), 0, 'the window closed');
      await settles(() => page(window, 5), { tab: five, value: '1000', names: ['Kahverengi', 'Siyah', 'Siyah', 'Kahverengi', 'Kahverengi'], readBack: '1000 ohm', selector: 'F = ± % 1  Tolerans' }, 'the page after Enter');
      // The focus back on the page's button it was opened from.
      await settles(async () => (await window.ax.focused())?.name, readPhoto, 'the focus back');
    });
  });

  // İptal once a photo is read, Escape while the camera reads.
  for (const close of ['İptal', 'Escape']) {
    test(`${close} changes nothing`, async () => {
      await session.withPage(async (p) => {
        const window = await Window.of(p);
        await watchCamera(window);
        await window.clickValueField();
        await window.type('47');
        const before = { tab: four, value: '47', names: ['Sarı', 'Mor', 'Siyah', 'Altın'], readBack: '47 ohm', selector: 'J = ± % 5  Tolerans' };
        await settles(() => page(window, 4), before, 'the page before');
        await openReading(window, 'bandMenu');
        if (close === 'Escape') {
          await window.ax.click(await button(window, 'Kamera'));
          await proposals(window);
          await window.press('Escape');
        } else {
          await choose(window, 'five_bands.png');
          await proposals(window);
          await window.ax.click(await button(window, 'İptal'));
        }
        await settles(() => dialogs(window), 0, 'the window closed');
        assert.deepEqual(await page(window, 4), before);
        assert.deepEqual(await cameras(window), close === 'Escape' ? [rearCamera] : [], 'no camera left running');
        await settles(async () => (await window.ax.focused())?.description, '1.Renk', 'the focus back on the band');
      });
    });
  }

  // A photo's file on the clipboard or in a drag, as the browser hands it to the page.
  for (const way of ['paste', 'drop']) {
    test(`a photo ${way === 'paste' ? 'pasted into the value field' : 'dropped on the window'} is read`, async () => {
      await session.withPage(async (p) => {
        const window = await Window.of(p);
        await window.clickValueField();
        const bytes = (await readFile(join(pictures, 'five_bands.png'))).toString('base64');
        const target = way === 'paste' ? await window.valueField() : await window.ax.one({ role: 'image', name: 'Direnç' }, await window.panel());
        await window.ax.call(target, function (base64, kind) {
          const data = new DataTransfer();
          data.items.add(new File([Uint8Array.from(atob(base64), (c) => c.charCodeAt(0))], 'direnç.png', { type: 'image/png' }));
          if (kind === 'paste') return this.dispatchEvent(new ClipboardEvent('paste', { clipboardData: data, bubbles: true, cancelable: true }));
          for (const type of ['dragenter', 'dragover', 'drop']) this.dispatchEvent(new DragEvent(type, { dataTransfer: data, bubbles: true, cancelable: true }));
        }, bytes, way);
        await dialog(window);
        const read = await proposals(window);
        assert.match(read[0].name, /^Kahverengi, Siyah, Siyah, Kahverengi, Kahverengi: 1000 ohm/);
        await window.press('Escape');
        await settles(() => dialogs(window), 0, 'the window closed');
        assert.equal(await window.value(), '', 'nothing pasted as text');
        await settles(async () => (await window.ax.focused())?.role, 'textbox', 'the focus back in the field');
      });
    });
  }

  test('the camera refused: its line, and a photo can still be chosen', async () => {
    await session.withPage(async (p) => {
      const window = await Window.of(p);
      await p.browserContext().overridePermissions(new URL(p.url()).origin, []);
      await openReading(window, 'pageButton');
      await window.ax.click(await button(window, 'Kamera'));
      await settles(() => line(window), 'Kamera açılamadı.', 'the line');
      assert.equal((await button(window, 'Kullan')).properties.disabled, true);
      await choose(window, 'five_bands.png');
      assert.match((await proposals(window))[0].name, /^Kahverengi, Siyah, Siyah, Kahverengi, Kahverengi: /);
    });
  });

  test('nothing found: its line and hint, Kullan disabled', async () => {
    await session.withPage(async (p) => {
      const window = await Window.of(p);
      await openReading(window, 'pageButton');
      await choose(window, 'plain.png');
      await settles(() => line(window), 'Fotoğrafta direnç bulunamadı.', 'the line');
      const texts = await window.ax.all({ role: 'StaticText' }, await dialog(window));
      assert.ok(texts.some((t) => /^Tek bir direnci düz, açık renkli bir zemine koyun/.test(t.name)), 'the hint');
      assert.equal((await options(window)).length, 0);
      assert.equal((await button(window, 'Kullan')).properties.disabled, true);
    });
  });

  test('a value no page can show: the row says why, Kullan disabled', async () => {
    await session.withPage(async (p) => {
      const window = await Window.of(p);
      await openReading(window, 'pageButton');
      await choose(window, 'fraction.png');
      const read = await proposals(window);
      const fraction = read.findIndex((row) => row.name.startsWith('Kahverengi, Yeşil, Altın, Altın: 1,5 ohm'));
      assert.ok(fraction >= 0, `1,5 ohm among ${JSON.stringify(read.map((row) => row.name))}`);
      assert.equal(read[fraction].description, 'Değer alanı yalnızca tam sayı alır: 1,5 ohm sayfada gösterilemez.');
      const rows = await options(window);
      await window.ax.click(rows[fraction]);
      await settles(async () => (await button(window, 'Kullan')).properties.disabled, true, 'Kullan disabled');
      await settles(() => line(window), 'Değer alanı yalnızca tam sayı alır: 1,5 ohm sayfada gösterilemez.', 'the line says why');
    });
  });

  test('the photo reader fetched once the window first opens, never at the start, and kept', async () => {
    await session.withPage(async (p) => {
      const window = await Window.of(p);
      await window.clickValueField();
      await window.type('47');
      await settles(() => window.readBack(), '47 ohm', 'the page answering');
      assert.equal(await readerFetches(window), 0, 'no photo reader fetched by the page at its start');
      await openReading(window, 'valueMenu');
      await choose(window, 'five_bands.png');
      assert.match((await proposals(window))[0].name, /^Kahverengi, Siyah, Siyah, Kahverengi, Kahverengi: 1000 ohm/);
      assert.equal(await readerFetches(window), 1, 'the photo reader fetched as the window opened');
      await window.press('Escape');
      await settles(() => dialogs(window), 0, 'the window closed');
      await openReading(window, 'bandMenu');
      await choose(window, 'fraction.png');
      assert.ok((await proposals(window)).some((row) => row.name.startsWith('Kahverengi, Yeşil, Altın, Altın: 1,5 ohm')));
      assert.equal(await readerFetches(window), 1, 'the photo reader kept while the document stands');
    });
  });

  test('the photo reader not fetched: the window says so, and a photo chosen then fetches it again', async () => {
    await session.withPage(async (p) => {
      const window = await Window.of(p);
      // Past the service worker, every request for the photo reader refused until it is let through.
      let refused = 0;
      let refuse = true;
      await p.setBypassServiceWorker(true);
      await p.setRequestInterception(true);
      p.on('request', (request) => {
        if (!reader(request.url()) || !refuse) return request.continue();
        ++refused;
        return request.abort('failed');
      });
      p.record.excuse((text) => text.includes('reader.wasm') || text.includes('net::ERR_FAILED'));
      await openReading(window, 'valueMenu');
      await settles(() => line(window), 'Fotoğraf okuyucu yüklenemedi.', 'the line');
      assert.ok(refused > 0, 'the photo reader asked for');
      assert.equal((await button(window, 'Kullan')).properties.disabled, true);
      refuse = false;
      await choose(window, 'five_bands.png');
      assert.match((await proposals(window))[0].name, /^Kahverengi, Siyah, Siyah, Kahverengi, Kahverengi: 1000 ohm/);
    });
  });

  test('the keyboard alone: Tab stays in the window, arrows choose, Escape closes', async () => {
    await session.withPage(async (p) => {
      const window = await Window.of(p);
      await openReading(window, 'valueMenu');
      await settles(async () => (await window.ax.focused())?.name, 'Kamera', 'the focus on the camera');
      await window.press('Tab');
      assert.equal((await window.ax.focused())?.name, 'Fotoğraf Seç');
      await choose(window, 'five_bands.png');
      const read = await proposals(window);
      const list = await window.ax.one({ role: 'listbox' }, await dialog(window));
      assert.equal(list.name, 'Öneriler :');
      assert.equal(list.properties.focused, true, 'the focus in the proposals once a photo is read');
      // Round the window's controls and back, never out of it.
      const stops = [];
      for (let i = 0; i < 5; ++i) {
        await window.press('Tab');
        const focused = await window.ax.focused();
        stops.push(focused?.role === 'listbox' ? 'list' : focused?.name);
      }
      assert.deepEqual(stops, ['Kamera', 'Fotoğraf Seç', 'Kullan', 'İptal', 'list']);
      await window.press('Tab'); // Kamera
      await window.chord('Shift', 'Tab');
      assert.equal((await window.ax.focused())?.role, 'listbox');
      if (read.length > 1) {
        await window.press('ArrowDown');
        await settles(async () => (await options(window)).map((row) => row.properties.selected === true), read.map((_, i) => i === 1), 'the second row chosen');
        await window.press('Home');
        await settles(async () => (await options(window))[0].properties.selected, true, 'the first row chosen');
      }
      await window.press('Escape');
      await settles(() => dialogs(window), 0, 'Escape closed the window');
      assert.equal(await window.value(), '');
    });
  });
});
