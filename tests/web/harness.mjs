// The web tests' common ground: the site served from its folder by a small server of the test's
// own on a free port of 127.0.0.1, Debian's Chromium started headless on a profile of its own in
// the build folder, and the page driven through the DevTools protocol as a user would drive it:
// controls found in the accessibility tree, keys sent as key events, clicks at the places the
// browser lays the controls out.
//
// Each test file starts one server and one browser (harness.start) and gives each case of its
// tables a fresh document of the site, so that no case's window, focus or selection reaches the
// next: on a page of a fresh browser context (session.withPage), where a case's storage or
// service worker must not reach the next either, or in one context for the file's cases
// (session.context), on the tab the last case left where it changed nothing but its document.
// Everything a page or its service worker logs as an error or a warning, and every request to a
// host other than the server's, is kept, and a case fails on either (page.checkClean).
// harness.stop, in the test file's `after`, ends both processes.
//
// The environment (set by tests/web/CMakeLists.txt):
//   ZERELVO_WEB_SITE_DIR      the site folder (index.html, zerelvo.js, zerelvo.wasm ...)
//   ZERELVO_WEB_TEST_DIR      the build folder the tests may write in (profiles, HOME, TMPDIR)
//   ZERELVO_WEB_NODE_MODULES  the folder whose node_modules holds puppeteer-core (npm ci there)
//   CHROMIUM                  the browser, /usr/bin/chromium by default
//   ZERELVO_WEB_DEVICE        the screen every page opens on, one of `devices` (default: desktop)
//   ZERELVO_WEB_SCREENSHOTS   the folder a test puts its screenshots in, for a person to look at
//   ZERELVO_WEB_LOCALE        the browser's locale (LC_ALL, and its language), C.UTF-8 by default

import assert from 'node:assert/strict';
import { constants, createReadStream } from 'node:fs';
import { access, mkdir, mkdtemp, rm, stat, writeFile } from 'node:fs/promises';
import { createServer } from 'node:http';
import { tmpdir } from 'node:os';
import { createRequire } from 'node:module';
import { after, before } from 'node:test';
import { extname, join, normalize, resolve, sep } from 'node:path';

export const siteDir = resolve(process.env.ZERELVO_WEB_SITE_DIR || 'site');
export const testDir = resolve(process.env.ZERELVO_WEB_TEST_DIR || 'web-test-work');
const modulesDir = resolve(process.env.ZERELVO_WEB_NODE_MODULES || testDir);
const chromium = process.env.CHROMIUM || '/usr/bin/chromium';
const locale = process.env.ZERELVO_WEB_LOCALE || 'C.UTF-8';
// Its language, as a browser names it ("tr-TR"); none for the C locale.
const language = /^([a-z]{2})_([A-Z]{2})/.exec(locale)?.slice(1).join('-');

// Loaded from the build folder's node_modules, where the lock file installed it; ES modules do
// not look in NODE_PATH.
export function puppeteer() {
  return createRequire(join(modulesDir, 'package.json'))('puppeteer-core');
}

// How long a case waits for what the page should show before it fails, in ms: long enough for
// a loaded machine running many tests side by side, and never waited through when all is well.
export const deadline = Number(process.env.ZERELVO_WEB_DEADLINE_MS || 10000);

// What a bounded wait throws when the deadline passes while it still awaits.
class TimedOut extends Error {}

// Awaits promise, but no later than end (a Date.now() time): past it, throws TimedOut with
// message. A DevTools call gives up on its own only after the browser's protocol timeout (60 s),
// and a promise of a test's own may never settle.
async function by(end, promise, message) {
  let timer;
  const late = new Promise((_, fail) => {
    timer = setTimeout(() => fail(new TimedOut(message)), Math.max(0, end - Date.now()));
  });
  try {
    return await Promise.race([promise, late]);
  } finally {
    clearTimeout(timer);
  }
}

// The screens the page is tried on: two phones upright (device pixel ratio 3, touch), a laptop's
// and a desktop's. desktop is the browser's window of the tests that name none.
export const devices = {
  desktop: { width: 800, height: 600, deviceScaleFactor: 1 },
  phone: { width: 360, height: 740, deviceScaleFactor: 3, isMobile: true, hasTouch: true },
  largePhone: { width: 390, height: 844, deviceScaleFactor: 3, isMobile: true, hasTouch: true },
  laptop: { width: 1280, height: 800, deviceScaleFactor: 1 },
  wide: { width: 1920, height: 1080, deviceScaleFactor: 1 },
};
export const device = process.env.ZERELVO_WEB_DEVICE || 'desktop';
if (!devices[device]) throw new Error(`ZERELVO_WEB_DEVICE: no device ${device}, only ${Object.keys(devices).join(', ')}`);
export const screenshots = resolve(process.env.ZERELVO_WEB_SCREENSHOTS || join(process.env.ZERELVO_WEB_TEST_DIR || 'web-test-work', 'screenshots'));

