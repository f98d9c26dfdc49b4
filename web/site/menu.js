// The page's menu widget, the WAI-ARIA menu (a menu button's popup): a band's colours, and a
// value field's edit items with a submenu a band. The window hands the menu as data
// (web/menu.h): its name, its place in the anchor's parent, its items; this shows it, with all of
// its ARIA here, and tells which item is chosen.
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

  // A menu of items, named label, its rows' ids from id; path: the indices of the items that
  // lead to it. close: what Escape and Left do in it.
  function build(items, label, id, path, closeThis) {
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
    // Opens on the colour the band shows, as its own menu does.
    const openSubmenu = (item, row, index) => {
      closeSubmenu();
      const child = build(item.items, item.text, row.id + '-menu', [...path, index], closeSubmenu);
      child.style.left = row.offsetWidth + 'px';
      child.style.top = row.offsetTop + 'px';
      menu.append(child);
      submenu = { menu: child, row };
      row.setAttribute('aria-expanded', 'true');
      focusChecked(child, item.items);
    };
    const choose = (item, index) => {
      if (!item.enabled) return;
      const { anchor, chosen } = open;
      close(false);
      chosen([...path, index]);
      // Back where the menu was opened, which the choice may just have shown.
      if (!anchor.element.hidden) anchor.element.focus();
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
      const text = element('span', 'name');
      text.textContent = item.text;
      row.append(text);
      row.addEventListener('click', (event) => {
        event.stopPropagation();
        if (item.items) openSubmenu(item, row, index);
        else choose(item, index);
      });
      return row;
    });
    menu.append(...rows);
    menu.addEventListener('keydown', (event) => {
      if (!rows.includes(document.activeElement)) return; // a submenu's own
      if (event.ctrlKey || event.altKey || event.metaKey) return;
      const at = rows.indexOf(document.activeElement);
      const item = items[at];
      const act = (chosen, index) => (chosen.items ? openSubmenu(chosen, rows[index], index) : choose(chosen, index));
      const keys = {
        ArrowDown: () => rows[(at + 1) % rows.length].focus(),
        ArrowUp: () => rows[(at + rows.length - 1) % rows.length].focus(),
        Home: () => rows[0].focus(),
        End: () => rows[rows.length - 1].focus(),
        ArrowRight: () => item.items && openSubmenu(item, rows[at], at),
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

  function focusChecked(menu, items) {
    const checked = items.findIndex((item) => item.checked);
    menu.children[Math.max(checked, 0)].focus();
  }

  // A click elsewhere closes the open menu.
  document.addEventListener('pointerdown', (event) => {
    if (open && !open.menu.contains(event.target) && event.target !== open.anchor.element) close(false);
  }, true);

  return {
    // Opens the window's menu on anchor (a widget of page.js; its expanded(), where it has one,
    // is told the menu's id while it is open); chosen(path) is told the indices of the item
    // chosen, and of the submenu's item under it.
    open(anchor, { label, left, top, items }, chosen) {
      close(false);
      const menu = build(items, label, anchor.element.id + '-menu', [], null);
      menu.style.left = left + 'px';
      menu.style.top = top + 'px';
      anchor.element.parentElement.append(menu);
      open = { menu, anchor, chosen };
      anchor.expanded?.(menu.id);
      focusChecked(menu, items);
    },
    close,
  };
})();
