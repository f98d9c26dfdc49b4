// The page's menu widget, the WAI-ARIA menu (a menu button's popup): a band's colours, and a
// value field's edit items with a submenu a band. The window hands the menu as data
// (web/menu.h): its name, the item it starts on, its items; this shows it, with all of its ARIA
// here, and tells the number of the item chosen. An item's hint stands in a column of its own,
// which is no part of its name: a key's hint is told as the item's key shortcut, any other
// ("4700 ohm E24") as its description.
// A menu opens below its anchor and a submenu beside its item, each flipped up or to the left
// where the screen has no room for it, and moved onto the screen where it has none either way; a
// menu taller than the screen scrolls within itself. Opening one never scrolls the page.
// The keys, as the WAI-ARIA menu button example has them: Down and Up move round, Home and End
// go to the ends, Right opens a submenu and Left closes it, Enter and Space choose, a letter
// chooses by its access key, Escape closes, and so do Tab and a click elsewhere; a key held with
// Ctrl, Alt or the Windows key is none of the menu's, and with Shift only a letter and Tab are.
// An item the window disables is announced, and chosen by nothing.
'use strict';

const menus = (() => {
  let open = null; // { menu, anchor, chosen, submenu: { menu, row } }
  let closedByPress = null; // the anchor whose menu the last press elsewhere closed

  function element(tag, className) {
    const made = document.createElement(tag);
    if (className) made.className = className;
    return made;
  }

  // Closes the open menu, the focus back on its anchor where asked and it shows.
  function close(focusBack) {
    if (!open) return;
    const { menu, anchor, submenu } = open;
    open = null;
    submenu?.menu.remove();
    menu.remove();
    anchor.expanded?.(null);
    if (focusBack && !anchor.element.hidden) anchor.element.focus();
  }

  // Puts a menu where it fits on the screen (the visual viewport: what pinch-zoom and an
  // on-screen keyboard leave in view): below box, or beside it for a submenu, box being the
  // anchor's or the item's rectangle on the screen.
  function place(menu, box, beside) {
    const viewport = window.visualViewport;
    const view = {
      left: viewport ? viewport.offsetLeft : 0,
      top: viewport ? viewport.offsetTop : 0,
      width: viewport ? viewport.width : document.documentElement.clientWidth,
      height: viewport ? viewport.height : window.innerHeight,
    };
    view.right = view.left + view.width;
    view.bottom = view.top + view.height;
    const { style } = menu;
    style.maxHeight = '';
    style.left = `${window.scrollX}px`;
    style.top = `${window.scrollY}px`;
    const width = menu.offsetWidth;
    let height = menu.offsetHeight;
    if (height > view.height) {
      style.maxHeight = `${view.height}px`;
      height = view.height;
    }
    const within = (at, least, most) => Math.max(least, Math.min(at, most));
    let left = beside ? box.right : box.left;
    if (left + width > view.right) left = beside ? box.left - width : box.right - width;
    left = within(left, view.left, view.right - width);
    let top = beside ? box.top : box.bottom;
    if (top + height > view.bottom) top = beside ? box.bottom - height : box.top - height;
    top = within(top, view.top, view.bottom - height);
    style.left = `${left + window.scrollX}px`;
    style.top = `${top + window.scrollY}px`;
  }

  const anchorBox = (anchor) => anchor.box?.() ?? anchor.element.getBoundingClientRect();
  const focus = (row) => row.focus({ preventScroll: true });

  // A menu of items, named label, its rows' ids from id, focused first on its item numbered
  // start (or its first). closeThis: what Escape and Left do in it.
  function build(items, label, id, closeThis) {
    const menu = element('div', 'menu');
    menu.setAttribute('role', 'menu');
    menu.id = id;
    if (label) menu.setAttribute('aria-label', label);
    const closeSubmenu = () => {
      const submenu = open?.submenu;
      if (!submenu) return;
      open.submenu = null;
      submenu.menu.remove();
      submenu.row.setAttribute('aria-expanded', 'false');
      submenu.row.removeAttribute('aria-controls');
      focus(submenu.row);
    };
    const openSubmenu = (item, row) => {
      closeSubmenu();
      const child = build(item.items, item.text, row.id + '-menu', closeSubmenu);
      document.body.append(child);
      place(child, row.getBoundingClientRect(), true);
      open.submenu = { menu: child, row };
      row.setAttribute('aria-expanded', 'true');
      row.setAttribute('aria-controls', child.id);
      focusStart(child, item.items, item.start);
    };
    const choose = (item) => {
      if (!item.enabled) return;
      const { anchor, chosen } = open;
      close(false);
      chosen(item.id);
      // Back where the menu was opened, which the choice may just have shown.
      if (!anchor.element.hidden) anchor.element.focus();
    };
    const rows = items.map((item, index) => {
      const row = element('div', 'item');
      row.id = id + '-' + index;
      row.tabIndex = -1;
      if (item.separator) row.classList.add('separated');
      if (!item.enabled) row.setAttribute('aria-disabled', 'true');
      if (item.radio) {
        row.setAttribute('role', 'menuitemradio');
        row.setAttribute('aria-checked', String(item.checked));
      } else {
        row.setAttribute('role', 'menuitem');
      }
      if (item.keys) row.setAttribute('aria-keyshortcuts', item.keys);
      else if (item.hint) row.setAttribute('aria-description', item.hint);
      if (item.colour) {
        const swatch = element('span', 'swatch');
        swatch.style.backgroundColor = item.colour;
        row.append(swatch);
      }
      if (item.items) {
        row.setAttribute('aria-haspopup', 'menu');
        row.setAttribute('aria-expanded', 'false');
        row.classList.add('opens');
      }
      const text = element('span', 'name');
      text.textContent = item.text;
      row.append(text);
      if (item.hint) {
        const hint = element('span', 'hint');
        hint.setAttribute('aria-hidden', 'true');
        hint.textContent = item.hint;
        row.append(hint);
      }
      row.addEventListener('click', (event) => {
        event.stopPropagation();
        if (item.items) openSubmenu(item, row);
        else choose(item);
      });
      return row;
    });
    menu.append(...rows);
    menu.addEventListener('keydown', (event) => {
      if (!rows.includes(document.activeElement)) return;
      if (event.ctrlKey || event.altKey || event.metaKey) return;
      const at = rows.indexOf(document.activeElement);
      const item = items[at];
      const act = (chosen, index) => (chosen.items ? openSubmenu(chosen, rows[index]) : choose(chosen));
      const keys = {
        ArrowDown: () => focus(rows[(at + 1) % rows.length]),
        ArrowUp: () => focus(rows[(at + rows.length - 1) % rows.length]),
        Home: () => focus(rows[0]),
        End: () => focus(rows[rows.length - 1]),
        ArrowRight: () => item.items && openSubmenu(item, rows[at]),
        ArrowLeft: () => closeThis?.(),
        Enter: () => act(item, at),
        ' ': () => act(item, at),
        Escape: () => (closeThis ? closeThis() : close(true)),
        Tab: () => close(true),
      };
      const keyed = items.findIndex((entry) => entry.key && entry.key.toLocaleLowerCase('tr') === event.key.toLocaleLowerCase('tr'));
      if (keys[event.key] && (!event.shiftKey || event.key === 'Tab')) keys[event.key]();
      else if (keyed >= 0) act(items[keyed], keyed);
      else return;
      event.preventDefault();
      event.stopPropagation();
    });
    return menu;
  }

  function focusStart(menu, items, start) {
    focus(menu.children[Math.max(items.findIndex((item) => item.id === start), 0)]);
  }

  // A press elsewhere closes the open menu.
  document.addEventListener('pointerdown', (event) => {
    closedByPress = null;
    if (!open || event.target === open.anchor.element) return;
    if (open.menu.contains(event.target) || open.submenu?.menu.contains(event.target)) return;
    closedByPress = open.anchor;
    close(false);
  }, true);

  return {
    // Opens the window's menu on anchor (a widget of page.js; its expanded(), where it has one,
    // is told the menu's id while it is open); chosen(item) is told the number of the item
    // chosen.
    open(anchor, { label, start, items }, chosen) {
      close(false);
      const menu = build(items, label, anchor.element.id + '-menu', null);
      document.body.append(menu);
      open = { menu, anchor, chosen, submenu: null };
      place(menu, anchorBox(anchor), false);
      anchor.expanded?.(menu.id);
      focusStart(menu, items, start);
    },
    close,
    // Whether the open menu is the anchor's.
    openOn: (anchor) => open?.anchor === anchor,
    // The anchor whose menu the last press closed, for the press's click.
    closedByPress: () => closedByPress,
    // Keeps the open menu and its submenu by their anchor and item, wherever the window has
    // moved them.
    reposition() {
      if (!open) return;
      place(open.menu, anchorBox(open.anchor), false);
      if (open.submenu) place(open.submenu.menu, open.submenu.row.getBoundingClientRect(), true);
    },
  };
})();