// Saves what the page shows, whole, as name.png among the screenshots: compressed for speed, the
// same pixels in a larger file, where the browser's best compression took its main thread 17 ms
// a screenshot.
export async function screenshot(page, name) {
  await mkdir(screenshots, { recursive: true });
  await page.screenshot({ path: join(screenshots, `${name}.png`), fullPage: true, optimizeForSpeed: true });
}

// Polls check() (a function, possibly async) until it returns a value other than undefined, or
// fails with what it returned last through describe() once the deadline has passed. A check
// still unanswered a whole deadline after the deadline has hung, and fails there: one in
// flight at the deadline is let finish, so that a failure tells what was last seen.
export async function until(check, what, ms = deadline) {
  const end = Date.now() + ms;
  let last;
  for (;;) {
    try {
      const value = await by(end + ms, (async () => check())(), `waiting for ${what}: a check still unanswered ${ms} ms after the deadline of ${ms} ms`);
      if (value !== undefined) return value;
    } catch (error) {
      if (error instanceof TimedOut) throw new Error(`${error.message}${last ? `; before, ${last.message || last}` : ''}`);
      last = error;
    }
    if (Date.now() > end) {
      throw new Error(`timed out after ${ms} ms waiting for ${what}${last ? `: ${last.message || last}` : ''}`);
    }
    await new Promise((done) => setTimeout(done, 10));
  }
}

// Polls observe() until it gives a value deeply equal to expected, then returns it; at the
// deadline it asserts the last value, so that a failure shows the difference. An observation
// unanswered a whole deadline after the deadline has hung, as in until().
export async function settles(observe, expected, message, ms = deadline) {
  const end = Date.now() + ms;
  let last;
  let seen = false;
  for (;;) {
    try {
      last = await by(end + ms, (async () => observe())(), `${message}: an observation still unanswered ${ms} ms after the deadline of ${ms} ms`);
      seen = true;
    } catch (error) {
      if (!(error instanceof TimedOut)) throw error;
      throw new Error(`${error.message}${seen ? `; it last gave ${JSON.stringify(last)}` : ''}`);
    }
    try {
      assert.deepStrictEqual(last, expected);
      return last;
    } catch (error) {
      if (Date.now() > end) {
        error.message = `${message} (after ${ms} ms)\n${error.message}`;
        throw error;
      }
    }
    await new Promise((done) => setTimeout(done, 10));
  }
}

const types = {
  '.html': 'text/html; charset=utf-8',
  '.js': 'text/javascript; charset=utf-8',
  '.mjs': 'text/javascript; charset=utf-8',
  '.css': 'text/css; charset=utf-8',
  '.wasm': 'application/wasm',
  '.webmanifest': 'application/manifest+json',
  '.json': 'application/json',
  '.png': 'image/png',
  '.svg': 'image/svg+xml',
  '.bmp': 'image/bmp',
  '.ico': 'image/x-icon',
  '.ttf': 'font/ttf',
  '.woff2': 'font/woff2',
  '.txt': 'text/plain; charset=utf-8',
};

// The site's folder over HTTP on 127.0.0.1 at a free port. Every answer says "no-store", so
// that the browser's HTTP cache cannot stand in for the service worker once the server stops.
// extra: more files, not in the folder, or in the place of one, by their path:
// { '/x.html': { type, body } }; the server's `extra`, which a test may change as it runs.
export async function serve(root = siteDir, extra = {}) {
  const requests = []; // the paths asked for, in order
  const sockets = new Set();
  const server = createServer(async (request, response) => {
    const path = decodeURIComponent(new URL(request.url, 'http://127.0.0.1').pathname);
    requests.push(path);
    const file = normalize(join(root, path.endsWith('/') ? path + 'index.html' : path));
    const refuse = (status) => {
      response.writeHead(status, { 'Content-Type': 'text/plain; charset=utf-8', 'Cache-Control': 'no-store' });
      response.end(`${status}\n`);
    };
    if (request.method !== 'GET' && request.method !== 'HEAD') return refuse(405);
    if (Object.hasOwn(extra, path)) {
      const { type, body } = extra[path];
      response.writeHead(200, { 'Content-Type': type, 'Content-Length': Buffer.byteLength(body), 'Cache-Control': 'no-store' });
      return response.end(request.method === 'HEAD' ? undefined : body);
    }
    if (file !== root && !file.startsWith(root + sep)) return refuse(403);
    let info;
    try {
      info = await stat(file);
    } catch {
      return refuse(404);
    }
    if (!info.isFile()) return refuse(404);
    response.writeHead(200, {
      'Content-Type': types[extname(file)] || 'application/octet-stream',
      'Content-Length': info.size,
      'Cache-Control': 'no-store',
      'X-Content-Type-Options': 'nosniff',
    });
    if (request.method === 'HEAD') return response.end();
    createReadStream(file).pipe(response);
  });
  server.on('connection', (socket) => {
    sockets.add(socket);
    socket.on('close', () => sockets.delete(socket));
  });
  await new Promise((done, fail) => {
    server.once('error', fail);
    server.listen(0, '127.0.0.1', done);
  });
  const { port } = server.address();
  let running = true;
  return {
    origin: `http://127.0.0.1:${port}`,
    url: `http://127.0.0.1:${port}/`,
    host: `127.0.0.1:${port}`,
    requests,
    extra,
    // Stops listening and drops every connection the browser keeps open, so that nothing
    // answers at this address any more.
    async stop() {
      if (!running) return;
      running = false;
      const closed = new Promise((done) => server.close(done));
      for (const socket of sockets) socket.destroy();
      await by(Date.now() + deadline, closed, `the server on port ${port} still had connections ${deadline} ms after it stopped`);
    },
  };
}

