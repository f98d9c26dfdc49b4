// What the layout tests measure on the page shown, in CSS pixels: the window's parts (every
// control, tab, caption strip and text) with their boxes, whether any lies on another or off the
// screen's width, whether a text runs out of its box, the texts' sizes, and what a menu covers.

// The window's parts shown, each with its box, the text it shows, its font size, and whether it
// is a field (value field or selector).
export async function parts(page) {
  return page.evaluate(() => {
    const selector = ['.tab', '.label', '.link', '.field', '.selector', '.picture', '.indicator', '.frame > .caption', '.title-bar']
      .map((kind) => `#window ${kind}`).join(', ');
    return [...document.querySelectorAll(selector)].flatMap((element) => {
      const box = element.getBoundingClientRect();
      if (box.width === 0 || box.height === 0) return [];
      const style = getComputedStyle(element);
      const kind = element.className.split(' ')[0];
      const text = element.localName === 'select' ? element.selectedOptions[0]?.textContent ?? '' : element.localName === 'input' ? element.value : element.textContent;
      return [{
        name: `${element.id || element.className}${text ? ` "${text.slice(0, 24)}"` : ''}`,
        kind,
        live: element.getAttribute('role') === 'status',
        text,
        field: element.localName === 'input' || element.localName === 'select',
        fontSize: parseFloat(style.fontSize),
        box: { left: box.left + scrollX, top: box.top + scrollY, right: box.right + scrollX, bottom: box.bottom + scrollY },
        // A text's own box: does the text run out of it?
        overflows: ['label', 'link', 'tab', 'caption'].includes(kind) &&
          (element.scrollWidth > element.clientWidth + 1 || element.scrollHeight > element.clientHeight + 1),
      }];
    });
  });
}

const meet = (a, b) => a.left < b.right - 0.5 && b.left < a.right - 0.5 && a.top < b.bottom - 0.5 && b.top < a.bottom - 0.5;

// Two parts lie on one another only where the window was made so: a band on its picture; in the
// window's arrangement the read-back over the picture's lower edge, and the band names, which
// the description stands 12 to 14 pixels apart in lines 13.2 high, so that their lines touch
// (by less than a sixth of a line) while their letters do not.
function allowed(a, b, arrangement) {
  const pair = (x, y) => (a.kind === x && b.kind === y) || (a.kind === y && b.kind === x);
  if (pair('indicator', 'picture')) return true;
  if (arrangement !== 'window') return false;
  if (pair('label', 'picture') && (a.live || b.live)) return true;
  const overlap = Math.min(a.box.bottom, b.box.bottom) - Math.max(a.box.top, b.box.top);
  const line = Math.min(a.box.bottom - a.box.top, b.box.bottom - b.box.top);
  return pair('label', 'label') && overlap < line / 6;
}

// What is wrong with the page's layout as it stands: parts on one another, off the screen's
// width, texts out of their boxes, and a page wider than the screen. Empty when all is well.
export async function faults(page) {
  const shown = await parts(page);
  const { arrangement, width, scrolls } = await page.evaluate(() => ({
    arrangement: document.documentElement.dataset.arrangement,
    width: document.documentElement.clientWidth,
    scrolls: document.documentElement.scrollWidth > document.documentElement.clientWidth,
  }));
  const found = [];
  if (scrolls) found.push('the page scrolls across');
  // The caption strip stands above the window's controls: it only has to keep within the screen.
  const controls = shown.filter((part) => part.kind !== 'title-bar');
  for (const [i, a] of controls.entries()) {
    for (const b of controls.slice(i + 1)) {
      if (meet(a.box, b.box) && !allowed(a, b, arrangement)) found.push(`${a.name} on ${b.name}`);
    }
  }
  for (const part of shown) {
    if (part.box.left < -0.5 || part.box.right > width + 0.5) found.push(`${part.name} off the screen (${part.box.left}..${part.box.right} of ${width})`);
    if (part.overflows) found.push(`${part.name} runs out of its box`);
  }
  return found;
}

// The texts smaller than the least sizes: fields and other texts.
export async function smallTexts(page, { field, other }) {
  return (await parts(page))
    .filter((part) => part.text.trim() && part.fontSize < (part.field ? field : other))
    .map((part) => `${part.name}: ${part.fontSize} px`);
}

