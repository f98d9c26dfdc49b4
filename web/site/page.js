// The page script: the page's side of the window (web/form1.h). It makes an element for each
// control the window describes to it, owns every element and attribute (roles, states, the Tab
// order, what assistive technology reads, one widget function a kind with all of its ARIA), and
// meets the window through two lists, one each way: `page`, the setters the window calls
// (web/page.h), and `form`, the events it tells the window (web/main.cpp). Every text, place,
// size, font, colour and rule of the window comes from the program. What is written here is
// how the page's elements show them, the keys of the two WAI-ARIA widgets that the page draws
// itself where a desktop toolkit has its own, the tab strip and the menus (menu.js), and which
// of the window's two arrangements (form/arrangement.h) the screen's width and the texts'
// sizes leave room for.
'use strict';

// The arrangement shown, as form::Arrangement numbers them, and its pixels to CSS pixels.
const WINDOW = 0;
const COLUMN = 1;
let arrangement = WINDOW;
let scale = 1;
let skin = null; // the window's skin (web/skin.h): colours, and each arrangement's lengths
const widgets = []; // by the number of their entry in the description

function element(tag, className) {
  const made = document.createElement(tag);
  if (className) made.className = className;
  return made;
}

// What assistive technology says of a control besides what it shows (form/window.h).
function described(made, entry) {
  if (entry.description) made.setAttribute('aria-description', entry.description);
  if (entry.accessibleName) made.setAttribute('aria-label', entry.accessibleName);
}

// Where (x, y) of an event lies in an element, as fractions of its size.
function fractions(event, target) {
  const box = target.getBoundingClientRect();
  return [(event.clientX - box.left) / box.width, (event.clientY - box.top) / box.height];
}

// A length of the arrangement shown, in CSS pixels.
const px = (pixels) => `${pixels * scale}px`;
// A font of the description (web/element.h) as CSS's shorthand writes it, at the scale shown.
const cssFont = (font) => `${font.bold ? 'bold ' : ''}${px(font.size)} "${font.face}"`;

// The widgets, one a kind of control: each makes its element from its entry and answers the
// setters that reach its kind.

// The WAI-ARIA tabs: a tab list, one tab a page, the tab in front selected and alone in the Tab
// order, its page shown; Left and Right (Home, End) on the strip turn the page. The window says
// which page is in front.
function PageControl(entry) {
  const control = element('div', 'page-control');
  const strip = element('div', 'tabs');
  strip.setAttribute('role', 'tablist');
  control.append(strip);
  const tabs = [];
  const pages = [];
  let current = 0;
  const show = () => {
    tabs.forEach((tab, index) => {
      tab.setAttribute('aria-selected', String(index === current));
      tab.tabIndex = index === current ? 0 : -1;
      pages[index].hidden = index !== current;
    });
  };
  const choose = (index) => {
    form.tabChosen(entry.id, index);
    tabs[current].focus();
  };
  strip.addEventListener('keydown', (event) => {
    if (event.ctrlKey || event.altKey || event.metaKey) return;
    const next = { ArrowRight: current + 1, ArrowLeft: current + tabs.length - 1, Home: 0, End: tabs.length - 1 }[event.key];
    if (next === undefined) return;
    event.preventDefault();
    choose(next % tabs.length);
  });
  return {
    element: control,
    // A page, under its tab.
    adopt(page, pageEntry) {
      const index = tabs.length;
      const tab = element('button', 'tab');
      tab.type = 'button';
      tab.setAttribute('role', 'tab');
      tab.id = pageEntry.name + '-tab';
      tab.setAttribute('aria-controls', pageEntry.name);
      tab.textContent = pageEntry.text;
      tab.addEventListener('click', () => choose(index));
      strip.append(tab);
      page.element.setAttribute('role', 'tabpanel');
      page.element.setAttribute('aria-labelledby', tab.id);
      control.append(page.element);
      tabs.push(tab);
      pages.push(page.element);
      show();
    },
    selected(index) {
      current = index;
      show();
    },
  };
}

