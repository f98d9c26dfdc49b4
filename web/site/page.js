// The page script: it makes an element for each kind of control the window asks for, and hands
// the elements' events to the window (web/form1.h), which decides everything else. Every text,
// place, colour and rule comes from the program; none is written here.
'use strict';

let form = null; // the window, once made
let scale = 1; // design pixels to CSS pixels

function element(tag, className) {
  const made = document.createElement(tag);
  if (className) made.className = className;
  return made;
}

// Where (x, y) of an event lies in an element, as fractions of its size.
function fractions(event, target) {
  const box = target.getBoundingClientRect();
  return [(event.clientX - box.left) / box.width, (event.clientY - box.top) / box.height];
}

const makers = {
  PageControl(name, parent) {
    const control = element('div', 'page-control');
    const strip = element('div', 'tabs');
    strip.setAttribute('role', 'tablist');
    strip.addEventListener('keydown', (event) => {
      if (!event.ctrlKey && !event.altKey && !event.metaKey && form.tabKey(event.key)) event.preventDefault();
    });
    control.append(strip);
    return control;
  },
  Page(name, parent) {
    const strip = parent.firstElementChild;
    const tab = element('button', 'tab');
    tab.type = 'button';
    tab.setAttribute('role', 'tab');
    tab.id = name + '-tab';
    const index = strip.children.length;
    tab.addEventListener('click', () => form.tabClicked(index));
    strip.append(tab);
    const page = element('div', 'page');
    page.setAttribute('role', 'tabpanel');
    page.setAttribute('aria-labelledby', tab.id);
    tab.setAttribute('aria-controls', name);
    page.tab = tab;
    return page;
  },
  Frame(name, parent) {
    const frame = element('div', 'frame');
    frame.setAttribute('role', 'group');
    const caption = element('div', 'caption');
    caption.id = name + '-caption';
    frame.setAttribute('aria-labelledby', caption.id);
    frame.append(caption);
    frame.addEventListener('click', (event) => {
      if (event.target === frame || event.target.localName === 'canvas') form.frameClicked(name, ...fractions(event, frame));
    });
    frame.addEventListener('mousemove', (event) => {
      frame.classList.toggle('over-band', form.bandUnder(name, ...fractions(event, frame)));
    });
    return frame;
  },
  Label(name, parent) {
    const label = element('span', 'label');
    return label;
  },
  Prompt(name, parent) {
    const label = element('label', 'label');
    return label;
  },
  Link(name, parent) {
    const link = element('a', 'link');
    link.target = '_blank';
    link.rel = 'noopener noreferrer';
    link.addEventListener('click', (event) => {
      event.preventDefault();
      form.linkClicked(name);
    });
    link.addEventListener('keydown', (event) => {
      if (event.key !== ' ') return;
      event.preventDefault();
      if (!event.repeat) form.linkClicked(name);
    });
    return link;
  },
  ValueField(name, parent) {
    const field = element('input', 'field');
    field.type = 'text';
    field.inputMode = 'numeric';
    field.autocomplete = 'off';
    field.spellcheck = false;
    field.addEventListener('keydown', (event) => {
      if (!event.isComposing && form.keyDown(name, event.key, event.ctrlKey, event.altKey, event.metaKey)) event.preventDefault();
    });
    field.addEventListener('beforeinput', (event) => {
      if (form.beforeInput(name, event.inputType, event.data || '')) event.preventDefault();
    });
    field.addEventListener('input', (event) => form.input(name, event.isComposing));
    field.addEventListener('compositionend', () => form.compositionEnd(name));
    // Only the head of a pasted or dropped text can matter.
    const head = (text) => text.slice(0, Module.pasteHeadUnits);
    field.addEventListener('paste', (event) => {
      event.preventDefault();
      form.paste(name, head(event.clipboardData.getData('text/plain')));
    });
    field.addEventListener('dragover', (event) => {
      event.preventDefault();
      event.dataTransfer.dropEffect = 'copy';
    });
    field.addEventListener('drop', (event) => {
      event.preventDefault();
      field.focus();
      form.paste(name, head(event.dataTransfer.getData('text/plain')));
    });
    for (const type of ['mousedown', 'blur']) field.addEventListener(type, () => form.endRun(name));
    // Its own menu, in the window's language, by the right button, Shift+F10 or the Menu key.
    field.addEventListener('contextmenu', (event) => {
      event.preventDefault();
      form.openValueMenu(name);
    });
    return field;
  },
  Selector(name, parent) {
    const selector = element('select', 'selector');
    selector.addEventListener('change', () => form.chosen(name));
    return selector;
  },
  Picture(name, parent) {
    const picture = element('canvas', 'picture');
    return picture;
  },
  Indicator(name, parent) {
    const indicator = element('button', 'indicator');
    indicator.type = 'button';
    indicator.setAttribute('aria-haspopup', 'menu');
    indicator.setAttribute('aria-expanded', 'false');
    indicator.addEventListener('click', () => form.openBandMenu(name));
    indicator.addEventListener('keydown', (event) => {
      if (event.key !== 'ArrowDown' && event.key !== 'ArrowUp') return;
      event.preventDefault();
      form.openBandMenu(name);
    });
    return indicator;
  },
};

