// The harness's waits, without a browser: each ends by its deadline, a check that never answers
// included, and says what it waited for and what it saw last. And the PNG reader the layout tests
// count a screenshot's pixels with, on pictures of each kind of row the browser may write.

import assert from 'node:assert/strict';
import { test } from 'node:test';
import { crc32, deflateSync } from 'node:zlib';
import { settles, until } from './harness.mjs';
import { decodePng } from './layout.mjs';

const never = () => new Promise(() => {});
const ms = 50;

// [name, wait, the failure it ends in]
const rows = [
  ['until: a check that never answers', () => until(never, 'the hung check', ms), /waiting for the hung check: a check still unanswered 50 ms after the deadline of 50 ms/],
  ['until: a check that answers nothing', () => until(() => undefined, 'nothing', ms), /^timed out after 50 ms waiting for nothing$/],
  ['until: a check that throws, its last error told', () => until(() => { throw new Error('no node'); }, 'a node', ms), /^timed out after 50 ms waiting for a node: no node$/],
  ['until: a check that hangs after throwing', () => {
    let calls = 0;
    return until(() => (++calls === 1 ? Promise.reject(new Error('first')) : never()), 'the second', ms);
  }, /a check still unanswered .*; before, first$/],
  ['settles: an observation that never answers', () => settles(never, 1, 'the hung value', ms), /^the hung value: an observation still unanswered 50 ms after the deadline of 50 ms$/],
  ['settles: an observation that hangs after an answer', () => {
    let calls = 0;
    return settles(() => (++calls === 1 ? 2 : never()), 1, 'the value', ms);
  }, /an observation still unanswered .*; it last gave 2$/],
  ['settles: another value, its difference shown', () => settles(() => 2, 1, 'the value', ms), /^the value \(after 50 ms\)\n.*\n\n2 !== 1/s],
  ['settles: an observation that throws fails at once', () => settles(() => { throw new Error('gone'); }, 1, 'the value', ms), /^gone$/],
];

for (const [name, wait, failure] of rows) {
  test(name, { timeout: 30000 }, async () => {
    await assert.rejects(wait, { message: failure });
  });
}

test('until and settles give back what they waited for', { timeout: 30000 }, async () => {
  let calls = 0;
  assert.equal(await until(async () => (++calls < 3 ? undefined : 'ready'), 'the third call', 10000), 'ready');
  assert.deepEqual(await settles(async () => ({ n: Math.min(++calls, 5) }), { n: 5 }, 'five', 10000), { n: 5 });
});

// A PNG of the given pixels (RGB or RGBA, 8 bits), each row written with the filter filters[y].
function png(width, height, channels, pixels, filters) {
  const stride = width * channels;
  const rows = [];
  for (let y = 0; y < height; ++y) {
    const row = Buffer.alloc(stride + 1);
    row[0] = filters[y];
    for (let x = 0; x < stride; ++x) {
      const at = y * stride + x;
      const left = x >= channels ? pixels[at - channels] : 0;
      const up = y > 0 ? pixels[at - stride] : 0;
      const upLeft = y > 0 && x >= channels ? pixels[at - stride - channels] : 0;
      const p = left + up - upLeft;
      const paeth = Math.abs(p - left) <= Math.abs(p - up) && Math.abs(p - left) <= Math.abs(p - upLeft) ? left : Math.abs(p - up) <= Math.abs(p - upLeft) ? up : upLeft;
      row[x + 1] = pixels[at] - [0, left, up, (left + up) >> 1, paeth][filters[y]];
    }
    rows.push(row);
  }
  const chunk = (type, body) => {
    const out = Buffer.alloc(12 + body.length);
    out.writeUInt32BE(body.length, 0);
    out.write(type, 4, 'latin1');
    body.copy(out, 8);
    out.writeUInt32BE(crc32(out.subarray(4, 8 + body.length)), 8 + body.length);
    return out;
  };
  const header = Buffer.alloc(13);
  header.writeUInt32BE(width, 0);
  header.writeUInt32BE(height, 4);
  header[8] = 8;
  header[9] = channels === 4 ? 6 : 2;
  const data = deflateSync(Buffer.concat(rows));
  // The picture's data in two IDAT chunks, as a long one may come.
  const half = data.length >> 1;
  return Buffer.concat([Buffer.from('\x89PNG\r\n\x1a\n', 'latin1'), chunk('IHDR', header), chunk('IDAT', data.subarray(0, half)), chunk('IDAT', data.subarray(half)), chunk('IEND', Buffer.alloc(0))]);
}

// [name, width, height, channels, each row's filter]
const pictures = [
  ['RGB, rows of every filter', 7, 10, 3, [0, 1, 2, 3, 4, 4, 3, 2, 1, 0]],
  ['RGBA, rows of every filter', 5, 5, 4, [4, 3, 2, 1, 0]],
  ['RGB, one pixel', 1, 1, 3, [4]],
];
for (const [name, width, height, channels, filters] of pictures) {
  test(`decodePng: ${name}`, () => {
    // Pixels of few values, a tenth of 255 apart, so that Paeth's predictor meets its ties, and
    // that sums carry over 255.
    let seed = 7;
    const pixels = Buffer.from(Array.from({ length: width * height * channels }, () => ((seed = (seed * 1103515245 + 12345) % 2147483648) % 11) * 25 + 5));
    assert.deepEqual(decodePng(png(width, height, channels, pixels, filters)), { width, height, channels, pixels });
  });
}

test('decodePng refuses what it cannot read', () => {
  const pixels = Buffer.alloc(2 * 2 * 3);
  const good = png(2, 2, 3, pixels, [0, 0]);
  const palette = Buffer.from(good);
  palette[8 + 8 + 9] = 3; // colour type: a palette
  assert.throws(() => decodePng(palette), /8-bit RGB or RGBA/);
  assert.throws(() => decodePng(Buffer.from('GIF89a and more')), /a PNG/);
  const filtered = png(2, 2, 3, pixels, [0, 0]);
  const badFilter = png(2, 2, 3, pixels, [5, 0]);
  assert.notDeepEqual(badFilter, filtered);
  assert.throws(() => decodePng(badFilter), /row filter of 0 to 4, not 5/);
});