function Page() {
  return { element: element('div', 'page') };
}

// A frame: its caption in the skin's strip, across its top in either arrangement.
function Frame(entry) {
  const frame = element('div', 'frame');
  frame.setAttribute('role', 'group');
  const caption = element('div', 'caption');
  caption.id = entry.name + '-caption';
  caption.textContent = entry.text;
  frame.setAttribute('aria-labelledby', caption.id);
  frame.append(caption);
  return {
    element: frame,
    // In the column, the frame's padding is around its cells, not its strip.
    arranged() {
      const { padding, rowGap } = entry.column.grid;
      const column = arrangement === COLUMN;
      caption.style.margin = column ? `0 -${px(padding)} ${px(Math.max(padding - rowGap, 0))}` : '';
    },
  };
}

// A label: a prompt is the label element of the field it names; a read-back a live region,
// named by its caption, that holds its note after the caption, out of sight, so that the region
// announces both; its tooltip and description say the note too.
function Label(entry) {
  const label = element(entry.labelFor ? 'label' : 'span', 'label');
  if (entry.labelFor) label.htmlFor = entry.labelFor;
  described(label, entry);
  if (!entry.live) {
    label.textContent = entry.text;
    return {
      element: label,
      text(text) {
        label.textContent = text;
      },
    };
  }
  label.setAttribute('role', 'status');
  const caption = element('span');
  caption.id = entry.name + '-caption';
  caption.textContent = entry.text;
  const note = element('span', 'note');
  label.replaceChildren(caption, note);
  label.setAttribute('aria-labelledby', caption.id);
  return {
    element: label,
    text(text) {
      caption.textContent = text;
    },
    note(toolTip, description) {
      note.textContent = toolTip;
      if (toolTip) label.title = toolTip;
      else label.removeAttribute('title');
      label.setAttribute('aria-description', description);
    },
  };
}

// The link: opens in a new tab as the window says, on a click or the keys the window takes for
// it (Enter and Space, with nothing held).
function Link(entry) {
  const link = element('a', 'link');
  link.href = entry.href;
  link.target = '_blank';
  link.rel = 'noopener noreferrer';
  link.textContent = entry.text;
  link.addEventListener('click', (event) => {
    event.preventDefault();
    form.linkClicked(entry.id);
  });
  link.addEventListener('keydown', (event) => {
    if (form.linkKey(entry.id, event.key, event, event.repeat)) event.preventDefault();
  });
  return { element: link };
}

// A value field: its every event goes to the window with the field's text as it stands, and
// the window says whether the browser's default goes ahead. The browser edits the text only
// where the window lets it; the window writes it through value().
function ValueField(entry) {
  const field = element('input', 'field');
  field.type = 'text';
  field.inputMode = 'numeric';
  field.autocomplete = 'off';
  field.spellcheck = false;
  const id = entry.id;
  // The text before, in and after the selection.
  const fieldText = () => {
    const { value, selectionStart: start, selectionEnd: end } = field;
    return [value.slice(0, start), value.slice(start, end), value.slice(end)];
  };
  // Only the head of a pasted or dropped text can matter.
  const head = (text) => text.slice(0, entry.pasteHead);
  field.addEventListener('keydown', (event) => {
    if (!event.isComposing && form.keyDown(id, event.key, event, fieldText())) event.preventDefault();
  });
  field.addEventListener('beforeinput', (event) => {
    if (form.beforeInput(id, event.inputType, event.data || '', fieldText())) event.preventDefault();
  });
  field.addEventListener('input', (event) => form.input(id, event.isComposing, fieldText()));
  field.addEventListener('compositionend', () => form.compositionEnd(id, fieldText()));
  field.addEventListener('paste', (event) => {
    event.preventDefault();
    form.paste(id, head(event.clipboardData.getData('text/plain')), fieldText());
  });
  field.addEventListener('dragover', (event) => {
    event.preventDefault();
    event.dataTransfer.dropEffect = 'copy';
  });
  field.addEventListener('drop', (event) => {
    event.preventDefault();
    field.focus();
    form.paste(id, head(event.dataTransfer.getData('text/plain')), fieldText());
  });
  for (const type of ['mousedown', 'blur']) field.addEventListener(type, () => form.endRun(id));
  // Its own menu, in the window's language, by the right button, Shift+F10 or the Menu key.
  field.addEventListener('contextmenu', (event) => {
    event.preventDefault();
    form.openValueMenu(id, fieldText());
  });
  return {
    element: field,
    fieldText,
    value(before, selected, after) {
      const text = before + selected + after;
      if (field.value !== text) field.value = text;
      field.setSelectionRange(before.length, before.length + selected.length);
    },
    // The clipboard's text, read as the browser lets a page, pasted.
    pasteClipboard() {
      navigator.clipboard.readText().then((text) => {
        field.focus();
        form.paste(id, head(text), fieldText());
      }, () => {});
    },
  };
}

