// The page script: the page's side of the window (web/form1.h). It makes an element for each
// control the window describes to it, owns every element and attribute (roles, states, the Tab
// order, what assistive technology reads, one widget function a kind with all of its ARIA), and
// meets the window through two lists, one each way: `page`, the setters the window calls
// (web/page.h), and `form`, the events it tells the window (web/main.cpp). Every text, place,
// size, font, colour and rule of the window comes from the program. What is written here is
// how the page's elements show them, and the keys of the two WAI-ARIA widgets that the page
// draws itself where a desktop toolkit has its own, the tab strip and the menus (menu.js).
'use strict';

let scale = 1; // design pixels to CSS pixels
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

// A frame: its caption in the skin's strip. A result frame answers the pointer at the bands'
// places on its picture: a hand over one, its menu on a click.
function Frame(entry) {
  const frame = element('div', 'frame');
  frame.setAttribute('role', 'group');
  const caption = element('div', 'caption');
  caption.id = entry.name + '-caption';
  caption.textContent = entry.text;
  frame.setAttribute('aria-labelledby', caption.id);
  frame.append(caption);
  frame.addEventListener('click', (event) => {
    if (event.target === frame || event.target.localName === 'canvas') form.frameClicked(entry.id, ...fractions(event, frame));
  });
  frame.addEventListener('mousemove', (event) => {
    frame.classList.toggle('over-band', form.bandUnder(entry.id, ...fractions(event, frame)));
  });
  return { element: frame };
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

// A picture: decoded once, its ground made transparent by the window, drawn at the pixels the
// screen gives its place.
const pictures = [];
function drawPicture({ canvas, image, stretch }) {
  const ratio = window.devicePixelRatio * scale;
  // Its place's size, whether its page is in front or not.
  canvas.width = Math.round(parseFloat(canvas.style.width) * ratio);
  canvas.height = Math.round(parseFloat(canvas.style.height) * ratio);
  const context = canvas.getContext('2d');
  context.imageSmoothingQuality = 'high';
  if (stretch) context.drawImage(image, 0, 0, canvas.width, canvas.height);
  else context.drawImage(image, 0, 0, image.width * ratio, image.height * ratio);
}
function Picture(entry) {
  const canvas = element('canvas', 'picture');
  canvas.setAttribute('role', 'img');
  described(canvas, entry);
  const image = new Image();
  image.src = entry.file;
  image.decode().then(() => {
    const ground = new OffscreenCanvas(image.width, image.height);
    const context = ground.getContext('2d');
    context.drawImage(image, 0, 0);
    const pixels = context.getImageData(0, 0, image.width, image.height);
    form.clearGround(pixels);
    context.putImageData(pixels, 0, 0);
    const picture = { canvas, image: ground, stretch: entry.stretch };
    pictures.push(picture);
    drawPicture(picture);
  });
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
  indicator.addEventListener('click', () => form.openBandMenu(entry.id));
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
    },
  };
}

const kinds = { PageControl, Page, Frame, Label, Link, ValueField, Selector, Picture, Indicator };

// The entry's place and font, in design pixels of the window's box (a page fills its page
// control below the tabs; a label not of fixed size follows its text from its place).
function place(made, entry) {
  const { style } = made;
  if (entry.kind !== 'Page') {
    style.left = entry.rect.left + 'px';
    style.top = entry.rect.top + 'px';
    if (entry.kind !== 'Label' || entry.fixedSize) {
      style.width = entry.rect.width + 'px';
      style.height = entry.rect.height + 'px';
    }
  }
  if (entry.font) {
    style.fontFamily = `"${entry.font.face}"`;
    style.fontSize = entry.font.size + 'px';
    style.fontWeight = entry.font.bold ? 'bold' : 'normal';
    style.textDecoration = entry.font.underline ? 'underline' : 'none';
  }
  style.textAlign = entry.align === 'TopLeft' ? 'left' : 'center';
}

const windowBox = { element: document.getElementById('window') };

// What the window tells the page (web/page.h), by the number of an element's entry.
const page = {
  // An element for the entry, placed last in its parent's: the description's order is the
  // page's.
  make(entry) {
    const widget = kinds[entry.kind](entry);
    widget.element.id = entry.name;
    place(widget.element, entry);
    const parent = entry.parent < 0 ? windowBox : widgets[entry.parent];
    if (parent.adopt) parent.adopt(widget, entry);
    else parent.element.append(widget.element);
    widgets[entry.id] = widget;
  },
  skin(properties) {
    for (const [name, value] of Object.entries(properties)) document.documentElement.style.setProperty(name, value);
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
  // A document's title loses the blanks at its ends; as no-break spaces they stay, and the
  // title turns as evenly in a browser's tab as in a title bar.
  title(title) {
    document.title = title.replace(/^ | $/g, '\u00a0');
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
  frameClicked: (frame, x, y) => tell(Module._onFrameClicked, frame, x, y),
  bandUnder: (frame, x, y) => !!tell(Module._onBandUnder, frame, x, y),
  openBandMenu: (indicator) => tell(Module._onOpenBandMenu, indicator),
  openValueMenu: (field, text) => tell(Module._onOpenValueMenu, field, ...text),
  menuChosen: (anchor, item, text) => tell(Module._onMenuChosen, anchor, item, ...text),
  errorBoxClosed: () => tell(Module._onErrorBoxClosed),
  // A picture's image data, its ground made transparent in place.
  clearGround(image) {
    const { data, width, height } = image;
    const at = Module._malloc(data.length);
    try {
      Module.HEAPU8.set(data, at);
      Module._onClearGround(at, width, height);
      data.set(Module.HEAPU8.subarray(at, at + data.length));
    } finally {
      Module._free(at);
    }
  },
};

// The window keeps its design size, scaled to the screen: whole on a desktop, across the width
// on a phone.
function fit() {
  const box = windowBox.element;
  const width = box.offsetWidth;
  const height = box.offsetHeight;
  const across = window.innerWidth / width;
  scale = window.innerWidth < window.innerHeight ? across : Math.min(across, window.innerHeight / height);
  box.style.zoom = String(scale);
  for (const picture of pictures) drawPicture(picture);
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
    fit();
    window.addEventListener('resize', fit);
    form.shown();
    document.documentElement.dataset.ready = 'true';
  },
};