// Chromium's switches: headless, no GPU, none of the browser's own traffic (updates, sync,
// field trials, QUIC), and every host but the loopback address made unknown, so that a request
// to another host fails here instead of leaving the machine (it is still seen and failed on).
// The address bar's popups are off: headless Chromium draws its whole window unseen, and made
// them ready in a renderer of their own for every browser context, which cost more processor
// time than a case's page (0.5 s a context). The first tab is blank rather than the new tab
// page, which is drawn for nobody.
function browserArgs(profile, { features = [], args: more = [], url = 'about:blank' } = {}) {
  const args = [
    '--headless',
    '--disable-gpu',
    '--disable-quic',
    '--no-first-run',
    '--no-default-browser-check',
    '--disable-background-networking',
    '--disable-component-update',
    '--disable-sync',
    '--disable-breakpad',
    '--disable-domain-reliability',
    `--disable-features=${[
      'Translate',
      'MediaRouter',
      'OptimizationHints',
      'AutofillServerCommunication',
      'InterestFeedContentSuggestions',
      'WebUIOmniboxPopup',
      'WebUIOmniboxAimPopup',
      ...features,
    ].join(',')}`,
    '--metrics-recording-only',
    '--password-store=basic',
    '--use-mock-keychain',
    '--host-resolver-rules=MAP * ~NOTFOUND, EXCLUDE 127.0.0.1',
    '--window-size=800,600',
    `--user-data-dir=${profile}`,
  ];
  if (language) args.push(`--lang=${language}`, `--accept-lang=${language},${language.slice(0, 2)}`);
  if (process.getuid?.() === 0) args.push('--no-sandbox'); // Chromium's sandbox refuses root
  args.push(...more, url);
  return args;
}

// Starts Chromium on a fresh profile in the build folder. Its HOME, TMPDIR and XDG folders are
// there too, so that nothing it writes lands outside the build folder. options: features, more
// of Chromium's features to switch off; args, more of its switches, after the harness's own (a
// fake camera's); url, the first tab's address (blank); preferences, the profile's settings as a user would
// have set them ({ webkit: { webprefs: ... } }).
export async function launch(options_ = {}) {
  await access(chromium, constants.X_OK).catch(() => {
    throw new Error(`no browser at ${chromium}: install Debian's chromium, or name one in CHROMIUM`);
  });
  await mkdir(testDir, { recursive: true });
  const work = await mkdtemp(join(testDir, 'run-'));
  const home = join(work, 'home');
  await mkdir(home, { recursive: true });
  // Chromium makes its one-instance socket in TMPDIR, and gives up where the socket's path would
  // pass the 107 bytes a Unix socket's address holds. A build folder too deep for that gets a
  // temporary folder of the system's instead, removed with the rest.
  let tmp = join(work, 'tmp');
  if (Buffer.byteLength(tmp) + '/org.chromium.Chromium.XXXXXX/SingletonSocket'.length > 100) tmp = await mkdtemp(join(tmpdir(), 'zerelvo-web-'));
  else await mkdir(tmp, { recursive: true });
  if (options_.preferences) {
    await mkdir(join(work, 'profile', 'Default'), { recursive: true });
    await writeFile(join(work, 'profile', 'Default', 'Preferences'), JSON.stringify(options_.preferences));
  }
  const env = {
    ...process.env,
    HOME: home,
    TMPDIR: tmp,
    XDG_CONFIG_HOME: join(home, '.config'),
    XDG_CACHE_HOME: join(home, '.cache'),
    XDG_DATA_HOME: join(home, '.local', 'share'),
    LC_ALL: locale,
    LANG: locale,
    TZ: 'UTC',
  };
  delete env.DISPLAY;
  delete env.WAYLAND_DISPLAY;
  const options = {
    executablePath: chromium,
    ignoreDefaultArgs: true,
    args: browserArgs(join(work, 'profile'), options_),
    pipe: true,
    env,
    handleSIGINT: false,
    handleSIGTERM: false,
    handleSIGHUP: false,
    protocolTimeout: 60000,
    defaultViewport: { width: 800, height: 600, deviceScaleFactor: 1 },
    timeout: 60000,
  };
  try {
    return { browser: await puppeteer().launch(options), work, tmp };
  } catch (error) {
    await rm(work, { recursive: true, force: true, maxRetries: 5 });
    await rm(tmp, { recursive: true, force: true, maxRetries: 5 });
    throw error;
  }
}