// A tolerance selector: the page's own drop-down list. A page collapses a run of blanks into
// one: every blank after a blank is a no-break space, so that "J = ± % 5  Tolerans" is shown
// and heard with its two.
function Selector(entry) {
  const selector = element('select', 'selector');
  for (const item of entry.items) {
    const option = element('option');
    option.textContent = item.replace(/(?<= ) /g, '\u00a0');
    selector.append(option);
  }
  selector.addEventListener('change', () => form.chosen(entry.id, selector.selectedIndex));
  return {
    element: selector,
    selected(index) {
      selector.selectedIndex = index;
    },
  };
}

// A picture: its arrangement's file (its ground transparent), drawn at the pixels the screen
// gives its place, and decoded again only when those change (the decoded pictures, drawn for
// the largest screens, weigh more than the canvases they are drawn into). A resistor picture
// answers a press at a band's place: a hand over one under the mouse, the band's menu on a
// click or a tap (a finger finds the nearest band).
const pictures = [];
function Picture(entry) {
  const canvas = element('canvas', 'picture');
  canvas.setAttribute('role', 'img');
  described(canvas, entry);
  let drawn = ''; // the file and the size drawn, or being drawn
  const draw = () => {
    const file = arrangement === COLUMN ? entry.columnFile : entry.file;
    // Its place's size, whether its page is in front or not.
    const size = arrangement === COLUMN ? entry.column : entry.rect;
    const ratio = window.devicePixelRatio * scale;
    const [width, height] = [Math.round(size.width * ratio), Math.round(size.height * ratio)];
    const asked = `${file} ${width} ${height}`;
    if (asked === drawn) return;
    drawn = asked;
    // Decoded straight to the size drawn, and let go once drawn.
    const [drawnWidth, drawnHeight] = entry.stretch ? [width, height] : [null, null];
    fetch(file)
      .then((response) => response.blob())
      .then((blob) => createImageBitmap(blob, drawnWidth ? { resizeWidth: drawnWidth, resizeHeight: drawnHeight, resizeQuality: 'high' } : {}))
      .then((image) => {
        if (drawn !== asked) return image.close(); // another size asked for since
        canvas.width = width;
        canvas.height = height;
        const context = canvas.getContext('2d');
        context.imageSmoothingQuality = 'high';
        if (entry.stretch) context.drawImage(image, 0, 0);
        else context.drawImage(image, 0, 0, (image.width / entry.pixels) * ratio, (image.height / entry.pixels) * ratio);
        image.close();
      })
      .catch(() => {
        if (drawn === asked) drawn = '';
      });
  };
  pictures.push(draw);
  if (entry.stretch) {
    const bandAt = (event, finger) => form.bandAt(entry.id, arrangement, finger, ...fractions(event, canvas));
    canvas.addEventListener('click', (event) => {
      const band = bandAt(event, event.pointerType === 'touch' || event.pointerType === 'pen');
      // A press that closed this band's menu only closes it.
      if (band >= 0 && menus.closedByPress() !== widgets[band]) form.openBandMenu(band);
    });
    canvas.addEventListener('mousemove', (event) => canvas.classList.toggle('over-band', bandAt(event, false) >= 0));
  }
  return { element: canvas };
}

