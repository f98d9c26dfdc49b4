// The web tests' harness (tests/web/harness.mjs) for a benchmark of the page: the site, the npm
// packages and a folder to write in, all in the web build (build/web) unless
// ZERELVO_WEB_SITE_DIR, ZERELVO_WEB_NODE_MODULES or ZERELVO_WEB_TEST_DIR name others.
//   const { build, harness } = await harnessInBuild('web'); // writes in build/web/bench/web

import { dirname, join, resolve } from 'node:path';
import { fileURLToPath } from 'node:url';

export async function harnessInBuild(folder) {
  const source = resolve(dirname(fileURLToPath(import.meta.url)), '..', '..');
  const build = join(source, 'build', 'web');
  process.env.ZERELVO_WEB_SITE_DIR ||= join(build, 'site');
  process.env.ZERELVO_WEB_NODE_MODULES ||= join(build, 'tests', 'web');
  process.env.ZERELVO_WEB_TEST_DIR ||= join(build, 'bench', folder);
  return { build, harness: await import('../../tests/web/harness.mjs') };
}