// Ends the browser, waiting for its process to be gone, and removes its folder.
export async function quit({ browser, work, tmp }) {
  const process_ = browser.process();
  let timer;
  try {
    await Promise.race([browser.close(), new Promise((done) => (timer = setTimeout(done, 10000)))]);
  } catch {
    // killed below
  } finally {
    clearTimeout(timer);
  }
  if (process_ && process_.exitCode === null && process_.signalCode === null) {
    const gone = new Promise((done) => process_.once('exit', done));
    process_.kill('SIGKILL');
    await gone;
  }
  await rm(work, { recursive: true, force: true, maxRetries: 5 });
  await rm(tmp, { recursive: true, force: true, maxRetries: 5 });
}

// What a page and its workers said and asked for.
class Record {
  constructor(host) {
    this.host = host;
    this.messages = []; // "type: text" of every console error and warning, and uncaught errors
    this.requests = []; // every URL asked for
  }
  request(url, from) {
    this.requests.push(url);
    const parsed = new URL(url);
    if (['data:', 'blob:', 'about:', 'chrome-error:'].includes(parsed.protocol)) return;
    if (parsed.host !== this.host) this.messages.push(`request to another host, from ${from}: ${url}`);
  }
  console(type, text, from) {
    if (type === 'error' || type === 'warn' || type === 'warning' || type === 'assert') this.messages.push(`${from} console.${type}: ${text}`);
  }
  // Takes the messages that own(text) is true of as a case's own doing, however late the
  // browser gives them: they fail no check.
  excuse(own) {
    this.excused = [...(this.excused ?? []), own];
  }
  // The messages that fail a check: all but those excused.
  faults() {
    return this.messages.filter((text) => !(this.excused ?? []).some((own) => own(text)));
  }
  // The messages no earlier call gave.
  unchecked() {
    const from = this.checked ?? 0;
    this.checked = this.messages.length;
    return this.messages.slice(from);
  }
}

// What a case may change of its page beyond the document it is on: a page whose case called one
// of these (Emulation set through a DevTools session of its own, a screen or media of its own)
// or left a listener on it is closed after that case rather than sent to the site again for
// the next. (The DevTools library itself adds and removes listeners as it waits.)
const pageWide = [
  'authenticate', 'bringToFront', 'createCDPSession', 'emulate', 'emulateCPUThrottling', 'emulateIdleState',
  'emulateMediaFeatures', 'emulateMediaType', 'emulateNetworkConditions', 'emulateTimezone', 'emulateVisionDeficiency',
  'evaluateOnNewDocument', 'exposeFunction', 'once', 'removeAllListeners', 'setBypassCSP', 'setCacheEnabled',
  'setDefaultNavigationTimeout', 'setDefaultTimeout', 'setDragInterception', 'setExtraHTTPHeaders', 'setGeolocation',
  'setJavaScriptEnabled', 'setOfflineMode', 'setRequestInterception', 'setUserAgent', 'setViewport',
];

// start() and one context() for the cases of a file, or of the describe block it is called in:
// made before its first case, closed after its last. Its session and cases are set from then on.
export function oneContext(options = {}) {
  const shared = { session: undefined, cases: undefined };
  before(async () => {
    shared.session = await start(options);
    shared.cases = await shared.session.context();
  });
  after(async () => {
    try {
      await shared.cases?.close();
    } finally {
      await shared.session?.stop();
    }
  });
  return shared;
}