// A band indicator: the WAI-ARIA menu button of its band's colours (Enter, Space, Down or Up
// opens it), painted in the colour it shows and named by it, described by its place; hidden, it
// is out of the page and of the Tab order.
function Indicator(entry) {
  const indicator = element('button', 'indicator');
  indicator.type = 'button';
  indicator.title = entry.toolTip;
  indicator.setAttribute('aria-haspopup', 'menu');
  indicator.setAttribute('aria-expanded', 'false');
  described(indicator, entry);
  // A click on a band whose menu is open closes it.
  indicator.addEventListener('click', () => {
    if (menus.openOn(widgets[entry.id])) menus.close(true);
    else form.openBandMenu(entry.id);
  });
  indicator.addEventListener('keydown', (event) => {
    if (event.key !== 'ArrowDown' && event.key !== 'ArrowUp') return;
    if (event.ctrlKey || event.altKey || event.metaKey) return;
    event.preventDefault();
    form.openBandMenu(entry.id);
  });
  return {
    element: indicator,
    text(name) {
      indicator.setAttribute('aria-label', name);
    },
    colour(colour) {
      indicator.style.backgroundColor = colour;
    },
    shown(shown) {
      indicator.hidden = !shown;
    },
    // Its menu open (its id) or closed (null).
    expanded(menu) {
      indicator.setAttribute('aria-expanded', String(menu !== null));
      if (menu) indicator.setAttribute('aria-controls', menu);
      else indicator.removeAttribute('aria-controls');
    },
    // Its box on the screen, where it would stand while hidden: where its menu opens.
    box() {
      if (!indicator.hidden) return indicator.getBoundingClientRect();
      indicator.hidden = false;
      indicator.style.visibility = 'hidden';
      const box = indicator.getBoundingClientRect();
      indicator.style.visibility = '';
      indicator.hidden = true;
      return box;
    },
  };
}

const kinds = { PageControl, Page, Frame, Label, Link, ValueField, Selector, Picture, Indicator };

// The entry's place and font in the arrangement shown: in the window's, its rectangle in its
// parent (a page fills its page control below the tabs; a label not of fixed size and the link
// follow their text from their place); in the column, its cell of its parent's grid.
const placeStyles = ['left', 'top', 'width', 'height', 'minHeight', 'gridRow', 'gridColumn', 'justifySelf',
  'padding', 'rowGap', 'columnGap', 'gridTemplateColumns'];
function place(widget) {
  const { element: made, entry } = widget;
  const { style } = made;
  for (const name of placeStyles) style[name] = '';
  const { kind, column: cell } = entry;
  const font = arrangement === COLUMN ? cell.font : entry.font;
  if (arrangement === WINDOW) {
    if (kind !== 'Page') {
      style.left = px(entry.rect.left);
      style.top = px(entry.rect.top);
      if (kind !== 'Label' || entry.fixedSize) {
        style.width = px(entry.rect.width);
        style.height = px(entry.rect.height);
      }
    }
  } else if (kind !== 'PageControl' && kind !== 'Page') {
    // The rows count below a frame's caption, which has the grid's first.
    const first = widgets[entry.parent]?.entry.kind === 'Frame' ? 2 : 1;
    style.gridRow = `${cell.row + first} / span ${cell.rows}`;
    style.gridColumn = `${cell.column + 1} / span ${cell.columns}`;
    // An indicator over its picture, in the picture's cell.
    const { over } = cell;
    if (kind === 'Indicator') Object.assign(style, { left: px(over.left), top: px(over.top), width: px(over.width), height: px(over.height) });
    if (cell.width) style.width = px(cell.width);
    if (cell.width || kind === 'Link') style.justifySelf = 'center';
    if (cell.height) style[kind === 'Picture' ? 'height' : 'minHeight'] = px(cell.height);
  }
  if (arrangement === COLUMN && (kind === 'Page' || kind === 'Frame')) {
    const { grid } = cell;
    style.padding = kind === 'Frame' ? `0 ${px(grid.padding)} ${px(grid.padding)}` : px(grid.padding);
    style.rowGap = px(grid.rowGap);
    style.columnGap = px(grid.columnGap);
    style.gridTemplateColumns = grid.columns === 2 ? 'max-content minmax(0, 1fr)' : 'minmax(0, 1fr)';
  }
  made.classList.toggle('flows', arrangement === COLUMN && cell.flows);
  if (font) {
    style.fontFamily = `"${font.face}"`;
    style.fontSize = px(font.size);
    style.fontWeight = font.bold ? 'bold' : 'normal';
    style.textDecoration = font.underline ? 'underline' : 'none';
  }
  style.textAlign = entry.align === 'TopLeft' ? 'left' : 'center';
  widget.arranged?.();
}

