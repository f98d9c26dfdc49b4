// The reading window (web/reading_window.h) on the page: a modal dialog drawn from the
// description the window hands it, with the photo and the marks over it, the proposals as a
// WAI-ARIA listbox (Up, Down, Home and End choose a row, Enter uses it), its line, a live
// region, and its buttons; Tab stays within it, and Escape is "İptal". The pictures come from
// the camera, read live within its guide frame a few times a second, or from a photo of the
// device; each is drawn on a canvas, no larger than the reader works on, and read by the photo
// reader's own program (reader.wasm, web/reader.cpp), which the page fetches the first time the
// window opens, or its button is pointed at or focused: the camera and a photo wait for it, and
// the window's line says when it could not be fetched. Nothing of the pictures is sent
// anywhere or kept: the camera stops, and every picture goes, as the window closes.
'use strict';

const reading = (() => {
  let open = null; // { dialog, parts, description, list, rows, shown, camera, returnTo }
  let returnTo = null; // where the focus goes back to once it closes

  // The photo reader's program: its exports once compiled, kept for the page's life; the
  // promise of them while it is on its way; a fetch that failed is made again when next asked.
  let reader = null;
  let loading = null;
  const readerImports = {
    env: { emscripten_notify_memory_growth() {} }, // its memory is read afresh at every call
    wasi_snapshot_preview1: { proc_exit(code) { throw new Error(`reader.wasm exited with ${code}`); } },
  };
  function loadReader() {
    if (reader) return Promise.resolve(reader);
    loading ??= WebAssembly.instantiateStreaming(fetch('reader.wasm'), readerImports).then(({ instance }) => {
      instance.exports._initialize();
      reader = instance.exports;
      return reader;
    }, (error) => {
      loading = null;
      throw error;
    });
    return loading;
  }
  // The reader, once it is there; the window told where it could not be fetched.
  function whenReader(opened) {
    return loadReader().catch(() => {
      if (open === opened) form.readerFailed();
      return null;
    });
  }
  // The numbers of the last reading, until the page's program takes them.
  let numbers = null;

  function element(tag, className) {
    const made = document.createElement(tag);
    if (className) made.className = className;
    return made;
  }

  // The picture read, and what the photo's place shows: the camera's video while it runs, the
  // photo otherwise.
  const work = element('canvas');
  const workContext = work.getContext('2d', { willReadFrequently: true });

  // Draws source (the camera's video or the work canvas) into the photo's place, with the marks
  // the window gave for the picture last read.
  function drawPhoto(source) {
    const { parts, description, shown } = open;
    const canvas = parts.Photo;
    const box = canvas.getBoundingClientRect();
    const ratio = window.devicePixelRatio;
    const [width, height] = [Math.round(box.width * ratio), Math.round(box.height * ratio)];
    if (canvas.width !== width || canvas.height !== height) [canvas.width, canvas.height] = [width, height];
    const context = canvas.getContext('2d');
    context.setTransform(1, 0, 0, 1, 0, 0);
    context.clearRect(0, 0, width, height);
    const photo = shown?.photo;
    if (!photo || !source) return;
    // The description's pixels of the place, to the canvas's.
    const place = description.controls.find((control) => control.name === 'Photo').rect;
    context.setTransform(width / place.width, 0, 0, height / place.height, 0, 0);
    context.drawImage(source, photo.left, photo.top, photo.width * photo.scale, photo.height * photo.scale);
    const { colour, shade, width: line, shadeWidth } = description.marks;
    const outline = (corners) => {
      context.beginPath();
      for (let i = 0; i < 8; i += 2) context.lineTo(corners[i], corners[i + 1]);
      context.closePath();
    };
    for (const corners of [photo.guide, photo.body, ...photo.bands]) {
      if (!corners) continue;
      for (const [style, lineWidth] of [[shade, shadeWidth], [colour, line]]) {
        outline(corners);
        context.strokeStyle = style;
        context.lineWidth = lineWidth;
        context.stroke();
      }
    }
  }

  // Tells the program of the picture of source (width x height), scaled down to the reader's
  // working size in the work canvas, which the photo's place shows and the reader reads.
  function read(source, width, height, camera) {
    const fit = Math.min(1, open.description.workingSize / Math.max(width, height));
    const [w, h] = [Math.max(1, Math.round(width * fit)), Math.max(1, Math.round(height * fit))];
    if (work.width !== w || work.height !== h) [work.width, work.height] = [w, h];
    workContext.drawImage(source, 0, 0, w, h);
    form.readPicture(w, h, camera);
  }

  // The camera, the rear one where there are two, read within its guide frame every
  // liveReadMs at most, its frames drawn as they come.
  async function startCamera() {
    stopCamera();
    const opened = open;
    let stream;
    try {
      stream = await navigator.mediaDevices.getUserMedia({ video: { facingMode: 'environment' }, audio: false });
    } catch {
      if (open === opened) form.readingFailed(true);
      return;
    }
    if (open !== opened) return stream.getTracks().forEach((track) => track.stop());
    const video = element('video');
    video.muted = true;
    video.playsInline = true;
    video.srcObject = stream;
    const camera = { stream, video, lastRead: -Infinity };
    open.camera = camera;
    whenReader(opened);
    // Its frames shown at once, and read once the reader is there.
    const frame = (now) => {
      if (open?.camera !== camera) return;
      if (reader && now - camera.lastRead >= open.description.liveReadMs && video.videoWidth > 0) {
        camera.lastRead = now;
        read(video, video.videoWidth, video.videoHeight, true);
      }
      if (open?.camera !== camera) return;
      drawPhoto(video);
      video.requestVideoFrameCallback(frame);
    };
    video.requestVideoFrameCallback(frame);
    video.play().catch(() => {
      if (open?.camera === camera) form.readingFailed(true);
    });
  }

  function stopCamera() {
    const camera = open?.camera;
    if (!camera) return;
    open.camera = null;
    camera.stream.getTracks().forEach((track) => track.stop());
    camera.video.srcObject = null;
  }

  // A photo of the device, decoded by the browser, turned as its camera held it.
  function choosePhoto(file) {
    if (!file) return;
    stopCamera();
    const opened = open;
    createImageBitmap(file, { imageOrientation: 'from-image' }).then(async (bitmap) => {
      const ready = (await whenReader(opened)) && open === opened;
      if (ready) read(bitmap, bitmap.width, bitmap.height, false);
      bitmap.close();
      if (ready && open.rows.length > 0) open.list.focus();
    }, () => {
      if (open === opened) form.readingFailed(false);
    });
  }

  // A control of the description. A label for the list names it; the line is a live region.
  function make(control, dialog) {
    const { kind, text } = control;
    let made;
    if (kind === 'Photo') {
      made = element('canvas', 'photo');
      made.setAttribute('role', 'img');
    } else if (kind === 'List') {
      made = element('div', 'proposals');
      made.setAttribute('role', 'listbox');
    } else if (kind === 'Button') {
      made = element('button', 'button');
      made.type = 'button';
      made.textContent = text;
    } else {
      made = element('span', 'label');
      made.textContent = text;
      if (control.live) made.setAttribute('role', 'status');
    }
    made.id = 'reading-' + control.name;
    if (control.accessibleName) made.setAttribute('aria-label', control.accessibleName);
    if (control.description) made.setAttribute('aria-description', control.description);
    dialog.append(made);
    return made;
  }

  // The rows of the proposals, made anew only when the proposals change.
  function showProposals(proposals) {
    const { list } = open;
    const key = JSON.stringify(proposals);
    if (key === open.proposalsKey) return;
    open.proposalsKey = key;
    open.rows = proposals.map((proposal, index) => {
      const row = element('div', 'proposal');
      row.id = `reading-proposal-${index}`;
      row.setAttribute('role', 'option');
      row.setAttribute('aria-label', proposal.spoken);
      if (proposal.whyNot) row.setAttribute('aria-description', proposal.whyNot);
      const first = element('div', 'first-line');
      for (const band of proposal.bands) {
        const swatch = element('span', 'swatch');
        // An unsure band's swatch is split between its colour and its runner-up.
        swatch.style.background = band.runnerUp ? `linear-gradient(135deg, ${band.colour} 50%, ${band.runnerUp} 50%)` : band.colour;
        first.append(swatch);
      }
      first.append(proposal.summary);
      const second = element('div', 'second-line');
      second.textContent = proposal.names;
      second.title = proposal.names; // whole, where the row cuts it short
      row.append(first, second);
      row.addEventListener('click', () => form.readingChosen(index));
      row.addEventListener('dblclick', () => form.readingUse());
      return row;
    });
    list.replaceChildren(...open.rows);
    list.tabIndex = open.rows.length > 0 ? 0 : -1;
  }

  const text = (made, value) => {
    if (made.textContent !== value) made.textContent = value;
  };

  return {
    // Fetches the photo reader's program ahead of the window, where the user is about to open
    // it: the promise of its exports, or of null where it could not be fetched.
    load() {
      return loadReader().catch(() => null);
    },
    // A picture of the page's own, source of width x height, read in the window open as the
    // camera's frames or a photo are, once the photo reader is there.
    read(source, width, height, camera) {
      if (open && reader) read(source, width, height, camera);
    },
    // The reading of the part of the picture read at (x, y), width x height, by the photo
    // reader's program: the count of its numbers, which numbers() then gives.
    readPicture(x, y, width, height, guided) {
      const { data } = workContext.getImageData(x, y, width, height);
      const at = reader.readerPixels(data.length) >>> 0;
      new Uint8Array(reader.memory.buffer, at, data.length).set(data);
      const count = reader.readerRead(width, height, guided) >>> 0;
      numbers = new Float64Array(reader.memory.buffer, reader.readerNumbers() >>> 0, count).slice();
      return count;
    },
    numbers() {
      const taken = numbers;
      numbers = null;
      return taken;
    },
    // A photo pasted or dropped, read in the window just opened.
    photo(file) {
      if (open) choosePhoto(file);
    },
    // Where the focus goes back once it closes: the anchor of the menu it was opened from.
    returnTo(made) {
      returnTo = made;
    },
    open(description) {
      const dialog = element('dialog', 'reading');
      dialog.setAttribute('aria-labelledby', 'reading-title');
      const title = element('h2', 'title');
      title.id = 'reading-title';
      title.textContent = description.title;
      const client = element('div', 'client');
      dialog.append(title, client);
      const parts = {};
      for (const control of description.controls) parts[control.name] = make(control, client);
      for (const control of description.controls) {
        if (control.labelFor) parts[control.labelFor].setAttribute('aria-labelledby', parts[control.name].id);
      }
      const list = parts.Proposals;
      const file = element('input');
      file.type = 'file';
      file.accept = 'image/*';
      file.hidden = true;
      file.addEventListener('change', () => {
        choosePhoto(file.files[0]);
        file.value = '';
      });
      client.append(file);
      parts.Camera.addEventListener('click', startCamera);
      parts.ChoosePhoto.addEventListener('click', () => file.click());
      parts.Use.addEventListener('click', () => form.readingUse());
      parts.Cancel.addEventListener('click', () => form.readingClosed());
      list.addEventListener('keydown', (event) => {
        if (event.ctrlKey || event.altKey || event.metaKey || !open.rows.length) return;
        const at = open.shown?.chosen ?? 0;
        const last = open.rows.length - 1;
        const next = { ArrowDown: Math.min(at + 1, last), ArrowUp: Math.max(at - 1, 0), Home: 0, End: last }[event.key];
        if (event.key === 'Enter') form.readingUse();
        else if (next !== undefined) form.readingChosen(next);
        else return;
        event.preventDefault();
      });
      // Escape is İptal, told to the window, which closes the dialog.
      dialog.addEventListener('cancel', (event) => {
        event.preventDefault();
        form.readingClosed();
      });
      // A second Escape the browser does not let the page cancel closes the dialog itself.
      dialog.addEventListener('close', () => {
        if (open?.dialog === dialog) form.readingClosed();
      });
      // Tab and Shift+Tab go round the dialog's controls, never out of it to the browser's.
      dialog.addEventListener('keydown', (event) => {
        if (event.key !== 'Tab' || event.ctrlKey || event.altKey || event.metaKey) return;
        const stops = [...client.querySelectorAll('button, [tabindex="0"]')].filter((made) => !made.disabled && !made.hidden);
        const at = stops.indexOf(document.activeElement);
        const next = event.shiftKey ? (at <= 0 ? stops.length - 1 : at - 1) : (at + 1) % stops.length;
        event.preventDefault();
        stops[next]?.focus();
      });
      const focusBack = returnTo ?? document.activeElement;
      returnTo = null;
      document.body.append(dialog);
      open = { dialog, parts, description, list, rows: [], shown: null, camera: null, focusBack };
      whenReader(open);
      reading.arrange();
      dialog.showModal();
      parts.Camera.focus();
    },
    reading(shown) {
      if (!open) return;
      open.shown = shown;
      const { parts, list } = open;
      showProposals(shown.proposals);
      open.rows.forEach((row, index) => row.setAttribute('aria-selected', String(index === shown.chosen)));
      if (shown.chosen >= 0) {
        list.setAttribute('aria-activedescendant', open.rows[shown.chosen].id);
        open.rows[shown.chosen].scrollIntoView({ block: 'nearest' });
      } else {
        list.removeAttribute('aria-activedescendant');
      }
      // The focus on the proposals once the camera first finds some, so that a screen reader
      // tells the row chosen, and Enter uses it.
      if (open.camera && !open.camera.listed && open.rows.length > 0) {
        open.camera.listed = true;
        list.focus();
      }
      text(parts.Line, shown.line);
      text(parts.Hint, shown.hint);
      parts.Use.disabled = !shown.canUse;
      if (!open.camera) drawPhoto(shown.photo ? work : null);
    },
    close() {
      if (!open) return;
      stopCamera();
      const { dialog, focusBack } = open;
      open = null;
      dialog.close();
      dialog.remove();
      [work.width, work.height] = [1, 1];
      if (focusBack?.isConnected && !focusBack.hidden) focusBack.focus();
    },
    // In the window's arrangement each control at its place, scaled as the window is but no
    // larger than the screen; in the column's one below the other across the screen.
    arrange() {
      if (!open) return;
      const { dialog, description, parts } = open;
      const column = arrangement === COLUMN;
      const margin = skin.arrangements[WINDOW].margin;
      const { clientWidth, clientHeight } = document.documentElement;
      const room = Math.min((clientWidth - 4 * margin) / description.width, (clientHeight - 4 * margin) / (description.height + skin.arrangements[WINDOW].lengths['--caption-height']));
      const at = column ? scale : Math.max(1, Math.min(scale, room));
      const length = (pixels) => `${pixels * at}px`;
      dialog.classList.toggle('column', column);
      const { font } = skin.arrangements[arrangement];
      dialog.style.font = `${font.bold ? 'bold ' : ''}${font.size * at}px "${font.face}"`;
      const client = dialog.querySelector('.client');
      client.style.width = column ? '' : length(description.width);
      client.style.height = column ? '' : length(description.height);
      for (const control of description.controls) {
        const { style } = parts[control.name];
        const { left, top, width, height } = control.rect;
        Object.assign(style, column ? { left: '', top: '', width: '', height: '' } : { left: length(left), top: length(top), width: length(width), height: length(height) });
        if (control.kind === 'Photo') style.aspectRatio = column ? `${width} / ${height}` : '';
      }
      const { row } = description;
      dialog.style.setProperty('--row-padding', length(row.padding));
      dialog.style.setProperty('--row-swatch', length(row.swatch));
      dialog.style.setProperty('--row-swatch-gap', length(row.swatchGap));
      dialog.style.setProperty('--row-height', length(row.height));
      dialog.style.setProperty('--row-second-line', length(row.secondLine));
      if (open.shown && !open.camera) drawPhoto(open.shown.photo ? work : null);
    },
  };
})();