// A server and a browser for one test file (launch's options). open() gives a fresh context and
// page on the site, on the device's screen unless it names a viewport; context() one context
// whose cases each get a fresh document in it.
export async function start(options = {}) {
  await access(join(siteDir, 'index.html')).catch(() => {
    throw new Error(`no site in ${siteDir}: build it (cmake --build --preset web), or name it in ZERELVO_WEB_SITE_DIR`);
  });
  const server = await serve();
  let instance;
  try {
    instance = await launch(options);
  } catch (error) {
    await server.stop();
    throw error;
  }
  const { browser } = instance;
  const contexts = new Set();
  const newContext = async (record) => {
    const context = await browser.createBrowserContext();
    contexts.add(context);
    watchWorkers(context, record);
    return context;
  };
  const closeContext = async (context) => {
    contexts.delete(context);
    await context.close().catch(() => {});
  };
  // A page of context on the screen of viewport (none: the browser's window), its console and
  // requests going to the record of the document it is on, and the DevTools sessions of the
  // case on it kept, to end with the case (page.inspect_ opens the accessibility's: Ax.of).
  const newPage = async (context, workers, viewport) => {
    const page = await context.newPage();
    if (viewport) await page.setViewport(viewport);
    // The script's locale too (toLocaleLowerCase, Intl), for as long as the page is open.
    if (language) await (await page.createCDPSession()).send('Emulation.setLocaleOverride', { locale: language });
    watchPage(page);
    page.context_ = context;
    page.workers_ = workers;
    page.sessions_ = [];
    page.inspect_ = async () => {
      const cdp = await Object.getPrototypeOf(page).createCDPSession.call(page);
      page.sessions_.push(cdp);
      return cdp;
    };
    for (const name of pageWide) {
      const own = page[name];
      if (typeof own !== 'function') continue;
      page[name] = function (...args) {
        page.spent_ = true;
        const result = own.apply(this, args);
        if (name === 'createCDPSession') result.then((cdp) => page.sessions_.push(cdp), () => {});
        return result;
      };
    }
    // The listeners added since the case began and not removed, as [type, handler].
    page.listeners_ = [];
    for (const [add, remove] of [['on', 'off'], ['addListener', 'removeListener']]) {
      const [on, off] = [page[add], page[remove]];
      page[add] = function (type, handler) {
        page.listeners_.push([type, handler]);
        return on.call(this, type, handler);
      };
      page[remove] = function (type, handler) {
        const at = page.listeners_.findIndex(([t, h]) => t === type && h === handler);
        if (at >= 0) page.listeners_.splice(at, 1);
        return off.call(this, type, handler);
      };
    }
    return page;
  };
  // Sends page to the site at path, a new document with a record of its own, clean when that record
  // and the context's workers (whose messages each check takes once) have nothing; ready: waits
  // for the window to stand.
  const visit = async (page, path, { ready = true } = {}, record = new Record(server.host)) => {
    page.record = record;
    page.checkClean = () =>
      assert.deepStrictEqual([...record.faults(), ...page.workers_.unchecked()], [], 'console errors, warnings or requests to another host');
    await page.goto(server.url + path, { waitUntil: 'load', timeout: deadline * 3 });
    if (ready) await pageReady(page);
    // Sent again to the address it is at, a tab replaces its document as a new visit would, not
    // as a reload, which would bring back the field's text and the scroll position.
    assert.equal(await page.evaluate(() => performance.getEntriesByType('navigation')[0]?.type), 'navigate', 'a new visit, not a reload');
    return page;
  };
  // Runs body(page) on the page that open() gives, checks that it stayed clean, ends the case's
  // DevTools sessions, and gives the page to done(page, passed), which closes it or keeps it.
  const withPage = async (open, body, done) => {
    const page = await open();
    let passed = false;
    try {
      await body(page);
      page.checkClean();
      passed = true;
    } finally {
      for (const cdp of page.sessions_.splice(0)) await cdp.detach().catch(() => {});
      await done(page, passed);
    }
  };
  const session = {
    server,
    browser,
    // A new browser context (its own storage and service workers) with one page on the site,
    // ready to use. path: the page's address under the server's.
    async open(path = '', options) {
      const record = new Record(server.host);
      const context = await newContext(record);
      const page = await newPage(context, new Record(server.host), options?.viewport === undefined ? devices[device] : options.viewport);
      page.close_ = () => closeContext(context);
      try {
        await visit(page, path, options, record); // the context's workers say theirs there too
      } catch (error) {
        await page.close_();
        throw error;
      }
      return page;
    },
    // Runs body(page) on a fresh page, checks that it stayed clean, and closes its context.
    async withPage(body, options) {
      await withPage(() => session.open(options?.path, options), body, (page) => page.close_());
    },
    // One browser context for cases that test the window, not the browser's storage: each case
    // runs on a document of its own (a window that starts afresh, its focus and selection
    // nowhere yet), unloaded before the next case's. After the first page the context's
    // service worker serves the site, where each fresh context fetches it twice (for the page
    // and for the worker's cache) and starts a worker of its own. A page whose case passed and
    // changed nothing of it beyond its document (pageWide) is sent to the site again for the
    // next case on the same screen: the browser then keeps its tab and its renderer, where a
    // new tab for each case took twice the processor time (300 ms a case, 150 of them the
    // tab's). Any other page is closed. A blank page stays open beside the cases': with none,
    // a new tab took 200 ms to open here rather than 125, and 1.5 times the processor time.
    async context() {
      const workers = new Record(server.host);
      const context = await newContext(workers);
      await context.newPage();
      let kept; // { page, screen }: the last case's page, to serve the next on that screen
      const close = async (page) => {
        if (kept?.page === page) kept = undefined;
        await page.close().catch(() => {});
      };
      return {
        async withPage(body, options) {
          const viewport = options?.viewport === undefined ? devices[device] : options.viewport;
          const screen = JSON.stringify(viewport);
          await withPage(
            async () => {
              let page;
              if (kept?.screen === screen && !kept.page.isClosed()) page = kept.page;
              else if (kept) await close(kept.page);
              kept = undefined;
              page ??= await newPage(context, workers, viewport);
              page.spent_ = false;
              page.listeners_.length = 0;
              try {
                return await visit(page, options?.path ?? '', options);
              } catch (error) {
                await close(page);
                throw error;
              }
            },
            body,
            async (page, passed) => {
              if (passed && !page.spent_ && page.listeners_.length === 0 && !page.isClosed()) kept = { page, screen };
              else await close(page);
            },
          );
        },
        // Closes the context; what its workers said after the last case's check fails here.
        async close() {
          kept = undefined;
          await closeContext(context);
          assert.deepStrictEqual(workers.unchecked(), [], 'console errors, warnings or requests to another host from the service worker');
        },
      };
    },
    async stop() {
      for (const context of contexts) await context.close().catch(() => {});
      await quit(instance);
      await server.stop();
    },
  };
  return session;
}