// The window: its caption strip, its client area (the description's controls), and the line that
// tells of a new build, beside it.
const windowElement = document.getElementById('window');
const captionStrip = windowElement.querySelector('.title-bar');
const windowBox = { element: windowElement.querySelector('.client') };

// What the window tells the page (web/page.h), by the number of an element's entry.
const page = {
  // An element for the entry, placed last in its parent's: the description's order is the
  // page's.
  make(entry) {
    const widget = kinds[entry.kind](entry);
    widget.entry = entry;
    widget.element.id = entry.name;
    place(widget);
    const parent = entry.parent < 0 ? windowBox : widgets[entry.parent];
    if (parent.adopt) parent.adopt(widget, entry);
    else parent.element.append(widget.element);
    widgets[entry.id] = widget;
  },
  skin(properties) {
    skin = properties;
    const { style } = document.documentElement;
    for (const [name, value] of Object.entries(skin.colours)) style.setProperty(name, value);
    style.setProperty('--line-spacing', skin.lineSpacing + '%');
    scaleSkin();
  },
  text: (id, text) => widgets[id].text(text),
  note: (id, toolTip, description) => widgets[id].note(toolTip, description),
  colour: (id, colour) => widgets[id].colour(colour),
  shown: (id, shown) => widgets[id].shown(shown),
  selected: (id, index) => widgets[id].selected(index),
  value: (id, before, selected, after) => widgets[id].value(before, selected, after),
  menu(anchor, menu) {
    const widget = widgets[anchor];
    menus.open(widget, menu, (item) => form.menuChosen(anchor, item, widget.fieldText?.() ?? ['', '', '']));
  },
  closeMenu: () => menus.close(false),
  // In the caption strip, which keeps its blanks; with less motion asked for, the caption as it
  // first came, standing still. The document's title stays the application's.
  caption(caption) {
    captions.first ??= caption;
    captions.last = caption;
    showCaption();
  },
  newVersion(text, button) {
    newVersion.texts = { text, button };
    showNewVersion();
  },
  // The error box: the window's title and text, and its button, in the focus.
  errorBox(title, text, button) {
    const box = document.getElementById('error-box');
    box.querySelector('h2').textContent = title;
    box.querySelector('p').textContent = text;
    box.querySelector('button').textContent = button;
    box.show(); // beside the window, which goes on, as on the desktop
    box.querySelector('button').focus();
  },
  open(url) {
    window.open(url, '_blank', 'noopener,noreferrer');
  },
  copy(text) {
    navigator.clipboard.writeText(text).catch(() => {});
  },
  pasteClipboard: (field) => widgets[field].pasteClipboard(),
};

// A call of one of the window's events: numbers as they are, a boolean as 0 or 1, each text as
// its UTF-8 bytes in the program's memory and their count, lent for the call.
const encoder = new TextEncoder();
function tell(event, ...args) {
  const lent = [];
  const values = [];
  for (const arg of args) {
    if (typeof arg !== 'string') {
      values.push(Number(arg));
      continue;
    }
    const bytes = encoder.encode(arg);
    const at = Module._malloc(bytes.length || 1);
    Module.HEAPU8.set(bytes, at);
    lent.push(at);
    values.push(at, bytes.length);
  }
  try {
    return event(...values);
  } finally {
    for (const at of lent) Module._free(at);
  }
}