// Pictures: decoded once, their ground made transparent by the program, drawn at the pixels the
// screen gives their place.
const pictures = [];
function drawPicture(entry) {
  const { canvas, image, stretch } = entry;
  const ratio = window.devicePixelRatio * scale;
  // Its place's size, as the window gave it, whether its page is in front or not.
  canvas.width = Math.round(parseFloat(canvas.style.width) * ratio);
  canvas.height = Math.round(parseFloat(canvas.style.height) * ratio);
  const context = canvas.getContext('2d');
  context.imageSmoothingQuality = 'high';
  if (stretch) context.drawImage(image, 0, 0, canvas.width, canvas.height);
  else context.drawImage(image, 0, 0, image.width * ratio, image.height * ratio);
}

// The menus: a band's colours, and a value field's edit items with a submenu a band (WAI-ARIA
// menu). The arrows, Home and End move, Right opens a submenu and Left closes it, Enter and
// Space choose, a letter chooses by its access key, Escape closes, and so does a click
// elsewhere. An item the program marks disabled is announced and skipped by nothing, chosen by
// nothing.
let openMenu = null;
function closeMenu(focusBack) {
  if (!openMenu) return;
  const { menu, anchor } = openMenu;
  openMenu = null;
  menu.remove();
  if (anchor.hasAttribute('aria-expanded')) anchor.setAttribute('aria-expanded', 'false');
  if (focusBack && !anchor.hidden) anchor.focus();
}
function choose(item) {
  if (!item.enabled) return;
  const { anchor } = openMenu;
  closeMenu(false);
  if (item.band) form.chooseBand(item.band, item.index);
  else form.menuCommand(item.field, item.command);
  // Back to where the menu was opened, which the choice may just have shown.
  if (!anchor.hidden) anchor.focus();
}
function buildMenu(items, label, id) {
  const menu = element('div', 'menu');
  menu.setAttribute('role', 'menu');
  menu.id = id;
  if (label) menu.setAttribute('aria-label', label);
  let submenu = null;
  const closeSubmenu = () => {
    if (!submenu) return;
    submenu.menu.remove();
    submenu.row.setAttribute('aria-expanded', 'false');
    submenu.row.focus();
    submenu = null;
  };
  const openSubmenu = (item, row) => {
    closeSubmenu();
    const child = buildMenu(item.items, item.text, row.id + '-menu');
    child.style.left = row.offsetWidth + 'px';
    child.style.top = row.offsetTop + 'px';
    menu.append(child);
    submenu = { menu: child, row };
    row.setAttribute('aria-expanded', 'true');
    child.close = closeSubmenu;
    const checked = item.items.findIndex((entry) => entry.checked);
    child.children[Math.max(checked, 0)].focus();
  };
  const rows = items.map((item, index) => {
    const row = element('div', 'item');
    row.id = id + '-' + index;
    row.tabIndex = -1;
    if (item.separator) row.classList.add('separated');
    if (!item.enabled) row.setAttribute('aria-disabled', 'true');
    if (item.colour) {
      row.setAttribute('role', 'menuitemradio');
      row.setAttribute('aria-checked', String(item.checked));
      const swatch = element('span', 'swatch');
      swatch.style.backgroundColor = item.colour;
      row.append(swatch);
    } else {
      row.setAttribute('role', 'menuitem');
    }
    if (item.items) {
      row.setAttribute('aria-haspopup', 'menu');
      row.setAttribute('aria-expanded', 'false');
      row.classList.add('opens');
    }
    const text = element('span');
    text.textContent = item.text;
    row.append(text);
    row.addEventListener('click', (event) => {
      event.stopPropagation();
      if (item.items) openSubmenu(item, row);
      else choose(item);
    });
    return row;
  });
  menu.append(...rows);
  menu.addEventListener('keydown', (event) => {
    if (!rows.includes(document.activeElement)) return; // a submenu's own
    const at = rows.indexOf(document.activeElement);
    const item = items[at];
    const act = (chosen, row) => (chosen.items ? openSubmenu(chosen, row) : choose(chosen));
    const keys = {
      ArrowDown: () => rows[(at + 1) % rows.length].focus(),
      ArrowUp: () => rows[(at + rows.length - 1) % rows.length].focus(),
      Home: () => rows[0].focus(),
      End: () => rows[rows.length - 1].focus(),
      ArrowRight: () => item.items && openSubmenu(item, rows[at]),
      ArrowLeft: () => menu.close && menu.close(),
      Enter: () => act(item, rows[at]),
      ' ': () => act(item, rows[at]),
      Escape: () => (menu.close ? menu.close() : closeMenu(true)),
      Tab: () => closeMenu(true),
    };
    const keyed = items.findIndex((entry) => entry.key.toLocaleLowerCase('tr') === event.key.toLocaleLowerCase('tr'));
    if (keys[event.key]) keys[event.key]();
    else if (keyed >= 0) act(items[keyed], rows[keyed]);
    else return;
    event.preventDefault();
    event.stopPropagation();
  });
  return menu;
}
function showMenu(frame, anchor, left, top, items, label) {
  closeMenu(false);
  const menu = buildMenu(items, label, anchor.id + '-menu');
  menu.style.left = left + 'px';
  menu.style.top = top + 'px';
  frame.append(menu);
  openMenu = { menu, anchor };
  if (anchor.hasAttribute('aria-expanded')) {
    anchor.setAttribute('aria-expanded', 'true');
    anchor.setAttribute('aria-controls', menu.id);
  }
  const checked = items.findIndex((item) => item.checked);
  menu.children[Math.max(checked, 0)].focus();
}
document.addEventListener('pointerdown', (event) => {
  if (openMenu && !openMenu.menu.contains(event.target) && event.target !== openMenu.anchor) closeMenu(false);
}, true);