// The page's script marks the document once the window stands and answers.
export async function pageReady(page) {
  await page.waitForFunction(() => document.documentElement.dataset.ready === 'true', { timeout: deadline * 3, polling: 10 });
}

// What the page says and asks for goes to the record of the document it is on (page.record).
function watchPage(page) {
  page.on('console', (message) => page.record.console(message.type(), message.text(), 'page'));
  page.on('pageerror', (error) => page.record.messages.push(`page error: ${error.message || error}`));
  page.on('request', (request) => page.record.request(request.url(), 'page'));
  page.on('response', (response) => {
    if (response.status() >= 400) page.record.messages.push(`HTTP ${response.status()} for ${response.url()}`);
  });
  page.on('requestfailed', (request) => {
    const reason = request.failure()?.errorText;
    // A request cut short by the page's next navigation is no failure.
    if (reason !== 'net::ERR_ABORTED') page.record.messages.push(`request failed (${reason}): ${request.url()}`);
  });
}

// A service worker's own requests (its cache's downloads) and console, through a DevTools
// session of its own on each worker the context starts.
function watchWorkers(context, record) {
  const attach = async (target) => {
    if (target.type() !== 'service_worker') return;
    try {
      const cdp = await target.createCDPSession();
      cdp.on('Network.requestWillBeSent', (event) => record.request(event.request.url, 'service worker'));
      cdp.on('Runtime.consoleAPICalled', (event) =>
        record.console(event.type, event.args.map((arg) => arg.value ?? arg.description).join(' '), 'service worker'));
      cdp.on('Runtime.exceptionThrown', (event) =>
        record.messages.push(`service worker error: ${event.exceptionDetails.exception?.description || event.exceptionDetails.text}`));
      await cdp.send('Network.enable');
      await cdp.send('Runtime.enable');
      await cdp.send('Runtime.runIfWaitingForDebugger').catch(() => {});
    } catch {
      // the worker ended before it could be watched
    }
  };
  context.on('targetcreated', attach);
  for (const target of context.targets()) attach(target);
}