// What the page tells the window (web/main.cpp), by the number of an element's entry; a value
// field's text as its fieldText() gives it.
const form = {
  start: () => tell(Module._onStart),
  shown: () => tell(Module._onShown),
  keyDown: (field, key, { ctrlKey, altKey, metaKey, shiftKey }, text) =>
    !!tell(Module._onKeyDown, field, key, ctrlKey, altKey, metaKey, shiftKey, ...text),
  beforeInput: (field, inputType, data, text) => !!tell(Module._onBeforeInput, field, inputType, data, ...text),
  input: (field, composing, text) => tell(Module._onInput, field, composing, ...text),
  compositionEnd: (field, text) => tell(Module._onCompositionEnd, field, ...text),
  paste: (field, pasted, text) => tell(Module._onPaste, field, pasted, ...text),
  endRun: (field) => tell(Module._onEndRun, field),
  chosen: (selector, index) => tell(Module._onChosen, selector, index),
  tabChosen: (pageControl, index) => tell(Module._onTabChosen, pageControl, index),
  linkClicked: (link) => tell(Module._onLinkClicked, link),
  linkKey: (link, key, { ctrlKey, altKey, metaKey, shiftKey }, repeat) =>
    !!tell(Module._onLinkKey, link, key, ctrlKey, altKey, metaKey, shiftKey, repeat),
  bandAt: (picture, shown, finger, x, y) => tell(Module._onBandAt, picture, shown, finger ? 1 : 0, x, y),
  scale: (shown, width) => tell(Module._onScale, shown, width),
  openBandMenu: (indicator) => tell(Module._onOpenBandMenu, indicator),
  openValueMenu: (field, text) => tell(Module._onOpenValueMenu, field, ...text),
  menuChosen: (anchor, item, text) => tell(Module._onMenuChosen, anchor, item, ...text),
  errorBoxClosed: () => tell(Module._onErrorBoxClosed),
};

// The caption strip's text.
const captions = { first: null, last: null };
const stillness = window.matchMedia('(prefers-reduced-motion: reduce)');
function showCaption() {
  captionStrip.textContent = stillness.matches ? captions.first : captions.last;
}
stillness.addEventListener('change', showCaption);

// A new build of the page, waiting in its service worker (register_sw.js): one line and a
// button that reloads into it, once the window has given their texts.
const newVersion = { texts: null, worker: null };
function showNewVersion() {
  const { texts, worker } = newVersion;
  if (!texts || !worker) return;
  const line = document.getElementById('new-version');
  line.querySelector('span').textContent = texts.text;
  const button = line.querySelector('button');
  button.textContent = texts.button;
  button.onclick = () => {
    navigator.serviceWorker.addEventListener('controllerchange', () => window.location.reload(), { once: true });
    worker.postMessage('skipWaiting');
  };
  line.hidden = false;
}
function newVersionWaiting(worker) {
  newVersion.worker = worker;
  showNewVersion();
}

// The skin's lengths and the window's fonts, at the scale shown.
function scaleSkin() {
  const shown = skin.arrangements[arrangement];
  const { style } = document.documentElement;
  for (const [name, value] of Object.entries(shown.lengths)) style.setProperty(name, px(value));
  style.setProperty('--window-font', cssFont(shown.font));
  style.setProperty('--caption-font', cssFont(shown.captionFont));
}

// Shows the arrangement at the scale.
function show(shown, at) {
  arrangement = shown;
  scale = at;
  const root = document.documentElement;
  root.dataset.arrangement = shown === COLUMN ? 'column' : 'window';
  root.classList.toggle('column', shown === COLUMN);
  scaleSkin();
  const { width, height, margin } = skin.arrangements[shown];
  windowElement.style.width = px(width);
  windowElement.style.padding = `0 ${px(margin)}`;
  windowBox.element.style.width = px(width);
  windowBox.element.style.height = height ? px(height) : '';
  for (const widget of widgets) if (widget) place(widget);
  // Centred on a screen taller than it, as the desktop centres the window.
  windowElement.style.marginTop = '';
  const room = window.innerHeight - windowElement.offsetHeight;
  windowElement.style.marginTop = shown === WINDOW ? `${Math.max(room / 2, margin * scale)}px` : '';
}

