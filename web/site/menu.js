// The page's menu widget, the WAI-ARIA menu (a menu button's popup): a band's colours, and a
// value field's edit items with a submenu a band. The window hands the menu as data
// (web/menu.h): its name, its place in the anchor's parent, the item it starts on, its items;
// this shows it, with all of its ARIA here, and tells the number of the item chosen. An item's
// hint stands in a column of its own, which is no part of its name: a key's hint is told as the
// item's key shortcut, any other ("4700 ohm E24") as its description.
// The keys, as the WAI-ARIA menu button example has them: Down and Up move round, Home and End
// go to the ends, Right opens a submenu and Left closes it, Enter and Space choose, a letter
// chooses by its access key, Escape closes, and so do Tab and a click elsewhere; a key held with
// Ctrl, Alt or the Windows key is none of the menu's, and with Shift only a letter and Tab are.
// An item the window disables is announced, and chosen by nothing.
'use strict';

const menus = (() => {
  let open = null; // { menu, anchor, choose }

  function element(tag, className) {
    const made = document.createElement(tag);
    if (className) made.className = className;
    return made;
  }

  // Closes the open menu, the focus back on its anchor where asked and it shows.
  function close(focusBack) {
    if (!open) return;
    const { menu, anchor } = open;
    open = null;
    menu.remove();
    anchor.expanded?.(null);
    if (focusBack && !anchor.element.hidden) anchor.element.focus();
  }

  // A menu of items, named label, its rows' ids from id, focused first on its item numbered
  // start (or its first). closeThis: what Escape and Left do in it.
  function build(items, label, id, closeThis) {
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
      const child = build(item.items, item.text, row.id + '-menu', closeSubmenu);
      child.style.left = row.offsetWidth + 'px';
      child.style.top = row.offsetTop + 'px';
      menu.append(child);
      submenu = { menu: child, row };
      row.setAttribute('aria-expanded', 'true');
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
      if (!rows.includes(document.activeElement)) return; // a submenu's own
      if (event.ctrlKey || event.altKey || event.metaKey) return;
      const at = rows.indexOf(document.activeElement);
      const item = items[at];
      const act = (chosen, index) => (chosen.items ? openSubmenu(chosen, rows[index]) : choose(chosen));
      const keys = {
        ArrowDown: () => rows[(at + 1) % rows.length].focus(),
        ArrowUp: () => rows[(at + rows.length - 1) % rows.length].focus(),
        Home: () => rows[0].focus(),
        End: () => rows[rows.length - 1].focus(),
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
    menu.children[Math.max(items.findIndex((item) => item.id === start), 0)].focus();
  }

  // A click elsewhere closes the open menu.
  document.addEventListener('pointerdown', (event) => {
    if (open && !open.menu.contains(event.target) && event.target !== open.anchor.element) close(false);
  }, true);

  return {
    // Opens the window's menu on anchor (a widget of page.js; its expanded(), where it has one,
    // is told the menu's id while it is open); chosen(item) is told the number of the item
    // chosen.
    open(anchor, { label, left, top, start, items }, chosen) {
      close(false);
      const menu = build(items, label, anchor.element.id + '-menu', null);
      menu.style.left = left + 'px';
      menu.style.top = top + 'px';
      anchor.element.parentElement.append(menu);
      open = { menu, anchor, chosen };
      anchor.expanded?.(menu.id);
      focusStart(menu, items, start);
    },
    close,
  };
})();