// The accessibility tree as a screen reader gets it (Accessibility.getFullAXTree), and the
// user's actions on its nodes: a click at the middle of a node's box, the focus put on it.
export class Ax {
  static async of(page) {
    // A session the case's end detaches, on a page of the harness's.
    const ax = new Ax(page, await (page.inspect_ ? page.inspect_() : page.createCDPSession()));
    await ax.cdp.send('Accessibility.enable');
    await ax.cdp.send('DOM.enable');
    return ax;
  }
  constructor(page, cdp) {
    this.page = page;
    this.cdp = cdp;
  }
  // Every node not ignored, with its role, name, description, value and properties read out,
  // its children resolved and its parent set.
  async tree() {
    const { nodes } = await this.cdp.send('Accessibility.getFullAXTree');
    const byId = new Map();
    for (const raw of nodes) {
      const properties = {};
      for (const property of raw.properties || []) properties[property.name] = property.value?.value;
      byId.set(raw.nodeId, {
        id: raw.nodeId,
        ignored: raw.ignored,
        role: raw.role?.value ?? '',
        name: raw.name?.value ?? '',
        description: raw.description?.value ?? '',
        value: raw.value?.value,
        properties,
        backendNodeId: raw.backendDOMNodeId,
        childIds: raw.childIds || [],
        parentId: raw.parentId,
      });
    }
    for (const node of byId.values()) {
      node.children = node.childIds.map((id) => byId.get(id)).filter(Boolean);
      node.parent = byId.get(node.parentId);
    }
    return [...byId.values()];
  }
  // The nodes matching every given field (strings compared exactly, a RegExp tested, a
  // function called), outside ignored subtrees.
  async all(match, within) {
    const nodes = within ? descendants(within) : await this.tree();
    return nodes.filter((node) => !node.ignored && matches(node, match));
  }
  async one(match, within) {
    const found = await this.all(match, within);
    assert.equal(found.length, 1, `one node ${describe(match)} in the accessibility tree, found ${found.length}`);
    return found[0];
  }
  // Waits until exactly one node matches.
  async wait(match, within) {
    return until(async () => {
      const found = await this.all(match, within);
      return found.length === 1 ? found[0] : undefined;
    }, `one node ${describe(match)} in the accessibility tree`);
  }
  // The node's text as the tree tells it: its name, or else its text children's.
  static text(node) {
    if (node.role === 'StaticText' || node.role === 'InlineTextBox') return node.name;
    return descendants(node)
      .filter((child) => child.role === 'StaticText' && !child.ignored)
      .map((child) => child.name)
      .join('');
  }
  async box(node) {
    const { quads } = await this.cdp.send('DOM.getContentQuads', { backendNodeId: node.backendNodeId });
    assert.ok(quads.length > 0, `${describe(node)} is laid out`);
    const [x1, y1, x2, y2, x3, y3, x4, y4] = quads[0];
    const left = Math.min(x1, x2, x3, x4);
    const top = Math.min(y1, y2, y3, y4);
    return { left, top, width: Math.max(x1, x2, x3, x4) - left, height: Math.max(y1, y2, y3, y4) - top };
  }
  // A click at (fx, fy), fractions of the node's box, the middle by default: of the mouse, or
  // on a touch screen a finger's tap.
  async click(node, fx = 0.5, fy = 0.5) {
    if (this.page.viewport()?.hasTouch) return this.tap(node, fx, fy);
    await this.cdp.send('DOM.scrollIntoViewIfNeeded', { backendNodeId: node.backendNodeId });
    const box = await this.box(node);
    await this.page.mouse.click(box.left + box.width * fx, box.top + box.height * fy);
  }
  // A tap of a finger at (fx, fy) of the node's box (a page with a touch screen).
  async tap(node, fx = 0.5, fy = 0.5) {
    await this.cdp.send('DOM.scrollIntoViewIfNeeded', { backendNodeId: node.backendNodeId });
    const box = await this.box(node);
    await this.page.touchscreen.tap(box.left + box.width * fx, box.top + box.height * fy);
  }
  async focus(node) {
    await this.cdp.send('DOM.focus', { backendNodeId: node.backendNodeId });
  }
  // Calls fn with the node's element as `this` and args (plain values), in the page; gives
  // back what it returns, awaited.
  async call(node, fn, ...args) {
    const { object } = await this.cdp.send('DOM.resolveNode', { backendNodeId: node.backendNodeId });
    try {
      const { result, exceptionDetails } = await this.cdp.send('Runtime.callFunctionOn', {
        objectId: object.objectId,
        functionDeclaration: fn.toString(),
        arguments: args.map((value) => ({ value })),
        returnByValue: true,
        awaitPromise: true,
      });
      if (exceptionDetails) throw new Error(exceptionDetails.exception?.description || exceptionDetails.text);
      return result.value;
    } finally {
      await this.cdp.send('Runtime.releaseObject', { objectId: object.objectId }).catch(() => {});
    }
  }
  async focused() {
    return (await this.all({ properties: (p) => p.focused === true })).at(-1);
  }
}

function descendants(node) {
  const out = [];
  const walk = (n) => {
    for (const child of n.children) {
      if (child.ignored && child.role !== 'generic' && child.role !== 'none') continue;
      out.push(child);
      walk(child);
    }
  };
  walk(node);
  return out;
}

function matches(node, match) {
  return Object.entries(match).every(([key, want]) => {
    const have = node[key];
    if (want instanceof RegExp) return want.test(have);
    if (typeof want === 'function') return want(have, node);
    return have === want;
  });
}

function describe(match) {
  return JSON.stringify(Object.fromEntries(Object.entries(match).filter(([key]) => ['role', 'name', 'description'].includes(key)).map(([k, v]) => [k, String(v)])));
}