// Whether every text of the window's arrangement stays in its place: none runs out of a box of
// fixed size, and none reaches another control or out of its parent. Every page is measured,
// the hidden ones shown for the moment without being painted.
function textsFit() {
  const hidden = [...windowBox.element.querySelectorAll('.page[hidden]')];
  for (const page of hidden) page.hidden = false;
  try {
    const overflows = (box) => box.scrollWidth > box.clientWidth + 1 || box.scrollHeight > box.clientHeight + 1;
    const texts = windowBox.element.querySelectorAll('.frame > .caption, .tab, .label, .link');
    for (const box of texts) if (box.clientWidth > 0 && overflows(box)) return false;
    const strip = windowBox.element.querySelector('.tabs');
    if (strip && strip.scrollWidth > strip.parentElement.clientWidth + 1) return false;
    // Siblings apart in the description stay apart, and inside their parent.
    const meets = (a, b) => a.left < b.right - 0.5 && b.left < a.right - 0.5 && a.top < b.bottom - 0.5 && b.top < a.bottom - 0.5;
    const inside = (a, b) => a.left >= b.left - 0.5 && a.right <= b.right + 0.5 && a.top >= b.top - 0.5 && a.bottom <= b.bottom + 0.5;
    const designed = ({ rect: r }) => ({ left: r.left, top: r.top, right: r.left + r.width, bottom: r.top + r.height });
    const shown = widgets.filter((widget) => widget && widget.entry.kind !== 'Page' && widget.entry.parent >= 0 && !widget.element.hidden);
    const boxes = new Map(widgets.filter(Boolean).map((widget) => [widget, widget.element.getBoundingClientRect()]));
    for (const widget of shown) {
      if (widget.entry.kind !== 'Indicator' && !inside(boxes.get(widget), boxes.get(widgets[widget.entry.parent]))) return false;
    }
    for (const [i, a] of shown.entries()) {
      for (const b of shown.slice(i + 1)) {
        if (a.entry.parent !== b.entry.parent || meets(designed(a.entry), designed(b.entry))) continue;
        if (meets(boxes.get(a), boxes.get(b))) return false;
      }
    }
    return true;
  } finally {
    for (const page of hidden) page.hidden = true;
  }
}

// The window's arrangement wherever the screen's width leaves room for it at a comfortable size
// and its texts fit its places; the column's elsewhere. Whatever the window shows stays: the
// field's text, the focus, the caret, an open menu (which moves with its anchor).
function arrange() {
  const width = document.body.clientWidth; // without the room kept for a scroll bar
  const windowScale = form.scale(WINDOW, width);
  let shown = windowScale > 0 ? WINDOW : COLUMN;
  if (shown === WINDOW) {
    show(WINDOW, windowScale);
    if (!textsFit()) shown = COLUMN;
  }
  if (shown === COLUMN) show(COLUMN, form.scale(COLUMN, width));
  for (const draw of pictures) draw();
  menus.reposition();
}

var Module = {
  onRuntimeInitialized() {
    // Closed by its button, and told at once: the dialog's own close event comes a task later,
    // after which a new error's box might already be up.
    const box = document.getElementById('error-box');
    box.querySelector('button').addEventListener('click', () => {
      box.close();
      form.errorBoxClosed();
    });
    form.start();
    arrange();
    // Again whenever the screen, the fonts or the style sheets change: a turn of the phone, a
    // zoom, a font that has loaded, a style sheet of the user's that spaces the text out.
    window.addEventListener('resize', arrange);
    window.visualViewport?.addEventListener('resize', () => menus.reposition());
    document.fonts.addEventListener('loadingdone', arrange);
    new MutationObserver(arrange).observe(document.head, { childList: true });
    form.shown();
    document.documentElement.dataset.ready = 'true';
  },
};