// The error box: the program's title and text, and Tamam.
function errorBox(title, text, button) {
  const box = document.getElementById('error-box');
  box.querySelector('h2').textContent = title;
  box.querySelector('p').textContent = text;
  box.querySelector('button').textContent = button;
  box.show(); // beside the window, which goes on, as on the desktop
  box.querySelector('button').focus();
}

// The window keeps its design size, scaled to the screen: whole on a desktop, across the width
// on a phone.
function fit() {
  const box = document.getElementById('window');
  const width = box.offsetWidth;
  const height = box.offsetHeight;
  const across = window.innerWidth / width;
  scale = window.innerWidth < window.innerHeight ? across : Math.min(across, window.innerHeight / height);
  box.style.zoom = String(scale);
  for (const picture of pictures) drawPicture(picture);
}

const page = {
  window: document.getElementById('window'),
  // An element of that kind, placed last in its parent's: the description's order is the
  // page's.
  make(kind, name, parent) {
    const made = makers[kind](name, parent);
    parent.append(made);
    return made;
  },
  picture(canvas, file, stretch) {
    const image = new Image();
    image.src = file;
    image.decode().then(() => {
      const ground = new OffscreenCanvas(image.width, image.height);
      const context = ground.getContext('2d');
      context.drawImage(image, 0, 0);
      const pixels = context.getImageData(0, 0, image.width, image.height);
      Module.clearGround(pixels);
      context.putImageData(pixels, 0, 0);
      const entry = { canvas, image: ground, stretch };
      pictures.push(entry);
      drawPicture(entry);
    });
  },
  menu: showMenu,
  copy(text) {
    navigator.clipboard.writeText(text).catch(() => {});
  },
  pasteInto(field, name) {
    navigator.clipboard.readText().then((text) => {
      field.focus();
      form.paste(name, text.slice(0, Module.pasteHeadUnits));
    }, () => {});
  },
  errorBox,
  open(url) {
    window.open(url, '_blank', 'noopener,noreferrer');
  },
};

var Module = {
  onRuntimeInitialized() {
    // Closed by its button, and told at once: the dialog's own close event comes a task later,
    // after which a new error's box might already be up.
    const box = document.getElementById('error-box');
    box.querySelector('button').addEventListener('click', () => {
      box.close();
      form.errorBoxClosed();
    });
    form = new Module.TForm1(page);
    fit();
    window.addEventListener('resize', fit);
    form.shown();
    document.documentElement.dataset.ready = 'true';
  },
};