// The window as a user finds it: the page in front and its parts, through the tree.
export class Window {
  static async of(page) {
    const window = new Window(page, await Ax.of(page));
    return window;
  }
  constructor(page, ax) {
    this.page = page;
    this.ax = ax;
  }
  async tab(name) {
    return this.ax.one({ role: 'tab', name });
  }
  // Brings the page of that tab to the front by a click on the tab.
  async show(name) {
    await this.ax.click(await this.tab(name));
    await this.ax.wait({ role: 'tabpanel', name });
  }
  // The tab panel shown.
  async panel() {
    return this.ax.one({ role: 'tabpanel' });
  }
  async valueField() {
    return this.ax.one({ role: 'textbox', name: 'Ohm Cinsinden Değer :' }, await this.panel());
  }
  async selector() {
    return this.ax.one({ role: 'combobox', name: 'Tolerans (Seçiniz) :' }, await this.panel());
  }
  // The value field's text, as the tree gives it.
  async value() {
    return (await this.valueField()).value ?? '';
  }
  // The band names shown on the page in front, band 1 first, by their places' descriptions.
  async bandNames(count) {
    const panel = await this.panel();
    const names = [];
    for (let band = 1; band <= count; ++band) {
      const label = await this.ax.all({ description: `${band}.Renk`, role: (role) => role !== 'button' }, panel);
      names.push(label.length === 1 ? Ax.text(label[0]) : `<${label.length} labels for ${band}.Renk>`);
    }
    return names;
  }
  // The window's caption, in its strip above the tabs (drawn, and no part of the accessibility
  // tree, since it turns).
  async caption() {
    return this.page.evaluate(() => document.querySelector('.title-bar').textContent);
  }
  // The arrangement the page shows: 'window' or 'column' (form/arrangement.h).
  async arrangement() {
    return this.page.evaluate(() => document.documentElement.dataset.arrangement);
  }
  // The read-back of the page in front: the live region, named by its caption.
  async readBack() {
    const panel = await this.panel();
    const live = await this.ax.all({ role: 'status' }, panel);
    return live.length === 1 ? live[0].name : `<${live.length} live regions>`;
  }
  // What the read-back says of its value besides: its description, the text its live region
  // announces (the caption, then the note), and its tooltip.
  async readBackNote() {
    const live = await this.ax.one({ role: 'status' }, await this.panel());
    const toolTip = await this.ax.call(live, function () {
      return this.title;
    });
    return { description: live.description, announced: Ax.text(live), toolTip };
  }
  // The band buttons shown on the page in front, band 1 first: [{name, description, node}].
  async bandButtons() {
    const panel = await this.panel();
    const buttons = await this.ax.all({ role: 'button', description: /^\d\.Renk$/ }, panel);
    return buttons.sort((a, b) => a.description.localeCompare(b.description));
  }
  // Puts the focus in the value field with a click, as a user would.
  async clickValueField() {
    await this.ax.click(await this.valueField());
  }
  // The ways into the value field. Keys are key events (Input.dispatchKeyEvent); a paste and a
  // drop are the events a browser sends with the text in their DataTransfer (a headless browser
  // has no clipboard to paste from); composed text comes as an input method hands it over
  // (Input.imeSetComposition, then Input.insertText to commit it).
  async type(text) {
    await this.page.keyboard.type(text);
  }
  async press(key) {
    await this.page.keyboard.press(key);
  }
  // A key with modifiers: chord('Control', 'a').
  async chord(...keys) {
    const key = keys.pop();
    for (const modifier of keys) await this.page.keyboard.down(modifier);
    await this.page.keyboard.press(key);
    for (const modifier of keys.reverse()) await this.page.keyboard.up(modifier);
  }
  // Gives back whether the page cancelled the event (it takes the text itself).
  async paste(text) {
    return this.ax.call(await this.valueField(), function (pasted) {
      const data = new DataTransfer();
      data.setData('text/plain', pasted);
      return !this.dispatchEvent(new ClipboardEvent('paste', { clipboardData: data, bubbles: true, cancelable: true }));
    }, text);
  }
  async drop(text) {
    return this.ax.call(await this.valueField(), function (dropped) {
      const data = new DataTransfer();
      data.setData('text/plain', dropped);
      const box = this.getBoundingClientRect();
      const at = { clientX: box.left + box.width / 2, clientY: box.top + box.height / 2 };
      const send = (type) => this.dispatchEvent(new DragEvent(type, { dataTransfer: data, bubbles: true, cancelable: true, ...at }));
      send('dragenter');
      send('dragover');
      return !send('drop');
    }, text);
  }
  // Puts text on the browser's clipboard (a headless browser keeps one of its own), for the
  // keys and menus that paste from it.
  async clipboard(text) {
    await this.page.browserContext().overridePermissions(new URL(this.page.url()).origin, ['clipboard-read', 'clipboard-write', 'clipboard-sanitized-write']);
    await this.page.evaluate((copied) => navigator.clipboard.writeText(copied), text);
  }
  // A drag from outside the page dropped on the field, as the browser's own drag and drop
  // (Input.dispatchDragEvent) delivers it.
  async dragAndDrop(text) {
    const box = await this.ax.box(await this.valueField());
    const at = { x: box.left + box.width / 2, y: box.top + box.height / 2 };
    const data = { items: [{ mimeType: 'text/plain', data: text }], dragOperationsMask: 1 };
    for (const type of ['dragEnter', 'dragOver', 'drop']) await this.ax.cdp.send('Input.dispatchDragEvent', { type, ...at, data });
  }
  // An input method's composition: each of steps shown in turn, then commit typed.
  async compose(steps, commit) {
    for (const text of steps) await this.ax.cdp.send('Input.imeSetComposition', { text, selectionStart: text.length, selectionEnd: text.length });
    await this.ax.cdp.send('Input.insertText', { text: commit });
  }
}