// Whether a box lies within the screen as the visual viewport shows it, in the page's pixels.
export async function onScreen(page, box) {
  const view = await page.evaluate(() => {
    const v = window.visualViewport;
    return { left: v.pageLeft, top: v.pageTop, right: v.pageLeft + v.width, bottom: v.pageTop + v.height };
  });
  return box.left >= view.left - 0.5 && box.top >= view.top - 0.5 && box.right <= view.right + 0.5 && box.bottom <= view.bottom + 0.5;
}

// A node's box in the page's pixels (Ax.box gives the screen's).
export async function pageBox(ax, node) {
  const box = await ax.box(node);
  const { x, y } = await ax.page.evaluate(() => ({ x: scrollX, y: scrollY }));
  return { left: box.left + x, top: box.top + y, right: box.left + box.width + x, bottom: box.top + box.height + y, width: box.width, height: box.height };
}

// Where the bands lie on the resistor's picture in each arrangement, in its pixels within their
// frame (the window description's indicators) or on the picture (the column's,
// form/arrangement.h), and the picture's own rectangle there; by the tab of their page.
export const bandPlaces = {
  window: {
    picture: { left: 147, top: 27, width: 145, height: 73 },
    places: {
      '4 Renk': [[188, 45, 7, 32], [206, 48, 7, 26], [216, 48, 7, 26], [247, 45, 8, 32]],
      '5 Renk': [[190, 45, 7, 32], [206, 48, 7, 26], [216, 48, 7, 26], [227, 48, 7, 26], [247, 45, 7, 32]],
    },
  },
  column: {
    picture: { left: 0, top: 0, width: 280, height: 100 },
    places: {
      '4 Renk': [[41, 25, 12, 50], [104, 30, 12, 40], [164, 30, 12, 40], [227, 25, 12, 50]],
      '5 Renk': [[41, 25, 12, 50], [88, 30, 12, 40], [134, 30, 12, 40], [180, 30, 12, 40], [227, 25, 12, 50]],
    },
  },
};

// The point (x, y) of the arrangement's pixels as fractions of the picture's box.
export function onPicture(arrangement, x, y) {
  const { picture } = bandPlaces[arrangement];
  return [(x - picture.left) / picture.width, (y - picture.top) / picture.height];
}

// The contrast ratio of two CSS colours, "rgb(r, g, b)", as WCAG reckons it.
export function contrast(a, b) {
  const luminance = (colour) => {
    const [r, g, blue] = colour.match(/[\d.]+/g).slice(0, 3).map(Number).map((channel) => {
      const v = channel / 255;
      return v <= 0.04045 ? v / 12.92 : ((v + 0.055) / 1.055) ** 2.4;
    });
    return 0.2126 * r + 0.7152 * g + 0.0722 * blue + 0.05;
  };
  const [la, lb] = [luminance(a), luminance(b)];
  return la > lb ? la / lb : lb / la;
}

// How many pixels of the screen's box (in the page's CSS pixels) stand out of its ground, the
// colour most of them have, with a contrast of 3 or more: text that shows is many, text drawn in
// its ground's colour none. Read from a screenshot, decoded in a blank page of the same browser.
export async function inkedPixels(page, box) {
  const shot = await page.screenshot({ clip: { x: box.left, y: box.top, width: box.width, height: box.height }, encoding: 'base64', captureBeyondViewport: false });
  const blank = await page.browserContext().newPage();
  try {
    return await blank.evaluate(async (png) => {
      const image = new Image();
      image.src = `data:image/png;base64,${png}`;
      await image.decode();
      const canvas = new OffscreenCanvas(image.width, image.height);
      const context = canvas.getContext('2d');
      context.drawImage(image, 0, 0);
      const { data } = context.getImageData(0, 0, image.width, image.height);
      const counts = new Map();
      for (let i = 0; i < data.length; i += 4) {
        const key = (data[i] << 16) | (data[i + 1] << 8) | data[i + 2];
        counts.set(key, (counts.get(key) ?? 0) + 1);
      }
      const ground = [...counts.entries()].sort((a, b) => b[1] - a[1])[0][0];
      const luminance = (key) => [16, 8, 0].map((shift) => ((key >> shift) & 255) / 255)
        .map((v) => (v <= 0.04045 ? v / 12.92 : ((v + 0.055) / 1.055) ** 2.4))
        .reduce((sum, v, i) => sum + v * [0.2126, 0.7152, 0.0722][i], 0.05);
      const lg = luminance(ground);
      let inked = 0;
      for (const [key, count] of counts) {
        const l = luminance(key);
        if (Math.max(l, lg) / Math.min(l, lg) >= 3) inked += count;
      }
      return inked;
    }, shot);
  } finally {
    await blank.close();
  }
}
